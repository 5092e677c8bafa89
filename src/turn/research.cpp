// Research levels, the monthly research step and the texts of the two research windows.
#include "turn/research.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "world/notify.h"

namespace skyring {

namespace {

struct FieldTexts {
    const char* ChoiceName;
    const char* TopicLine;
    const char* LevelLabel;
};

constexpr FieldTexts FieldTextTable[ResearchFieldCount + 1] = {
    {"", "", ""},
    {"PĚCHOTA ", "Výzkum je prováděn v oboru : PĚCHOTA", "PĚCHOTA : "},
    {"TANKY ", "Výzkum je prováděn v oboru : TANKY", "TANKY : "},
    {"LETECTVO ", "Výzkum je prováděn v oboru : LETECTVO", "LETECTVO : "},
    {"NÁMOŘNICTVO ", "Výzkum je prováděn v oboru : NÁMOŘNICTVO", "NÁMOŘNICTVO : "},
    {"VESMÍR ", "Výzkum je prováděn v oboru : VESMÍR", "VESMÍR : "},
    {"BUDOVY ", "Výzkum je prováděn v oboru : BUDOVY", "BUDOVY : "},
    {"SKYRING ", "Výzkum je prováděn v oboru : SKYRING", "SKYRING : "},
    {"HROMADNÉ ZBRANĚ ", "Výzkum je prováděn v oboru : HROMADNÉ ZBRANĚ", "ZBRANĚ HROMADNÉHO NIČENÍ : "},
};

bool IsField(int field) { return field >= 1 && field <= ResearchFieldCount; }

const FieldTexts& TextsOf(int field) { return FieldTextTable[IsField(field) ? field : 0]; }

bool ValidPlayer(const GameWorld& world, int player) { return player >= 1 && player < int(world.Players.size()); }

// The level-k entry of a field's table, or nullptr when the table has no such level.
const technologie* LevelEntry(const GameWorld& world, int field, int level) {
    if (!IsField(field)) return nullptr;
    const auto& table = world.Rules.TechLevels[field];
    if (level < 1 || level >= int(table.size())) return nullptr;
    return &table[level];
}

// Research points are shown rounded to the nearest whole point, halves to the even one.
std::string WholePoints(long double points) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0Lf", std::nearbyint(points));
    return text;
}

}  // namespace

const char* ResearchFieldChoiceName(int field) { return TextsOf(field).ChoiceName; }
const char* ResearchFieldTopicLine(int field) { return TextsOf(field).TopicLine; }
const char* ResearchFieldLevelLabel(int field) { return TextsOf(field).LevelLabel; }

bool RequirementMet(const hraciinfo& player, uint8_t field, uint16_t level) {
    if (!IsField(field)) return level == 0;
    return player.ResearchLevel[field] >= level;
}

bool UnitTypeResearched(const GameWorld& world, const hraciinfo& player, int unitType) {
    if (!world.ValidUnitType(unitType)) return false;
    const jednotkainfo& type = world.Rules.UnitTypes[unitType];
    return RequirementMet(player, type.ReqField1, type.ReqLevel1) && RequirementMet(player, type.ReqField2, type.ReqLevel2);
}

bool BuildingTypeResearched(const GameWorld& world, const hraciinfo& player, int buildingType) {
    if (buildingType < 1 || buildingType >= int(world.Rules.CityBuildingTypes.size())) return false;
    const budovymesta& type = world.Rules.CityBuildingTypes[buildingType];
    return RequirementMet(player, type.ReqField1, type.ReqLevel1) && RequirementMet(player, type.ReqField2, type.ReqLevel2);
}

int32_t ResearchCost(const GameWorld& world, int player, int field) {
    if (!IsField(field) || !ValidPlayer(world, player)) return INT32_MAX;
    const auto& table = world.Rules.TechLevels[field];
    const int entries = int(table.size());
    if (entries < 2) return INT32_MAX;
    const int level = world.Players[player].ResearchLevel[field];
    return entries > level + 1 ? table[level + 1].Cost : table[entries - 1].Cost;
}

void AdvanceResearch(GameWorld& world, int player) {
    if (!ValidPlayer(world, player)) return;
    hraciinfo& p = world.Players[player];

    const int target = p.ResearchTarget;
    // A level counter at its 16-bit limit would wrap to 0 and lose the field: it stays put.
    if (IsField(target) && p.ResearchLevel[target] < UINT16_MAX) {
        const int32_t cost = ResearchCost(world, player, target);
        if (p.ResearchPoints >= cost) {
            p.ResearchPoints -= cost;
            p.ResearchLevel[target] += 1;
            if (player == 1) {
                NotifySwitchable(world, SwitchImportantMoments, LogKind::Information,
                                 "BYL UČINĚN NOVÝ VÝZKUM - Podivejte se do sekce VYZKUM a pripadne nastavte novy smer vyzkumu",
                                 IllustrationNewResearch);
            } else {
                p.ResearchTarget = 0;
            }
        }
    }

    if (p.ResearchTarget != 0 || player == 1) return;
    // The focus field is taken as soon as any other field has caught up with it; a focus
    // strictly ahead of all others (or none at all) leaves the choice to chance.
    const int focus = p.TechFocus;
    if (IsField(focus)) {
        for (int j = 1; j <= ResearchFieldCount; ++j)
            if (j != focus && p.ResearchLevel[focus] <= p.ResearchLevel[j]) p.ResearchTarget = uint8_t(focus);
    }
    if (p.ResearchTarget == 0) p.ResearchTarget = uint8_t(1 + world.Rng.Next(ResearchFieldCount));
}

ResearchWindowText DescribeResearch(const GameWorld& world) {
    ResearchWindowText text;
    if (!ValidPlayer(world, 1)) return text;
    const hraciinfo& p = world.Players[1];
    text.SavedPoints = "Naspořeno výzkumných bodů : " + WholePoints(p.ResearchPoints);
    const int f = p.ResearchTarget;
    if (IsField(f)) {
        const int32_t cost = ResearchCost(world, 1, f);
        const int next = p.ResearchLevel[f] + 1;
        text.NeededPoints = "Potřeba výzkumných bodů : " + std::to_string(cost);
        text.Level = "Zkoumaná úroveň : " + std::to_string(next);
        text.Topic = ResearchFieldTopicLine(f);
        if (const technologie* entry = LevelEntry(world, f, next)) text.Description = "POPIS: " + entry->Name;
        if (cost <= 0 || p.ResearchPoints >= cost)
            text.ProgressPercent = 100;
        else if (p.ResearchPoints > 0)
            text.ProgressPercent = int(p.ResearchPoints * 100 / cost);
    } else {
        text.NeededPoints = "Nic se nezkoumá";
        text.Level = "Žádná úroveň se nezkoumá";
        text.Topic = "Výzkum je prováděn v oboru : NIC";
        text.Description =
            "POPIS : Nic se momentálně nezkoumá. Klikněte na tlačítko \"ZMĚNIT CÍL VÝZKUMU\" k nastavení výzkumu";
    }
    for (int field = 1; field <= ResearchFieldCount; ++field)
        text.FieldLevels[field] = ResearchFieldLevelLabel(field) + std::to_string(p.ResearchLevel[field]);
    return text;
}

ResearchChoiceText DescribeResearchChoice(const GameWorld& world) {
    ResearchChoiceText text;
    if (!ValidPlayer(world, 1)) return text;
    const hraciinfo& p = world.Players[1];
    text.SelectedField = IsField(p.ResearchTarget) ? p.ResearchTarget : 0;
    for (int field = 1; field <= ResearchFieldCount; ++field) {
        const int next = p.ResearchLevel[field] + 1;
        text.FieldLabels[field] = ResearchFieldChoiceName(field) + std::to_string(next) + "   Bude potřeba: " +
                                  std::to_string(ResearchCost(world, 1, field)) + " výzkumných bodů";
        if (const technologie* entry = LevelEntry(world, field, next)) text.LevelNames[field] = entry->Name;
    }
    return text;
}

void ChooseResearchTarget(GameWorld& world, int selectedField) {
    if (!ValidPlayer(world, 1)) return;
    hraciinfo& p = world.Players[1];
    if (IsField(selectedField)) p.ResearchTarget = uint8_t(selectedField);
    if (p.ResearchTarget == 0)
        world.UI().Message(
            "Není zvolen žádný cíl výzkumu. Výzkum nebude prováděn, dokud nezvolíte cíl výzkumu ! Výzkumné body, ale budou "
            "hromaděny.");
}

}  // namespace skyring
