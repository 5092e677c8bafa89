// Values at the limits of their fields, as a crafted saved game can hold them, go through the
// month: 64-bit stores and investments saturate, the calendar and a city's size stop at their
// largest value. Built with the sanitizers, an overflow here stops the test.
#include <limits>

#include "fixture.h"
#include "turn/city_economy.h"
#include "turn/end_of_turn.h"
#include "turn/production.h"

namespace skyring::testing {
namespace {

constexpr int64_t Top = std::numeric_limits<int64_t>::max();
constexpr int64_t Bottom = std::numeric_limits<int64_t>::min();
constexpr int32_t LargestSize = std::numeric_limits<int32_t>::max();

using LimitsTest = TurnTest;

struct StoreCase {
    const char* name;
    uint8_t terrain;  // of the city's own square, which it works
    std::vector<uint8_t> buildings;
    int32_t size;
    std::array<int64_t, 5> store;
    int32_t expectSize;
    std::array<int64_t, 5> expectStore;
};

TEST_F(LimitsTest, CityStoresSaturateInTheMonth) {
    const StoreCase cases[] = {
        // Plains yield 2 food and 1 work onto full stores; the city eats 1 and grows by one.
        {"full food and work", Plain, {}, 1, {0, Top, Top, 0, 0}, 2, {0, Top - 1 - 40, Top, 0, 0}},
        {"full plutonium and Vardium", Hills, {}, 1, {0, 10, 0, Top, Top}, 1, {0, 9, 1, Top, Top}},
        // The reactor turns 4 plutonium into 4 work.
        {"a reactor onto full work", Desert, {0, Reactor}, 1, {0, 10, Top, 100, 0}, 1, {0, 9, Top, 96, 0}},
        // Eating from the bottom of the store: a farmer leaves, the hunger stays.
        {"hunger at the bottom", Desert, {}, 2, {0, Bottom, 0, 0, 0}, 1, {0, Bottom, 0, 0, 0}},
        // Food for a thousand cities, but the size cannot count further.
        {"largest size", Desert, {}, LargestSize, {0, Top, 0, 0, 0}, LargestSize, {0, Top - LargestSize, 0, 0, 0}},
    };
    for (const StoreCase& t : cases) {
        SCOPED_TRACE(t.name);
        BuildWorld(world);
        world.Players[1].Money = 1000;
        const int c = FoundCity(world, 5, 5, 1);
        world.Map[5][5].Terrain = t.terrain;
        world.Cities[c].Buildings = t.buildings;
        world.Cities[c].Size = t.size;
        world.Cities[c].Store = t.store;

        ProcessCityTurn(world, c);

        EXPECT_EQ(world.Cities[c].Size, t.expectSize);
        EXPECT_EQ(world.Cities[c].Store, t.expectStore);
    }
}

TEST_F(LimitsTest, InvestmentsSaturateInProductionAndBuying) {
    const int c = FoundCity(world, 5, 5, 1);
    world.SelectedX = world.SelectedY = 5;
    mesto& city = world.Cities[c];

    // An investment at the bottom: the farm needs more work than any store holds.
    city.ProducingBuilding = Farm;
    city.Invested = {0, 0, Bottom, 0, 0};
    city.Store[2] = 50;
    AdvanceProduction(world, c);
    EXPECT_EQ(city.Invested[2], Bottom + 50);
    EXPECT_EQ(city.ProducingBuilding, Farm);
    EXPECT_EQ(BuyPrice(world, c), Top);
    world.Players[1].Money = 1e30L;
    ui.Answer = false;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::Declined);
    EXPECT_EQ(ui.Lines.front(), "ASK: Chcete dokoupit vyrobu ? Cena bude : 9223372036854775807");

    // Investments at the top complete the builder; the surplus goes back to full stores.
    city.ProducingBuilding = 0;
    city.ProducingUnit = Builder;
    city.Invested = {0, Top, Top, Top, Top};
    city.Store = {0, Top, 0, Top, 5};
    world.Players[1].Money = 100;
    AdvanceProduction(world, c);
    EXPECT_EQ(city.ProducingUnit, 0);
    EXPECT_EQ(city.Invested, (std::array<int64_t, 5>{}));
    EXPECT_EQ(city.Store, (std::array<int64_t, 5>{0, Top, 0, Top, Top}));
    EXPECT_EQ(world.Players[1].Money, 100 - 10 + (long double)(Top - 20));  // the work surplus became money
}

TEST_F(LimitsTest, TheCalendarStopsAtItsLastMonth) {
    world.Options.Switches[SwitchRandomEvents] = 0;
    world.MonthCounter = std::numeric_limits<int32_t>::max();
    EndOfTurn(world, [](GameWorld&) {});
    EXPECT_EQ(world.MonthCounter, std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace skyring::testing
