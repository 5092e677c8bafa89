// The research windows' texts. See research_windows.h.
#include "panels/research_windows.h"

#include "panels/whole_number.h"
#include "turn/research.h"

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

const FieldTexts& TextsOf(int field) { return FieldTextTable[IsResearchField(field) ? field : 0]; }

bool ValidPlayer(const GameWorld& world, int player) { return player >= 1 && player < int(world.Players.size()); }

}  // namespace

const char* ResearchFieldChoiceName(int field) { return TextsOf(field).ChoiceName; }
const char* ResearchFieldTopicLine(int field) { return TextsOf(field).TopicLine; }
const char* ResearchFieldLevelLabel(int field) { return TextsOf(field).LevelLabel; }

namespace {

// Whether anything of player 1 earns research points: a science specialist or a building that
// makes research in one of its cities.
bool HasResearchSource(const GameWorld& world) {
    for (size_t n = 1; n < world.Cities.size(); ++n) {
        const mesto& c = world.Cities[n];
        if (c.Owner != 1 || c.Size < 1) continue;
        if (c.Specialists[2] > 0) return true;
        for (size_t b = 1; b < c.Buildings.size(); ++b)
            if (c.Buildings[b] < world.Rules.CityBuildingTypes.size() &&
                world.Rules.CityBuildingTypes[c.Buildings[b]].Effect == EffectResearch)
                return true;
    }
    return false;
}

}  // namespace

ResearchWindowText DescribeResearch(const GameWorld& world) {
    ResearchWindowText text;
    if (!ValidPlayer(world, 1)) return text;
    const hraciinfo& p = world.Players[1];
    text.SavedPoints = "Naspořeno výzkumných bodů : " + WholeNumberText(p.ResearchPoints);
    const int f = p.ResearchTarget;
    if (IsResearchField(f)) {
        const int32_t cost = ResearchCost(world, 1, f);
        const int next = p.ResearchLevel[f] + 1;
        text.NeededPoints = "Potřeba výzkumných bodů : " + std::to_string(cost);
        text.Level = "Zkoumaná úroveň : " + std::to_string(next);
        text.Topic = ResearchFieldTopicLine(f);
        if (const technologie* entry = ResearchLevelEntry(world, f, next)) text.Description = "POPIS: " + entry->Name;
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
    if (!HasResearchSource(world))
        text.NoSource = "Výzkum stojí: body výzkumu vám nic nepřináší. Body dávají vědci (specialisté ve městě, "
                        "v okně města) a budovy, které vyrábějí výzkum.";
    return text;
}

ResearchChoiceText DescribeResearchChoice(const GameWorld& world) {
    ResearchChoiceText text;
    if (!ValidPlayer(world, 1)) return text;
    const hraciinfo& p = world.Players[1];
    text.SelectedField = IsResearchField(p.ResearchTarget) ? p.ResearchTarget : 0;
    for (int field = 1; field <= ResearchFieldCount; ++field) {
        const int next = p.ResearchLevel[field] + 1;
        text.FieldLabels[field] = ResearchFieldChoiceName(field) + std::to_string(next) + "   Bude potřeba: " +
                                  std::to_string(ResearchCost(world, 1, field)) + " výzkumných bodů";
        if (const technologie* entry = ResearchLevelEntry(world, field, next)) text.LevelNames[field] = entry->Name;
    }
    return text;
}

void ChooseResearchTarget(GameWorld& world, int selectedField) {
    if (!ValidPlayer(world, 1)) return;
    hraciinfo& p = world.Players[1];
    if (IsResearchField(selectedField)) p.ResearchTarget = uint8_t(selectedField);
    if (p.ResearchTarget == 0)
        world.UI().Message(
            "Není zvolen žádný cíl výzkumu. Výzkum nebude prováděn, dokud nezvolíte cíl výzkumu ! Výzkumné body, ale budou "
            "hromaděny.");
}

}  // namespace skyring
