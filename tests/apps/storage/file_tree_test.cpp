#include <gtest/gtest.h>

#include <string>

#include "apps/storage/QDFileList.h"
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
        int size;
        const char* text;
        const char* unit;
    } cases[] = {{9999, "9999", " "}, {10000, "9", "K"}, {1048576, "1", "M"}, {1073741824, "---", "G"}};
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

} // namespace file_tree_tests
