// The research windows' texts. See research_windows.h.
#include "panels/research_windows.h"

#include <algorithm>

#include "panels/whole_number.h"
#include "turn/research.h"
#include "world/language.h"

namespace skyring {

namespace {

// The research window's own list names the last field in full.
const char* FieldLevelName(int field) {
    if (field == FieldMassDestruction) return Tr("ZBRANĚ HROMADNÉHO NIČENÍ");
    return ResearchFieldName(field);
}

bool ValidPlayer(const GameWorld& world, int player) { return player >= 1 && player < int(world.Players.size()); }

}  // namespace

const char* ResearchFieldName(int field) {
    // Looked up at each call, so that the windows follow the language of the moment.
    const char* const names[ResearchFieldCount + 1] = {
        "",           Tr("PĚCHOTA"), Tr("TANKY"),   Tr("LETECTVO"),       Tr("NÁMOŘNICTVO"),
        Tr("VESMÍR"), Tr("BUDOVY"),  Tr("SKYRING"), Tr("HROMADNÉ ZBRANĚ")};
    return names[IsResearchField(field) ? field : 0];
}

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
    text.SavedPoints = Format(Tr("Naspořeno výzkumných bodů : {1}"), WholeNumberText(p.ResearchPoints));
    const int f = p.ResearchTarget;
    if (IsResearchField(f)) {
        const int32_t cost = ResearchCost(world, 1, f);
        const int next = p.ResearchLevel[f] + 1;
        text.NeededPoints = Format(Tr("Potřeba výzkumných bodů : {1}"), cost);
        text.Level = Format(Tr("Zkoumaná úroveň : {1}"), next);
        text.Topic = Format(Tr("Výzkum je prováděn v oboru : {1}"), ResearchFieldName(f));
        if (const technologie* entry = ResearchLevelEntry(world, f, next))
            text.Description = Format(Tr("POPIS: {1}"), TrName(entry->Name));
        if (cost <= 0 || p.ResearchPoints >= cost)
            text.ProgressPercent = 100;
        else if (p.ResearchPoints > 0)
            text.ProgressPercent = int(p.ResearchPoints * 100 / cost);
    } else {
        text.NeededPoints = Tr("Nic se nezkoumá");
        text.Level = Tr("Žádná úroveň se nezkoumá");
        text.Topic = Tr("Výzkum je prováděn v oboru : NIC");
        text.Description =
            Tr("POPIS : Nic se momentálně nezkoumá. Klikněte na tlačítko \"ZMĚNIT CÍL VÝZKUMU\" k nastavení výzkumu");
    }
    for (int field = 1; field <= ResearchFieldCount; ++field)
        // TRANSLATORS: a research field and the level it has reached, "PĚCHOTA : 2".
        text.FieldLevels[field] = Format(Tr("{1} : {2}"), FieldLevelName(field), p.ResearchLevel[field]);
    if (!HasResearchSource(world))
        text.NoSource = Tr("Výzkum stojí: body výzkumu vám nic nepřináší. Body dávají vědci (specialisté ve městě, "
                           "v okně města) a budovy, které vyrábějí výzkum.");
    return text;
}

ResearchChoiceText DescribeResearchChoice(const GameWorld& world) {
    ResearchChoiceText text;
    if (!ValidPlayer(world, 1)) return text;
    const hraciinfo& p = world.Players[1];
    text.SelectedField = IsResearchField(p.ResearchTarget) ? p.ResearchTarget : 0;
    for (int field = 1; field <= ResearchFieldCount; ++field) {
        const int next = p.ResearchLevel[field] + 1;
        const int32_t cost = ResearchCost(world, 1, field);
        // The cost is a count of points: English says "1 research point".
        // TRANSLATORS: a research field, its next level and what that costs, "PĚCHOTA 2   Bude potřeba: 200 výzkumných bodů".
        text.FieldLabels[field] = Format(TrN("{1} {2}   Bude potřeba: {3} výzkumných bodů",
                                             "{1} {2}   Bude potřeba: {3} výzkumných bodů", uint64_t(std::max(cost, 0))),
                                         ResearchFieldName(field), next, cost);
        if (const technologie* entry = ResearchLevelEntry(world, field, next)) text.LevelNames[field] = TrName(entry->Name);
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
