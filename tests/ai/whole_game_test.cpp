// A generated world played by computer players only, with the real rule set: the records stay
// consistent turn after turn, and the same seed plays the same game.
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "ai/end_month.h"
#include "fixture.h"
#include "play/headless_ui.h"
#include "setup/new_game.h"
#include "world/rule_tables.h"

namespace skyring::testing {
namespace {

namespace fs = std::filesystem;

// The committed rule set, loaded from a copy (loading rewrites one of the files).
class RealRules {
public:
    // Copies the committed rule folder into a temporary folder named after the process id, so the
    // rewrite that loading does lands on the copy and two test processes never share one. The
    // source path is relative, so the test must run from the folder that holds game/, and fs::copy
    // throws if it is absent.
    RealRules() {
        folder_ = fs::temp_directory_path() / ("skyring-ai-rules-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "Data");
        fs::copy("game/Data/Game data", folder_ / "Data" / "Game data", fs::copy_options::recursive);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~RealRules() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string Root() const { return folder_.string(); }

private:
    fs::path folder_;
};

// Seeds the generator before the rules are loaded and the game started, so every random choice of
// the new world follows the seed. The ASSERT macros here return only from this function, so the
// caller must check HasFatalFailure before using the world.
void NewGeneratedGame(GameWorld& world, const std::string& root, uint64_t seed, int size, int computers) {
    world.Options = Settings{};  // every message off
    world.Rng.Seed(seed);
    const RuleLoadResult loaded = LoadRuleTables(world.Rules, root);
    ASSERT_TRUE(loaded.Complete) << loaded.Error;
    world.RulesComplete = true;
    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    ASSERT_TRUE(ChangeComputerCount(world, settings, computers, &error)) << error;
    settings.MapSizeXField = size;
    settings.MapSizeYField = size;
    ASSERT_TRUE(StartNewGame(world, settings, &error)) << error;
}

// Everything the computer players change, written out so that two games can be compared.
std::string Fingerprint(const GameWorld& world) {
    // Two games count as the same only when these strings match, so a field not written here may
    // differ unnoticed. Slot 0 of each list and row and column 0 of the map are left out.
    std::ostringstream out;
    out << world.MonthCounter << ' ' << world.LiveUnitCount << '\n';
    for (size_t u = 1; u < world.Units.size(); ++u) {
        const jednotka& v = world.Units[u];
        out << 'u' << u << ' ' << v.X << ' ' << v.Y << ' ' << v.Owner << ' ' << v.Type << ' ' << v.Health << ' '
            << v.Moves << ' ' << v.Role;
        for (const TaskEntry& t : v.Tasks)
            out << ' ' << int(t.Kind) << ':' << t.Sequence << ':' << t.ParamA << ':' << t.ParamB;
        out << '\n';
    }
    for (size_t c = 1; c < world.Cities.size(); ++c) {
        const mesto& m = world.Cities[c];
        out << 'c' << c << ' ' << m.X << ' ' << m.Y << ' ' << m.Owner << ' ' << m.Size << ' ' << m.ProducingUnit << ' '
            << m.ProducingBuilding << ' ' << int(m.NextUnitRole);
        // The thirteen worked-square flags, slots 1 to 13, go out as digits with no separator.
        for (int s = 1; s <= 13; ++s) out << int(m.Worked[s]);
        out << '\n';
    }
    for (size_t p = 1; p < world.Players.size(); ++p)
        for (const RelationEntry& r : world.Players[p].Relations) out << 'r' << p << ' ' << r.OtherPlayer << ' ' << r.Value << '\n';
    for (int x = 1; x <= world.MapSizeX; ++x)
        for (int y = 1; y <= world.MapSizeY; ++y) {
            const udaje& sq = world.Map[x][y];
            // Three numbers per square run together and a comma ends the square; the string is
            // only compared, never read back.
            out << int(sq.Building) << int(sq.BuildingOwner) << int(sq.SurfaceOwner) << ',';
        }
    return out.str();
}

::testing::AssertionResult CitySquaresMarked(const GameWorld& world) {
    // Slots whose size or owner is zero or less are skipped. Every other city must lie on the map
    // on a square marked BuildingCity, and the failure names the city's slot and position.
    for (size_t c = 1; c < world.Cities.size(); ++c) {
        const mesto& m = world.Cities[c];
        if (m.Size <= 0 || m.Owner <= 0) continue;
        if (!world.OnMap(m.X, m.Y) || world.Map[m.X][m.Y].Building != BuildingCity)
            return ::testing::AssertionFailure() << "city " << c << " at " << m.X << "," << m.Y << " has no city mark";
    }
    return ::testing::AssertionSuccess();
}

struct PlayedGame {
    std::string fingerprint;
    int computerCities = 0;
    int computerFieldsAndRoads = 0;
};

// Plays one game on a 40 by 40 map with seven computer players. If setup failed, it returns zero
// counts and an empty fingerprint.
PlayedGame Play(const std::string& root, uint64_t seed, int turns) {
    GameWorld world;
    HeadlessUserInterface ui;
    world.Ui = &ui;
    PlayedGame result;
    NewGeneratedGame(world, root, seed, 40, 7);
    if (::testing::Test::HasFatalFailure()) return result;
    for (int t = 0; t < turns; ++t) {
        EndMonth(world);
        // After each month, control must be back with player 1.
        EXPECT_EQ(world.CurrentPlayer, 1);
        EXPECT_TRUE(UnitListsConsistent(world)) << "after turn " << t + 1;
        EXPECT_TRUE(CitySquaresMarked(world)) << "after turn " << t + 1;
        // Drops what the headless front end collected this month, so the list does not grow over
        // all 36 turns.
        ui.Lines.clear();
        // Stops at the first turn with any failure, so one broken record is not reported again on
        // every later turn.
        if (::testing::Test::HasFailure()) break;
    }
    for (size_t c = 1; c < world.Cities.size(); ++c)
        if (world.Cities[c].Owner >= 2 && world.Cities[c].Size > 0) ++result.computerCities;
    for (int x = 1; x <= world.MapSizeX; ++x)
        for (int y = 1; y <= world.MapSizeY; ++y) {
            const udaje& sq = world.Map[x][y];
            // Counts every building code from BuildingField to BuildingFieldRoad inclusive, so the
            // codes between them must all be field or road kinds.
            if (sq.BuildingOwner >= 2 && sq.Building >= BuildingField && sq.Building <= BuildingFieldRoad)
                ++result.computerFieldsAndRoads;
        }
    result.fingerprint = Fingerprint(world);
    return result;
}

TEST(WholeGame, ComputerPlayersKeepTheWorldConsistentAndTheSameSeedPlaysTheSameGame) {
    RealRules rules;
    const PlayedGame first = Play(rules.Root(), 11, 36);
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_GT(first.computerCities, 0) << "computer builders found cities";
    EXPECT_GT(first.computerFieldsAndRoads, 0) << "computer builders lay fields and roads";
    const PlayedGame second = Play(rules.Root(), 11, 36);
    // EXPECT_TRUE on == reports only the message, not both long fingerprints.
    EXPECT_TRUE(first.fingerprint == second.fingerprint) << "the same seed gave a different game";
}

}  // namespace
}  // namespace skyring::testing
