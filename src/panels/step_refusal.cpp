// Why a step is refused. See step_refusal.h.
#include "panels/step_refusal.h"

#include "play/map_commands.h"

namespace skyring {

// Each check that fails yields an empty phrase: the key must be a step, the current unit must
// exist, belong to player 1, have a movement point and be of a valid type.
Phrase StepRefusal(const GameWorld& world, char key) {
    const MapKey step = MapKeyFor(key);
    if (step.Command != MapCommand::Step) return {};
    const int u = world.CurrentUnit;
    if (u < 1 || u >= int(world.Units.size())) return {};
    const jednotka& unit = world.Units[u];
    if (unit.Owner != 1 || unit.Moves == 0 || !world.ValidUnitType(unit.Type)) return {};
    // The target square is the unit's position moved by the key's offset.
    const int tx = unit.X + step.Dx, ty = unit.Y + step.Dy;
    if (!world.OnMap(tx, ty)) return Say("Tam už mapa končí.");
    // A square the unit can enter, fights included, needs no explanation.
    if (CanEnterSquare(world, u, tx, ty, EnterSubject::Unit)) return {};
    const int terrain = world.Map[tx][ty].Terrain;
    // Terrain numbers outside 1..table size are told by number.
    if (terrain >= 1 && terrain < int(world.Rules.TerrainTypes.size()))
        return Say("Tato jednotka nemůže vstoupit na: {1}", Name(world.Rules.TerrainTypes[terrain].Name));
    return Say("Tato jednotka nemůže vstoupit na: {1}", Say("povrch {1}", terrain));
}

// The same phrase, in its recorded Czech wording.
std::string WhyStepRefused(const GameWorld& world, char key) { return StepRefusal(world, key).Czech(); }

}  // namespace skyring
