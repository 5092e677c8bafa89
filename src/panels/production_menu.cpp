// The production menu. See production_menu.h.
#include "panels/production_menu.h"

#include "turn/production.h"
#include "turn/research.h"
#include "world/city_names.h"
#include "world/notify.h"

namespace skyring {

namespace {

bool ValidCity(const GameWorld& world, int city) { return city >= 1 && city < int(world.Cities.size()); }

bool ValidBuildingType(const GameWorld& world, int type) {
    return type >= 1 && type < int(world.Rules.CityBuildingTypes.size());
}

const std::string& ItemName(const GameWorld& world, ProductionChoice choice) {
    static const std::string none;
    if (choice.Kind == QueueUnit && world.ValidUnitType(choice.Item)) return world.Rules.UnitTypes[choice.Item].Name;
    if (choice.Kind == QueueBuilding && ValidBuildingType(world, choice.Item))
        return world.Rules.CityBuildingTypes[choice.Item].Name;
    return none;
}

// The entry of the selected line, or nullptr when no line (or no real line) is selected.
const ProductionChoice* SelectedChoice(const ProductionMenuState& menu) {
    const size_t entry = size_t(menu.SelectedLine + 1);
    if (menu.SelectedLine < 0 || entry >= menu.Choices.size()) return nullptr;
    return &menu.Choices[entry];
}

constexpr const char* EffectDescriptions[LastBuildingEffect + 1] = {
    "",
    "POPIS : Tato budova produkuje Jidlo",
    "POPIS : Tato budova zvysuje vyrobu Jidla ve meste",
    "POPIS : Tato budova produkuje Praci",
    "POPIS : Tato budova zvysuje vyrobu Prace ve meste",
    "POPIS : Tato budova produkuje Plutonium",
    "POPIS : Tato budova zvysuje vyrobu Plutonia",
    "POPIS : Tato budova produkuje Vardium",
    "POPIS : Tato budova zvysuje produkci Vardiumu",
    "POPIS : Tato budova produkuje Penize",
    "POPIS : Tato budova zvysuje vyrobu Penez ve meste",
    "POPIS : Tato budova produkuje Vyzkum",
    "POPIS : Tato budova zvysuje vyrobu Vyzkumu ve meste",
    "POPIS : Tato budova produkuje Stesti",
    "POPIS : Tato budova zvysuje vyrobu Stesti ve meste",
    "POPIS : Tato budova premenuje Plutonium na Praci",
    "POPIS : Tato budova premenuje Vardium na Praci",
};

// Labels of Cost[1..6] in the unit's price line.
constexpr const char* CostLabels[7] = {"",          "   Jidla : ", "   Prace : ", "   Plutonium : ",
                                       "   Vardium : ", "   Vedy : ",  "   Stesti : "};

}  // namespace

const char* BuildingEffectDescription(int effect) {
    return effect >= EffectFood && effect <= LastBuildingEffect ? EffectDescriptions[effect] : "";
}

std::vector<ProductionChoice> BuildProductionList(const GameWorld& world) {
    std::vector<ProductionChoice> list(1);
    if (world.Players.size() < 2) return list;
    const hraciinfo& player = world.Players[1];
    const auto& groups = world.Rules.MilitaryGroups;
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
    for (size_t i = 1; i < menu.Choices.size(); ++i) menu.Lines.push_back(ItemName(world, menu.Choices[i]));
    if (menu.City != 0) {
        const mesto& c = world.Cities[menu.City];
        menu.ShowCancel = c.ProducingBuilding > 0 || c.ProducingUnit > 0;
    }
    return menu;
}

void SelectProductionLine(const GameWorld& world, ProductionMenuState& menu, int line) {
    menu.SelectedLine = line;
    const ProductionChoice* choice = SelectedChoice(menu);
    if (menu.City == 0 || !choice) return;
    if (choice->Kind == QueueBuilding && ValidBuildingType(world, choice->Item)) {
        const budovymesta& b = world.Rules.CityBuildingTypes[choice->Item];
        menu.Name = b.Name;
        menu.Attack.clear();
        menu.Moves.clear();
        menu.Defence = "Produkce budovy : " + std::to_string(b.Production);
        menu.Health = "Udrzba budovy (penez za kolo) : " + std::to_string(b.Upkeep);
        menu.Price = "Cena budovy (potrebna prace) : " + std::to_string(b.WorkCost);
        menu.Pollution = "Produkce znecisteni : " + std::to_string(b.Pollution);
        const std::string effect = BuildingEffectDescription(b.Effect);
        if (!effect.empty()) menu.Description = effect;
        menu.UnitPicture = 0;
    } else if (choice->Kind == QueueUnit && world.ValidUnitType(choice->Item)) {
        const jednotkainfo& u = world.Rules.UnitTypes[choice->Item];
        menu.Name = u.Name;
        menu.Attack = "Utok: " + std::to_string(u.Attack);
        menu.Defence = "Obrana: " + std::to_string(u.Defence);
        menu.Health = "Healt: " + std::to_string(u.MaxHealth);
        menu.Moves = "Pohyb: " + std::to_string(u.MaxMoves);
        menu.Price = "CENA :  Penez: " + std::to_string(u.Price);
        for (int r = 1; r <= 6; ++r)
            if (u.Cost[r] > 0) menu.Price += CostLabels[r] + std::to_string(u.Cost[r]);
        menu.Description = "POPIS : " + u.Description;
        menu.UnitPicture = choice->Item;
        menu.Pollution.clear();
    }
}

void StartProduction(GameWorld& world, ProductionMenuState& menu) {
    const ProductionChoice* choice = SelectedChoice(menu);
    if (menu.City == 0 || !ValidCity(world, menu.City) || !choice) return;
    mesto& c = world.Cities[menu.City];
    const bool invested = c.Invested[1] != 0 || c.Invested[2] != 0 || c.Invested[3] != 0 || c.Invested[4] != 0;
    if (c.ProducingUnit != 0 && c.ProducingBuilding != 0 && invested) {
        world.UI().Warning("Mesto ma jiz rozestavenou jednotku: " + ItemName(world, {QueueUnit, uint16_t(c.ProducingUnit)}));
        return;
    }
    const std::string& name = ItemName(world, *choice);
    // An item given up for another is told (switch 5); what was invested goes on to the new one.
    const ProductionChoice before = c.ProducingBuilding > 0 ? ProductionChoice{QueueBuilding, uint16_t(c.ProducingBuilding)}
                                    : c.ProducingUnit > 0   ? ProductionChoice{QueueUnit, uint16_t(c.ProducingUnit)}
                                                            : ProductionChoice{};
    if (before.Kind != 0 && (before.Kind != choice->Kind || before.Item != choice->Item))
        NotifySwitchable(world, SwitchReportProductionChange, LogKind::Message,
                         "Ve městě " + CityName(world, menu.City) + " byla výroba " + ItemName(world, before) +
                             " nahrazena výrobou " + name + ".");
    // What is already invested counts toward the new item.
    if (choice->Kind == QueueBuilding) {
        c.ProducingBuilding = choice->Item;
        c.ProducingUnit = 0;
        // Chosen, not built: the month's production says "byla úspěšně postavena" when it is.
        world.UI().Message("Ke stavbě byla zvolena budova: " + name);
        menu.Name = "Ke stavbě byla zvolena budova: " + name;
    } else if (choice->Kind == QueueUnit) {
        c.ProducingUnit = choice->Item;
        world.UI().Message("Ke stavbě byla zvolena jednotka: " + name);
        NotifyDebug(world, "Jednotka typu : " + name + " se zacala stavet. Je to " + std::to_string(menu.SelectedLine + 1) +
                               ". polozka menu");
        c.ProducingBuilding = 0;
        menu.Name = "Ke stavbě byla zvolena jednotka: " + name;
    } else {
        return;
    }
    menu.ShowCancel = true;
}

void AddToQueue(GameWorld& world, ProductionMenuState& menu) {
    if (menu.City == 0 || !ValidCity(world, menu.City)) return;
    mesto& c = world.Cities[menu.City];
    if (c.Queue.empty()) c.Queue.emplace_back();  // entry 0 is never an order
    if (const ProductionChoice* choice = SelectedChoice(menu)) {
        const std::string& name = ItemName(world, *choice);
        if (choice->Kind == QueueBuilding) {
            c.Queue.push_back({choice->Item, QueueBuilding});
            world.UI().Message("Budova : " + name + " byla pridana do fronty");
        } else if (choice->Kind == QueueUnit) {
            c.Queue.push_back({choice->Item, QueueUnit});
            world.UI().Message("Jednotka typu : " + name + " byla pridana do fronty");
        }
    }
    NotifyDebug(world, "Delka pole fronty je : " + std::to_string(c.Queue.size()));
}

void CancelProduction(GameWorld& world, ProductionMenuState& menu) {
    if (menu.City == 0 || !ValidCity(world, menu.City)) return;
    if (!world.UI().Ask("Chcete skutečně stornovat výrobu ? Tím přijdete o veškerou práci(a utracené suroviny), která "
                        "byla už vykonána"))
        return;
    mesto& c = world.Cities[menu.City];
    c.ProducingUnit = 0;
    c.ProducingBuilding = 0;
    c.Invested = {};
    menu.Name = "Jmeno : ";
    menu.ShowCancel = false;
}

}  // namespace skyring
