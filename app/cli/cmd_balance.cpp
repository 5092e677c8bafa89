// skyring-cli balance: a test of the game's design. Plays the default new game for each seed,
// the computer players as the rules have them and player 1 by a fixed script, and prints one
// line per seed and a summary. It asserts nothing; the same seed always prints the same line.
// `skyring-cli balance --help` prints what the script does and what every column means.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "balance/balance_game.h"
#include "world/rule_tables.h"

namespace skyring::cli {

namespace {

constexpr int Never = std::numeric_limits<int>::max();

const char* const Help = R"(skyring-cli balance [--root DIR] [--seeds A-B] [--months N] [--size X Y] [--computers N]
                    [--player idle|settler]

Plays the default new game (the new-map window's values as it opens, random events on; --size
and --computers change the map size fields and the computer count) for each seed from A to B (default 1-20) until the month counter reaches N (default 60).
The computer players play as the rules have them; player 1 follows a script:
  idle     found a city on the start square, or walk a builder to the nearest square that
           allows one and found it there; then do nothing
  settler  the same, keep that city producing its best defender, and found a second city,
           three squares or more from any other, with the second builder

One line per seed, then a summary. Months are the game's month counter (a game starts in
month 1); "-" is never.
  founded          the month player 1's first city was founded
  start            whether that was on the square the builders started on
  defender         the month player 1's first unit with a defence was completed
  contact          the first month a computer unit or city stood within two squares (in both
                   directions) of a unit or city of player 1, looked at after every month; the
                   month of the first attack when that came earlier
  attack           the first month a computer player attacked player 1: one of its units fought
                   a unit of player 1 (the combat window opened with a computer unit attacking),
                   or took a city of player 1
  units-lost       units of player 1 killed in fights and nuclear blasts
  cities-lost      cities of player 1 taken or destroyed
  first-city-lost  the month the first city founded was taken or destroyed
  computer-cities  live cities of the computer players at the end
  research         the highest research level of any player in any field at the end
  money            player 1's money at the end, rounded
In the summary a median counts "never" as later than any month.
)";

struct SeedRange {
    uint64_t First = 1;
    uint64_t Last = 20;
};

SeedRange ParseSeeds(const Args& args) {
    SeedRange range;
    auto text = args.Text("seeds");
    if (!text) return range;
    const std::string bad = "--seeds expects a seed or a range of seeds such as 1-20, not \"" + *text + "\"";
    const size_t dash = text->find('-');
    try {
        size_t used = 0;
        const std::string first = text->substr(0, dash);
        range.First = std::stoull(first, &used);
        if (used != first.size() || first.empty() || first[0] == '-') throw UsageError(bad);
        range.Last = range.First;
        if (dash != std::string::npos) {
            const std::string last = text->substr(dash + 1);
            range.Last = std::stoull(last, &used);
            if (used != last.size() || last.empty() || last[0] == '-') throw UsageError(bad);
        }
    } catch (const UsageError&) {
        throw;
    } catch (const std::exception&) {
        throw UsageError(bad);
    }
    if (range.Last < range.First) throw UsageError(bad + ": the last seed is below the first");
    if (range.Last - range.First >= 100000) throw UsageError("--seeds: at most 100000 seeds at once");
    return range;
}

BalanceScript ParseScript(const Args& args) {
    const std::string name = args.Text("player").value_or("idle");
    if (name == "idle") return BalanceScript::Idle;
    if (name == "settler") return BalanceScript::Settler;
    throw UsageError("--player is idle or settler, not \"" + name + "\"");
}

std::string MonthText(int month) { return month == 0 ? "-" : std::to_string(month); }

long long Rounded(long double money) { return std::llround(money); }

void PrintSeedLine(const BalanceResult& r) {
    std::printf(
        "seed %llu founded %s start %s defender %s contact %s attack %s units-lost %d cities-lost %d "
        "first-city-lost %s computer-cities %d research %d money %lld\n",
        (unsigned long long)r.Seed, MonthText(r.FoundedMonth).c_str(), r.FoundedOnStart ? "yes" : "no",
        MonthText(r.FirstDefenderMonth).c_str(), MonthText(r.ContactMonth).c_str(), MonthText(r.AttackMonth).c_str(),
        r.UnitsLost, r.CitiesLost, MonthText(r.FirstCityLostMonth).c_str(), r.ComputerCities, r.HighestResearchLevel,
        Rounded(r.Money));
}

// The median of the values, "never" counting as later than any month; half months show as .5.
std::string Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const int low = values[(n - 1) / 2], high = values[n / 2];
    if (high == Never) return "never";
    if ((low + high) % 2 == 0) return std::to_string((low + high) / 2);
    return std::to_string((low + high) / 2) + ".5";
}

// "median 24, earliest 9, latest 51, never 3" for a month figure (0 = never).
void PrintMonthFigure(const char* name, const std::vector<BalanceResult>& results, int BalanceResult::*field) {
    std::vector<int> months;
    int never = 0;
    for (const BalanceResult& r : results) {
        const int m = r.*field;
        months.push_back(m == 0 ? Never : m);
        never += m == 0;
    }
    std::vector<int> seen;
    for (int m : months)
        if (m != Never) seen.push_back(m);
    std::printf("%s: median %s", name, Median(months).c_str());
    if (!seen.empty())
        std::printf(", earliest %d, latest %d", *std::min_element(seen.begin(), seen.end()),
                    *std::max_element(seen.begin(), seen.end()));
    std::printf(", never %d of %zu\n", never, results.size());
}

void PrintCountFigure(const char* name, const std::vector<BalanceResult>& results, int BalanceResult::*field) {
    std::vector<int> values;
    for (const BalanceResult& r : results) values.push_back(r.*field);
    std::printf("%s: median %s, fewest %d, most %d\n", name, Median(values).c_str(),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
}

template <typename Test>
int CountSeeds(const std::vector<BalanceResult>& results, Test test) {
    return int(std::count_if(results.begin(), results.end(), test));
}

void PrintSummary(const std::vector<BalanceResult>& results, const BalanceOptions& o, const std::string& player,
                  const SeedRange& seeds) {
    const size_t n = results.size();
    std::printf("summary player %s seeds %llu-%llu months %d size %lld %lld computers %lld\n", player.c_str(),
                (unsigned long long)seeds.First, (unsigned long long)seeds.Last, o.Months, (long long)o.MapSizeXField,
                (long long)o.MapSizeYField, (long long)o.Computers);
    std::printf("founded on the start square: %d of %zu\n",
                CountSeeds(results, [](const BalanceResult& r) { return r.FoundedOnStart; }), n);
    PrintMonthFigure("founded", results, &BalanceResult::FoundedMonth);
    PrintMonthFigure("first defender", results, &BalanceResult::FirstDefenderMonth);
    PrintMonthFigure("contact", results, &BalanceResult::ContactMonth);
    PrintMonthFigure("attack", results, &BalanceResult::AttackMonth);
    std::printf("first city kept to the end: %d of %zu\n",
                CountSeeds(results, [](const BalanceResult& r) { return r.FoundedMonth != 0 && r.FirstCityLostMonth == 0; }),
                n);
    PrintCountFigure("units lost", results, &BalanceResult::UnitsLost);
    PrintCountFigure("cities lost", results, &BalanceResult::CitiesLost);
    PrintCountFigure("computer cities", results, &BalanceResult::ComputerCities);
    PrintCountFigure("research level", results, &BalanceResult::HighestResearchLevel);
    std::printf("research level 2 or more: %d of %zu\n",
                CountSeeds(results, [](const BalanceResult& r) { return r.HighestResearchLevel >= 2; }), n);
    std::vector<long long> money;
    for (const BalanceResult& r : results) money.push_back(Rounded(r.Money));
    std::sort(money.begin(), money.end());
    std::printf("money: median %lld, lowest %lld, highest %lld\n", money[(n - 1) / 2], money.front(), money.back());
}

}  // namespace

int RunBalance(const Args& args) {
    if (args.Has("help")) {
        std::fputs(Help, stdout);
        return 0;
    }
    const SeedRange seeds = ParseSeeds(args);
    BalanceOptions options;
    options.Months = int(args.Number("months").value_or(60));
    if (options.Months < 2 || options.Months > 100000) throw UsageError("--months must be 2 to 100000");
    if (args.Has("size")) {
        options.MapSizeXField = *args.Number("size", 0);
        options.MapSizeYField = *args.Number("size", 1);
    }
    options.Computers = args.Number("computers").value_or(options.Computers);
    options.Script = ParseScript(args);
    const std::string player = args.Text("player").value_or("idle");

    // The rule set is read once, as the game reads it at start, and every game gets a copy.
    RuleSet rules;
    const RuleLoadResult loaded = LoadRuleTables(rules, args.Folders.Data.string());
    if (!loaded.Complete) throw std::runtime_error("the rule set could not be read: " + loaded.Error);
    if (!loaded.Warning.empty()) std::fprintf(stderr, "%s\n", loaded.Warning.c_str());

    std::vector<BalanceResult> results;
    for (uint64_t seed = seeds.First;; ++seed) {
        options.Seed = seed;
        BalanceResult result;
        std::string error;
        if (!PlayBalanceGame(rules, options, &result, &error)) throw UsageError(error);
        PrintSeedLine(result);
        std::fflush(stdout);
        results.push_back(result);
        if (seed == seeds.Last) break;
    }
    PrintSummary(results, options, player, seeds);
    return 0;
}

}  // namespace skyring::cli
