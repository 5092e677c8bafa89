// The two programs as a player or a script starts them: --help and --version, a bad command
// line (one line saying what is wrong, the usage, status 2, nothing started), and the game's
// --screenshot under the dummy video driver (the title screen, the map of a saved game centred
// on its current unit or on --view X Y, and the errors that keep it from drawing); the manual
// pages keep up with the help.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <stb_image.h>

#include "cli/run_tool.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

// The programs are looked up beside the running test binary, found through /proc/self/exe, so they
// must be built into the same folder.
std::string Program(const std::string& name) {
    return (fs::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// The programs speak the language of the environment; these tests read their English words
// unless they ask for another language.
testing::ToolRun RunProgram(const std::string& program, const std::string& arguments, const fs::path& folder = {},
                            const std::string& language = "en") {
    // With a folder, the command first changes into it, so every file the program writes relative
    // to its working directory lands there.
    const std::string in = folder.empty() ? "" : "cd '" + folder.string() + "' && ";
    // The dummy SDL drivers let the game start with no display or sound. Redirecting stderr into
    // stdout puts messages from both streams in the captured output.
    return testing::RunCommand(in + "LANGUAGE=" + language + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + Program(program) +
                               "' " + arguments + " 2>&1");
}

// Image contents are decoded with stb_image and 3 channels forced, so rgb always holds width *
// height * 3 bytes, whatever the file stores.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool Read(const std::string& path) {
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 3);
        // If the file is missing or cannot be decoded, Read returns false and rgb keeps its
        // previous contents.
        if (!data) return false;
        rgb.assign(data, data + size_t(width) * size_t(height) * 3);
        stbi_image_free(data);
        return true;
    }
    // Each pixel is packed into one 24-bit number, so (255, 0, 0) becomes 0xFF0000. The count of
    // distinct numbers gives a rough measure of how much a picture shows.
    size_t Colours() const {
        std::set<uint32_t> seen;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3) seen.insert(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]);
        return seen.size();
    }
};

// The programs run in an empty temporary folder, which must still be empty afterwards.
TEST(Programs, HelpAndVersionAnswerWithoutStartingAnything) {
    testing::TempFolder folder;
    for (const std::string program : {"skyring", "skyring-cli"}) {
        const testing::ToolRun help = RunProgram(program, "--help", folder.Path());
        EXPECT_EQ(help.status, 0) << program << help.output;
        EXPECT_NE(help.output.find("usage: " + program), std::string::npos) << help.output;
        EXPECT_NE(help.output.find("skyring-dominion"), std::string::npos) << "where the player's files live\n" << help.output;

        const testing::ToolRun version = RunProgram(program, "--version", folder.Path());
        EXPECT_EQ(version.status, 0) << program;
        // The version line is the program name and three dot-separated numbers, optionally
        // followed by a git hash and a note about local changes, and then a newline.
        EXPECT_TRUE(std::regex_match(version.output, std::regex(program + " [0-9]+\\.[0-9]+\\.[0-9]+( \\(git [0-9a-f]+(, with local changes)?\\))?\n")))
            << version.output;
    }
    // substr(8) drops "skyring " and substr(12) drops "skyring-cli ", so only the version parts
    // are compared.
    EXPECT_EQ(RunProgram("skyring", "--version").output.substr(8), RunProgram("skyring-cli", "--version").output.substr(12))
        << "one version for both programs";
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "help and version write nothing";
}

// Each case must exit with status 2, start its output with the given text, and show a usage
// somewhere.
TEST(Programs, ABadCommandLineSaysWhatIsWrongAndShowsTheUsage) {
    const struct {
        const char* program;
        const char* arguments;
        const char* says;
    } cases[] = {
        {"skyring", "--bogus", "skyring: unknown option --bogus"},
        {"skyring", "--root", "skyring: --root needs a value: --root DIR"},
        {"skyring", "--screenshot --windowed", "skyring: --screenshot needs a value"},
        {"skyring", "--screenshot x.png --view 3", "skyring: --view needs two values: --view X Y"},
        {"skyring", "--screenshot x.png --view 3 north a.sav", "skyring: --view expects a square's coordinates (0 to 65535), not \"north\""},
        {"skyring", "--view 3 4 a.sav", "skyring: --view goes with --screenshot"},
        {"skyring", "--screenshot x.png --view 3 4", "skyring: --view needs a saved game to show (SAVE)"},
        {"skyring", "--windowed --fullscreen", "skyring: --windowed and --fullscreen: choose one"},
        {"skyring", "a.sav b.sav", "skyring: one saved game at a time: \"a.sav\" and \"b.sav\""},
        {"skyring-cli", "--bogus", "skyring-cli: unknown option --bogus"},
        {"skyring-cli", "conquer", "skyring-cli: unknown command \"conquer\""},
        {"skyring-cli", "new --out x.sav --colour red", "skyring-cli new: unknown option --colour"},
        {"skyring-cli", "rules --turns 3", "skyring-cli rules: unknown option --turns"},
        // The report plays a range of seeds: one --seed would be ignored, so it is refused.
        {"skyring-cli", "balance --seed 3", "skyring-cli balance: unknown option --seed"},
        {"skyring-cli", "", "usage: skyring-cli"},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        const testing::ToolRun run = RunProgram(c.program, c.arguments, folder.Path());
        EXPECT_EQ(run.status, 2) << c.program << " " << c.arguments << "\n" << run.output;
        // rfind starting at position 0 can only match at the very start, so this is a prefix test.
        EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << "the first line says what is wrong\n" << run.output;
        EXPECT_NE(run.output.find("usage: "), std::string::npos) << run.output;
    }
    EXPECT_TRUE(fs::is_empty(folder.Path())) << "a refused command line writes nothing";
}

// With LANGUAGE=cs, the game's help must contain none of the English words listed below.
TEST(Programs, TheGameSaysItsHelpAndErrorsInCzechUnlessEnglishIsAsked) {
    const testing::ToolRun bad = RunProgram("skyring", "--root", {}, "cs");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.output.rfind("skyring: --root potřebuje hodnotu: --root SLOŽKA\n", 0), 0u) << bad.output;
    EXPECT_NE(bad.output.find("použití: skyring [--root SLOŽKA]"), std::string::npos) << bad.output;

    const testing::ToolRun help = RunProgram("skyring", "--help", {}, "cs");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("přepínače:\n  --root SLOŽKA"), std::string::npos) << help.output;
    for (const char* english : {"usage", "options:", "show this help", "Installed"})
        EXPECT_EQ(help.output.find(english), std::string::npos) << english << " in the Czech help\n" << help.output;
}

// A word as a manual page's source writes it: every hyphen escaped.
std::string ManualSpelling(const std::string& word) {
    // For example, "--root" becomes "\-\-root", which is how the manual page source spells it.
    std::string out;
    for (char c : word) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, and the page checks that use it then
    // fail.
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Commands are taken from help lines of the form two spaces, "skyring-cli", word. Each needs a
// ".B" synopsis in the page. The counts must reach 7, so a help whose format matches nothing
// cannot pass with zero checks.
TEST(Programs, TheManualPagesNameEveryCommandAndOptionTheHelpLists) {
    const fs::path pages = fs::path(SKYRING_SOURCE_DIR) / "packaging";
    const std::string cliPage = ReadText(pages / "skyring-cli.6.in");
    const std::string cliHelp = RunProgram("skyring-cli", "--help").output;
    const std::regex command("\n  skyring-cli ([a-z]+)");
    int commands = 0;
    for (std::sregex_iterator it(cliHelp.begin(), cliHelp.end(), command), end; it != end; ++it, ++commands)
        EXPECT_NE(cliPage.find(".B skyring\\-cli " + (*it)[1].str()), std::string::npos)
            << "skyring-cli.6 has no synopsis of " << (*it)[1];
    EXPECT_GE(commands, 7) << cliHelp;

    const std::string gamePage = ReadText(pages / "skyring.6.in");
    const std::string gameHelp = RunProgram("skyring", "--help").output;
    const std::regex option("\n  (--[a-z]+)");
    int options = 0;
    // Every option at the start of a help line must appear somewhere in the game's page in its
    // escaped spelling.
    for (std::sregex_iterator it(gameHelp.begin(), gameHelp.end(), option), end; it != end; ++it, ++options)
        EXPECT_NE(gamePage.find(ManualSpelling((*it)[1].str())), std::string::npos)
            << "skyring.6 does not describe " << (*it)[1];
    EXPECT_GE(options, 7) << gameHelp;
}

// Run straight from the build, the tool finds the game folder through the source tree and must
// announce it as the first line of its output.
TEST(Programs, ABuildRunsPortableOnTheSourceTreeAndSaysSoOnce) {
    const testing::ToolRun run = RunProgram("skyring-cli", "rules");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string notice = "skyring-cli: portable: reading and writing in " + (fs::path(SKYRING_SOURCE_DIR) / "game").string() +
                               " (found through the source tree)\n";
    EXPECT_EQ(run.output.rfind(notice, 0), 0u) << run.output;
    // The search starts after the notice, so any second mention of "portable" fails the test.
    EXPECT_EQ(run.output.find("portable", notice.size()), std::string::npos) << "said once\n" << run.output;
}

TEST(Screenshot, TheTitleScreenIsDrawnWithoutASavedGame) {
    testing::TempFolder folder;
    const testing::ToolRun run = RunProgram("skyring", "--screenshot title.png", folder.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    Picture title;
    ASSERT_TRUE(title.Read(folder / "title.png"));
    EXPECT_EQ(title.width, 1024);
    EXPECT_EQ(title.height, 768);
    EXPECT_GT(title.Colours(), 1000u) << "the title picture and its entries, not an empty frame";
    // Exactly one entry may be in the folder afterwards.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}), 1)
        << "only the picture is written";
}

TEST(Screenshot, TheMapOfASavedGameCentresOnTheCurrentUnitOrOnTheSquareGiven) {
    testing::TempFolder folder;
    // A fixed seed and size give the same 40 x 40 saved game on every run.
    ASSERT_EQ(RunProgram("skyring-cli", "new --seed 11 --size 40 40 --computers 2 --out game.sav", folder.Path()).status, 0);

    ASSERT_EQ(RunProgram("skyring", "--screenshot unit.png game.sav", folder.Path()).status, 0);
    ASSERT_EQ(RunProgram("skyring", "--screenshot corner.png --view 1 1 game.sav", folder.Path()).status, 0);
    ASSERT_EQ(RunProgram("skyring", "--screenshot title.png", folder.Path()).status, 0);
    Picture unit, corner, title;
    ASSERT_TRUE(unit.Read(folder / "unit.png"));
    ASSERT_TRUE(corner.Read(folder / "corner.png"));
    ASSERT_TRUE(title.Read(folder / "title.png"));
    EXPECT_EQ(unit.width, 1024);
    // The three screenshots are compared pixel for pixel.
    EXPECT_NE(unit.rgb, title.rgb) << "the map screen, not the title";
    EXPECT_NE(unit.rgb, corner.rgb) << "--view moves the map";
    EXPECT_GT(unit.Colours(), 200u);
}

// These failures come after the command line is accepted and exit with 1 rather than 2. No case
// may leave x.png behind.
TEST(Screenshot, WhatKeepsTheFrameFromBeingDrawnIsNamedWithStatusOne) {
    testing::TempFolder folder;
    ASSERT_EQ(RunProgram("skyring-cli", "new --seed 11 --size 40 40 --computers 1 --out game.sav", folder.Path()).status, 0);
    // The file holds only text, not a saved game.
    folder.Write("broken.sav", "this is no saved game\r\n");
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--screenshot x.png --view 41 3 game.sav", "--view 41 3 is off the map (its squares are 1 to 40, 1 to 40)"},
        {"--screenshot x.png broken.sav", "broken.sav"},
        {"--screenshot x.png missing.sav", "missing.sav"},
        {"--screenshot no-such-folder/x.png", "no-such-folder/x.png could not be written"},
    };
    for (const auto& c : cases) {
        const testing::ToolRun run = RunProgram("skyring", c.arguments, folder.Path());
        EXPECT_EQ(run.status, 1) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
    EXPECT_FALSE(fs::exists(folder / "x.png"));
}

}  // namespace
}  // namespace skyring
