// The new-map window's rules: preparing the players in the window's own copy, the field rules,
// and "OK" building the world (map, gate, city 0, starting units, calendar).
#include "setup/new_game.h"

#include <utility>

#include "world/map_limits.h"
#include "world/notify.h"

namespace skyring {

const Phrase UnknownRaceCaption = Say("Takováto skupina neexistuje, pokud ji nezměníte bude skupina vybrána náhodně!!!");
const Phrase LargeMapWarning = Say(
    "U map vetších než 255x255 může dojít k \"zamrzání\" hry-vždy na konci tahu. Neboť vzniká mnoho kombinací pro "
    "vytvoření naváděcího kódu. Takovéto mapy se také delší dobu vytvářejí, proto prosím buďte po stisknutí "
    "tlačítka \"OK\" trpělivý.");
const Phrase HelpText1 = Say(
    "OVLÁDÁNÍ: Jednotku posunete klávesami podle směru: \"Q\", \"W\", \"E\" nahoru, \"A\" a \"D\" do stran, "
    "\"Y\", \"X\", \"C\" dolů (místo \"Y\" lze stisknout \"Z\", místo \"X\" klávesu \"S\"). Informace o terénu "
    "a o městech získáte kliknutím levého tlačítka myši na mapu, Enter otevře okno pole pod jednotkou. Mapou "
    "posunete držením pravého tlačítka a pohybem myši.");
const Phrase HelpText2 = Say(
    "OVLÁDÁNÍ 2: Město postavíte jednotkou stavitel klávesou \"B\", cestu \"R\", pole \"P\". Atomovou bombu "
    "necháte explodovat klávesou \"N\". Na další jednotku přepnete mezerníkem, klávesa \"L\" otevře zprávy.");

namespace {

constexpr const char* Noname = "Noname";
constexpr int OpeningComputerCount = 7;
// Random draws of a start square before the search falls back to listing every square.
constexpr int RandomStartDraws = 10000;

// Computer players are drawn warlike. A computer player attacks a city from a relation below
// 15001 + random(20 x aggression); its relations start at 40000 - 100 x aggression and only drift
// upward. From about 210 the start lies within that reach, so every computer player of this
// draw may come to fight, the angriest at once, the mildest seldom; below it a nation would
// never attack unprovoked. The player can still type any aggression in the new-map window.
uint8_t DrawComputerAggression(GameWorld& world) {
    return uint8_t(ComputerAggressionLowest +
                   int(world.Rng.Next(uint32_t(ComputerAggressionHighest - ComputerAggressionLowest + 1))));
}

bool Fail(Phrase* refusal, Phrase message) {
    if (refusal) *refusal = std::move(message);
    return false;
}

// The refusal in the player's language, for the callers that print it.
bool Shown(bool done, const Phrase& refusal, std::string* error) {
    if (!done && error) *error = refusal.Shown();
    return done;
}

std::string RaceCaption(const GameWorld& world, uint16_t race) {
    const auto& groups = world.Rules.MilitaryGroups;
    return race < groups.size() ? groups[race].Name : std::string();
}

// A computer player as the window sets one up when its count is raised.
void SetUpAddedComputer(GameWorld& world, const NewGameSettings& s, hraciinfo& player, int number) {
    player.Number = uint32_t(number);
    player.Name = player.Nation = Noname;
    player.Flag = number <= s.FlagLimit ? uint16_t(number) : 0;
    player.Aggression = DrawComputerAggression(world);
    player.Race = 1;
    player.TechFocus = uint8_t(world.Rng.Next(7) + 1);
    player.Money = 10000;
}

void LoadBuffer(const GameWorld& world, NewGameSettings& s, int64_t number) {
    s.SelectedComputer = number;
    // The whole record, so that what the window does not show (research levels, target)
    // stays the selected player's own and is not carried over from the previous one.
    s.EditBuffer = s.Players[size_t(number) + 1];
    s.EditBuffer.Number = uint32_t(number + 1);
    s.ComputerRaceTyped = s.EditBuffer.Race;
    s.ComputerRaceCaption = RaceCaption(world, s.EditBuffer.Race);
}

void StoreBuffer(NewGameSettings& s) {
    const size_t number = s.EditBuffer.Number;
    if (number >= 2 && number < s.Players.size()) s.Players[number] = s.EditBuffer;
}

}  // namespace

uint16_t FlagFromField(const GameWorld& world, int64_t typed) {
    return typed >= 0 && typed <= world.Assets.FlagPictures ? uint16_t(typed) : 0;
}

std::string ShownName(const std::string& name) { return name.empty() ? Noname : ShownPlayerName(name); }

void WarnAboutMapSize(GameWorld& world, int64_t typed) {
    if (typed > 255) world.UI().Warning(LargeMapWarning);
}

std::string ApplyRaceRule(GameWorld& world, hraciinfo& player, int64_t typed) {
    const auto& groups = world.Rules.MilitaryGroups;
    const int64_t count = RuleSet::Count(groups);
    if (typed > count || typed < 0 || groups.empty()) {
        player.Race = count > 0 ? uint16_t(world.Rng.Next(uint32_t(count)) + 1) : 0;
        return UnknownRaceCaption.Form;
    }
    player.Race = uint16_t(typed);
    for (int field = 1; field <= ResearchFieldCount; ++field) player.ResearchLevel[field] = groups[typed].StartLevels[field];
    return groups[typed].Name;
}

std::string ChangeHumanRace(GameWorld& world, NewGameSettings& s, int64_t typed) {
    s.HumanRace = typed;
    s.HumanRaceCaption = ApplyRaceRule(world, s.Players[1], typed);
    return s.HumanRaceCaption;
}

std::string ChangeComputerRace(GameWorld& world, NewGameSettings& s, int64_t typed) {
    s.ComputerRaceTyped = typed;
    s.ComputerRaceCaption = ApplyRaceRule(world, s.EditBuffer, typed);
    return s.ComputerRaceCaption;
}

NewGameSettings PrepareNewGame(GameWorld& world) {
    NewGameSettings s;
    world.Rng.ReseedFromClock();
    s.EditorMode = world.MapEditorMode;
    s.FlagLimit = world.Assets.FlagPictures;
    s.ComputerCount = OpeningComputerCount;
    s.SelectedComputer = 1;
    // Existing entries keep what the window does not set; the copy is the window's alone.
    s.Players = world.Players;
    s.Players.resize(OpeningComputerCount + 2);

    hraciinfo& human = s.Players[1];
    human.Money = (long double)s.HumanMoney;
    human.Name = s.HumanName;
    human.Nation = s.HumanNation;
    human.Race = uint16_t(s.HumanRace);
    human.ResearchPoints = 0;
    human.ResearchTarget = uint8_t(world.Rng.Next(8) + 1);
    human.TechFocus = uint8_t(world.Rng.Next(8) + 1);
    human.Aggression = 100;
    human.Number = 1;
    human.Flag = 1;
    for (int field = 1; field <= ResearchFieldCount; ++field) human.ResearchLevel[field] = 0;

    for (int i = 2; i <= OpeningComputerCount + 1; ++i) {
        hraciinfo& player = s.Players[i];
        player.Number = uint32_t(i);
        player.Name = player.Nation = Noname;
        player.Flag = uint16_t(i > 21 ? 21 : i);
        player.Aggression = DrawComputerAggression(world);
        player.Race = 1;
        player.TechFocus = uint8_t(world.Rng.Next(7) + 1);
        player.ResearchTarget = player.TechFocus;
        player.Money = 10000;
        player.ResearchPoints = 0;
        for (int field = 1; field <= ResearchFieldCount; ++field) player.ResearchLevel[field] = 0;
    }

    s.HumanRaceCaption = RaceCaption(world, human.Race);
    LoadBuffer(world, s, 1);
    return s;
}

NewGameSettings PrepareMapEditor(GameWorld& world) {
    world.MapEditorMode = true;
    return PrepareNewGame(world);
}

bool ChangeComputerCount(GameWorld& world, NewGameSettings& s, int64_t count, Phrase* refusal) {
    if (count < 1 || count > MaxComputerPlayers)
        return Fail(refusal, Say("Počet PC hráčů může být 1 až {1}: pole mapy si pamatují majitele jen do čísla 255.",
                                 MaxComputerPlayers));
    const size_t oldSize = s.Players.size();
    s.Players.resize(size_t(count) + 2);
    // Every new entry is set up, not only the highest: a count raised by typing would otherwise
    // leave players without money, race or name.
    for (size_t i = std::max<size_t>(oldSize, 2); i < s.Players.size(); ++i) {
        hraciinfo& player = s.Players[i];
        if (player.Name.empty() && player.Nation.empty()) SetUpAddedComputer(world, s, player, int(i));
    }
    s.ComputerCount = count;
    if (s.SelectedComputer > count) {
        StoreBuffer(s);
        LoadBuffer(world, s, count);
    }
    return true;
}

bool SelectComputerPlayer(const GameWorld& world, NewGameSettings& s, int64_t number) {
    if (number < 1 || number > s.ComputerCount || size_t(number) + 1 >= s.Players.size()) return false;
    StoreBuffer(s);
    LoadBuffer(world, s, number);
    return true;
}

MapFeatures FeaturesOf(const NewGameSettings& s) {
    MapFeatures f;
    f.Seas = uint8_t(s.Seas);
    f.SeaExtent = int32_t(s.SeaExtent);
    f.Deserts = uint8_t(s.Deserts);
    f.DesertExtent = int32_t(s.DesertExtent);
    f.Forests = uint8_t(s.Forests);
    f.ForestExtent = int32_t(s.ForestExtent);
    f.Plains = uint8_t(s.Plains);
    f.PlainExtent = int32_t(s.PlainExtent);
    f.Rivers = uint8_t(s.Rivers);
    f.Ranges = uint8_t(s.Ranges);
    return f;
}

int StartingUnitType(const RuleSet& rules) {
    for (int type = RuleSet::Count(rules.UnitTypes); type >= 1; --type) {
        const jednotkainfo& info = rules.UnitTypes[type];
        if (info.HasSpecial(SpecialBuilder) && info.ReqField1 == 0 && info.ReqField2 == 0 && info.ReqLevel1 == 0 &&
            info.ReqLevel2 == 0)
            return type;
    }
    return 0;
}

namespace {

// Where a player's two builders start: random squares 2 .. size - 1 as the game always drew
// them; when that many draws found nothing the few usable squares are listed (once: terrain
// does not change between players) and one is drawn from them, and a map without any ends the
// search instead of hanging the game.
class StartSquareFinder {
public:
    explicit StartSquareFinder(int unitType) : type_(unitType) {}

    bool Find(GameWorld& world, MapPoint* found) {
        for (int draw = 0; draw < RandomStartDraws; ++draw) {
            const int x = int(world.Rng.Next(uint32_t(world.MapSizeX - 2))) + 2;
            const int y = int(world.Rng.Next(uint32_t(world.MapSizeY - 2))) + 2;
            if (CanEnterSquare(world, type_, x, y, EnterSubject::UnitType)) {
                *found = {x, y};
                return true;
            }
        }
        if (!listed_) {
            for (int x = 2; x <= world.MapSizeX - 1; ++x)
                for (int y = 2; y <= world.MapSizeY - 1; ++y)
                    if (CanEnterSquare(world, type_, x, y, EnterSubject::UnitType)) usable_.push_back({x, y});
            listed_ = true;
        }
        if (usable_.empty()) return false;
        *found = usable_[world.Rng.Next(uint32_t(usable_.size()))];
        return true;
    }

private:
    int type_;
    bool listed_ = false;
    std::vector<MapPoint> usable_;
};

// Everything "OK" checks before it touches the world.
bool CheckSettings(const GameWorld& world, const NewGameSettings& s, Phrase* error) {
    if (!world.RulesComplete)
        return Fail(error, Say("Pravidla hry nebyla načtena celá ({1}), novou hru nelze založit.",
                               world.RulesFailure.empty() ? Say("žádný soubor pravidel") : Phrase(world.RulesFailure)));
    if (RuleSet::Count(world.Rules.TerrainTypes) < GeneratorTerrainCount)
        return Fail(error, Say("Pravidla hry mají jen {1} druhů povrchu; generátor mapy jich potřebuje {2}.",
                               RuleSet::Count(world.Rules.TerrainTypes), GeneratorTerrainCount));
    const int64_t sizeX = s.MapSizeYField;  // the window's Y field is the map's x size
    const int64_t sizeY = s.MapSizeXField;
    // The walks and the gate start on squares 2 .. size - 2 and the builders on 2 .. size - 1.
    if (sizeX < MinMapSide || sizeY < MinMapSide)
        return Fail(error, Say("Mapa musí mít alespoň {1} × {1} polí (zadáno {2} × {3}).", MinMapSide, s.MapSizeXField,
                               s.MapSizeYField));
    if (sizeX > MaxMapSquares / sizeY)
        return Fail(error, Say("Mapa {1} × {2} je příliš velká: nejvýše {3} polí.", s.MapSizeXField, s.MapSizeYField,
                               MaxMapSquares));
    if (s.ComputerCount < 1 || s.ComputerCount > MaxComputerPlayers)
        return Fail(error, Say("Počet PC hráčů může být 1 až {1}: pole mapy si pamatují majitele jen do čísla 255.",
                               MaxComputerPlayers));
    if (s.Players.size() != size_t(s.ComputerCount) + 2)
        return Fail(error, Say("Hráči nejsou připraveni pro {1} PC hráčů (okno nové mapy nebylo otevřeno).", s.ComputerCount));
    if (StartingUnitType(world.Rules) == 0)
        return Fail(error, Say("Pravidla hry nemají stavitele, který nepotřebuje výzkum: hráči by neměli počáteční jednotky."));
    // The game itself lays these codes on the map; a saved game holding one loads only when the
    // rules name it.
    if (RuleSet::Count(world.Rules.BuildingNames) < BuildingFieldRoad)
        return Fail(error, Say("Pravidla hry pojmenovávají jen {1} staveb na poli (jmena.vlk); hra sama staví první čtyři: "
                               "město, pole, cestu a pole s cestou.",
                               RuleSet::Count(world.Rules.BuildingNames)));
    const int64_t steps = BlobWalkSteps(FeaturesOf(s));
    if (steps > MaxBlobWalkSteps)
        return Fail(error, Say("Moře, pouště, planiny a lesy by dohromady měly {1} kroků, nejvýše jich může být {2}, jinak by "
                               "se mapa tvořila příliš dlouho. Zmenšete jejich počet nebo rozlohu.",
                               steps, MaxBlobWalkSteps));
    return true;
}

// Every player's race names a military group of the rules (or is 0, none): a game with another
// would be written as a saved game its own loader refuses.
bool CheckRaces(const GameWorld& world, const std::vector<hraciinfo>& players, Phrase* error) {
    const int groups = RuleSet::Count(world.Rules.MilitaryGroups);
    for (size_t p = 1; p < players.size(); ++p)
        if (players[p].Race > groups)
            return Fail(error, Say("Hráč {1} má rasu {2}, ale pravidla mají jen {3} vojenských skupin (vojenskeskupiny.vlk); "
                                   "novou hru nelze založit.",
                                   p, players[p].Race, groups));
    return true;
}

// The players of the new game: the window's copy with the human fields and the edit buffer
// stored into it.
std::vector<hraciinfo> PlayersOf(const GameWorld& world, const NewGameSettings& s) {
    std::vector<hraciinfo> players = s.Players;
    hraciinfo& human = players[1];
    human.Name = s.HumanName;
    human.Nation = s.HumanNation;
    human.Money = (long double)s.HumanMoney;
    human.Flag = FlagFromField(world, s.HumanFlag);
    const size_t buffered = s.EditBuffer.Number;
    if (buffered >= 2 && buffered < players.size()) players[buffered] = s.EditBuffer;
    return players;
}

}  // namespace

bool StartNewGame(GameWorld& world, const NewGameSettings& s, Phrase* error) {
    if (!CheckSettings(world, s, error)) return false;
    std::vector<hraciinfo> players = PlayersOf(world, s);
    if (!CheckRaces(world, players, error)) return false;
    const int startingType = StartingUnitType(world.Rules);
    const bool editor = world.MapEditorMode;

    // The old game is set aside whole and comes back if the new one cannot be built.
    GameState old;
    std::swap(static_cast<GameState&>(world), old);
    world.MapEditorMode = old.MapEditorMode;
    world.EditorTerrain = old.EditorTerrain;
    world.CurrentPlayer = 1;

    world.MapSizeX = int32_t(s.MapSizeYField);
    world.MapSizeY = int32_t(s.MapSizeXField);
    AllocateMap(world);
    world.LiveUnitCount = 0;
    world.PlayerCount = uint16_t(s.ComputerCount + 1);
    world.Players = std::move(players);

    uint8_t visibility = 0;
    if (world.Options.On(SwitchRevealMap) || editor) visibility = 252;
    if (world.Options.On(SwitchSeeEverything) || editor) visibility = 255;
    FillTerrain(world, visibility);

    world.Rng.ReseedFromClock();
    GenerateFeatures(world, FeaturesOf(s));

    world.Cities.clear();
    CreateCity(world, 0, 0, 0);
    for (int p = 1; p <= world.PlayerCount; ++p) world.Players[p].Relations.clear();

    world.Units.assign(1, jednotka{});
    StartSquareFinder finder(startingType);
    for (int player = 1; player <= world.PlayerCount; ++player) {
        MapPoint start;
        if (!finder.Find(world, &start)) {
            std::swap(static_cast<GameState&>(world), old);
            return Fail(error, Say("Na mapě není žádné pole, na které by mohl vstoupit stavitel ({1}); zkuste jiné nastavení mapy.",
                                   Name(world.Rules.UnitTypes[startingType].Name)));
        }
        if (player == 1) RevealAround(world, start.X, start.Y, 1);
        CreateUnit(world, start.X, start.Y, 0, uint16_t(startingType), uint16_t(player));
        CreateUnit(world, start.X, start.Y, 0, uint16_t(startingType), uint16_t(player));
    }

    // A current unit number that still names one of player 1's units is kept (the starting
    // units are renumbered from 1, so the old game's number may well do).
    const int32_t kept = old.CurrentUnit;
    const bool keep = kept >= 1 && kept < int32_t(world.Units.size()) && world.Units[kept].Owner == 1;
    world.CurrentUnit = 0;
    if (keep) {
        world.CurrentUnit = kept;
    } else {
        for (int32_t u = 1; u < int32_t(world.Units.size()); ++u) {
            if (world.Units[u].Owner == 1) {
                world.CurrentUnit = u;
                break;
            }
        }
    }
    if (world.CurrentUnit != 0) {
        const jednotka& unit = world.Units[world.CurrentUnit];
        PlaceView(world, unit.X, unit.Y, CentredView);
    }
    world.MonthCounter = 1;

    if (!editor) world.UI().SetMapTimer(true);
    world.UI().RedrawMinimap(120, 120);
    NotifySwitchable(world, SwitchHelpInGame, LogKind::Message, HelpText1);
    NotifySwitchable(world, SwitchHelpInGame, LogKind::Message, HelpText2);
    return true;
}

bool ChangeComputerCount(GameWorld& world, NewGameSettings& s, int64_t count, std::string* error) {
    Phrase refusal;
    return Shown(ChangeComputerCount(world, s, count, &refusal), refusal, error);
}

bool ChangeComputerCount(GameWorld& world, NewGameSettings& s, int64_t count, std::nullptr_t) {
    return ChangeComputerCount(world, s, count, static_cast<Phrase*>(nullptr));
}

bool StartNewGame(GameWorld& world, const NewGameSettings& s, std::string* error) {
    Phrase refusal;
    return Shown(StartNewGame(world, s, &refusal), refusal, error);
}

}  // namespace skyring
