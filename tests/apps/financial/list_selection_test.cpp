// The drop-down list of list variables: which variables it offers, how it
// shows them, and the path of the one chosen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "apps/financial/QDListSelection.h"
#include "apps/system/SystemTestSupport.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "toolkit/widgets/WidgetTestSupport.h"

namespace {

using systest::MainMemory;

int MakeList(const char* folder, const char* name) {
    char f[9] = {}, n[9] = {};
    std::strncpy(f, folder, 8);
    std::strncpy(n, name, 8);
    return ClibCreateList(f, n, 12, 1, MCS_TYPE_REAL);
}

std::vector<std::string> Items(KitComboBox* box) {
    std::vector<std::string> texts;
    for (KitThing* t = box->first; t; t = t->next)
        if (auto* p = dynamic_cast<ListPrompt*>(t)) texts.push_back(p->GetText() ? p->GetText() : "");
    return texts;
}

std::vector<int> Ids(KitComboBox* box) {
    std::vector<int> ids;
    for (KitThing* t = box->first; t; t = t->next)
        if (dynamic_cast<ListPrompt*>(t)) ids.push_back(t->id);
    return ids;
}

} // namespace

// Guards what is offered: the lists of "main" and the user folders as
// folder\name (a folder name of all 8 bytes read within them), the system
// lists under their reserved names, and nothing else.
TEST(QDListSelection, OffersEveryListVariable) {
    MainMemory memory;
    widgettest::WidgetKit kit;
    unsigned char number = 0;
    ASSERT_EQ(BMCSCreateFolder("abcdefgh", &number), 0);
    ASSERT_EQ(BMCSCreateFolder("nolists", &number), 0);
    ASSERT_EQ(MakeList("main", "prices"), 0);
    ASSERT_EQ(MakeList("abcdefgh", "L1"), 0);
    ASSERT_EQ(MainMemory::create("main", "note", {'a', 0, 0, 0}), 0);
    ASSERT_EQ(MainMemory::create("nolists", "text", {'a', 0, 0, 0}), 0);
    ASSERT_EQ(MakeList("system", "\xE4\x5D"), 0);
    ASSERT_EQ(MakeList("system", "\xE4\x62"), 0);
    ASSERT_EQ(MakeList("system", "LISTCAL"), 0);

    auto* box = new QDListSelection(KitRect(10, 10, 209, 159), 7, 8);
    kit.frame->Add(box, 0);
    EXPECT_EQ(Items(box), (std::vector<std::string>{"main\\prices", "abcdefgh\\L1", "list1", "list6"}));
    EXPECT_EQ(Ids(box), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(box->id, 7);

    QDString folder("keep"), name("keep");
    box->SetSelected(static_cast<short>(-1));
    box->GetPath(folder, name);
    EXPECT_EQ(std::string(folder.Text()) + "/" + name.Text(), "keep/keep");
    for (const auto& [index, path] : {std::pair{1, "abcdefgh/L1"}, std::pair{2, "system/\xE4\x5D"}}) {
        box->SetSelected(static_cast<short>(index));
        box->GetPath(folder, name);
        EXPECT_EQ(std::string(folder.Text()) + "/" + name.Text(), path);
    }
}

TEST(QDListSelection, EmptyMainMemoryGivesAnEmptyList) {
    MainMemory memory;
    widgettest::WidgetKit kit;
    auto* box = new QDListSelection(KitRect(10, 10, 209, 159), 7, 8);
    kit.frame->Add(box, 0);
    EXPECT_TRUE(Items(box).empty());
    QDString folder("keep"), name("keep");
    box->GetPath(folder, name);
    EXPECT_STREQ(folder.Text(), "keep");
}
