// The file errors a player reads: saved games refused for real reasons give the sentence, then
// file, line and what was wrong, with the map size the way the player typed it; in Czech as
// written, in English for an English player, and recorded in Czech in either language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "persist/saved_game.h"
#include "session/file_messages.h"
#include "session/session_fixture.h"
#include "support/english.h"
#include "support/temp_folder.h"
#include "world/map_limits.h"

namespace skyring::testing {
namespace {

// The error LoadGame gives for a file of these bytes.
std::string LoadDetail(GameWorld& world, const TempFolder& folder, const std::string& bytes) {
    const std::string path = folder / "hra.sav";
    std::ofstream(path, std::ios::binary) << bytes;
    try {
        LoadGame(world, path);
    } catch (const FileError& e) {
        const std::string text = LoadFailedText(e);
        EXPECT_EQ(text.rfind("Uložená hra je poškozená nebo neúplná.\nSoubor " + path, 0), 0u) << text;
        return FileDetail(e).Shown();
    }
    ADD_FAILURE() << "the file was accepted";
    return "";
}

TEST(FileMessages, RefusedSavedGamesAreExplainedInCzech) {
    GameWorld world;
    BuildSmallRules(world);
    TempFolder folder;
    struct Case {
        const char* Bytes;
        const char* Detail;  // what follows the file name
    };
    const Case cases[] = {
        {"1\r\n1\r\nnesmysl\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
         ", řádek 3: pro "},
        {"30\r\n", ": pro MapSizeY se čekalo celé číslo, soubor však skončil."},
        {"0\r\n40\r\n", ", řádek 1: pro MapSizeX se čekala hodnota od 1 do "},
        // Typed as 40 x 30 in the new-map window: the message says it that way.
        {"30\r\n40\r\n1\r\n", ", řádek 1: mapa 40 × 30 polí se do zbytku souboru nevejde (soubor je zkrácený nebo poškozený)."},
        {"100000\r\n200000\r\n", ", řádek 1: mapa 200000 × 100000 polí je větší než "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Bytes);
        const std::string detail = LoadDetail(world, folder, c.Bytes);
        EXPECT_NE(detail.find(c.Detail), std::string::npos) << detail;
        for (const char* english : {"expected", "found", "line ", "squares"})
            EXPECT_EQ(detail.find(english), std::string::npos) << detail;
    }
}

// The error of loading or saving `path`.
FileError ErrorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const FileError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return FileError("", 0, "");
}

TEST(FileMessages, MissingFilesFoldersAndUnknownMessagesStillNameTheFileInCzech) {
    TempFolder folder;
    GameWorld world;
    BuildSmallRules(world);
    std::filesystem::create_directories(folder / "Hry");
    const std::string missing = folder / "hra.sav";
    struct Case {
        FileError Error;
        std::string Detail;
    };
    const Case cases[] = {
        {ErrorOf([&] { LoadGame(world, missing); }), "Soubor " + missing + ": soubor neexistuje."},
        {ErrorOf([&] { LoadGame(world, folder / "Hry"); }), "Soubor " + (folder / "Hry") + ": je to složka, ne soubor."},
        {ErrorOf([&] { SaveGame(world, folder / "Hry", folder / "LOG.txt"); }), "Soubor " + (folder / "Hry") + ": je to složka."},
        {ErrorOf([&] { SaveGame(world, folder / "chybi/hra.sav", folder / "LOG.txt"); }),
         "Soubor " + (folder / "chybi/hra.sav") + ": soubor nelze zapsat (soubor nebo složka neexistuje)."},
        // A message of a part of the game that has no Czech form yet keeps its words.
        {FileError("a.sav", 7, "something new"), "Soubor a.sav, řádek 7: something new."},
    };
    for (const Case& c : cases) EXPECT_EQ(FileDetail(c.Error).Shown(), c.Detail);
    EXPECT_EQ(SaveFailedText(cases[2].Error).rfind("Soubor se nepodařilo uložit.\n", 0), 0u);
}

// An English player reads English; the message log and the recorders keep the Czech sentence.
TEST(FileMessages, AnEnglishPlayerReadsEnglishAndTheRecordStaysCzech) {
    EnglishTexts english;
    GameWorld world;
    BuildSmallRules(world);
    TempFolder folder;
    const std::string path = folder.Write("hra.sav", "30\r\nx\r\n");
    const FileError error = ErrorOf([&] { LoadGame(world, path); });
    EXPECT_EQ(std::string(error.what()), path + ", line 2: expected a whole number for MapSizeY, found \"x\"");
    EXPECT_EQ(LoadFailedText(error),
              "The saved game is damaged or incomplete.\nFile " + path + ", line 2: expected a whole number for MapSizeY, "
              "found \"x\".");
    EXPECT_EQ(LoadFailure(error).Czech(),
              "Uložená hra je poškozená nebo neúplná.\nSoubor " + path + ", řádek 2: pro MapSizeY se čekalo celé číslo, je tam "
              "\"x\".");

    // The map size the way the player typed it in the new-map window, as in Czech.
    const std::string large = folder.Write("velka.sav", "100000\r\n200000\r\n");
    const FileError tooLarge = ErrorOf([&] { LoadGame(world, large); });
    EXPECT_EQ(FileDetail(tooLarge).Shown(), "File " + large + ", line 1: a map of 200000 x 100000 squares is larger than " +
                                                std::to_string(MaxMapSquares) + " squares.");

    const FileError unsaved = ErrorOf([&] { SaveGame(world, folder / "chybi/hra.sav", folder / "LOG.txt"); });
    EXPECT_EQ(SaveFailedText(unsaved),
              "The file could not be saved.\nFile " + (folder / "chybi/hra.sav") + ": cannot be written: No such file or directory.");
    EXPECT_EQ(SaveFailure(unsaved).Czech(), "Soubor se nepodařilo uložit.\nSoubor " + (folder / "chybi/hra.sav") +
                                               ": soubor nelze zapsat (soubor nebo složka neexistuje).");
}

}  // namespace
}  // namespace skyring::testing
