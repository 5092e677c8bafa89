// One game of the balance report: the default new game for a seed, played by the computer
// players as the rules have them and by player 1 following a fixed script, with the figures a
// designer judges the rule set by. It measures and asserts nothing.
#pragma once

#include <cstdint>
#include <string>

#include "setup/new_game.h"

namespace skyring {

// What player 1 does. Idle: found a city on the start square or the nearest square that
// allows one, then nothing. Settler: the same, and keep that city producing its best
// defender, and found a second city with the second builder.
enum class BalanceScript { Idle, Settler };

struct BalanceOptions {
    uint64_t Seed = 1;
    int Months = 60;                 // the game is played until MonthCounter reaches this
    // The new-map window's " Velikost mapy X :  ", " Velikost mapy Y : " and computer count,
    // as the window opens with them.
    int64_t MapSizeXField = NewGameSettings{}.MapSizeXField;
    int64_t MapSizeYField = NewGameSettings{}.MapSizeYField;
    int64_t Computers = NewGameSettings{}.ComputerCount;
    BalanceScript Script = BalanceScript::Idle;
};

// Months are MonthCounter values (the game starts in month 1); 0 means "never".
struct BalanceResult {
    uint64_t Seed = 0;
    int FoundedMonth = 0;            // player 1's first city founded
    bool FoundedOnStart = false;     // ... on the square its builders started on
    int FirstDefenderMonth = 0;      // player 1's first unit that can fight was completed
    // A computer unit or city within two squares (in both directions) of a unit or city of
    // player 1, looked at after every month and at the start; an attack is a contact too.
    int ContactMonth = 0;
    // A computer player's unit fights a unit of player 1 (the combat window opens with a
    // computer unit attacking), or a computer player's unit takes a city of player 1.
    int AttackMonth = 0;
    int UnitsLost = 0;               // units of player 1 killed in fights and blasts
    int CitiesLost = 0;              // cities of player 1 taken or destroyed
    int FirstCityLostMonth = 0;      // when the first city founded was taken or destroyed
    int ComputerCities = 0;          // live cities of computer players at the end
    int HighestResearchLevel = 0;    // any player, any field, at the end
    long double Money = 0;           // player 1's at the end
};

// Plays one game on a copy of `rules` (loaded once by the caller). Returns false with a
// reason in *error when the new game cannot be started with these options.
bool PlayBalanceGame(const RuleSet& rules, const BalanceOptions& options, BalanceResult* result, std::string* error);

}  // namespace skyring
