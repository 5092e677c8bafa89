// The Czech form of the file errors a player reads: saved games refused for real reasons give
// the Czech sentence, then file, line and what was wrong, in Czech, with the map size the way
// the player typed it.
#include <gtest/gtest.h>

#include <fstream>

#include "persist/saved_game.h"
#include "session/file_messages.h"
#include "session/session_fixture.h"
#include "support/temp_folder.h"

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
        return CzechFileDetail(e);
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

TEST(FileMessages, MissingFilesFoldersAndUnknownMessagesStillNameTheFileInCzech) {
    struct Case {
        FileError Error;
        const char* Detail;
    };
    const Case cases[] = {
        {FileError("hra.sav", 0, "File not found"), "Soubor hra.sav: soubor neexistuje."},
        {FileError("Hry", 0, "is a folder, not a file"), "Soubor Hry: je to složka, ne soubor."},
        {FileError("a.sav", 0, "cannot be written (a.sav.tmp): No space left on device"),
         "Soubor a.sav: soubor nelze zapsat (a.sav.tmp: No space left on device)."},
        {FileError("a.sav", 7, "something new"), "Soubor a.sav, řádek 7: something new."},
    };
    for (const Case& c : cases) EXPECT_EQ(CzechFileDetail(c.Error), c.Detail);
    EXPECT_EQ(SaveFailedText(cases[2].Error).rfind("Soubor se nepodařilo uložit.\n", 0), 0u);
}

}  // namespace
}  // namespace skyring::testing
