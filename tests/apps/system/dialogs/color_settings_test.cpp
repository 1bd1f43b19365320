// The colour and line-style pickers preselect the caller's choice, write
// the selected entry only on OK, and grey out the choices a caller names.
#include <gtest/gtest.h>

#include "DialogRun.h"
#include "apps/graph-app/ColorSettings.h"
#include "toolkit/kit/KitRadioButton.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;

// Kind and value are matched together: value 0 is index 0 for kind 0, but 8, 9 and 10 for kinds 1
// to 3. {1, 5} gives -1 although kind 1 has an entry.
TEST(ColorTable, ColoursAreFoundByKindAndValue) {
    struct Case {
        int kind;
        unsigned short value;
        int index;
    };
    const Case cases[] = {{0, 0x0660, 4}, {0, 0x0000, 0}, {0, 0xFFFF, 7}, {0, 0x1234, -1},
                          {1, 0, 8},      {2, 0, 9},      {3, 0, 10},     {1, 5, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ColorTableIndex(ColorType{c.kind, c.value}), c.index) << c.kind << " " << c.value;
    KitBitmapData data;
    KitBitmap b;
    int message = 0;
    EXPECT_EQ(data.ColorBox(&b, ColorType{0, 0x0660}, 0, &message), 1);
    EXPECT_EQ(message, 2553);
    EXPECT_EQ(b.width, 70);
    EXPECT_EQ(data.ColorBox(&b, ColorType{0, 0x1234}, 1, &message), 0);
}

TEST(ColorPicker, PreselectsWritesOnOkAndDisables) {
    kittest::Toolkit kit;
    ColorType colour;
    colour.Set(0, 0x0660);
    auto* d = new QDColorSetting(&colour);
    EXPECT_TRUE(d->Entry(4)->IsSelected());  // Green
    // The list ends at -1. 4000 belongs to no entry and is not counted, so four ids leave a count
    // of 3.
    d->Disable(3308, 3309, 3310, 4000, -1);
    EXPECT_EQ(d->GetDisableCount(), 3);
    EXPECT_EQ(d->GetDisable(2), 3310);
    // A greyed entry has style 0; entry 7 belongs to one of the named ids, entry 6 does not.
    EXPECT_EQ(d->Entry(7)->Style(), 0);
    EXPECT_NE(d->Entry(6)->Style(), 0);
    // Cancel leaves the colour; OK takes the selected entry.
    d->Entry(8)->SetSelected(1);
    // The run ends without deleting the dialog or its selection, so the second run can press OK
    // (1002) without selecting entry 8 again.
    EXPECT_EQ(RunModal(d, {Click(d, 1003)}), 1003);
    EXPECT_EQ(colour.kind, 0);
    EXPECT_EQ(RunModal(d, {Click(d, 1002)}), 1002);
    EXPECT_EQ(colour.kind, 1);  // Auto
    EXPECT_EQ(colour.value, 0);
    delete d;

    // Nothing selected: OK stays open.
    ColorType odd;
    odd.Set(0, 0x1234);
    d = new QDColorSetting(&odd);
    // OK comes first and must not end the run: the answer has to be the 1003 of the second click,
    // and RunModal also fails if a step is left over. 0x1234 is not in the table, which is why
    // nothing is preselected.
    EXPECT_EQ(RunModal(d, {Click(d, 1002), Click(d, 1003)}), 1003);
    EXPECT_EQ(odd.value, 0x1234);
    delete d;
}

TEST(LineStylePicker, MixedStyleSelectsThinAndOkWritesTheChoice) {
    kittest::Toolkit kit;
    LINESTYLE style = LineMix;
    auto* d = new GraphPlotTypeEx(&style);
    EXPECT_TRUE(d->Entry(4)->IsSelected());
    // Only 1 and 3 count here; 5 names no choice.
    d->Disable(1, 3, 5, -1);
    EXPECT_EQ(d->GetDisableCount(), 2);
    // Entry 2 is neither disabled nor the preselected one, so LineBroken in style can only come
    // from this selection.
    d->Entry(2)->SetSelected(1);
    EXPECT_EQ(RunModal(d, {Click(d, 1002)}), 1002);
    EXPECT_EQ(style, LineBroken);
    delete d;
}

} // namespace

namespace {

// The style dialog edits a working copy through the pickers; OK writes it
// back, greyed rows ignore the pen.
TEST(StyleDialog, GreyedRowsIgnoreThePenAndOkWritesTheCopy) {
    kittest::Toolkit kit;
    StyleSetting style;
    style.Set(StyleLineColor, 0, 0x0000);
    style.Set(StyleLine, LineNormal);
    auto* d = new QDStyleSetting(&style);
    const int rows[] = {0, 3, 9, -1};
    d->Disable(rows);
    EXPECT_TRUE(d->Greyed(0));
    EXPECT_TRUE(d->Greyed(3));
    EXPECT_FALSE(d->Greyed(2));
    const int choices[] = {3310, 3309, 3308, -1};
    // These choices are for the picker that row 2 opens; the second step below finds them there as
    // a disable count of 3.
    d->DisableSubDialog(2, choices);
    EXPECT_EQ(d->OpenRow(0), 0);  // greyed: nothing opens

    // A pen release on row 2 opens the colour picker; blue and OK.
    const KitRect area = d->GetBitmapArea(2);
    // The picker runs inside the dialog's own run and shares its idle handler, so the script
    // simply goes on: step one opens the picker, step two answers it, and step three runs once the
    // dialog has the result.
    EXPECT_EQ(RunModal(d, {[&] {
                               KitMessage up(MsgPointerUp, d);
                               // The point lies 20 pixels left of the bitmap area, so the row has
                               // to react outside its sample too.
                               up.point = KitPoint(static_cast<short>(area.left - 20), static_cast<short>(area.top + 5));
                               dialogtest::Push(up);
                           },
                           [] {
                               // The dialog creates the picker itself, so the step looks it up as
                               // the manager's first child. If another window is there the cast
                               // gives null, and the assertion leaves the step before the pointer
                               // is used.
                               auto* picker = dynamic_cast<QDColorSetting*>(KitThing::Presentation()->first);
                               ASSERT_NE(picker, nullptr);
                               EXPECT_EQ(picker->GetDisableCount(), 3);
                               picker->Entry(1)->SetSelected(1);
                               dialogtest::Push(KitMessage(SignalType(1002), picker, nullptr, 1002));
                           },
                           [&] {
                               EXPECT_EQ(d->Working().line.value, 0x633F);
                               EXPECT_EQ(style.line.value, 0x0000);  // not before OK
                               // Click only builds a step; the second pair of parentheses runs it
                               // and pushes the message.
                               Click(d, 1002)();
                           }}),
              1002);
    delete d;
    EXPECT_EQ(style.line.value, 0x633F);
    EXPECT_EQ(style.lineStyle, LineNormal);
}

} // namespace

namespace {

// The picker draws each colour's swatch beside its name.
TEST(ColorPicker, DrawsTheSwatches) {
    kittest::Toolkit kit;
    ColorType colour;
    auto* d = new QDColorSetting(&colour);
    // No modal run here: the dialog is added by hand, so it also has to be removed before it is
    // deleted.
    kit.pm->Add(d, 0);
    kit.Begin();
    d->Draw();
    kit.End();
    for (int i : {1, 4, 6}) {
        const KitRect r = d->SwatchRect(i);
        const ColorTableEntry* e = ColorTableAt(i);
        EXPECT_EQ(kit.At(r.left + 10, r.top + 10), e->value) << i;
    }
    kit.pm->Remove(d, 0);
    delete d;
}

} // namespace

namespace {

// The line-style picker draws a sample of each style: thick is taller than
// thin, broken has gaps.
TEST(LineStylePicker, DrawsTheSamples) {
    kittest::Toolkit kit;
    LINESTYLE style = LineNormal;
    auto* d = new GraphPlotTypeEx(&style);
    kit.pm->Add(d, 0);
    kit.Begin();
    d->Draw();
    kit.End();
    // Counts the black pixels in one column, one pixel in from the left edge, with top and bottom
    // included. A horizontal line crosses that column once, so the count is its thickness.
    auto inkRows = [&](int i) {
        const KitRect r = d->SampleRect(i);
        int rows = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            rows += kit.At(r.left + 1, y) == 0x0000;
        return rows;
    };
    EXPECT_EQ(inkRows(1), 3);  // thick
    EXPECT_EQ(inkRows(4), 1);  // thin
    const KitRect broken = d->SampleRect(2);
    EXPECT_NE(kit.At(broken.left + 7, broken.top + 12), 0x0000);  // a gap
    kit.pm->Remove(d, 0);
    delete d;
}

} // namespace

namespace {

TEST(StyleDialog, DrawsEachRowsChoice) {
    kittest::Toolkit kit;
    StyleSetting style;
    // Three different colours, so a row drawn with another row's colour is noticed.
    style.Set(StyleCharColor, 0, 0xF986);
    style.Set(StyleLineColor, 0, 0x0660);
    style.Set(StyleAreaColor, 0, 0xFFE0);
    auto* d = new QDStyleSetting(&style);
    kit.pm->Add(d, 0);
    kit.Begin();
    d->Draw();
    kit.End();
    // Indexed by row number. Row 1 is not in the loop, and its 0 only keeps the later colours at
    // indexes 2 and 3.
    const unsigned short expected[] = {0xF986, 0, 0x0660, 0xFFE0};
    for (int row : {0, 2, 3}) {
        const KitRect r = d->GetBitmapArea(row);
        EXPECT_EQ(kit.At(r.left + 30, r.top + 12), expected[row]) << row;
    }
    kit.pm->Remove(d, 0);
    delete d;
}

} // namespace
