#include <gtest/gtest.h>

#include <string>

#include "apps/storage/LineItemVisitor.h"
#include "apps/storage/QDFileList.h"
#include "apps/storage/StringMatch.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace file_tree_tests {

// Records the tree's notifications as its owner would get them.
class Owner : public KitWindow {
public:
    explicit Owner(const KitRect& r) : KitWindow(r, KitThing::BorderNone) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type >= 137 && m.type <= 142) seen.push_back({m.type, m.source});
        if (m.type == 1736) seen.push_back({m.type, m.source});
        return KitWindow::Message(m);
    }
    struct Note {
        unsigned short type;
        KitThing* source;
    };
    std::vector<Note> seen;
};

struct Tree : widgettest::WidgetKit {
    Tree() {
        owner = new Owner(KitRect(0, 0, 319, 400));
        frame->Add(owner, 0);
        root = new QDFileWindow(KitRect(0, 0, 319, 400), owner, 1, 2);
        owner->Add(root, 0);
    }
    QDLineItem* Line(QDFileList* list, const char* name, unsigned short id, int mode = 0, unsigned char flags = 0) {
        auto* l = new QDLineItem(name, id, 100, 0xA041, name, mode, 0, flags);
        list->AddToEnd(l, 0);
        return l;
    }
    QDFileList* Folder(QDLineItem* line, std::initializer_list<const char*> names, unsigned short firstId) {
        auto* sub = new QDFileList(root->fullRect, owner, 1, 1);
        for (const char* n : names) Line(sub, n, firstId++);
        sub->PositionAndSize();
        line->SetDirectory(sub);
        return sub;
    }
    void Lay() {
        root->PositionAndSize();
        Begin();
        owner->Draw();
        End();
        Drain();
    }
    // A press and release on the line's name.
    void PressName(QDLineItem* l) { Click(l->TextLeft() + 3, l->fullRect.top + 5); }
    void PressBox(QDLineItem* l) { Click(l->CheckLeft() + 5, l->fullRect.top + 5); }
    Owner* owner = nullptr;
    QDFileWindow* root = nullptr;
};

// Guards the size column: bytes up to 9999, then K, M and "---" G.
TEST(FileTree, SizeText) {
    widgettest::WidgetKit kit;
    const struct {
        long long size;
        const char* text;
        const char* unit;
    } cases[] = {{9999, "9999", " "},        {10000, "9", "K"},           {1048575, "1023", "K"},
                 {1048576, "1", "M"},        {1073741823, "1023", "M"},   {1073741824, "---", "G"},
                 // Host sizes past 2 GiB stay positive and fit the field.
                 {2147483648LL, "---", "G"}, {5LL << 30, "---", "G"},     {0xFFFFFFFFLL, "---", "G"},
                 {-1, "", " "}};
    for (const auto& c : cases) {
        QDLineItem line("x", 2, 0, 0xA041, "x", 8, 0, 0);
        line.SetFileSize(c.size);
        EXPECT_STREQ(line.sizeText, c.text) << c.size;
        EXPECT_STREQ(line.unitText, c.unit) << c.size;
    }
    QDLineItem hidden("x", 2, 0, 0xA041, "x", 8, 0, QDLineItem::ShowSecondName);
    hidden.SetFileSize(500);
    EXPECT_STREQ(hidden.sizeText, "");
}

// Guards selection and checks by pen: a press selects and tells the owner
// (142); a press on the name of the selected line toggles its check (138,
// then 137); a press on an unselected line only selects it.
TEST(FileTree, PressSelectsThenToggles) {
    Tree t;
    QDLineItem* a = t.Line(t.root, "a", 2);
    QDLineItem* b = t.Line(t.root, "b", 3);
    t.Lay();
    t.PressName(a);
    EXPECT_EQ(t.root->GetSelected(), a);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(a->IsChecked());
    ASSERT_EQ(t.owner->seen.size(), 1u);
    EXPECT_EQ(t.owner->seen[0].type, 142);
    t.PressName(a);
    EXPECT_TRUE(a->IsChecked());
    EXPECT_EQ(t.owner->seen.back().type, 138);
    t.PressName(a);
    EXPECT_FALSE(a->IsChecked());
    EXPECT_EQ(t.owner->seen.back().type, 137);
    t.PressName(b);
    EXPECT_FALSE(b->IsChecked());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(t.root->GetSelected(), b);
    // The selected line is drawn inverted, the other on white.
    EXPECT_NE(t.At(b->fullRect.right - 60, b->fullRect.top + 2), 0xFFFF);
    EXPECT_EQ(t.At(a->fullRect.right - 60, a->fullRect.top + 2), 0xFFFF);
}

// Guards tree mode: checking a folder checks everything below it; a folder
// with only some lines checked is drawn with the partial box and a checked
// folder whose lines are not all checked is unchecked when drawn.
TEST(FileTree, FolderChecksFollowItsLines) {
    Tree t;
    QDLineItem* folder = t.Line(t.root, "docs", 2);
    QDFileList* sub = t.Folder(folder, {"x", "y"}, 3);
    t.Lay();
    t.PressBox(folder);
    auto* x = static_cast<QDLineItem*>(sub->first);
    auto* y = static_cast<QDLineItem*>(x->next);
    EXPECT_TRUE(folder->IsChecked());
    EXPECT_TRUE(x->IsChecked());
    EXPECT_TRUE(y->IsChecked());
    EXPECT_EQ(folder->IsDirectoryChecked(), 1);
    y->SetChecked(0);
    EXPECT_EQ(folder->IsDirectoryChecked(), -1);
    t.Paint(folder);
    EXPECT_FALSE(folder->IsChecked());
}

// Guards expansion: the folder's list hangs under its row and the line
// grows by its height (139); collapsing gives it back (140). An empty
// folder never attaches a list.
TEST(FileTree, ExpandAndCollapse) {
    Tree t;
    QDLineItem* folder = t.Line(t.root, "docs", 2);
    QDLineItem* after = t.Line(t.root, "z", 5);
    QDFileList* sub = t.Folder(folder, {"x", "y"}, 3);
    QDLineItem* empty = t.Line(t.root, "none", 6);
    t.Folder(empty, {}, 7);
    t.Lay();
    const short row = folder->fullRect.Height();
    folder->OnExpanded(1);
    EXPECT_EQ(sub->parent, folder);
    EXPECT_EQ(folder->fullRect.Height(), row + sub->fullRect.Height());
    EXPECT_EQ(sub->first->fullRect.top, folder->fullRect.top + row);
    EXPECT_GT(after->fullRect.top, folder->fullRect.bottom);
    EXPECT_EQ(t.root->FindString("y", true, false), sub->first->next);
    folder->OnExpanded(0);
    EXPECT_EQ(sub->parent, nullptr);
    EXPECT_EQ(folder->fullRect.Height(), row);
    empty->OnExpanded(1);
    EXPECT_EQ(empty->fullRect.Height(), row);
    EXPECT_TRUE(empty->IsEmptyDirectory());
}

// Guards flat mode: a line without a check box never changes its check by
// pen or keys 43/45, key 42 still toggles it, and the left key asks the
// owner for the parent folder.
TEST(FileTree, FlatModeLines) {
    Tree t;
    QDLineItem* a = t.Line(t.root, "a", 2, 8, QDLineItem::NoCheckBox);
    t.Lay();
    t.PressBox(a);
    t.PressName(a);
    EXPECT_FALSE(a->IsChecked());
    t.Key(43);
    EXPECT_FALSE(a->IsChecked());
    t.Key(42);
    EXPECT_TRUE(a->IsChecked());
    t.Key(608);
    EXPECT_EQ(t.owner->seen.back().type, 1736);
}

// Guards the keys: down leaves an open folder for the line after it and
// passes the key on at the end of the tree; up enters an open folder from
// below; left on a file line goes to its folder and on a folder collapses
// it; Home and End reach the first and last line.
TEST(FileTree, KeysWalkTheTree) {
    Tree t;
    QDLineItem* folder = t.Line(t.root, "docs", 2);
    QDFileList* sub = t.Folder(folder, {"x", "y"}, 3);
    QDLineItem* z = t.Line(t.root, "z", 5);
    auto* x = static_cast<QDLineItem*>(sub->first);
    auto* y = static_cast<QDLineItem*>(x->next);
    t.Lay();
    folder->OnExpanded(1);
    t.root->SelectItem(y);
    t.Key(607);
    EXPECT_EQ(t.root->GetSelected(), z);
    EXPECT_TRUE(z->IsSelected());
    EXPECT_FALSE(y->IsSelected());
    EXPECT_EQ(t.root->SelectNextB(), 0);
    t.Key(606);
    EXPECT_EQ(t.root->GetSelected(), y);
    t.Key(608);
    EXPECT_EQ(t.root->GetSelected(), folder);
    t.Key(603);
    EXPECT_EQ(t.root->GetSelected(), z);
    t.Key(602);
    EXPECT_EQ(t.root->GetSelected(), folder);
    t.Key(608);
    EXPECT_FALSE(folder->IsExpanded());
    EXPECT_EQ(sub->parent, nullptr);
    // A closed folder is stepped over.
    t.Key(607);
    EXPECT_EQ(t.root->GetSelected(), z);
    // A top-level line has no folder to go to.
    EXPECT_EQ(t.root->SelectParentB(), 0);
    EXPECT_EQ(t.root->GetSelected(), z);
    // The selected line toggled off by the user stays the list's pointer.
    z->ToggleSelect();
    EXPECT_FALSE(z->IsSelected());
    EXPECT_EQ(t.root->GetSelected(), z);
}

// Guards the name lookup: whole names only, by byte length first.
TEST(FileTree, FindStringMatchesWholeNames) {
    Tree t;
    QDLineItem* folder = t.Line(t.root, "abc", 2);
    QDFileList* sub = t.Folder(folder, {"ab", "ABCD"}, 3);
    t.Lay();
    EXPECT_EQ(t.root->FindString("", true, true), nullptr);
    EXPECT_EQ(t.root->FindString("abcd", false, true), nullptr);
    EXPECT_EQ(t.root->FindString("abcd", true, true), sub->first->next);
    EXPECT_EQ(t.root->FindString("abcd", true, false), nullptr);
    EXPECT_EQ(t.root->FindString("AB", true, false), nullptr);
    EXPECT_EQ(t.root->FindString("ab", true, false), sub->first);
    EXPECT_EQ(t.root->FindString("ABC", false, true, 1), folder);
    EXPECT_EQ(t.root->FindString("abc", true, false, 2), nullptr);
}

TEST(FileTree, StringMatchers) {
    const struct {
        const char *a, *b;
        bool ignoreCase, match;
    } matches[] = {{"abc", "ab", false, true},  {"ab", "abc", false, false}, {"abc", "ABC", false, false},
                   {"abc", "ABC", true, true},  {"", "", false, true},        {"a[", "A{", true, false}};
    for (const auto& c : matches) EXPECT_EQ(StringMatch(c.a, c.b, c.ignoreCase), c.match) << c.a << " " << c.b;
    const struct {
        const char *s, *t;
        bool ignoreCase;
        int at;
    } positions[] = {{"abc", "", false, 0},     {"", "", false, -1},    {"", "a", false, -1},
                     {"xABCy", "abc", true, 1}, {"xABCy", "abc", false, -1}, {"abab", "ba", false, 1},
                     {"ab", "abc", false, -1}};
    for (const auto& c : positions) EXPECT_EQ(StringPosition(c.s, c.t, c.ignoreCase), c.at) << c.s << " " << c.t;
}

// Guards the check count over whole trees: nothing to count reads as
// none, nested lines count, and a checked file is told from a folder.
TEST(FileTree, CheckedVisitorReadsTheWholeTree) {
    Tree t;
    {
        IsCheckedVisitor none(t.root);
        EXPECT_EQ(none.GetCheckFlag(), 0);
        EXPECT_FALSE(none.HasCheck());
    }
    QDLineItem* folder = t.Line(t.root, "docs", 2);
    QDFileList* sub = t.Folder(folder, {"x", "y"}, 3);
    t.Lay();
    folder->SetItemChecked(1);
    {
        IsCheckedVisitor all(t.root);
        EXPECT_EQ(all.GetCheckFlag(), 1);
        EXPECT_TRUE(all.HasNonDirectory());
    }
    static_cast<QDLineItem*>(sub->first)->SetChecked(0);
    IsCheckedVisitor mixed(t.root);
    EXPECT_EQ(mixed.GetCheckFlag(), -1);
    EXPECT_TRUE(mixed.HasCheck());
    UnCheckAllVisitor clear(t.root);
    clear.ApplyToContainer(t.root);
    IsCheckedVisitor after(t.root);
    EXPECT_EQ(after.GetCheckFlag(), 0);
}

// Guards the search: a part of a name in any case, collapsed folders
// included, and searching on from a hit finds the next one after it.
TEST(FileTree, SearchFindsPartsAndGoesOn) {
    Tree t;
    QDLineItem* first = t.Line(t.root, "xABCy", 2);
    QDLineItem* folder = t.Line(t.root, "docs", 3);
    QDFileList* sub = t.Folder(folder, {"nope", "abcd"}, 4);
    t.Lay();
    SearchVisitor a(t.root, nullptr, "abc");
    a.ApplyToContainer(t.root);
    EXPECT_EQ(a.hit, first);
    SearchVisitor b(t.root, a.hit, "abc");
    b.ApplyToContainer(t.root);
    EXPECT_EQ(b.hit, sub->first->next);
    SearchVisitor c(t.root, b.hit, "abc");
    c.ApplyToContainer(t.root);
    EXPECT_EQ(c.hit, nullptr);
    // The second name is searched when asked for.
    std::snprintf(folder->secondName, sizeof folder->secondName, "LONG ABC NAME");
    SearchVisitor d(t.root, first, "abc", 1);
    d.ApplyToContainer(t.root);
    EXPECT_EQ(d.hit, folder);
}

// Guards clearing: every line goes, nested ones too, and nothing queued
// from them survives.
TEST(FileTree, ClearAllRemovesEveryLine) {
    Tree t;
    QDLineItem* folder = t.Line(t.root, "docs", 2);
    t.Folder(folder, {"x", "y"}, 3);
    t.Line(t.root, "z", 5);
    t.Lay();
    folder->OnExpanded(1);
    const int before = KitThing::MessageQueue()->QueuedCount();
    KitMessage queued(30, t.root, folder->subList->first);
    KitThing::MessageQueue()->Push(&queued);
    ClearAllVisitor clear(t.root);
    clear.ApplyToContainer(t.root);
    EXPECT_EQ(t.root->first, nullptr);
    EXPECT_EQ(KitThing::MessageQueue()->QueuedCount(), before);
}

// Guards the refit after a resize: lines take their list's client width,
// nested lists that of the list they hang in.
TEST(FileTree, ResizeLineFitsTheLists) {
    Tree t;
    QDLineItem* folder = t.Line(t.root, "docs", 2);
    QDFileList* sub = t.Folder(folder, {"x"}, 3);
    t.Lay();
    KitRect r = t.root->fullRect;
    r.right = 200;
    t.root->KitWindow::Resize(r);
    ResizeLineVisitor fit(t.root);
    EXPECT_EQ(fit.ApplyToContainer(t.root), 1);
    EXPECT_EQ(folder->fullRect.right, folder->fullRect.left + t.root->clientRect.right - t.root->clientRect.left + 1);
    EXPECT_EQ(sub->clientRect.right, t.root->clientRect.right);
    ShiftThing(folder, 4, 6);
    EXPECT_EQ(folder->fullRect.left, t.root->clientRect.left + 4);
}

} // namespace file_tree_tests

namespace file_tree_tests {

// Guards showing a tree: the list selects nothing by itself, so no line
// counts as chosen before the user picks one.
TEST(FileTree, ShowingSelectsNothing) {
    widgettest::WidgetKit kit;
    auto* root = new QDFileWindow(KitRect(0, 0, 319, 400), kit.frame, 1, 2);
    for (const char* n : {"a", "b"}) root->AddToEnd(new QDLineItem(n, 2, 0, 0xA041, 0), 0);
    root->PositionAndSize();
    kit.frame->Add(root, 1);
    kit.Drain();
    EXPECT_EQ(root->GetSelected(), nullptr);
    root->SelectItem(root->first->next);
    root->Message(KitMessage(MsgShow, root, root));
    EXPECT_EQ(root->GetSelected(), root->first->next);
}

} // namespace file_tree_tests
