// What the map shows over its pictures and in the hovered square's tooltip: city labels, the
// unit on top with its health and the stack count, the status texts; always as far as player 1
// may see (units only in view, remembered squares as remembered).
#include "panels/map_marks.h"
#include "panels/map_status.h"
#include "panels/square_tooltip.h"

#include <algorithm>

#include "panels/in_english.h"
#include "play/fixture.h"
#include "world/city_names.h"

namespace skyring::testing {
namespace {

// Player 2 has a name and a nation, player 1 only a name, so tooltips show "Vok (Horalé)" but a
// bare "Eliška"; the flags choose each label's colour.
class MapMarks : public PlayWorld {
protected:
    void SetUp() override {
        PlayWorld::SetUp();
        world.Players[1].Flag = 1;
        world.Players[2].Flag = 2;
        world.Players[1].Name = "Eliška";
        world.Players[2].Name = "Vok";
        world.Players[2].Nation = "Horalé";
        world.CityNames = {"Bystřice", "Lhota", "Kladno", "Mělník"};
    }
    // Visibility holds either a view state or, for a remembered square, the building code last
    // seen there, as the calls with BuildingCity and 3 below show.
    void See(int x, int y, uint8_t visibility = VisibilityInView) { Sq(x, y).Visibility = visibility; }
    // DescribeSquare gives the tooltip lines as player 1 sees the square; TipHas matches any line
    // by substring.
    std::vector<std::string> Tip(int x, int y) { return DescribeSquare(world, x, y).Lines; }
    bool TipHas(int x, int y, const std::string& text) {
        for (const auto& line : Tip(x, y))
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

// A city in view is labelled with its name, a space and its size, in the colour of its owner's
// flag 2.
TEST_F(MapMarks, ACityInViewIsLabelledWithItsNameSizeAndOwnersColour) {
    const int city = City(2, 4, 4);
    world.Cities[city].Size = 7;
    See(4, 4);
    auto label = CityLabelAt(world, 4, 4);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text, CityName(world.CityNames, city, 4, 4) + " 7");
    EXPECT_EQ(label->Colour.R, NationColourOf(2).R);
    EXPECT_EQ(label->Colour.G, NationColourOf(2).G);
    EXPECT_EQ(label->City, city);
}

// A remembered city keeps only its name and takes colour 0 of NationColours.
TEST_F(MapMarks, ARememberedCityKeepsItsNameButShowsNoSizeNorOwner) {
    const int city = City(2, 4, 4);
    world.Cities[city].Size = 7;
    See(4, 4, BuildingCity);  // remembered: the building code seen last
    auto label = CityLabelAt(world, 4, 4);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text, CityName(world.CityNames, city, 4, 4));
    EXPECT_EQ(label->Colour.R, NationColours[0].R);
    EXPECT_FALSE(TipHas(4, 4, "velikost")) << "the size of a remembered city is not known";
}

// A label needs a seen square, a city mark and a city record together; (0, 0) lies outside the
// map.
TEST_F(MapMarks, NoLabelWhereNoCityIsSeen) {
    City(2, 4, 4);
    EXPECT_FALSE(CityLabelAt(world, 4, 4)) << "never seen";
    See(5, 5);
    EXPECT_FALSE(CityLabelAt(world, 5, 5)) << "no city there";
    EXPECT_FALSE(CityLabelAt(world, 0, 0)) << "off the map";
    See(6, 6);
    Sq(6, 6).Building = BuildingCity;  // a city mark without a city record
    EXPECT_FALSE(CityLabelAt(world, 6, 6));
}

// The current unit goes on top only when it stands on this square; otherwise the unit added last,
// b, is shown.
TEST_F(MapMarks, TheUnitOnTopIsTheCurrentOneElseTheLastDrawn) {
    See(3, 3);
    const int a = Unit(Soldier, 1, 3, 3);
    const int b = Unit(Scout, 2, 3, 3);
    const int elsewhere = Unit(Soldier, 1, 5, 5);
    SquareUnits units = UnitsShownAt(world, 3, 3);
    EXPECT_EQ(units.Count, 2);
    EXPECT_EQ(units.Shown, b);
    world.CurrentUnit = a;
    EXPECT_EQ(UnitsShownAt(world, 3, 3).Shown, a);
    world.CurrentUnit = elsewhere;
    EXPECT_EQ(UnitsShownAt(world, 3, 3).Shown, b);
    U(b).Health = 0;  // dead units are not counted
    EXPECT_EQ(UnitsShownAt(world, 3, 3).Count, 1);
}

TEST_F(MapMarks, UnitsOutOfViewAreNeitherCountedNorDescribed) {
    Unit(Soldier, 2, 3, 3);
    Unit(Soldier, 2, 3, 3);
    // Never seen, remembered empty and remembered with a field all hide units; only the fading
    // state still counts and describes them as if in view.
    for (uint8_t v : {uint8_t(VisibilityNeverSeen), uint8_t(VisibilityRememberedEmpty), uint8_t(BuildingField)}) {
        See(3, 3, v);
        EXPECT_EQ(UnitsShownAt(world, 3, 3).Count, 0) << int(v);
        EXPECT_FALSE(TipHas(3, 3, "Vojak")) << int(v);
    }
    See(3, 3, VisibilityFading);
    EXPECT_EQ(UnitsShownAt(world, 3, 3).Count, 2);
    EXPECT_TRUE(TipHas(3, 3, "Vojak – Vok (Horalé), zdraví 10/10"));
}

// HealthPart is health over the type's most health, 10 for a Soldier, and empty at full or above:
// 5 gives 0.5, 1 gives 0.1, 12 gives none; an unknown type and unit 0 give none too.
TEST_F(MapMarks, HealthIsAPartOnlyBelowFull) {
    const int u = Unit(Soldier, 1, 3, 3);  // most health 10
    struct Case {
        int health;
        std::optional<float> part;
    } cases[] = {{10, std::nullopt}, {12, std::nullopt}, {5, 0.5f}, {1, 0.1f}};
    for (const Case& c : cases) {
        U(u).Health = uint16_t(c.health);
        EXPECT_EQ(HealthPart(world, u), c.part) << c.health;
    }
    U(u).Type = 99;  // a type the rules do not know
    U(u).Health = 3;
    EXPECT_FALSE(HealthPart(world, u));
    EXPECT_FALSE(HealthPart(world, 0));
}

// Lines come in a fixed order: square, terrain, owner, building, yield, then one line per unit in
// the order they were added; the field doubles the land's food 2 to 4.
TEST_F(MapMarks, TheTooltipTellsTerrainOwnerBuildingYieldAndUnits) {
    See(2, 2);
    Sq(2, 2).SurfaceOwner = 2;
    Sq(2, 2).Building = BuildingField;
    Unit(Soldier, 2, 2, 2);
    U(Unit(Scout, 1, 2, 2)).Health = 4;
    auto lines = Tip(2, 2);
    const std::vector<std::string> expected = {"Čtverec 2, 2", "Povrch: Pevnina", "Vlastník: Vok (Horalé)", "Stavba: Pole",
                                               "Jídlo 4, práce 1",  // a field doubles the food
                                               "Vojak – Vok (Horalé), zdraví 10/10", "Pruzkumnik – Eliška, zdraví 4/6"};
    EXPECT_EQ(lines, expected);
}

// A never-seen square shows only its heading; a remembered one shows the road it was seen with and
// that road's yield, not the field built since, and marks the terrain as last seen; x = 0 is off
// the map and gives no lines.
TEST_F(MapMarks, TheTooltipOfRememberedAndUnseenSquares) {
    EXPECT_EQ(Tip(2, 2), (std::vector<std::string>{"Čtverec 2, 2", "Neprozkoumané území"}));
    Sq(2, 2).Building = BuildingField;  // built since the player looked
    See(2, 2, 3);                       // remembered: a road
    auto lines = Tip(2, 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Stavba: Cesta"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Jídlo 2, práce 1"), lines.end()) << "the road gives no more food";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Povrch: Pevnina (naposledy viděno)"), lines.end());
    EXPECT_TRUE(Tip(0, 3).empty());
}

TEST_F(MapMarks, TheTooltipOfACityNamesItWithSizeAndOwner) {
    const int city = City(2, 4, 4);
    world.Cities[city].Size = 3;
    See(4, 4);
    EXPECT_TRUE(TipHas(4, 4, "Město: " + CityName(world.CityNames, city, 4, 4) + ", velikost 3, Vok (Horalé)"));
}

// Runs over flags 0 to NationColourCount inclusive; 0.28 is the least relative luminance a label
// may have on the dark band.
TEST(LabelColours, EveryNationsNameReadsOnTheDarkBandAndLightColoursStayAsTheyAre) {
    for (int flag = 0; flag <= NationColourCount; ++flag) {
        const NationColour own = NationColourOf(flag), text = ReadableOnDark(own);
        EXPECT_GE(RelativeLuminance(text), 0.28) << flag;
        if (RelativeLuminance(own) >= 0.28) {
            EXPECT_EQ(text.R, own.R) << flag;
            EXPECT_EQ(text.G, own.G) << flag;
            EXPECT_EQ(text.B, own.B) << flag;
        } else {
            // Lifted towards white: no channel falls, so the hue stays.
            EXPECT_GE(text.R, own.R) << flag;
            EXPECT_GE(text.G, own.G) << flag;
            EXPECT_GE(text.B, own.B) << flag;
        }
    }
}

// Month is (counter - 1) mod 12 + 1 and year (counter - 1) / 12: 126 gives 125 = 10 * 12 + 5,
// month 6 of year 10, and the int maximum gives month 7 of year 178956970; counters below 1 show
// month 1 of year 0.
TEST_F(MapMarks, TheMonthIsShownOneToTwelveWithItsNameAndANewGameOpensInJanuary) {
    struct Case {
        int counter;
        const char* month;
        const char* year;
    } cases[] = {{1, "Mesic: 1 – leden", "Rok: 0"},       // a new game
                 {12, "Mesic: 12 – prosinec", "Rok: 0"},   // the first year's last month
                 {13, "Mesic: 1 – leden", "Rok: 1"},
                 {126, "Mesic: 6 – červen", "Rok: 10"},
                 {0, "Mesic: 1 – leden", "Rok: 0"},        // no game yet
                 {-2147483647 - 1, "Mesic: 1 – leden", "Rok: 0"},
                 {2147483647, "Mesic: 7 – červenec", "Rok: 178956970"}};
    for (const Case& c : cases) {
        world.MonthCounter = c.counter;
        MapStatus status = DescribeStatus(world);
        EXPECT_EQ(status.Month, c.month) << c.counter;
        EXPECT_EQ(status.Year, c.year) << c.counter;
    }
    // MonthName gives an empty string outside 1 to 12.
    EXPECT_STREQ(MonthName(0), "");
    EXPECT_STREQ(MonthName(13), "");
}

// The status rounds money, 1249.5 to 1250, where the city window cuts 2.5 to 2; only player 1's
// living units with moves left are counted.
TEST_F(MapMarks, TheStatusCountsPlayerOnesUnitsThatMayStillMove) {
    world.Players[1].Money = 1249.5L;
    U(Unit(Soldier, 1, 1, 1)).Moves = 2;
    U(Unit(Soldier, 1, 1, 2)).Moves = 0;
    U(Unit(Soldier, 2, 1, 3)).Moves = 3;  // not the player's
    const int dead = Unit(Soldier, 1, 1, 4);
    U(dead).Moves = 1;
    U(dead).Health = 0;
    MapStatus status = DescribeStatus(world);
    EXPECT_EQ(status.Money, "Penize: 1250");
    EXPECT_EQ(status.UnitsWithMoves, 1);
    EXPECT_EQ(status.Moves, "S pohybem: 1");
    for (auto& unit : world.Units) unit.Moves = 0;
    EXPECT_EQ(DescribeStatus(world).Moves, "S pohybem: 0");
}

// The band is described anew for every frame: the month's name and the count follow the
// language at once, the month's number may stand after its name, and English says "1 unit"
// but "3 units" where Czech writes one form.
TEST_F(MapMarks, TheStatusBandSpeaksThePlayersLanguageWithItsOwnPlurals) {
    world.MonthCounter = 3;
    world.Players[1].Money = 40;
    U(Unit(Soldier, 1, 1, 1)).Moves = 1;
    {
        const InEnglish english;
        ASSERT_TRUE(english.Active());
        MapStatus status = DescribeStatus(world);
        EXPECT_EQ(status.Month, "March (month 3)");
        EXPECT_EQ(status.Year, "Year: 0");
        EXPECT_EQ(status.Money, "Money: 40");
        EXPECT_EQ(status.Moves, "1 unit can move");
        U(Unit(Soldier, 1, 1, 2)).Moves = 1;
        U(Unit(Soldier, 1, 1, 3)).Moves = 1;
        EXPECT_EQ(DescribeStatus(world).Moves, "3 units can move");
        for (auto& unit : world.Units) unit.Moves = 0;
        EXPECT_EQ(DescribeStatus(world).Moves, "0 units can move");
        world.MonthCounter = 12;
        EXPECT_EQ(DescribeStatus(world).Month, "December (month 12)");
        EXPECT_STREQ(MonthName(1), "January");
    }
    // Back in Czech the same band reads as written, every form the same for any count.
    EXPECT_EQ(DescribeStatus(world).Month, "Mesic: 12 – prosinec");
    EXPECT_EQ(DescribeStatus(world).Moves, "S pohybem: 0");
    world.Units[1].Moves = 1;
    EXPECT_EQ(DescribeStatus(world).Moves, "S pohybem: 1");
}

TEST_F(MapMarks, TheTooltipSpeaksThePlayersLanguage) {
    See(2, 2);
    Sq(2, 2).SurfaceOwner = 2;
    Sq(2, 2).Building = BuildingField;
    U(Unit(Scout, 1, 2, 2)).Health = 4;
    const int city = City(2, 4, 4);
    world.Cities[city].Size = 3;
    See(4, 4);
    See(6, 6, 3);  // a remembered road
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    // The names from the rules come through the name catalogue.
    EXPECT_EQ(Tip(2, 2), (std::vector<std::string>{"Square 2, 2", "Terrain: " + TrName("Pevnina"), "Owner: Vok (Horalé)",
                                                   "Square building: " + TrName("Pole"), "Food 4, work 1",
                                                   TrName("Pruzkumnik") + " – Eliška, health 4/6"}));
    EXPECT_TRUE(TipHas(4, 4, "City: " + TrName(CityName(world.CityNames, city, 4, 4)) + ", size 3, Vok (Horalé)"));
    EXPECT_TRUE(TipHas(6, 6, "Terrain: " + TrName("Pevnina") + " (last seen)"));
    EXPECT_EQ(Tip(9, 9), (std::vector<std::string>{"Square 9, 9", "Unexplored land"}));
}

}  // namespace
}  // namespace skyring::testing
