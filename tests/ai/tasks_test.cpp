// Task list operations and the role they give a unit.
#include "ai/ai_constants.h"
#include "ai/tasks.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

class Tasks : public AiWorld {};

// A new unit starts with one empty entry, so the first AddTask fills it in place and the size
// stays 1. Later calls append with sequences 1, 2, 3, and TopTaskPosition picks the highest, at
// index 2.
TEST_F(Tasks, NewEntriesFillTheEmptyEntryThenAppendWithRisingSequence) {
    const int u = Place(3, 3, Infantry, 2);
    ASSERT_EQ(world.Units[u].Tasks.size(), 1u);  // a new unit has one empty entry
    AddTask(world, u, TaskFoundCity, 5, 6);
    ASSERT_EQ(world.Units[u].Tasks.size(), 1u);
    AddTask(world, u, TaskStep, 4, 4);
    AddTask(world, u, TaskStep, 3, 4);
    const auto& t = world.Units[u].Tasks;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Kind, TaskFoundCity);
    EXPECT_EQ(t[0].Sequence, 1);
    EXPECT_EQ(t[1].Sequence, 2);
    EXPECT_EQ(t[2].Sequence, 3);
    EXPECT_EQ(t[2].ParamA, 3);
    EXPECT_EQ(TopTaskPosition(world.Units[u]), 2);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(Tasks, RemoveMovesTheLastEntryIntoThePlaceAndKeepsPrecedence) {
    const int u = Place(3, 3, Infantry, 2);
    AddTask(world, u, TaskFoundCity, 9, 9);
    AddTask(world, u, TaskStep, 4, 4);
    AddTask(world, u, TaskStep, 5, 5);
    // With three entries, removing position 0 moves the last entry, the step to (5, 5), into that
    // place, leaving two entries.
    RemoveTask(world, u, 0);
    auto& t = world.Units[u].Tasks;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].ParamA, 5);
    // Position 7 is past the end, so the list is left as it was.
    RemoveTask(world, u, 7);  // not a position: nothing happens
    EXPECT_EQ(t.size(), 2u);
    // The remaining entries are steps with sequences 3 and 2, so the role comes out as walking.
    RoleFromTasks(world, u);
    EXPECT_EQ(world.Units[u].Role, RoleWalk);
    RemoveTask(world, u, TopTaskPosition(world.Units[u]));
    RemoveTask(world, u, TopTaskPosition(world.Units[u]));
    RoleFromTasks(world, u);
    // Two removals of the top entry empty the list completely, with no empty entry left behind.
    EXPECT_EQ(world.Units[u].Role, RoleIdle);  // an empty list
    // A sequence keeps rising from the highest present, so after removals it may repeat.
    AddTask(world, u, TaskLayField, 1, 1);
    EXPECT_EQ(world.Units[u].Tasks[0].Sequence, 1);
}

// The role follows the entry with the highest sequence. A tie goes to the earlier entry in list
// order, and an empty list or a lone empty entry gives idle. Each TaskEntry is written as kind,
// sequence, first parameter, second parameter.
TEST_F(Tasks, RoleComesFromTheEntryInForce) {
    struct Case {
        std::vector<TaskEntry> tasks;
        uint16_t role;
    } cases[] = {
        {{}, RoleIdle},
        {{TaskEntry{}}, RoleIdle},
        {{{TaskLayField, 1, 2, 2}}, RoleLayField},
        {{{TaskFoundCity, 4, 2, 2}, {TaskStep, 3, 1, 1}}, RoleFoundCity},
        {{{TaskStep, 2, 2, 2}, {TaskFoundCity, 2, 1, 1}}, RoleWalk},  // equal: the first in list order
        {{{TaskStep, 0, 2, 2}, {TaskFoundCity, 0, 1, 1}}, RoleWalk},  // all 0: the first entry
    };
    const int u = Place(3, 3, Infantry, 2);
    for (const auto& c : cases) {
        world.Units[u].Tasks = c.tasks;
        // Setting the role to 77 first shows that RoleFromTasks writes the role in every case,
        // including idle, instead of leaving the old value.
        world.Units[u].Role = 77;
        RoleFromTasks(world, u);
        EXPECT_EQ(world.Units[u].Role, c.role);
    }
}

// DropAllTasks leaves no entries at all, while ResetTasks leaves a single entry with sequence 0.
// Both set the role to idle.
TEST_F(Tasks, DropAndResetLeaveAnIdleUnit) {
    const int u = Place(3, 3, Infantry, 2);
    AddTask(world, u, TaskStep, 4, 4);
    world.Units[u].Role = RoleWalk;
    DropAllTasks(world, u);
    EXPECT_TRUE(world.Units[u].Tasks.empty());
    EXPECT_EQ(world.Units[u].Role, RoleIdle);
    AddTask(world, u, TaskStep, 4, 4);
    world.Units[u].Role = RoleWalk;
    ResetTasks(world, u);
    ASSERT_EQ(world.Units[u].Tasks.size(), 1u);
    EXPECT_EQ(world.Units[u].Tasks[0].Sequence, 0);
    EXPECT_EQ(world.Units[u].Role, RoleIdle);
}

// The report needs the debug switch. The write still lands in slot 0, the unit's single empty
// entry.
TEST_F(Tasks, WritingIntoADeadUnitIsReportedAndStillWritten) {
    world.Options.Switches[SwitchDebugMenus] = 1;  // these reports describe the program, not the game
    const int u = Place(3, 3, Infantry, 2);
    world.Units[u].Health = 0;
    AddTask(world, u, TaskStep, 4, 4);
    EXPECT_TRUE(ui.Contains("LADICI INFO: Pokus o zapsani informaci do mrtve jednotky"));
    EXPECT_EQ(world.Units[u].Tasks[0].Kind, TaskStep);
}

// 65534 + 1 gives 65535. The next value would be 65536, which wraps to 0 in 16 bits. Because the
// highest stays 65535, every later entry also takes 0, and the top stays at index 1.
TEST_F(Tasks, SequenceWrapsAfter65535AndNewEntriesThenTakeZero) {
    const int u = Place(3, 3, Infantry, 2);
    world.Units[u].Tasks = {{TaskStep, 65534, 1, 1}};
    AddTask(world, u, TaskStep, 2, 2);
    AddTask(world, u, TaskStep, 3, 3);
    AddTask(world, u, TaskStep, 4, 4);
    const auto& t = world.Units[u].Tasks;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].Sequence, 65535);
    EXPECT_EQ(t[2].Sequence, 0);  // 16 bits: the highest stays 65535
    EXPECT_EQ(t[3].Sequence, 0);
    EXPECT_EQ(TopTaskPosition(world.Units[u]), 1);
}

// A route is written through one TaskWriter; it must leave the list exactly as the same
// AddTask calls one by one, whatever the list held before.
TEST_F(Tasks, WriterWritesWhatAddTaskWouldWrite) {
    const TaskEntry empty{};
    // The starting lists cover no entries, a lone empty entry, empty entries between real ones, a
    // sequence two short of wrapping, and zero sequences.
    const std::vector<std::vector<TaskEntry>> starts = {
        {},
        {empty},
        {{TaskFoundCity, 1, 9, 9}, empty, {TaskStep, 3, 4, 4}, empty},
        {{TaskStep, 65533, 1, 1}, empty},
        {{TaskStep, 0, 0, 0}, {TaskStep, 7, 2, 2}},
    };
    const std::vector<TaskEntry> writes = {
        {TaskStep, 0, 5, 5}, {TaskStep, 0, 6, 5}, {TaskEmpty, 0, 0, 0}, {TaskStep, 0, 7, 6}, {TaskLayField, 0, 8, 6}};
    const int u = Place(3, 3, Infantry, 2);
    // A dead unit makes AddTask report each write, so the run with a dead unit also compares the
    // report lines.
    for (const bool dead : {false, true}) {
        for (const auto& start : starts) {
            world.Units[u].Health = dead ? 0 : 10;
            world.Units[u].Tasks = start;
            ui.Lines.clear();
            for (const TaskEntry& w : writes) AddTask(world, u, w.Kind, w.ParamA, w.ParamB);
            const std::vector<TaskEntry> expected = world.Units[u].Tasks;
            const auto expectedLines = ui.Lines;

            // The list is restored before the writer is made, so the writer starts from the same
            // entries that AddTask saw.
            world.Units[u].Tasks = start;
            ui.Lines.clear();
            TaskWriter writer(world, u);
            for (const TaskEntry& w : writes) writer.Add(w.Kind, w.ParamA, w.ParamB);
            const auto& got = world.Units[u].Tasks;
            ASSERT_EQ(got.size(), expected.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].Kind, expected[i].Kind) << "entry " << i;
                EXPECT_EQ(got[i].Sequence, expected[i].Sequence) << "entry " << i;
                EXPECT_EQ(got[i].ParamA, expected[i].ParamA) << "entry " << i;
                EXPECT_EQ(got[i].ParamB, expected[i].ParamB) << "entry " << i;
            }
            EXPECT_EQ(ui.Lines, expectedLines);
        }
    }
}

}  // namespace
}  // namespace skyring::testing
