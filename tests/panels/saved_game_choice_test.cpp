// The open and save dialogs refuse names that are no saved game and ask before a save replaces
// one.
#include "panels/saved_game_choice.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "panels/in_english.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

TEST(SavedGameChoice, RefusesWhatIsNoSavedGameAndAsksBeforeReplacing) {
    // The folder name carries the process id, so simultaneous runs do not share it. Removing it
    // first clears anything left from an earlier run.
    const fs::path folder = fs::temp_directory_path() / ("skyring-choice-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // The folder holds a plain folder, a folder whose name ends in .sav, and one real saved game,
    // hra.sav.
    fs::create_directories(folder / "slozka");
    fs::create_directories(folder / "archiv.sav");
    std::ofstream(folder / "hra.sav") << "x";

    struct Case {
        SavedGameDialog dialog;
        const char* typed;
        const char* problem;  // "" when accepted
        bool replaces;
    };
    // Typed names are trimmed, so " hra.sav " opens. "archiv" gains .sav and then meets the
    // folder. The game's own file names are refused for saving.
    const Case cases[] = {
        {SavedGameDialog::Open, "   ", "Zadejte název souboru.", false},
        {SavedGameDialog::Open, "chybi.sav", "Soubor \"chybi.sav\" neexistuje.", false},
        {SavedGameDialog::Open, "slozka", "Soubor \"slozka\" neexistuje.", false},
        {SavedGameDialog::Open, " hra.sav ", "", false},
        {SavedGameDialog::Save, "nastaveni.vlk", "\"nastaveni.vlk\" je soubor hry, ne uložená hra. Zvolte jiný název.", false},
        {SavedGameDialog::Save, "LOG.txt", "\"LOG.txt\" je soubor hry, ne uložená hra. Zvolte jiný název.", false},
        {SavedGameDialog::Save, "hra.sav.tmp", "\"hra.sav.tmp\" je soubor hry, ne uložená hra. Zvolte jiný název.", false},
        {SavedGameDialog::Save, "predvolby.txt", "\"predvolby.txt\" je soubor hry, ne uložená hra. Zvolte jiný název.", false},
        {SavedGameDialog::Save, "archiv.sav", "\"archiv.sav\" je složka, ne soubor.", false},
        {SavedGameDialog::Save, "archiv", "\"archiv.sav\" je složka, ne soubor.", false},
        {SavedGameDialog::Save, "slozka", "", false},  // saved as slozka.sav beside the folder
        {SavedGameDialog::Save, "hra", "", true},      // hra.sav exists
        {SavedGameDialog::Save, "hra.sav", "", true},
        {SavedGameDialog::Save, "nova.sav", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case is checked against the same folder, so results depend only on the typed name
        // and the dialog.
        const SavedGameChoice choice = CheckSavedGameChoice(c.dialog, folder.string(), c.typed);
        EXPECT_EQ(choice.Problem, c.problem);
        EXPECT_EQ(choice.Replaces, c.replaces);
        // A path is given exactly when no problem is reported.
        EXPECT_EQ(choice.Path.empty(), !std::string(c.problem).empty());
    }
    // An accepted Open path is the folder joined with the typed name.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Open, folder.string(), "hra.sav").Path, (folder / "hra.sav").string());
    // A name without an extension is saved with ".sav"; one with an extension as typed; opening
    // takes the name as it is.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Save, folder.string(), " hra1 ").Path, (folder / "hra1.sav").string());
    // Name holds the typed name with .sav added.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Save, folder.string(), "hra1").Name, "hra1.sav");
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Save, folder.string(), "hra1.bak").Path, (folder / "hra1.bak").string());
    // Opening adds no extension, so "hra" is missing even though hra.sav exists.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Open, folder.string(), "hra").Problem, "Soubor \"hra\" neexistuje.");
    fs::remove_all(folder);
}

TEST(SavedGameChoice, TellsWhyInThePlayersLanguageWithTheNameInItsGap) {
    const fs::path folder = fs::temp_directory_path() / ("skyring-choice-en-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "slozka");
    const testing::InEnglish english;
    ASSERT_TRUE(english.Active());
    // With english active, the problem texts come in English, and an empty name is refused like a
    // blank one.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Open, folder.string(), "").Problem, "Enter a file name.");
    // A name that looks like a gap stays as typed.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Open, folder.string(), "{2}.sav").Problem,
              "The file \"{2}.sav\" does not exist.");
    // A trailing slash names the existing folder, and the message quotes the name as typed.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Save, folder.string(), "slozka/").Problem,
              "\"slozka/\" is a folder, not a file.");
    // The game's own files are refused in English too, with the name quoted.
    EXPECT_EQ(CheckSavedGameChoice(SavedGameDialog::Save, folder.string(), "LOG.txt").Problem,
              "\"LOG.txt\" is one of the game's own files, not a saved game. Choose another name.");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace skyring
