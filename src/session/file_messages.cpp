// The Czech forms of the file messages. See file_messages.h.
#include "session/file_messages.h"

#include <regex>

namespace skyring {

namespace {

struct Phrase {
    const char* English;  // an ECMAScript pattern for the whole message
    const char* Czech;    // its replacement ($1, $2, ... the parts kept)
};

// Every message of the text reader, the saved-game reader and the writer. The map sizes come in
// the saved game's order (MapSizeX x MapSizeY); the player typed them the other way round in the
// new-map window ("X" is MapSizeY), so the Czech form swaps them back.
const Phrase Phrases[] = {
    {R"(File not found)", "soubor neexistuje"},
    {R"(cannot be opened: (.*))", "soubor nelze otevřít ($1)"},
    {R"(is a folder, not a file)", "je to složka, ne soubor"},
    {R"(cannot be read: (.*))", "soubor nelze přečíst ($1)"},
    {R"(cannot be written \((.*)\): (.*))", "soubor nelze zapsat ($1: $2)"},
    {R"(cannot be written: (.*))", "soubor nelze zapsat ($1)"},
    {R"(cannot be replaced: (.*))", "starý soubor nelze nahradit novým ($1)"},
    {R"(could not be written)", "soubor nelze zapsat"},
    {R"(the folder could not be made: (.*))", "složku nelze vytvořit ($1)"},
    {R"(cannot be loaded: the rule set was not read completely \((.*)\))",
     "hru nelze nahrát, protože pravidla hry se nenačetla celá ($1)"},
    {R"(expected a whole number for (.*), found the end of the file)", "pro $1 se čekalo celé číslo, soubor však skončil"},
    {R"(expected a number for (.*), found the end of the file)", "pro $1 se čekalo číslo, soubor však skončil"},
    {R"(expected a line of text for (.*), found the end of the file)", "pro $1 se čekal řádek textu, soubor však skončil"},
    {R"(expected (.*) for (.*), found the end of the file)", "pro $2 se čekalo $1, soubor však skončil"},
    {R"(expected a whole number for (.*), found (.*))", "pro $1 se čekalo celé číslo, je tam $2"},
    {R"(expected a number for (.*), found (.*))", "pro $1 se čekalo číslo, je tam $2"},
    {R"(the number (.*) for (.*) is out of range)", "číslo $1 pro $2 je mimo povolený rozsah"},
    {R"(expected the end of the file after the last city, found more lines)",
     "po posledním městě měl soubor skončit, následují však další řádky"},
    {R"(expected the city count \(with the empty city 0\) of 1 or more, found (.*))",
     "počet měst (s prázdným městem 0) má být 1 nebo více, je tam $1"},
    {R"(expected (.*) from (.*) to (.*), found (.*))", "pro $1 se čekala hodnota od $2 do $3, je tam $4"},
    {R"(expected (.*) of 0 or more, found (.*))", "pro $1 se čekala hodnota 0 nebo více, je tam $2"},
    {R"(a map of (\d+) x (\d+) squares is larger than (\d+) squares)", "mapa $2 × $1 polí je větší než $3 polí"},
    {R"(a map of (\d+) x (\d+) squares is more than the rest of the file can hold \(the file is truncated or damaged\))",
     "mapa $2 × $1 polí se do zbytku souboru nevejde (soubor je zkrácený nebo poškozený)"},
    {R"((.*) is (\d+), more than the rest of the file can hold \(the file is truncated or damaged\))",
     "$1 je $2, víc, než se vejde do zbytku souboru (soubor je zkrácený nebo poškozený)"},
    {R"((.*) (-?\d+) is not in the rule set \((.*) has (\d+) entries\); was the game saved with other rules\?)",
     "$1 $2 pravidla hry neznají ($3 má $4 položek); nebyla hra uložena s jinými pravidly?"},
    {R"(a square is owned by player (\d+), but the game has (\d+) players)",
     "pole patří hráči $1, hra však má jen $2 hráčů"},
    {R"(the live-unit count (\d+) is too large)", "počet živých jednotek $1 je příliš velký"},
    {R"(unit (\d+) stands at \((-?\d+), (-?\d+)\), outside the map of (\d+) x (\d+))",
     "jednotka $1 stojí na ($2, $3), mimo mapu $5 × $4"},
    {R"(city (\d+) stands at \((-?\d+), (-?\d+)\), outside the map of (\d+) x (\d+))",
     "město $1 stojí na ($2, $3), mimo mapu $5 × $4"},
    {R"(the queue item (-?\d+) of city (\d+) is not in the rule set \((\d+) entries of kind (\d+)\))",
     "položku fronty $1 města $2 pravidla hry neznají ($3 položek druhu $4)"},
};

// The message without the file and line FileError put before it.
std::string BareMessage(const FileError& error) {
    std::string prefix = error.File();
    prefix += error.Line() > 0 ? ", line " + std::to_string(error.Line()) + ": " : ": ";
    const std::string whole = error.what();
    return whole.rfind(prefix, 0) == 0 ? whole.substr(prefix.size()) : whole;
}

}  // namespace

std::string CzechFileDetail(const FileError& error) {
    std::string detail = "Soubor " + error.File();
    if (error.Line() > 0) detail += ", řádek " + std::to_string(error.Line());
    const std::string message = BareMessage(error);
    std::string czech = message;
    for (const Phrase& phrase : Phrases) {
        const std::regex pattern(phrase.English);
        if (std::regex_match(message, pattern)) {
            czech = std::regex_replace(message, pattern, phrase.Czech);
            break;
        }
    }
    return detail + ": " + czech + ".";
}

std::string LoadFailedText(const FileError& error) { return std::string(LoadFailedSentence) + "\n" + CzechFileDetail(error); }

std::string SaveFailedText(const FileError& error) { return std::string(SaveFailedSentence) + "\n" + CzechFileDetail(error); }

}  // namespace skyring
