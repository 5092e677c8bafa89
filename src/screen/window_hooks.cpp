// The one table of window hooks. See window_hooks.h.
#include "screen/window_hooks.h"

namespace skyring::screen {

WindowHooks& Hooks() {
    // Built on first use, so registrations from other files' static objects find it ready.
    static WindowHooks hooks;
    return hooks;
}

}  // namespace skyring::screen
