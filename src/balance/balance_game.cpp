// Plays one game of the balance report and watches it: the month-by-month loop, the user
// interface that notices computer attacks on player 1, and the figures taken after each month.
#include "balance/balance_game.h"

#include <algorithm>
#include <cstdlib>

#include "ai/end_month.h"
#include "balance/scripted_player.h"
#include "play/headless_ui.h"
#include "play/nuclear.h"
#include "setup/new_game.h"

namespace skyring {

namespace {

// Within this many squares (in both directions) a computer unit or city has met player 1.
constexpr int ContactDistance = 2;

int LiveUnitsOf(const GameWorld& world, int owner) {
    int n = 0;
    for (size_t u = 1; u < world.Units.size(); ++u)
        if (world.Units[u].IsLive() && world.Units[u].Owner == owner) ++n;
    return n;
}

bool IsComputer(int owner) { return owner >= 2; }

// Keeps no messages (a long game would fill memory with them); fights with player 1 are
// fought at once as the headless combat window fights them, and a computer unit attacking a
// unit of player 1 is noted with its month, with what player 1 lost in the fight.
class WatchingUserInterface : public HeadlessUserInterface {
public:
    void Message(const Phrase&) override {}
    void Warning(const Phrase&) override {}
    void Error(const Phrase&) override {}
    bool Ask(const Phrase&) override { return true; }
    void ShowInformation(int, const Phrase&) override {}
    void OpenCombat(GameWorld& world) override {
        const int a = world.Combat.Attacker, d = world.Combat.Defender;
        auto ownerOf = [&](int u) { return u >= 1 && u < int(world.Units.size()) ? int(world.Units[u].Owner) : 0; };
        if (IsComputer(ownerOf(a)) && ownerOf(d) == 1 && AttackMonth == 0) AttackMonth = world.MonthCounter;
        const int before = LiveUnitsOf(world, 1);
        HeadlessUserInterface::OpenCombat(world);
        UnitsLost += std::max(0, before - LiveUnitsOf(world, 1));
        Lines.clear();
    }

    int AttackMonth = 0;
    int UnitsLost = 0;
};

// What is looked at after every month.
class Watcher {
public:
    Watcher(const ScriptedPlayer& player, MapPoint start) : player_(player), start_(start) {}

    void Look(const GameWorld& world, BalanceResult& r, WatchingUserInterface& ui) {
        const int month = world.MonthCounter;
        const auto& founded = player_.FoundedCities();
        if (r.FoundedMonth == 0 && !founded.empty()) {
            r.FoundedMonth = month;
            r.FoundedOnStart = founded[0].X == start_.X && founded[0].Y == start_.Y;
        }
        if (r.FirstDefenderMonth == 0 && HasFighter(world)) r.FirstDefenderMonth = month;
        if (r.ContactMonth == 0 && InContact(world)) r.ContactMonth = month;
        lost_.resize(founded.size(), false);
        for (size_t i = 0; i < founded.size(); ++i) {
            if (lost_[i]) continue;
            const udaje& square = world.Map[founded[i].X][founded[i].Y];
            if (square.Building == BuildingCity && square.BuildingOwner == 1) continue;
            lost_[i] = true;
            ++r.CitiesLost;
            if (i == 0) r.FirstCityLostMonth = month;
            if (square.Building == BuildingCity && IsComputer(square.BuildingOwner) && ui.AttackMonth == 0)
                ui.AttackMonth = month;
        }
    }

private:
    static bool HasFighter(const GameWorld& world) {
        for (size_t u = 1; u < world.Units.size(); ++u) {
            const jednotka& unit = world.Units[u];
            if (unit.Owner == 1 && unit.IsLive() && world.ValidUnitType(unit.Type) && world.TypeOf(unit).Defence > 0 &&
                !world.TypeOf(unit).HasSpecial(SpecialBuilder))
                return true;
        }
        return false;
    }

    static bool Near(int x1, int y1, int x2, int y2) {
        return std::abs(x1 - x2) <= ContactDistance && std::abs(y1 - y2) <= ContactDistance;
    }

    static bool InContact(const GameWorld& world) {
        std::vector<MapPoint> mine, theirs;
        for (size_t u = 1; u < world.Units.size(); ++u) {
            const jednotka& unit = world.Units[u];
            if (!unit.IsLive()) continue;
            (unit.Owner == 1 ? mine : theirs).push_back({unit.X, unit.Y});
        }
        for (size_t c = 1; c < world.Cities.size(); ++c) {
            const mesto& city = world.Cities[c];
            if (city.Size <= 0 || city.Owner <= 0) continue;
            (city.Owner == 1 ? mine : theirs).push_back({city.X, city.Y});
        }
        for (const MapPoint& m : mine)
            for (const MapPoint& t : theirs)
                if (Near(m.X, m.Y, t.X, t.Y)) return true;
        return false;
    }

    const ScriptedPlayer& player_;
    MapPoint start_;
    std::vector<bool> lost_;
};

void TakeFinalFigures(const GameWorld& world, BalanceResult& r) {
    for (size_t c = 1; c < world.Cities.size(); ++c)
        if (IsComputer(world.Cities[c].Owner) && world.Cities[c].Size > 0) ++r.ComputerCities;
    for (size_t p = 1; p < world.Players.size() && p <= world.PlayerCount; ++p)
        for (int f = 1; f <= ResearchFieldCount; ++f)
            r.HighestResearchLevel = std::max(r.HighestResearchLevel, int(world.Players[p].ResearchLevel[f]));
    r.Money = world.Players[1].Money;
}

}  // namespace

bool PlayBalanceGame(const RuleSet& rules, const BalanceOptions& options, BalanceResult* result, std::string* error) {
    GameWorld world;
    WatchingUserInterface ui;
    world.Ui = &ui;
    world.Rules = rules;
    world.RulesComplete = true;
    world.Options = Settings::Defaults();  // the default game: random events on, as a new player has it
    world.Rng.Seed(options.Seed);

    NewGameSettings settings = PrepareNewGame(world);
    if (!ChangeComputerCount(world, settings, options.Computers, error)) return false;
    settings.MapSizeXField = options.MapSizeXField;
    settings.MapSizeYField = options.MapSizeYField;
    if (!StartNewGame(world, settings, error)) return false;

    BalanceResult r;
    r.Seed = options.Seed;
    ScriptedPlayer player(options.Script);
    const MapPoint start{world.Units[1].X, world.Units[1].Y};  // player 1's builders are units 1 and 2
    Watcher watcher(player, start);
    watcher.Look(world, r, ui);
    while (world.MonthCounter < options.Months) {
        player.PlayMonth(world);
        watcher.Look(world, r, ui);
        EndMonth(world);
        // A bomb a computer player armed goes off before the next month (there is no map to
        // play its frames); what it kills of player 1's counts as lost.
        if (world.Combat.ExplosionActive) {
            const int before = LiveUnitsOf(world, 1);
            PlayExplosionToEnd(world);
            ui.UnitsLost += std::max(0, before - LiveUnitsOf(world, 1));
        }
        ui.Lines.clear();
        watcher.Look(world, r, ui);
    }
    r.AttackMonth = ui.AttackMonth;
    // The attacker stood next to a unit or city of player 1: an attack is a contact too, also
    // when it left nothing of player 1's to be near by the end of the month.
    if (r.AttackMonth != 0 && (r.ContactMonth == 0 || r.ContactMonth > r.AttackMonth)) r.ContactMonth = r.AttackMonth;
    r.UnitsLost = ui.UnitsLost;
    TakeFinalFigures(world, r);
    *result = r;
    return true;
}

}  // namespace skyring
