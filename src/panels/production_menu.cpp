// The production menu. See production_menu.h.
#include "panels/production_menu.h"

#include "turn/production.h"
#include "turn/research.h"
#include "world/city_names.h"
#include "world/language.h"
#include "world/notify.h"

namespace skyring {

namespace {

// Entry 0 of Cities is not a city; menu.City 0 means no city on the selected square.
bool ValidCity(const GameWorld& world, int city) { return city >= 1 && city < int(world.Cities.size()); }

bool ValidBuildingType(const GameWorld& world, int type) {
    return type >= 1 && type < int(world.Rules.CityBuildingTypes.size());
}

// The item's name as the rules have it (Czech).
const std::string& ItemName(const GameWorld& world, ProductionChoice choice) {
    // Static so that the returned reference outlives the call: an invalid choice gives an empty
    // name.
    static const std::string none;
    if (choice.Kind == QueueUnit && world.ValidUnitType(choice.Item)) return world.Rules.UnitTypes[choice.Item].Name;
    if (choice.Kind == QueueBuilding && ValidBuildingType(world, choice.Item))
        return world.Rules.CityBuildingTypes[choice.Item].Name;
    return none;
}

// Keeps indexing into the rules' tables in range: SelectProductionLine looks up the building's
// effect only after this passed.
bool ValidChoice(const GameWorld& world, ProductionChoice choice) {
    return (choice.Kind == QueueUnit && world.ValidUnitType(choice.Item)) ||
           (choice.Kind == QueueBuilding && ValidBuildingType(world, choice.Item));
}

// The entry of the selected line, or nullptr when no line (or no real line) is selected.
const ProductionChoice* SelectedChoice(const ProductionMenuState& menu) {
    const size_t entry = size_t(menu.SelectedLine + 1);
    if (menu.SelectedLine < 0 || entry >= menu.Choices.size()) return nullptr;
    return &menu.Choices[entry];
}

// A unit's price line: "CENA :  Penez: 50", then each other cost it has, "   Jidla : 10" ...
std::string UnitPrice(const jednotkainfo& unit) {
    // Cost indices 1 to 6 match costForms; entry 0 of costForms is never used. Only positive costs
    // are added: Price 50 with Cost[1] = 10 and the rest 0 reads "CENA :  Penez: 50   Jidla : 10"
    // in Czech.
    std::string price = Format(Tr("CENA :  Penez: {1}"), unit.Price);
    const char* const costForms[7] = {"",          Tr("Jidla : {1}"), Tr("Prace : {1}"), Tr("Plutonium : {1}"),
                                      Tr("Vardium : {1}"), Tr("Vedy : {1}"),  Tr("Stesti : {1}")};
    for (int r = 1; r <= 6; ++r)
        if (unit.Cost[r] > 0) price += "   " + Format(costForms[r], unit.Cost[r]);
    return price;
}

// A building's description comes from its effect alone, so a building whose effect is out of range
// is described as "".
std::string DescriptionText(const GameWorld& world, ProductionChoice item) {
    if (item.Kind == QueueUnit && world.ValidUnitType(item.Item))
        return Format(Tr("POPIS : {1}"), TrName(world.Rules.UnitTypes[item.Item].Description));
    if (item.Kind == QueueBuilding && ValidBuildingType(world, item.Item))
        return BuildingEffectDescription(world.Rules.CityBuildingTypes[item.Item].Effect);
    return Tr("Popis :");
}

}  // namespace

const char* BuildingEffectDescription(int effect) {
    // The table is indexed by the effect itself; outside EffectFood .. LastBuildingEffect the
    // answer is "", which SelectProductionLine reads as having no description.
    if (effect < EffectFood || effect > LastBuildingEffect) return "";
    // Looked up at each call, so that the menu follows the language of the moment.
    const char* const descriptions[LastBuildingEffect + 1] = {
        "",
        Tr("POPIS : Tato budova produkuje Jidlo"),
        Tr("POPIS : Tato budova zvysuje vyrobu Jidla ve meste"),
        Tr("POPIS : Tato budova produkuje Praci"),
        Tr("POPIS : Tato budova zvysuje vyrobu Prace ve meste"),
        Tr("POPIS : Tato budova produkuje Plutonium"),
        Tr("POPIS : Tato budova zvysuje vyrobu Plutonia"),
        Tr("POPIS : Tato budova produkuje Vardium"),
        Tr("POPIS : Tato budova zvysuje produkci Vardiumu"),
        Tr("POPIS : Tato budova produkuje Penize"),
        Tr("POPIS : Tato budova zvysuje vyrobu Penez ve meste"),
        Tr("POPIS : Tato budova produkuje Vyzkum"),
        Tr("POPIS : Tato budova zvysuje vyrobu Vyzkumu ve meste"),
        Tr("POPIS : Tato budova produkuje Stesti"),
        Tr("POPIS : Tato budova zvysuje vyrobu Stesti ve meste"),
        Tr("POPIS : Tato budova premenuje Plutonium na Praci"),
        Tr("POPIS : Tato budova premenuje Vardium na Praci"),
    };
    return descriptions[effect];
}

// Rebuilds every text from DetailsOf, DescriptionOf and Headline, so it runs after each change and
// the texts follow the language of the moment. For a building the unit rows are reused: Defence
// shows its production, Health its upkeep, Price its work cost; Attack and Moves are emptied.
void ShowProductionMenuTexts(const GameWorld& world, ProductionMenuState& menu) {
    menu.Lines.clear();
    // Line i - 1 names Choices[i], skipping the empty first entry.
    for (size_t i = 1; i < menu.Choices.size(); ++i) menu.Lines.push_back(TrName(ItemName(world, menu.Choices[i])));
    const ProductionChoice item = menu.DetailsOf;
    if (item.Kind == QueueBuilding && ValidBuildingType(world, item.Item)) {
        const budovymesta& b = world.Rules.CityBuildingTypes[item.Item];
        menu.Name = TrName(b.Name);
        menu.Attack.clear();
        menu.Moves.clear();
        menu.Defence = Format(Tr("Produkce budovy : {1}"), b.Production);
        menu.Health = Format(Tr("Udrzba budovy (penez za kolo) : {1}"), b.Upkeep);
        menu.Price = Format(Tr("Cena budovy (potrebna prace) : {1}"), b.WorkCost);
        menu.Pollution = Format(Tr("Produkce znecisteni : {1}"), b.Pollution);
        menu.UnitPicture = 0;
    } else if (item.Kind == QueueUnit && world.ValidUnitType(item.Item)) {
        const jednotkainfo& u = world.Rules.UnitTypes[item.Item];
        menu.Name = TrName(u.Name);
        menu.Attack = Format(Tr("Utok: {1}"), u.Attack);
        menu.Defence = Format(Tr("Obrana: {1}"), u.Defence);
        menu.Health = Format(Tr("Healt: {1}"), u.MaxHealth);
        menu.Moves = Format(Tr("Pohyb: {1}"), u.MaxMoves);
        menu.Price = UnitPrice(u);
        menu.UnitPicture = item.Item;
        menu.Pollution.clear();
    } else {
        menu.Name = Tr("Jmeno :");
        menu.Attack = Tr("Utok :");
        menu.Defence = Tr("Obrana :");
        menu.Health = Tr("Healt :");
        menu.Moves.clear();
        menu.Price = Tr("Cena :");
        menu.Pollution = Tr("Produkce znecisteni : ");
        menu.UnitPicture = 0;
    }
    menu.Description = DescriptionText(world, menu.DescriptionOf);
    // A non-empty Headline (set by StartProduction or CancelProduction) replaces the item's name
    // in the name row.
    if (!menu.Headline.Empty()) menu.Name = menu.Headline.Shown();
}

std::vector<ProductionChoice> BuildProductionList(const GameWorld& world) {
    // Entry 0 is the empty placeholder SelectedChoice counts on; units come first, then buildings,
    // all for player 1.
    std::vector<ProductionChoice> list(1);
    // Without player 1 the list is only the placeholder and the menu has no lines.
    if (world.Players.size() < 2) return list;
    const hraciinfo& player = world.Players[1];
    const auto& groups = world.Rules.MilitaryGroups;
    // A Race beyond MilitaryGroups offers no units, though researched buildings are still listed.
    if (player.Race < groups.size()) {
        const auto& allowed = groups[player.Race].AllowedUnits;
        for (int type = 1; type < int(world.Rules.UnitTypes.size()); ++type) {
            if (!UnitTypeResearched(world, player, type)) continue;
            // Once for every time the race lists the type (entry 0 included, as the rules count).
            for (uint16_t entry : allowed)
                if (entry == type) list.push_back({QueueUnit, uint16_t(type)});
        }
    }
    for (int type = 1; type < int(world.Rules.CityBuildingTypes.size()); ++type)
        if (BuildingTypeResearched(world, player, type)) list.push_back({QueueBuilding, uint16_t(type)});
    return list;
}

ProductionMenuState OpenProductionMenu(const GameWorld& world) {
    ProductionMenuState menu;
    menu.City = CityOnSelectedSquare(world);
    menu.Choices = BuildProductionList(world);
    // ShowCancel only when the city is already producing something; City 0 leaves it false.
    if (menu.City != 0) {
        const mesto& c = world.Cities[menu.City];
        menu.ShowCancel = c.ProducingBuilding > 0 || c.ProducingUnit > 0;
    }
    ShowProductionMenuTexts(world, menu);
    return menu;
}

void SelectProductionLine(const GameWorld& world, ProductionMenuState& menu, int line) {
    // The line is kept even when it selects nothing; the early return then leaves every text as it
    // was.
    menu.SelectedLine = line;
    const ProductionChoice* choice = SelectedChoice(menu);
    if (menu.City == 0 || !choice || !ValidChoice(world, *choice)) return;
    menu.DetailsOf = *choice;
    // Cleared so the name row shows the newly selected item instead of the last start message.
    menu.Headline = Phrase();
    // A building without an effect has no description of its own: the one shown stays.
    const bool described = choice->Kind == QueueUnit ||
                           *BuildingEffectDescription(world.Rules.CityBuildingTypes[choice->Item].Effect) != '\0';
    // A building whose effect is out of range thus keeps the previous item's description while its
    // own figures are shown.
    if (described) menu.DescriptionOf = *choice;
    ShowProductionMenuTexts(world, menu);
}

void StartProduction(GameWorld& world, ProductionMenuState& menu) {
    const ProductionChoice* choice = SelectedChoice(menu);
    if (menu.City == 0 || !ValidCity(world, menu.City) || !choice) return;
    mesto& c = world.Cities[menu.City];
    // Any nonzero Invested[1..4] counts as work already done.
    const bool invested = c.Invested[1] != 0 || c.Invested[2] != 0 || c.Invested[3] != 0 || c.Invested[4] != 0;
    // Refuses only when a unit and a building are both set and something is invested; otherwise a
    // building or unit choice replaces what is produced.
    if (c.ProducingUnit != 0 && c.ProducingBuilding != 0 && invested) {
        world.UI().Warning(Say("Mesto ma jiz rozestavenou jednotku: {1}",
                               Name(ItemName(world, {QueueUnit, uint16_t(c.ProducingUnit)}))));
        return;
    }
    const std::string& name = ItemName(world, *choice);
    // An item given up for another is told (switch 5); what was invested goes on to the new one.
    const ProductionChoice before = c.ProducingBuilding > 0 ? ProductionChoice{QueueBuilding, uint16_t(c.ProducingBuilding)}
                                    : c.ProducingUnit > 0   ? ProductionChoice{QueueUnit, uint16_t(c.ProducingUnit)}
                                                            : ProductionChoice{};
    // A building in production counts as what is given up before a unit does; choosing the same
    // item again, or choosing when nothing is produced, tells nothing.
    if (before.Kind != 0 && (before.Kind != choice->Kind || before.Item != choice->Item))
        NotifySwitchable(world, SwitchReportProductionChange, LogKind::Message,
                         Say("Ve městě {1} byla výroba {2} nahrazena výrobou {3}.", Name(CityName(world, menu.City)),
                             Name(ItemName(world, before)), Name(name)));
    // What is already invested counts toward the new item.
    if (choice->Kind == QueueBuilding) {
        c.ProducingBuilding = choice->Item;
        c.ProducingUnit = 0;
        // Chosen, not built: the month's production says "byla úspěšně postavena" when it is.
        menu.Headline = Say("Ke stavbě byla zvolena budova: {1}", Name(name));
        world.UI().Message(menu.Headline);
    } else if (choice->Kind == QueueUnit) {
        c.ProducingUnit = choice->Item;
        menu.Headline = Say("Ke stavbě byla zvolena jednotka: {1}", Name(name));
        world.UI().Message(menu.Headline);
        // SelectedLine + 1 gives the menu position counted from 1.
        NotifyDebug(world, Say("Jednotka typu : {1} se zacala stavet. Je to {2}. polozka menu", Name(name),
                               menu.SelectedLine + 1));
        c.ProducingBuilding = 0;
    } else {
        return;
    }
    // Something is now produced, so the cancel button is offered.
    menu.ShowCancel = true;
    ShowProductionMenuTexts(world, menu);
}

void AddToQueue(GameWorld& world, ProductionMenuState& menu) {
    if (menu.City == 0 || !ValidCity(world, menu.City)) return;
    mesto& c = world.Cities[menu.City];
    if (c.Queue.empty()) c.Queue.emplace_back();  // entry 0 is never an order
    // With no line selected nothing is added, but the queue's length is still reported.
    if (const ProductionChoice* choice = SelectedChoice(menu)) {
        const std::string& name = ItemName(world, *choice);
        if (choice->Kind == QueueBuilding) {
            // Orders are appended with no check for repeats, so the same item may be queued any
            // number of times.
            c.Queue.push_back({choice->Item, QueueBuilding});
            world.UI().Message(Say("Budova : {1} byla pridana do fronty", Name(name)));
        } else if (choice->Kind == QueueUnit) {
            c.Queue.push_back({choice->Item, QueueUnit});
            world.UI().Message(Say("Jednotka typu : {1} byla pridana do fronty", Name(name)));
        }
    }
    // The length counts entry 0: the first order added reports 2.
    NotifyDebug(world, Say("Delka pole fronty je : {1}", c.Queue.size()));
}

void CancelProduction(GameWorld& world, ProductionMenuState& menu) {
    if (menu.City == 0 || !ValidCity(world, menu.City)) return;
    // Asked before any change; refusing leaves the city and the menu as they were.
    if (!world.UI().Ask("Chcete skutečně stornovat výrobu ? Tím přijdete o veškerou práci(a utracené suroviny), která "
                        "byla už vykonána"))
        return;
    mesto& c = world.Cities[menu.City];
    c.ProducingUnit = 0;
    c.ProducingBuilding = 0;
    // Invested is reset with the production, so the work done is lost, as the question says.
    c.Invested = {};
    // The name row then shows this caption instead of the cancelled item.
    menu.Headline = Say("Jmeno : ");
    menu.ShowCancel = false;
    ShowProductionMenuTexts(world, menu);
}

}  // namespace skyring
