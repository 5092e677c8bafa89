// The new-map window "Nastavení nové mapy" (NewMapWindow) as engine operations: the window's fields
// as one plain record, what opening the window prepares, what typing into its fields does, and
// "OK", which builds the new world. The front end draws the window on NewGameSettings; the
// headless tool fills the same record from its options.
//
// The window works on its own copy of the players: opening it or pressing "Storno" never
// touches the game in progress; only a successful "OK" replaces the world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "setup/map_generation.h"
#include "world/phrase.h"
#include "world/player_names.h"
#include "world/world.h"

namespace skyring {

// Every field of the window. Numbers are held as typed (64-bit); the rules that cut them to
// their widths are applied where the value is used. Field captions are given beside each one.
struct NewGameSettings {
    // ---- " NASTAVENÍ LIDSKÉHO HRÁČE :  " (player 1; applied on "OK") ----
    std::string HumanName = DefaultPlayerName;    // " Jméno hráče : "
    std::string HumanNation = DefaultNationName;  // " Název národa :"
    int64_t HumanRace = 1;                     // " Rasa číslo : " (typing: ChangeHumanRace)
    std::string HumanRaceCaption;              // shown beside the race field
    int64_t HumanFlag = 1;                     // " Vlaječka číslo : " 0 .. FlagLimit
    int64_t HumanMoney = 10000;                // " Počáteční finance : "

    // ---- " NASTAVENÍ PC HRÁČŮ :  " ----
    int64_t ComputerCount = 7;     // " - Počáteční počet PC hráčů na planetě Zemi : " (ChangeComputerCount)
    int64_t SelectedComputer = 1;  // " &Nastavení hráče číslo : " 1 .. ComputerCount (SelectComputerPlayer)
    // The edit buffer: the selected computer player's record, Number = its player number. The
    // fields below edit only the buffer; it is stored into its player when another player is
    // selected and on "OK". Typing into a field sets:
    //   " Jméno hráče : "        EditBuffer.Name (shown through ShownName)
    //   " Název národa : "       EditBuffer.Nation (shown through ShownName)
    //   " Vlaječka číslo : "     EditBuffer.Flag = FlagFromField(world, typed)
    //   " Agresivita :  "        EditBuffer.Aggression = LowByte(typed)
    //   " Rasa číslo : "         ChangeComputerRace(world, settings, typed)
    //   " Technologické zaměření (číslo technologického oboru) : "  EditBuffer.TechFocus = LowByte(typed)
    //   " Počáteční finance : "  EditBuffer.Money = typed
    hraciinfo EditBuffer;
    int64_t ComputerRaceTyped = 1;  // the computer race field's text as a number
    std::string ComputerRaceCaption;

    // ---- " NASTAVENÍ MAPY : " (WarnAboutMapSize when a size field changes) ----
    // The window's X field sets MapSizeY and its Y field MapSizeX, as it always has.
    // The default world is small and mostly land, so that eight nations meet within the first
    // two years and their armies can walk to each other: on a larger map, or one cut up by
    // many seas and rivers, the computer players found their cities far away and never come.
    int64_t MapSizeXField = 64;   // " Velikost mapy X :  "
    int64_t MapSizeYField = 48;   // " Velikost mapy Y : "
    int64_t Seas = 4;             // " Počet moří :  "        (low 8 bits used)
    int64_t SeaExtent = 300;      // " Rozloha moří : "       (32-bit)
    int64_t Deserts = 10;         // " Počet pouští : "
    int64_t DesertExtent = 130;   // " Rozloha pouští : "
    int64_t Forests = 10;         // " Počet lesů : "
    int64_t ForestExtent = 130;   // " Rozloha lesů : "
    int64_t Plains = 10;          // " Počet planin : "
    int64_t PlainExtent = 130;    // " Rozloha planin : "
    int64_t Rivers = 2;           // " Počet řek : "
    int64_t Ranges = 10;          // " Počet pohoří : "

    // ---- What the window keeps beside its fields ----
    std::vector<hraciinfo> Players;  // the window's own players, entries 0 .. ComputerCount + 1
    bool EditorMode = false;         // opened for the map editor: player fields hidden
    uint16_t FlagLimit = 0;          // the flag fields' maximum: the flag picture count
};

// The caption beside a race field when the typed group does not exist (its Czech form is what
// the race rule returns; the window shows it in the player's language).
extern const Phrase UnknownRaceCaption;
// The warning when a map-size field is set above 255.
extern const Phrase LargeMapWarning;
// The two control help boxes shown after "OK" when switch 13 is on.
extern const Phrase HelpText1;
extern const Phrase HelpText2;

// Opening the window: re-seeds the generator, prepares the human player and seven computer
// players in the window's copy of the world's players, and fills the edit buffer with player 2.
// Every computer player, also one added by raising the count, draws its aggression from
// ComputerAggressionLowest .. ComputerAggressionHighest.
inline constexpr int ComputerAggressionLowest = 215;
inline constexpr int ComputerAggressionHighest = 255;
NewGameSettings PrepareNewGame(GameWorld& world);
// "Map editor" on the title screen: turns the editor mode on (it stays on for the run), then
// opens the window; "OK" then makes a fully visible field to paint on and starts no timer.
NewGameSettings PrepareMapEditor(GameWorld& world);

// The computer-player count field. Accepts 1 .. 254 (squares keep their owner in 8 bits, so a
// 256th player could never own land); refuses anything else with a message and changes nothing.
// Every new entry without a name or nation becomes a computer player; a lowered count drops
// the players above it and moves the selection (storing the buffer first) into range.
// The refusal is a phrase for the user-interface port (recorded in Czech); the std::string form
// gives it in the player's language, for the programs that print it.
bool ChangeComputerCount(GameWorld& world, NewGameSettings& s, int64_t count, Phrase* refusal);
bool ChangeComputerCount(GameWorld& world, NewGameSettings& s, int64_t count, std::string* error);
bool ChangeComputerCount(GameWorld& world, NewGameSettings& s, int64_t count, std::nullptr_t);
inline constexpr int MaxComputerPlayers = 254;

// The player-number field: stores the buffer into its player, then loads player number + 1.
// Refuses numbers outside 1 .. ComputerCount.
bool SelectComputerPlayer(const GameWorld& world, NewGameSettings& s, int64_t number);

// The race rule: a typed number above the group count (or below 0) gives a random race and
// the UnknownRaceCaption; otherwise the player gets that race and its start levels, and the
// caption is the group's name. Returns the caption.
std::string ApplyRaceRule(GameWorld& world, hraciinfo& player, int64_t typed);
std::string ChangeHumanRace(GameWorld& world, NewGameSettings& s, int64_t typed);
std::string ChangeComputerRace(GameWorld& world, NewGameSettings& s, int64_t typed);

// Field conversions: a flag above the flag picture count (or below 0) is stored as 0; 8-bit
// fields keep the low 8 bits; an empty name or nation is shown as "Noname".
uint16_t FlagFromField(const GameWorld& world, int64_t typed);
inline uint8_t LowByte(int64_t typed) { return uint8_t(typed); }
std::string ShownName(const std::string& name);
// Shows LargeMapWarning when a size field is set above 255; the value is accepted anyway.
void WarnAboutMapSize(GameWorld& world, int64_t typed);

// The map numbers of the record, cut to their widths.
MapFeatures FeaturesOf(const NewGameSettings& s);
// The highest-numbered builder type that needs no research, or 0 when the rules have none.
int StartingUnitType(const RuleSet& rules);

// "OK": builds the new world from the record: map, terrain, features, gate, city 0, the
// players, two starting builders per player on one square, the current unit, the view origin,
// MonthCounter 1; then the timer, the minimap and the help boxes. Refuses, with a message in
// *error and the world unchanged, when the rule set is incomplete, the map is smaller than
// 3 x 3 or larger than MaxMapSquares, the players were not prepared for the count, the rules
// have no builder without research, or the map has no square a player's builder may stand on.
// The refusal as a phrase for the user-interface port, or in the player's language.
bool StartNewGame(GameWorld& world, const NewGameSettings& s, Phrase* refusal);
bool StartNewGame(GameWorld& world, const NewGameSettings& s, std::string* error);

}  // namespace skyring
