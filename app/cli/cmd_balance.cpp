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
#include "world/language.h"

namespace skyring::cli {

namespace {

constexpr int Never = std::numeric_limits<int>::max();

// What --help prints: the command line, the script and every column. The column names are
// those of the seed lines, the same in every language.
const char* HelpText() {
    return Tr(
        "skyring-cli balance [--root SLOŽKA] [--seeds A-B] [--months N] [--size X Y] [--computers N]\n"
        "                    [--player idle|settler]\n"
        "Pro každé semínko od A do B (výchozí 1-20) hraje výchozí novou hru (hodnoty okna nové mapy, jak\n"
        "se otevře, náhodné události zapnuté; --size a --computers mění pole velikosti mapy a počet PC\n"
        "hráčů), dokud počítadlo měsíců nedosáhne N (výchozí 60).\n"
        "PC hráči hrají podle pravidel; hráč 1 se drží skriptu:\n"
        "  idle     založí město na počátečním poli, nebo dojde stavitelem na nejbližší pole, které to\n"
        "           dovolí, a založí ho tam; pak nedělá nic\n"
        "  settler  totéž, ve městě vyrábí nejlepšího obránce a druhým stavitelem založí druhé město,\n"
        "           tři a více polí od ostatních\n"
        "Jeden řádek za každé semínko, pak souhrn. Měsíce jsou počítadlo měsíců hry (hra začíná\n"
        "v měsíci 1); \"-\" znamená nikdy.\n"
        "  founded          měsíc, kdy hráč 1 založil první město\n"
        "  start            zda to bylo na poli, kde stavitelé začali\n"
        "  defender         měsíc, kdy byla hotova první jednotka hráče 1 s obranou\n"
        "  contact          první měsíc, kdy jednotka nebo město PC hráče stály do dvou polí (v obou\n"
        "                   směrech) od jednotky nebo města hráče 1, zjišťováno po každém měsíci;\n"
        "                   měsíc prvního útoku, přišel-li dřív\n"
        "  attack           první měsíc, kdy PC hráč napadl hráče 1: jeho jednotka bojovala s jednotkou\n"
        "                   hráče 1 (otevřelo se okno boje s útočící jednotkou PC hráče), nebo dobyl\n"
        "                   město hráče 1\n"
        "  units-lost       jednotky hráče 1 zničené v bojích a jadernými výbuchy\n"
        "  cities-lost      města hráče 1 dobytá nebo zničená\n"
        "  first-city-lost  měsíc, kdy bylo první založené město dobyto nebo zničeno\n"
        "  computer-cities  živá města PC hráčů na konci\n"
        "  research         nejvyšší úroveň výzkumu kteréhokoli hráče v kterémkoli oboru na konci\n"
        "  money            peníze hráče 1 na konci, zaokrouhlené\n"
        "V souhrnu medián počítá \"nikdy\" jako později než kterýkoli měsíc.\n");
}

// An inclusive range of seeds. The defaults 1-20 apply when --seeds is not given.
struct SeedRange {
    uint64_t First = 1;
    uint64_t Last = 20;
};

// Everything before the first dash is the first seed and everything after it is the last. For
// example, "5-9" gives 5 to 9 and "7" gives 7 to 7. A leading dash leaves the first part empty, so
// "-3" is refused.
SeedRange ParseSeeds(const Args& args) {
    SeedRange range;
    auto text = args.Text("seeds");
    if (!text) return range;
    const std::string bad = Format(Tr("--seeds čeká semínko nebo rozsah semínek jako 1-20, ne \"{1}\""), *text);
    const size_t dash = text->find('-');
    try {
        size_t used = 0;
        const std::string first = text->substr(0, dash);
        range.First = std::stoull(first, &used);
        // stoull stops at the first character it cannot read, so comparing `used` with the length
        // refuses trailing text such as "5x". A part starting with '-' is refused because stoull
        // would accept it and negate it.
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
        // stoull throws invalid_argument for text with no digits and out_of_range for a number
        // over 64 bits; both become the usage message.
        throw UsageError(bad);
    }
    if (range.Last < range.First) throw UsageError(Format(Tr("{1}: poslední semínko je menší než první"), bad));
    // The difference is checked rather than the count. So 1-100000 (difference 99999, which is
    // 100000 seeds) passes and 1-100001 is refused. The subtraction cannot wrap because Last >=
    // First was checked above.
    if (range.Last - range.First >= 100000) throw UsageError(Tr("--seeds: nejvýše 100000 semínek najednou"));
    return range;
}

// Without --player the script is idle; any other name is a usage error.
BalanceScript ParseScript(const Args& args) {
    const std::string name = args.Text("player").value_or("idle");
    if (name == "idle") return BalanceScript::Idle;
    if (name == "settler") return BalanceScript::Settler;
    throw UsageError(Format(Tr("--player je idle nebo settler, ne \"{1}\""), name));
}

// A month of 0 means never and prints as "-".
std::string MonthText(int month) { return month == 0 ? "-" : std::to_string(month); }

// llround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
long long Rounded(long double money) { return std::llround(money); }

// The column names and "yes"/"no" are written without Tr, so seed lines from runs in different
// languages can be compared.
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
    // Takes its own copy to sort and needs at least one value; RunBalance always has at least one
    // result.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // For an odd n both indices meet on the middle value; for n = 4 they are 1 and 2.
    const int low = values[(n - 1) / 2], high = values[n / 2];
    // If the upper middle value is never, the median is never. For example, [3, never] gives
    // "never", not a month.
    if (high == Never) return Tr("nikdy");
    // Middle values 10 and 12 give "11"; 10 and 13 sum to 23, which gives "11.5".
    if ((low + high) % 2 == 0) return std::to_string((low + high) / 2);
    return std::to_string((low + high) / 2) + ".5";
}

// "attack: median 24, earliest 9, latest 51, never 3 of 20" for a month figure (0 = never);
// `name` is the heading in the player's language.
void PrintMonthFigure(const char* name, const std::vector<BalanceResult>& results, int BalanceResult::*field) {
    std::vector<int> months;
    int never = 0;
    for (const BalanceResult& r : results) {
        const int m = r.*field;
        months.push_back(m == 0 ? Never : m);
        never += m == 0;
    }
    // Earliest and latest come only from months that happened, and the clause is left out when
    // every seed says never.
    std::vector<int> seen;
    for (int m : months)
        if (m != Never) seen.push_back(m);
    std::string line = Format(Tr("{1}: medián {2}"), name, Median(months));
    if (!seen.empty())
        line += Format(Tr(", nejdříve {1}, nejpozději {2}"), *std::min_element(seen.begin(), seen.end()),
                       *std::max_element(seen.begin(), seen.end()));
    line += Format(Tr(", nikdy {1} z {2}"), never, results.size());
    std::printf("%s\n", line.c_str());
}

// Counts have no "never" case, so the minimum and maximum are taken over every value.
void PrintCountFigure(const char* name, const std::vector<BalanceResult>& results, int BalanceResult::*field) {
    std::vector<int> values;
    for (const BalanceResult& r : results) values.push_back(r.*field);
    std::printf("%s\n", Format(Tr("{1}: medián {2}, nejméně {3}, nejvíce {4}"), name, Median(values),
                               *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()))
                            .c_str());
}

// The number of seeds whose result passes `test`.
template <typename Test>
int CountSeeds(const std::vector<BalanceResult>& results, Test test) {
    return int(std::count_if(results.begin(), results.end(), test));
}

void PrintSummary(const std::vector<BalanceResult>& results, const BalanceOptions& o, const std::string& player,
                  const SeedRange& seeds) {
    const size_t n = results.size();
    // The summary header uses fixed English words, like the seed lines; the lines after it are
    // translated.
    std::printf("summary player %s seeds %llu-%llu months %d size %lld %lld computers %lld\n", player.c_str(),
                (unsigned long long)seeds.First, (unsigned long long)seeds.Last, o.Months, (long long)o.MapSizeXField,
                (long long)o.MapSizeYField, (long long)o.Computers);
    std::printf("%s\n", Format(Tr("založeno na počátečním poli: {1} z {2}"),
                               CountSeeds(results, [](const BalanceResult& r) { return r.FoundedOnStart; }), n)
                            .c_str());
    PrintMonthFigure(Tr("založení"), results, &BalanceResult::FoundedMonth);
    PrintMonthFigure(Tr("první obránce"), results, &BalanceResult::FirstDefenderMonth);
    PrintMonthFigure(Tr("setkání"), results, &BalanceResult::ContactMonth);
    PrintMonthFigure(Tr("útok"), results, &BalanceResult::AttackMonth);
    // A seed counts here only if player 1 founded a city and that first city was never lost.
    std::printf("%s\n",
                Format(Tr("první město udrženo do konce: {1} z {2}"),
                       CountSeeds(results, [](const BalanceResult& r) { return r.FoundedMonth != 0 && r.FirstCityLostMonth == 0; }),
                       n)
                    .c_str());
    PrintCountFigure(Tr("ztracené jednotky"), results, &BalanceResult::UnitsLost);
    PrintCountFigure(Tr("ztracená města"), results, &BalanceResult::CitiesLost);
    PrintCountFigure(Tr("města PC hráčů"), results, &BalanceResult::ComputerCities);
    PrintCountFigure(Tr("úroveň výzkumu"), results, &BalanceResult::HighestResearchLevel);
    std::printf("%s\n", Format(Tr("úroveň výzkumu 2 nebo více: {1} z {2}"),
                               CountSeeds(results, [](const BalanceResult& r) { return r.HighestResearchLevel >= 2; }), n)
                            .c_str());
    std::vector<long long> money;
    for (const BalanceResult& r : results) money.push_back(Rounded(r.Money));
    std::sort(money.begin(), money.end());
    // Unlike Median, money takes the lower middle value without averaging. For four seeds that is
    // index 1 after sorting.
    std::printf("%s\n", Format(Tr("peníze: medián {1}, nejméně {2}, nejvíce {3}"), money[(n - 1) / 2], money.front(), money.back())
                            .c_str());
}

}  // namespace

int RunBalance(const Args& args) {
    // Help is printed before any option is read or rules loaded.
    if (args.Has("help")) {
        std::fputs(HelpText(), stdout);
        return 0;
    }
    const SeedRange seeds = ParseSeeds(args);
    BalanceOptions options;
    // Without --months, 60 months are played; values outside 2 to 100000 are refused.
    options.Months = int(args.Number("months").value_or(60));
    if (options.Months < 2 || options.Months > 100000) throw UsageError(Tr("--months musí být 2 až 100000"));
    if (args.Has("size")) {
        options.MapSizeXField = *args.Number("size", 0);
        options.MapSizeYField = *args.Number("size", 1);
    }
    // Without --computers, the count BalanceOptions starts with is kept.
    options.Computers = args.Number("computers").value_or(options.Computers);
    options.Script = ParseScript(args);
    // The same default as ParseScript, which has already refused any other name; this copy is only
    // for the summary header.
    const std::string player = args.Text("player").value_or("idle");

    // The rule set is read once, as the game reads it at start, and every game gets a copy.
    RuleSet rules;
    const RuleLoadResult loaded = LoadRuleTables(rules, args.Folders.Data.string());
    // An incomplete load is a runtime_error, which main reports with exit status 1; a mere warning
    // goes to stderr and the run goes on.
    if (!loaded.Complete) throw std::runtime_error(Format(Tr("pravidla hry nelze načíst: {1}"), loaded.Error));
    if (!loaded.Warning.empty()) std::fprintf(stderr, "%s\n", loaded.Warning.c_str());

    std::vector<BalanceResult> results;
    // The loop ends by comparing with Last after a game, not by testing seed <= Last. This way a
    // Last equal to the largest uint64_t cannot wrap around and loop forever.
    for (uint64_t seed = seeds.First;; ++seed) {
        options.Seed = seed;
        BalanceResult result;
        std::string error;
        // A game that cannot be played is thrown as UsageError, so main prints the usage line and
        // exits with status 2.
        if (!PlayBalanceGame(rules, options, &result, &error)) throw UsageError(error);
        PrintSeedLine(result);
        // Flushing lets each seed's line appear while later seeds are still playing.
        std::fflush(stdout);
        results.push_back(result);
        if (seed == seeds.Last) break;
    }
    PrintSummary(results, options, player, seeds);
    return 0;
}

}  // namespace skyring::cli
