// The main-memory lists: variable records with their type and size texts
// and the type filter, GetType's texts, the check-box lines and the folder
// order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ModalSteps.h"
#include "apps/storage/GetDispValType.h"
#include "apps/storage/ValLineControl.h"
#include "apps/storage/VariableDispList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/obcd.h"
#include "system/FolderDispList.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/widgets/KitComboBox.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/widgets/WidgetTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace variable_lists_tests {

struct VariableLists : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        unsigned char n = 0;
        ASSERT_EQ(BMCSCreateFolder("work", &n), 0);
    }
    void TearDown() override { BMCSFreeBlock(); }
    static void Make(const char* name, int type, std::vector<unsigned char> data = std::vector<unsigned char>(12)) {
        data.resize((data.size() + 3) / 4 * 4);
        ASSERT_EQ(BMCSCreateVariable("work", name, type, static_cast<uint32_t>(data.size()), data.data()), 0) << name;
    }
    static std::vector<unsigned char> Real(int n) {
        obcd v{};
        Cal_setn_OBC(n, &v);
        return {v.b, v.b + 12};
    }
    std::vector<std::string> Names(VariableDispMain& screen, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) out.push_back(screen.list[i].name);
        return out;
    }
};

// Guards the records: the display name, the type text, the size with its
// directory entry, the filter, and pictures never listed.
TEST_F(VariableLists, RecordsAndFilter) {
    Make("a", MCS_TYPE_REAL, Real(3));
    Make("lst", MCS_TYPE_LIST, std::vector<unsigned char>(40));
    Make("pic", MCS_TYPE_PICTURE);
    Make("s", MCS_TYPE_STRING, {'h', 'i', 0, 0});
    VariableDispMain screen;
    screen.visibleLines = 8;
    ASSERT_EQ(screen.MakeValDispList("work", DispTypeAll), 3);
    EXPECT_EQ(screen.listedCount, 3);
    EXPECT_EQ(Names(screen, 3), (std::vector<std::string>{"a", "lst", "s"}));
    EXPECT_STREQ(screen.list[0].typeText, "EXPR");
    EXPECT_STREQ(screen.list[0].sizeText, "32");
    EXPECT_STREQ(screen.list[1].typeText, "LIST");
    EXPECT_STREQ(screen.list[1].sizeText, "60");
    EXPECT_STREQ(screen.list[2].typeText, "STR");
    EXPECT_EQ(screen.list[3].name[0], 0);

    EXPECT_EQ(screen.MakeValDispList("work", DispTypeList), 1);
    EXPECT_EQ(Names(screen, 1), std::vector<std::string>{"lst"});
    // Even asked for, pictures get no line.
    EXPECT_EQ(screen.MakeValDispList("work", DispTypePict), 0);
    EXPECT_EQ(screen.listedCount, 0);
    EXPECT_EQ(VariableDispMain::CheckDispType("work", "pic", DispTypePict), 1);
    EXPECT_EQ(VariableDispMain::CheckDispType("work", "pic", 14), 0);
    EXPECT_EQ(VariableDispMain::CheckDispType("work", "gone", DispTypeAll), 0);
    // A missing folder keeps the count it had.
    screen.listedCount = 7;
    EXPECT_EQ(screen.MakeValDispList("nofolder", DispTypeAll), 0);
    EXPECT_EQ(screen.listedCount, 7);
}

TEST_F(VariableLists, OnlyPicturesListNothing) {
    Make("p1", MCS_TYPE_PICTURE);
    Make("p2", MCS_TYPE_PICTURE);
    VariableDispMain screen;
    EXPECT_EQ(screen.MakeValDispList("work", DispTypeAll), 0);
    EXPECT_EQ(screen.listedCount, 0);
}

// Guards GetType's texts: a missing variable or folder is "NONE" and no
// error; a real holding error 31 is "NONE" too, a finite one "NUM".
TEST_F(VariableLists, TypeStrings) {
    obcd err{};
    Cal_seterr_OBC(31, &err);
    Make("n", MCS_TYPE_REAL, Real(5));
    Make("e", MCS_TYPE_REAL, {err.b, err.b + 12});
    Make("l", MCS_TYPE_LIST);
    Make("g", MCS_TYPE_GMEM);
    Make("odd", 99);
    const struct {
        const char *folder, *name, *text;
    } cases[] = {{"work", "n", "NUM"},  {"work", "e", "NONE"}, {"work", "l", "LIST"}, {"work", "g", "GMEM"},
                 {"work", "odd", "OTHR"}, {"work", "gone", "NONE"}, {"nofolder", "x", "NONE"}};
    for (const auto& c : cases) {
        char out[5] = {'x', 'x', 'x', 'x', 'x'};
        EXPECT_EQ(SetTypeString(c.folder, c.name, out), 0) << c.name;
        EXPECT_STREQ(out, c.text) << c.name;
    }
}

// Guards the folder order: unsigned bytes, so digits before "@" names,
// those before upper case, upper case before lower case.
TEST(FolderOrder, ByteOrder) {
    _FOLDERDISPLISTSTRUCT list[5] = {};
    const char* names[] = {"b", "B", "1x", "@W", "ab"};
    for (int i = 0; i < 5; ++i) std::strcpy(list[i].name, names[i]);
    FolderListSort(0, 4, list);
    std::vector<std::string> got;
    for (auto& r : list) got.push_back(r.name);
    EXPECT_EQ(got, (std::vector<std::string>{"1x", "@W", "B", "ab", "b"}));
}

// Guards the lines: a tap in the check area toggles only the check (9,
// 10); a tap elsewhere selects the line (11) and unselects its sibling
// (12); a tap on the selected line says "open" (8).
TEST(ValLine, TapsCheckSelectAndOpen) {
    widgettest::WidgetKit kit;
    _VALDISPLISTSTRUCT records[2] = {};
    std::strcpy(records[0].name, "a");
    std::strcpy(records[1].name, "b");
    auto* a = new ValLineControl(KitRect(0, 100, 319, 129), &records[0], 5, 0x8000);
    auto* b = new ValLineControl(KitRect(0, 130, 319, 159), &records[1], 6, 0x8000);
    a->variableRecord = &records[0];
    b->variableRecord = &records[1];
    kit.frame->Add(a, 0);
    kit.frame->Add(b, 0);
    kit.Drain();
    const auto signal = [](unsigned short id, int n) { return SignalType(id, n); };
    kit.Click(10, 110);
    EXPECT_TRUE(a->IsChecked());
    EXPECT_FALSE(a->IsSelected());
    kit.Click(10, 110);
    EXPECT_FALSE(a->IsChecked());
    kit.Click(150, 110);
    EXPECT_TRUE(a->IsSelected());
    kit.Click(150, 140);
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    kit.Click(150, 140);
    // Focus changes send signal 2 besides; only the taps' signals count.
    std::vector<unsigned short> taps;
    for (unsigned short t : kit.frame->Types())
        if ((t - 128) % 16 != 2) taps.push_back(t);
    EXPECT_EQ(taps, (std::vector<unsigned short>{signal(5, 9), signal(5, 10), signal(5, 11),
                                                               signal(5, 12), signal(6, 11), signal(6, 8)}));
    // The selected line is drawn inverted, with its name in black.
    kit.Paint(b);
    EXPECT_NE(kit.At(100, 131), 0xFFFF);
}

// Guards the type filter dialog: twelve filters offered (never the
// pictures' code), ALL when OK comes without a choice, the chosen code
// otherwise, and nothing changed by a code it does not offer.
TEST(TypeFilter, ChoiceOrAll) {
    using namespace modalsteps;
    widgettest::WidgetKit kit;
    SetKitIdleHandler(Idle);
    Reset();
    unsigned char code = 0;
    int offered = 0;
    gSteps = {[&] {
                  auto* combo = static_cast<KitComboBox*>(TopDialog()->Find(GetDispValType::IdList, 1));
                  for (KitThing* c = combo->first; c; c = c->next)
                      offered += c->type == KitPrompt::TypePrompt && c->id != 0 && c->id != DispTypePict;
                  Tap(1002);
              }};
    {
        SmartKitWindow d(new GetDispValType(&code));
        EXPECT_EQ(d.DoModal(), 1002);
    }
    EXPECT_EQ(offered, 12);
    EXPECT_EQ(code, DispTypeAll);
    Reset();
    gSteps = {[] { Post(KitMessage(GetDispValType::MsgChosen, TopDialog(), nullptr, DispTypeMat)); },
              [] { Post(KitMessage(GetDispValType::MsgChosen, TopDialog(), nullptr, DispTypePict)); },
              [] { Tap(1003); }};
    {
        SmartKitWindow d(new GetDispValType(&code));
        EXPECT_EQ(d.DoModal(), 1003);
    }
    EXPECT_EQ(code, DispTypeMat);
}

} // namespace variable_lists_tests
