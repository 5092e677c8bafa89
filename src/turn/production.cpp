// A city's production: the monthly step and buying. Stores and investments are 64-bit and a
// saved game may hold any value in them: what moves between them saturates at the limits.
#include "turn/production.h"

#include <algorithm>

#include "turn/research.h"
#include "world/saturating.h"
#include "world/city_names.h"
#include "world/notify.h"

namespace skyring {

namespace {

bool ValidCity(const GameWorld& world, int city) { return city >= 1 && city < int(world.Cities.size()); }

bool ValidBuildingType(const GameWorld& world, int type) {
    return type >= 1 && type < int(world.Rules.CityBuildingTypes.size());
}

// Moves what the item still needs of one resource from the store, as far as the store goes.
void Invest(int64_t& store, int64_t& invested, int64_t cost) {
    if (invested >= cost) return;
    const int64_t need = SaturatingSub(cost, invested);
    if (need >= store) {
        invested = SaturatingAdd(invested, store);
        store = 0;
    } else {
        store -= need;
        invested = cost;
    }
}

void AdvanceUnit(GameWorld& world, int city, hraciinfo& owner) {
    mesto& c = world.Cities[city];
    const jednotkainfo& type = world.Rules.UnitTypes[c.ProducingUnit];

    // Food: the city always keeps 10.
    if (c.Invested[1] < type.Cost[1] && c.Store[1] > 10) {
        const int64_t need = SaturatingSub(type.Cost[1], c.Invested[1]);
        const int64_t spare = c.Store[1] - 10;
        if (need >= spare) {
            c.Invested[1] = SaturatingAdd(c.Invested[1], spare);
            c.Store[1] = 10;
        } else {
            c.Store[1] -= need;
            c.Invested[1] = type.Cost[1];
        }
    }
    for (int r = 2; r <= 4; ++r) Invest(c.Store[r], c.Invested[r], type.Cost[r]);

    for (int r = 1; r <= 4; ++r)
        if (c.Invested[r] < type.Cost[r]) return;
    if (owner.Money < type.Price || type.Cost[5] > c.Specialists[2] || type.Cost[6] > c.Specialists[3]) return;

    for (int r = 1; r <= 4; ++r) {
        c.Store[r] = SaturatingAdd(c.Store[r], SaturatingSub(c.Invested[r], type.Cost[r]));
        c.Invested[r] = 0;
    }
    owner.Money -= type.Price;
    const int32_t unitType = c.ProducingUnit;
    c.ProducingUnit = 0;
    CreateUnit(world, c.X, c.Y, city, uint16_t(unitType), uint16_t(c.Owner));
}

void AdvanceBuilding(GameWorld& world, int city) {
    mesto& c = world.Cities[city];
    const budovymesta& type = world.Rules.CityBuildingTypes[c.ProducingBuilding];
    Invest(c.Store[2], c.Invested[2], type.WorkCost);
    if (c.Invested[2] < int64_t(type.WorkCost)) return;
    if (c.Buildings.empty()) c.Buildings.push_back(0);  // keep entry 0 unused
    c.Buildings.push_back(uint8_t(c.ProducingBuilding));
    if (c.Owner == 1) world.UI().Message(Say("Budova {1} byla úspěšně postavena", Name(type.Name)));
    c.ProducingBuilding = 0;
    c.Invested[2] = 0;
}

// Player 1's production interrupted (switch 5): an item the rule set does not know.
void ReportDropped(GameWorld& world, int city, const Phrase& item) {
    if (world.Cities[city].Owner != 1) return;
    NotifySwitchable(world, SwitchReportProductionChange, LogKind::Warning,
                     Say("Ve městě {1} byla přerušena výroba {2}: pravidla hry takový typ neznají. Zvolte jinou výrobu.",
                         Name(CityName(world, city)), item));
}

void TakeFromQueue(mesto& c) {
    if (c.Queue.size() <= 1 || c.ProducingUnit != 0 || c.ProducingBuilding != 0) return;
    const QueueEntry next = c.Queue[1];
    if (next.ItemKind == QueueUnit) c.ProducingUnit = next.Item;
    if (next.ItemKind == QueueBuilding) c.ProducingBuilding = next.Item;
    c.Queue.erase(c.Queue.begin() + 1);
}

}  // namespace

void AdvanceProduction(GameWorld& world, int city) {
    if (!ValidCity(world, city)) return;
    {
        const mesto& c = world.Cities[city];
        if (c.Owner < 1 || c.Size < 1 || c.Owner >= int(world.Players.size())) return;
    }
    hraciinfo& owner = world.Players[world.Cities[city].Owner];

    // An item whose type is not in the rule set can never be finished; it is dropped so that
    // the city and its queue move on.
    if (world.Cities[city].ProducingUnit > 0) {
        if (world.ValidUnitType(world.Cities[city].ProducingUnit)) {
            AdvanceUnit(world, city, owner);
        } else {
            ReportDropped(world, city, Say("jednotky typu {1}", world.Cities[city].ProducingUnit));
            world.Cities[city].ProducingUnit = 0;
        }
    }
    // CreateUnit may have grown the unit array, never the city array: the reference is safe.
    mesto& c = world.Cities[city];
    if (c.ProducingBuilding > 0) {
        if (ValidBuildingType(world, c.ProducingBuilding) && c.ProducingBuilding <= UINT8_MAX) {
            AdvanceBuilding(world, city);
        } else {
            ReportDropped(world, city, Say("budovy typu {1}", c.ProducingBuilding));
            c.ProducingBuilding = 0;
        }
    }

    owner.Money += c.Store[2];
    c.Store[2] = 0;
    TakeFromQueue(c);
}

int CityOnSelectedSquare(const GameWorld& world) {
    for (int city = int(world.Cities.size()) - 1; city >= 1; --city)
        if (world.Cities[city].X == world.SelectedX && world.Cities[city].Y == world.SelectedY) return city;
    return 0;
}

int64_t BuyPrice(const GameWorld& world, int city) {
    if (!ValidCity(world, city)) return 0;
    const mesto& c = world.Cities[city];
    // An over-invested resource adds nothing; an investment a saved game set far below zero
    // makes the price as high as it can be.
    auto term = [&](int64_t cost, int r, int64_t rate) {
        return SaturatingMul(std::max<int64_t>(0, SaturatingSub(cost, c.Invested[r])), rate);
    };
    int64_t price = 0;
    if (c.ProducingUnit > 0 && world.ValidUnitType(c.ProducingUnit)) {
        const jednotkainfo& type = world.Rules.UnitTypes[c.ProducingUnit];
        for (int r = 1; r <= 4; ++r) price = SaturatingAdd(price, term(type.Cost[r], r, r <= 2 ? 10 : 100));
        price = SaturatingAdd(price, type.Price);
    }
    if (c.ProducingBuilding > 0 && ValidBuildingType(world, c.ProducingBuilding))
        price = SaturatingAdd(price, term(world.Rules.CityBuildingTypes[c.ProducingBuilding].WorkCost, 2, 10));
    return price;
}

BuyOutcome BuyProduction(GameWorld& world) {
    const int city = CityOnSelectedSquare(world);
    if (city == 0) return BuyOutcome::NoCity;
    mesto& c = world.Cities[city];
    const bool unit = c.ProducingUnit > 0 && world.ValidUnitType(c.ProducingUnit);
    const bool building = c.ProducingBuilding > 0 && ValidBuildingType(world, c.ProducingBuilding);
    if (!unit && !building) return BuyOutcome::NothingInProduction;
    if (world.CurrentPlayer < 1 || world.CurrentPlayer >= world.Players.size()) return BuyOutcome::NotEnoughMoney;

    hraciinfo& buyer = world.Players[world.CurrentPlayer];
    const int64_t price = BuyPrice(world, city);
    if (buyer.Money < price) {
        world.UI().Message("Nemate dostatek penez k dokonceni vyroby: ");
        return BuyOutcome::NotEnoughMoney;
    }
    if (!world.UI().Ask(Say("Chcete dokoupit vyrobu ? Cena bude : {1}", price))) {
        world.UI().Message("Pokud nechcete dokoncovat, tak se nebude dokoncovat: ");
        return BuyOutcome::Declined;
    }
    // Buying pays for what is missing. What was invested beyond the cost (an item changed while
    // resources were in it) stays, and comes back to the stores when the item is completed;
    // setting the investment to the cost would destroy it.
    if (building) c.Invested[2] = std::max<int64_t>(c.Invested[2], world.Rules.CityBuildingTypes[c.ProducingBuilding].WorkCost);
    if (unit) {
        const jednotkainfo& type = world.Rules.UnitTypes[c.ProducingUnit];
        for (int r = 1; r <= 4; ++r) c.Invested[r] = std::max<int64_t>(c.Invested[r], type.Cost[r]);
    }
    buyer.Money -= price;
    world.UI().RefreshCityWindow();
    return BuyOutcome::Bought;
}

}  // namespace skyring
