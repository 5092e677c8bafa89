// The opening played in English, as a player who reads no Czech plays it: the title screen, a
// new game, a city founded, its window, the production menu, "End turn". Every text the front
// end drew on the way (collected from ImGui's text calls) must be English: no Czech letter, no
// Czech text of the catalogue whose English differs, no Czech name of the rule set.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "screen/production_menu.h"
#include "setup/preferences_file.h"
#include "support/po_catalogue.h"
#include "ui/drawn_text.h"
#include "ui/windows_test_support.h"
#include "world/language.h"

namespace skyring::uitest {
namespace {

namespace fs = std::filesystem;

bool HasCzechLetter(const std::string& text) {
    static const char* const letters[] = {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž",
                                          "Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"};
    for (const char* letter : letters)
        if (text.find(letter) != std::string::npos) return true;
    return false;
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80); }

// `word` in `text` with no letter right before or after it.
bool HoldsWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && IsLetter(text[at - 1]);
        const bool after = at + word.size() < text.size() && IsLetter(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

// The Czech pieces that must not be seen: each text of the catalogue whose English differs,
// split at its gaps and lines, pieces long enough to mean something.
std::vector<std::string> CzechPieces() {
    const fs::path catalogue = fs::canonical("/proc/self/exe").parent_path() / "po" / "en.po";
    std::vector<std::string> pieces;
    for (const testing::PoEntry& entry : testing::ReadPoCatalogue(catalogue.string())) {
        if (entry.Translations.empty() || entry.Translations[0] == entry.Id) continue;
        std::string piece;
        auto keep = [&] {
            while (!piece.empty() && piece.back() == ' ') piece.pop_back();
            while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
            if (piece.size() >= 8 && piece.find(' ') != std::string::npos) pieces.push_back(piece);
            piece.clear();
        };
        for (size_t i = 0; i < entry.Id.size(); ++i) {
            if (entry.Id[i] == '\n' || (entry.Id[i] == '{' && i + 2 < entry.Id.size() && entry.Id[i + 2] == '}')) {
                keep();
                if (entry.Id[i] == '{') i += 2;
                continue;
            }
            piece += entry.Id[i];
        }
        keep();
    }
    return pieces;
}

// The Czech names of the rule set and the cities that have an English name of their own.
std::vector<std::string> CzechNames(const GameWorld& world) {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        if (!name.empty() && TrName(name) != name) names.push_back(name);
    };
    for (const auto& t : world.Rules.UnitTypes) add(t.Name);
    for (const auto& t : world.Rules.TerrainTypes) add(t.Name);
    for (const auto& b : world.Rules.CityBuildingTypes) add(b.Name);
    for (const auto& g : world.Rules.MilitaryGroups) add(g.Name);
    for (const auto& field : world.Rules.TechLevels)
        for (const auto& level : field) add(level.Name);
    for (const auto& name : world.Rules.BuildingNames) add(name);
    for (const auto& name : world.CityNames) add(name);
    return names;
}

// Fails with the texts that are Czech: a Czech letter, a piece of a catalogue text whose English
// differs, a Czech name of the rule set. Switches back to Czech.
void ExpectNoCzech(const DrawnTexts& drawn, const GameWorld& world) {
    UseLanguage(Language::Czech, {});
    ASSERT_GT(drawn.Texts().size(), 50u) << "the texts of the front end were not collected";
    // The English name of Czech has its Czech name beside it, as a language choice should.
    const std::set<std::string> allowed{"Čeština (Czech)"};
    UseLanguageOfThisProgram(Language::English);
    const std::vector<std::string> pieces = CzechPieces();
    const std::vector<std::string> names = CzechNames(world);
    UseLanguage(Language::Czech, {});
    ASSERT_FALSE(pieces.empty()) << "the build's English catalogue (po/en.po beside the test) is missing";
    std::vector<std::string> czech;
    for (const std::string& text : drawn.Texts()) {
        if (allowed.count(text)) continue;
        bool found = HasCzechLetter(text);
        for (const std::string& piece : pieces) found = found || text.find(piece) != std::string::npos;
        for (const std::string& name : names) found = found || HoldsWord(text, name);
        if (found) czech.push_back(text);
    }
    EXPECT_TRUE(czech.empty()) << ::testing::PrintToString(czech);
}

// The preferences of a harness's game ask for English.
void InEnglish(const fs::path& gameFolder) { std::ofstream(gameFolder.parent_path() / "predvolby.txt") << "language = en\n"; }

struct BackToCzech {
    ~BackToCzech() { UseLanguage(Language::Czech, {}); }
};

TEST(EnglishOpening, EveryTextDrawnFromTheTitleToTheEndOfTheFirstMonthIsEnglish) {
    BackToCzech backToCzech;  // the other tests of this program read Czech, also after a failure here
    UiHarness ui({}, InEnglish);
    ASSERT_EQ(CurrentLanguage(), Language::English) << "the preferences' language was not taken";
    DrawnTexts drawn;
    // The buttons are found by the words they show, which are English here.

    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    const mesto& c = ui.World.Cities[city];
    ClickSquareOnMap(ui, c.X, c.Y);
    ui.WaitForWindow("Povrch");
    Picture(ui, "english_city_window");
    ui.ClickItem(Tr("Upravit vyrobu"));
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    ui.ClickItem("ProductionList:0");
    ui.Then([] { return true; }, "a frame");
    Picture(ui, "english_production_menu");
    ui.ClickItem(Tr("Začít stavět"));
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    ui.ClickItem(Tr("Zavřít okno"));
    ui.WaitForWindow("Povrch");
    ui.ClickItem(Tr("Zavřít okno"));
    WaitForMap(ui);
    ui.ClickItem(Tr("Konec kola"));
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ExpectNoCzech(drawn, ui.World);
}

// The side windows of a game under way: research and its choice, the overview's tables, the
// message log, the settings, the about and known-problems windows.
TEST(EnglishOpening, TheSideWindowsAreEnglishToo) {
    BackToCzech backToCzech;
    UiHarness ui([](Settings& s) { s.Switches[SwitchDebugMenus] = 1; }, InEnglish);
    ASSERT_EQ(CurrentLanguage(), Language::English);
    StartSmallGame(ui, 3);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_GT(FoundCityWithFirstBuilder(ui), 0);
    DrawnTexts drawn;
    ui.ClickItem(Tr("Výzkum"));
    ui.WaitForWindow("Vyzkum");
    ui.ClickItem(Tr("Změnit cíl výzkumu"));
    ui.WaitForWindow("Nový výzkum");
    ui.ClickItem("Field3");
    ui.Then([] { return true; }, "a frame");
    Picture(ui, "english_research_choice");
    ui.ClickItem("OK");
    WaitForMap(ui);
    ui.ClickItem(Tr("Přehled"));
    ui.ClickItem(Tr("Ostatni"));
    ui.WaitForWindow("Nepritel");
    for (const char* button : {"Finance a výzkum", "Národ", "Města", "Jednotky", "Diplomatický přehled"}) {
        ui.ClickItem(Tr(button));
        ui.Then([] { return true; }, "a frame");
        Picture(ui, std::string("english_overview_") + button);
    }
    ui.ClickItem(Tr("Zavřít okno"));
    WaitForMap(ui);
    ui.ClickItem(Tr("Přehled"));
    ui.ClickItem(Tr("Znečištění"));
    ui.Then([] { return true; }, "a frame");
    ui.ClickItem(Tr("Zavřít okno"));
    WaitForMap(ui);
    ui.ClickItem(Tr("Konec kola"));
    WaitForMap(ui);
    ui.ClickItem(Tr("Zprávy"));
    ui.WaitForWindow("Zprávy");
    ui.Then([] { return true; }, "a frame");
    Picture(ui, "english_message_log");
    ui.Do([&ui] { ui.Window.TopModal()->Close(); });
    WaitForMap(ui);
    ui.ClickItem(Tr("Menu"));
    ui.ClickItem((std::string(Tr("Nastavení")) + "##menu"));
    ui.WaitForWindow("NASTAVENÍ");
    ui.Then([] { return true; }, "a frame");
    Picture(ui, "english_settings");
    ui.Do([&ui] { ui.Window.TopModal()->Close(); });
    WaitForMap(ui);
    ui.ClickItem(Tr("Menu"));
    ui.ClickItem(Tr("Chyby v programu"));
    ui.Then([] { return true; }, "a frame");
    ui.ClickItem("OK");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ExpectNoCzech(drawn, ui.World);
}

// The language choice of the settings window applies at the click, with the window still open,
// and is kept in the preferences; the written Czech comes back with "Čeština".
TEST(EnglishOpening, TheSettingsWindowSwitchesTheLanguageAtOnceAndKeepsIt) {
    BackToCzech backToCzech;
    UiHarness ui;
    ASSERT_EQ(CurrentLanguage(), Language::Czech);
    const fs::path preferences = ui.Folder / "predvolby.txt";
    SDL_Rect r = ui.Main->Title().EntryRect(screen::TitleEntry::Settings);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
    ui.WaitForWindow("NASTAVENÍ");
    ui.ClickItem("LanguageEnglish", true);
    ui.Then([] { return CurrentLanguage() == Language::English; }, "English");
    ui.Do([&] {
        EXPECT_EQ(ui.Window.TopModal()->Title(), "SETTINGS");
        EXPECT_EQ(ChosenLanguageIn(preferences.string()), Language::English);
    });
    ui.ClickItem("LanguageCzech", true);
    ui.Then([] { return CurrentLanguage() == Language::Czech; }, "Czech");
    ui.Do([&] {
        EXPECT_EQ(ui.Window.TopModal()->Title(), "NASTAVENÍ");
        EXPECT_STREQ(Tr("Konec kola"), "Konec kola");
        EXPECT_EQ(ChosenLanguageIn(preferences.string()), Language::Czech);
    });
    ui.Do([&ui] { ui.Window.TopModal()->Close(); });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

}  // namespace
}  // namespace skyring::uitest
