#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDUndo.h"

namespace {

// An item that logs its undos and deletions; owned items stay alive.
struct Item : QDUndoThing {
    Item(std::string n, std::vector<std::string>* l, bool owned = false) : name(std::move(n)), log(l), owned(owned) {}
    ~Item() override { log->push_back("~" + name); }
    void Undo() override {
        log->push_back(name);
        if (onUndo)
            onUndo();
    }
    bool HasOwner() override { return owned; }
    void Release() override { log->push_back("release " + name); }
    std::string name;
    std::vector<std::string>* log;
    bool owned;
    std::function<void()> onUndo;
};

struct UndoFixture : ::testing::Test {
    kittest::Toolkit kit;
    QDMainFrame* frame = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        frame = new QDMainFrame(KitRect(0, 0, 9, 9), 0);
        kit.pm->Add(frame, 0);
    }
};

// Guards against a group that redoes in the wrong order or loses items.
TEST_F(UndoFixture, GroupUndoesNewestFirstAndRedoesInReverse) {
    Item a("A", &log, true), b("B", &log, true), c("C", &log, true);
    QDUndoGroup group;
    EXPECT_EQ(group.Length(), 0);
    group.Add(nullptr);
    EXPECT_EQ(group.Length(), 0);
    group.Add(&a);
    group.Add(&b);
    group.Add(&c);
    EXPECT_EQ(group.Length(), 3);
    group.Undo();
    group.Undo();
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A", "A", "B", "C"}));
    EXPECT_FALSE(group.HasOwner());
}

// Guards against releases that delete owned items or keep unowned ones.
TEST_F(UndoFixture, ReleaseDeletesExactlyTheUnownedItems) {
    Item owned("owned", &log, true);
    auto* group = new QDUndoGroup;
    group->Add(new Item("first", &log));
    group->Add(&owned);
    group->Add(new Item("last", &log));
    group->Release();
    EXPECT_EQ(group->Length(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"release first", "~first", "release owned", "release last", "~last"}));
    delete group;
}

// Guards against the frame deleting an owned item, keeping a destroyed one,
// or deleting an unowned item twice.
TEST_F(UndoFixture, FrameKeepsOneCurrentItem) {
    auto* first = new Item("first", &log);
    first->ActivateUndo();
    EXPECT_EQ(frame->UndoThing(), first);
    first->ActivateUndo();  // already current: nothing happens
    EXPECT_TRUE(log.empty());
    Item owned("owned", &log, true);
    owned.ActivateUndo();
    EXPECT_EQ(log, (std::vector<std::string>{"release first", "~first"}));
    log.clear();
    {
        Item other("other", &log, true);
        other.ActivateUndo();
        EXPECT_EQ(log, (std::vector<std::string>{"release owned"}));
        log.clear();
    }
    // Destroying the current item only clears the frame's slot.
    EXPECT_EQ(frame->UndoThing(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"~other"}));
    log.clear();
    (new Item("left", &log))->ActivateUndo();
    kit.pm->Remove(frame, 0);
    delete frame;
    EXPECT_EQ(log, (std::vector<std::string>{"release left", "~left"}));
}

// Guards against the group's nodes being freed under its own Undo when an
// item makes itself the current undo item while the group runs.
TEST_F(UndoFixture, ItemActivatedDuringUndoDoesNotFreeTheGroup) {
    auto* group = new QDUndoGroup;
    auto* a = new Item("A", &log);
    auto* b = new Item("B", &log);
    b->onUndo = [&] { (new Item("fresh", &log))->ActivateUndo(); };
    group->Add(a);
    group->Add(b);
    group->ActivateUndo();
    group->Undo();
    // The group took its place back, dropping the item made meanwhile, and
    // kept its own items for the redo.
    EXPECT_EQ(frame->UndoThing(), group);
    EXPECT_EQ(group->Length(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "release fresh", "~fresh"}));
    log.clear();
    b->onUndo = nullptr;
    group->Undo();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    log.clear();
    frame->ReleaseUndoThing(group);
    EXPECT_EQ(log, (std::vector<std::string>{"release A", "~A", "release B", "~B"}));
}

// Guards against a release during the walk of a group that is not current
// being lost: it is carried out when the walk ends.
TEST_F(UndoFixture, ReleaseDuringUndoWaitsForTheWalk) {
    QDUndoGroup group;
    auto* a = new Item("A", &log);
    auto* b = new Item("B", &log);
    b->onUndo = [&] { group.Release(); };
    group.Add(a);
    group.Add(b);
    group.Undo();
    EXPECT_EQ(group.Length(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"B", "A", "release B", "~B", "release A", "~A"}));
}

} // namespace
