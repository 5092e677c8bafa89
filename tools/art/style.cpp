// Player colours of the generator's palette: the nations' colours of the game's own table.
#include "style.h"

#include "world/nation_colours.h"

namespace art {

Colour PlayerColour(int player) {
    const skyring::NationColour c = skyring::NationColourOf(player);
    return Rgb(c.R, c.G, c.B);
}

}  // namespace art
