/*
 * Tests two interactive modes of the graph engine: one sweeps the variables a and b through stored
 * ranges, the other steps a number inside the formula on the entry line. A test puts a function in
 * place, starts the mode by calling Modify or Modify2 without a key, then passes one key message
 * per call. The calls return 0 to go on, 2 for a refusal or the leaving key, and 3 for the
 * failures that constant editing reports. Results are read back from main memory, the entry line,
 * the marker layer and two global lists emptied before each test. TEST_F sets no parameter, so the
 * screen is upright.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GraphLoadFixture.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/graph/ModifySettings.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

using bcdtest::X;
using graphtest::gShown;

// Filled by recordDrawn, which has no context argument and so needs a global. SetUp clears it, or
// the values of an earlier test would stay in front.
std::vector<std::string> gDrawn;

void recordDrawn(const obcd& v) { gDrawn.push_back(bcdtest::T(v)); }

// With the codes used here, 609 and 608 step the first variable or the marked number up and down,
// 606 steps the second variable up, and 27 leaves the mode.
KitMessage Key(unsigned short code) {
    KitMessage m(31, nullptr, nullptr, code);
    return m;
}

// A graph window with y1 = a x checked, the modify variables a and b, and
// the modify reals set by each test.
class ModifyMode : public graphtest::GraphLoadTest {
protected:
    // The base SetUp has to run first, since it makes the main memory and the engine that the rest
    // writes to.
    void SetUp() override {
        GraphLoadTest::SetUp();
        Regist_GraphInitTokubetuCode(U("system"), U("Modify"));
        for (int i = 0; i < kModifyRealCount; ++i) {
            const obcd zero = X("0");
            CreateSystemReal(ModifyRealName(i), &zero);
        }
        gDrawn.clear();
        engine().modifyObserver = recordDrawn;
    }
    // Takes start, end and step of the first variable, then the same for the second. The position
    // in the array is the index of the real, so the order must match the kModify constants.
    static void Reals(const char* lo1, const char* hi1, const char* st1, const char* lo2, const char* hi2,
                      const char* st2) {
        const char* texts[kModifyRealCount] = {lo1, hi1, st1, lo2, hi2, st2};
        for (int i = 0; i < kModifyRealCount; ++i)
            WriteModifyReal(i, X(texts[i]));
    }
    static std::string Real(int i) {
        obcd v = X("0");
        ReadSystemRealData(ModifyRealName(i), &v);
        return bcdtest::T(v);
    }
    // Looks in the current folder and returns "missing" when the read fails, which no number's
    // text can equal. The name must fit 15 characters and the terminator.
    static std::string Variable(const char* name) {
        unsigned char folder[16] = {};
        unsigned char buffer[16] = {};
        std::strcpy(reinterpret_cast<char*>(buffer), name);
        BMCSGetCurrentFolder(folder, nullptr, nullptr);
        obcd v = X("0");
        if (ClibReadValOBCD(folder, buffer, &v) != 0)
            return "missing";
        return bcdtest::T(v);
    }
    QDResizableLineEdit& Line() { return *window->window->entryLine; }
};

TEST_F(ModifyMode, StartMakesStepsPositiveAndWritesTheStartValues) {
    // The hex escape stops at x only because x is not a hex digit; a digit or a letter from a to f
    // there would be taken into the escape.
    Store("y", 1, 3123, "a\xEE\x92x", true, 0x001F);
    Reals("0", "2", "-1", "-3", "3", "-0.5");
    ASSERT_EQ(engine().Modify(204, false), 0);
    EXPECT_EQ(Real(kModifyStep1), "1");
    EXPECT_EQ(Real(kModifyStep2), "5E-1");
    EXPECT_EQ(Variable("a"), "0");
    EXPECT_EQ(Variable("b"), "-3");
    EXPECT_EQ(engine().count, 1) << "the graphs are drawn";
    EXPECT_NE(window->window->coordFields[0], nullptr);
    EXPECT_NE(window->window->coordFields[1], nullptr);
    EXPECT_TRUE(gShown.empty());
}

// The cases are a start equal to its end, a start above its end, and a zero step for each
// variable. One bad variable is enough to refuse both.
TEST_F(ModifyMode, StartRefusals) {
    Store("y", 1, 3123, "a\xEE\x92x", true, 0x001F);
    struct Case {
        const char* reals[6];
        const char* shown;
    };
    const Case cases[] = {
        {{"2", "2", "1", "0", "1", "1"}, "Invalid Range Value"},
        {{"0", "2", "1", "1", "0", "1"}, "Invalid Range Value"},
        {{"0", "2", "0", "0", "1", "1"}, "Invalid Range Value"},
        {{"0", "2", "1", "0", "1", "0"}, "Invalid Range Value"},
    };
    for (const Case& c : cases) {
        gShown.clear();
        Reals(c.reals[0], c.reals[1], c.reals[2], c.reals[3], c.reals[4], c.reals[5]);
        EXPECT_EQ(engine().Modify(204, false), 2);
        ASSERT_EQ(gShown.size(), 1u);
        EXPECT_EQ(gShown[0], c.shown);
    }
    EXPECT_EQ(Variable("a"), "missing") << "nothing written";
}

TEST_F(ModifyMode, AMissingOrDamagedNameRefusesWithoutDrawing) {
    Store("y", 1, 3123, "a\xEE\x92x", true, 0x001F);
    Reals("0", "2", "1", "0", "1", "1");
    const obcd number = X("5");
    // Puts a number where the first name was. Only that name then reads as empty, while the second
    // is still "b", yet the mode refuses to start.
    ASSERT_EQ(ClibSetListData("system", "Modify", 12, 0, 1, &number), 0);
    EXPECT_EQ(ReadModifyName(0), "");
    EXPECT_EQ(ReadModifyName(1), "b");
    EXPECT_EQ(ReadModifyName(7), "") << "no such element";
    EXPECT_EQ(engine().Modify(204, false), 2);
    EXPECT_EQ(engine().count, 0);
    ASSERT_EQ(BMCSDeleteVariable("system", "Modify"), 0);
    EXPECT_EQ(ReadModifyName(1), "");
    EXPECT_EQ(engine().Modify(204, false), 2);
}

// The bound is drawn twice at each turn: 0, 1, 2, then 2, 1, 0, then 0 again. One key call runs
// the whole sweep, and a keeps the last of the 16 values, 2.
TEST_F(ModifyMode, TheAutoSweepRunsBackAndForthBetweenTheBounds) {
    Store("y", 1, 3123, "a\xEE\x92x", true, 0x001F);
    Reals("0", "2", "1", "0", "1", "1");
    SetModifyAuto(1);
    ASSERT_EQ(engine().Modify(204, true), 0);
    EXPECT_EQ(engine().Modify(Key(609), 204), 0);
    EXPECT_EQ(gDrawn, (std::vector<std::string>{"0", "1", "2", "2", "1", "0", "0", "1", "2", "2", "1", "0", "0", "1",
                                               "2", "2"}));
    EXPECT_EQ(Variable("a"), "2");
    SetModifyAuto(0);
}

TEST_F(ModifyMode, KeysWithoutTheAutoSwitchWrapAtTheBounds) {
    Store("y", 1, 3123, "a\xEE\x92x+b", true, 0x001F);
    Reals("0", "2", "1", "0", "2", "1.5");
    SetModifyAuto(0);
    ASSERT_EQ(engine().Modify(204, false), 0);
    // Puts b at 1 by hand so that one step of 1.5 gives 2.5, beyond the end.
    engine().modifyValues[1] = X("1");
    EXPECT_EQ(engine().Modify(Key(606), 204), 0);
    EXPECT_EQ(Variable("b"), "0") << "2.5 passes 2 and wraps to the start";
    // a goes from 0 to -1 and wraps to 2; the next key takes it to 3 and wraps it back to 0.
    EXPECT_EQ(engine().Modify(Key(608), 204), 0);
    EXPECT_EQ(Variable("a"), "2") << "below the start wraps to the end";
    EXPECT_EQ(engine().Modify(Key(609), 204), 0);
    EXPECT_EQ(Variable("a"), "0");
    Line().DataSet("a");
    EXPECT_EQ(engine().Modify(Key(27), 204), 2);
    EXPECT_EQ(Line().Length(), 0);
    EXPECT_EQ(engine().Modify(Key(65), 204), 0) << "other keys do nothing";
}

TEST_F(ModifyMode, ConstantEditingStepsTheMarkedNumber) {
    Store("y", 1, 3123, "3+x", true, 0x001F);
    Reals("0", "2", "1", "0", "1", "1");
    ASSERT_EQ(engine().MCSGraphDraw(), 0);
    ASSERT_EQ(engine().Modify2(), 0);
    EXPECT_STREQ(Line().GetText(), "3+x");
    EXPECT_TRUE(window->bitmap().secondMarkerShown);
    // The mark covers just the "3", which tells the engine what number to step. It has to cover
    // the new digit afterwards, or the next key would not find it.
    Line().SetMark(0, 1);
    ASSERT_EQ(engine().Modify2(Key(609)), 0);
    EXPECT_STREQ(Line().GetText(), "4+x");
    EXPECT_EQ(Line().GetMarkStart(), 0);
    EXPECT_EQ(Line().GetMarkEnd(), 1);
    // Only a lower limit is checked, so the exact shape of the preview curve does not matter.
    int lit = 0;
    for (int x = 0; x < window->bitmap().LayerWidth(); ++x)
        for (int y = 0; y < 400; ++y)
            lit += window->bitmap().LayerPixel(GraphLayerSecondMarker, x, y) != 0xFFFF;
    EXPECT_GT(lit, 100) << "the preview is drawn in the second marker layer";
    ASSERT_EQ(engine().Modify2(Key(608)), 0);
    EXPECT_STREQ(Line().GetText(), "3+x");
    EXPECT_EQ(engine().count, 1) << "the preview item goes after drawing";
    EXPECT_EQ(engine().Modify2(Key(27)), 2);
    EXPECT_FALSE(window->bitmap().secondMarkerShown);
}

TEST_F(ModifyMode, ConstantEditingFailures) {
    Store("y", 1, 3123, "3+x", true, 0x001F);
    ASSERT_EQ(engine().MCSGraphDraw(), 0);
    ASSERT_EQ(engine().Modify2(), 0);
    // An emptied line leaves no function to draw: the key reports the error and the draw list ends
    // up empty, so a new start is refused.
    Line().DataSet("");
    EXPECT_EQ(engine().Modify2(Key(13)), 3);
    ASSERT_FALSE(gShown.empty());
    EXPECT_EQ(gShown.back(), "No Item(s) Checked");
    EXPECT_EQ(engine().count, 0);
    EXPECT_EQ(engine().Modify2(), 2) << "nothing left to edit";
}

TEST_F(ModifyMode, ConstantEditingNeedsAPlainFormula) {
    Add(GK_X | GK_INEQUALITY, "x");
    EXPECT_EQ(engine().Modify2(), 2);
}

TEST_F(ModifyMode, APreviewThatFindsTheListFullIsRefused) {
    Store("y", 1, 3123, "3+x", true, 0x001F);
    ASSERT_EQ(engine().MCSGraphDraw(), 0);
    // The preview needs a place of its own in the draw list, so the list is filled to its limit
    // first.
    while (engine().count < kGraphItemsMax)
        Add(GK_X, "x");
    GraphFunction* last = engine().items[kGraphItemsMax - 1];
    EXPECT_EQ(engine().Modify2(), 3);
    ASSERT_FALSE(gShown.empty());
    EXPECT_EQ(gShown.back(), GetLangText(GetLanNoFromErrorNo(4)));
    (void)last;
}

} // namespace
