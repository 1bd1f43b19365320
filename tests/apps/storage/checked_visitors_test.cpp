// The walks of the storage commands over many entries: which lines they
// work on (the checked ones, else the selected one), the folder path they
// hand the back end, the order (a main-memory folder after its contents)
// and the lines they take away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/storage/CheckedFileVisitor.h"
#include "apps/storage/QDFileList.h"
#include "core/streams/QDFileSystem.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace checked_visitors_tests {

// A back end that records what it is asked to do, as "path|name".
class Recorder : public QDFileSystem {
public:
    int Delete() override {
        done.push_back("delete " + std::string(GetPath()) + "|" + GetName());
        return failDelete;
    }
    int Move(const char* to) override {
        done.push_back("move " + std::string(GetPath()) + "|" + GetName() + ">" + to);
        return 0;
    }
    std::vector<std::string> done;
    int failDelete = 0;
};

struct Visitors : widgettest::WidgetKit {
    Visitors() {
        owner = new KitWindow(KitRect(0, 0, 319, 400), KitThing::BorderNone);
        frame->Add(owner, 0);
        root = new QDFileWindow(KitRect(0, 0, 319, 400), owner, 1, 2);
        owner->Add(root, 0);
        folder = Line(root, "F", 2);
        auto* sub = new QDFileList(root->fullRect, owner, 1, 1);
        Line(sub, "x", 3);
        Line(sub, "y", 4);
        sub->PositionAndSize();
        folder->SetDirectory(sub);
        a = Line(root, "a", 5);
        b = Line(root, "b", 6);
        root->PositionAndSize();
    }
    QDLineItem* Line(QDFileList* list, const char* name, unsigned short id) {
        auto* l = new QDLineItem(name, id, 100, 0xA041, "", 0, 0, 0);
        list->AddToEnd(l, 0);
        return l;
    }
    bool Has(const char* name) { return root->FindString(name, true, false) != nullptr; }
    KitWindow* owner = nullptr;
    QDFileWindow* root = nullptr;
    QDLineItem* folder = nullptr;
    QDLineItem* a = nullptr;
    QDLineItem* b = nullptr;
    Recorder back;
};

// Guards the main-memory delete: a checked folder's variables go first,
// each with the folder as path, then the folder itself with an empty
// name; their lines are taken away; the selected line is left alone
// while something is checked.
TEST(CheckedVisitors, DeleteTakesCheckedFoldersAfterTheirContents) {
    Visitors t;
    t.folder->SetItemChecked(1);
    t.root->SelectItem(t.b);
    FileDeleteCheckedVisitor del(t.root, &t.back, 3);
    del.ApplyToContainer(t.root);
    EXPECT_EQ(t.back.done, (std::vector<std::string>{"delete F|x", "delete F|y", "delete F|"}));
    EXPECT_FALSE(t.Has("x"));
    EXPECT_FALSE(t.Has("F"));
    EXPECT_TRUE(t.Has("b"));
    EXPECT_EQ(del.error, 0);
    EXPECT_EQ(del.done, 3);
}

// Guards the rule without checks and a failure: only the selected line is
// worked on, and a refused delete keeps its line and leaves the error.
TEST(CheckedVisitors, WithoutChecksOnlyTheSelectedLine) {
    Visitors t;
    t.root->SelectItem(t.a);
    t.back.failDelete = 47;
    FileDeleteCheckedVisitor del(t.root, &t.back, 1);
    del.ApplyToContainer(t.root);
    EXPECT_EQ(t.back.done, (std::vector<std::string>{"delete |a"}));
    EXPECT_TRUE(t.Has("a"));
    EXPECT_EQ(del.error, 47);

    t.back.done.clear();
    FileMoveCheckedVisitor move(t.root, &t.back, "G");
    move.ApplyToContainer(t.root);
    EXPECT_EQ(t.back.done, (std::vector<std::string>{"move |a>G"}));
    EXPECT_TRUE(t.Has("a")) << "a moved line stays";
}

// Guards the lock walk: a checked folder locks every line in it and keeps
// its own mark; a folder that is only selected locks nothing.
TEST(CheckedVisitors, LockMarksTheFilesOfACheckedFolder) {
    Visitors t;
    QDLineItem* x = t.root->FindString("x", true, false);
    QDLineItem* y = t.root->FindString("y", true, false);
    ASSERT_TRUE(x && y);
    const int folderMark = t.folder->IsLocked();
    t.root->SelectItem(t.folder);
    {
        FileLockCheckedVisitor none(t.root, &t.back, 0);
        none.ApplyToContainer(t.root);
    }
    EXPECT_EQ(x->IsLocked(), -1) << "unchanged: lines start marked";
    t.folder->SetItemChecked(1);
    FileLockCheckedVisitor unlock(t.root, &t.back, 0);
    unlock.ApplyToContainer(t.root);
    EXPECT_EQ(x->IsLocked(), 0);
    EXPECT_EQ(y->IsLocked(), 0);
    EXPECT_EQ(t.a->IsLocked(), -1);
    EXPECT_EQ(t.folder->IsLocked(), folderMark);
}

} // namespace checked_visitors_tests
