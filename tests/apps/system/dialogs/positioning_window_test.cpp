// The auto-fit dialog lays its lines out, sizes itself to them (at least
// 204 wide, a combo box counting only its closed part), places its buttons
// and checks every control before OK closes it: the first failing control
// is reported and focused, Cancel closes without checks.
#include <gtest/gtest.h>

#include <memory>

#include "DialogRun.h"
#include "apps/shared/dialogs/QDAutoFitDialog.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "cas/support/NumericFixture.h"
#include "system/Messages.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/kit/KitSignal.h"

namespace {

using dialogtest::Click;
using dialogtest::RunModal;
using dialogtest::Shown;

class PositioningWindow : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        kit = std::make_unique<kittest::Toolkit>();
        recorder = std::make_unique<dialogtest::ErrorRecorder>();
    }
    void TearDown() override {
        recorder.reset();
        kit.reset();
        NumericTest::TearDown();
    }
    KitThing* Focus() const { return kit->pm->inputThing; }

    std::unique_ptr<kittest::Toolkit> kit;
    std::unique_ptr<dialogtest::ErrorRecorder> recorder;
};

TEST_F(PositioningWindow, LinesAreLaidOutAndDialogFitsThem) {
    QDAutoFitDialog d(3, 0, "Fit", 0);
    QDPositioningWindow* w = d.window;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->type, QDPositioningWindow::TypePositioningWindow);
    EXPECT_EQ(w->delegate, &d);

    auto* combo = new QDAutoComboBox(199, 300, 0, 8);  // a long open list
    auto* field = new QDOBCDEdit(100, "2", 0);
    w->AddDialogRow("Long label", combo, 2);
    w->AddDialogRow(static_cast<int>(0), field, 2);
    EXPECT_EQ(combo->id, 1);  // unnumbered controls get 1, 2, ...
    EXPECT_EQ(field->id, 2);
    w->PositionItems();

    const KitRect win = w->fullRect;
    // Rows 6 apart from 6 below the top; fixed controls end 8 in from the right.
    EXPECT_EQ(combo->fullRect.top, win.top + 6);
    EXPECT_EQ(combo->fullRect.right, win.right - 8);
    // The next row starts 6 below the combo box's closed part (top + 28).
    EXPECT_EQ(field->fullRect.top, win.top + 6 + 28 + 6);
    EXPECT_EQ(field->fullRect.left, win.left + 8);  // no label: the control leads
    EXPECT_EQ(w->GetDialogItemRect(combo).Height(), 29);

    w->SizeToChildren(true);
    // The combo box adds its closed part only: the window ends at the
    // field's bottom + 5, plus 42 for the buttons.
    EXPECT_EQ(w->fullRect.bottom, field->fullRect.bottom + 5 + 42);
    // The dialog's client area follows the window.
    EXPECT_EQ(d.clientRect.bottom, w->fullRect.bottom);
    EXPECT_EQ(d.clientRect.top, w->fullRect.top);

    w->AddOkCancelButtons();
    KitThing* ok = w->Find(1002, 0);
    KitThing* cancel = w->Find(1003, 0);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(ok->fullRect, KitRect(w->clientRect.left + 3, w->clientRect.bottom - 35, w->clientRect.left + 100,
                                    w->clientRect.bottom - 1));
    EXPECT_EQ(cancel->fullRect.left, w->clientRect.right - 98);
    EXPECT_EQ(cancel->fullRect.Width(), 98);
}

TEST_F(PositioningWindow, NarrowLinesStillGiveMinimumWidth) {
    QDAutoFitDialog d(3, 0, "Narrow", 0);
    d.window->AddDialogRow("A", new QDIntEdit(30, 1, 0), 2);
    d.window->FitOkCancelButtons();
    EXPECT_GE(d.window->fullRect.Width(), QDPositioningWindow::MinimumWidth);
    EXPECT_LT(d.window->fullRect.Width(), 314 - 10);
    // Centred in the application area's width.
    const KitRect area = QDMainFrame::TopAppRectangle();
    EXPECT_LE(std::abs((d.fullRect.left - area.left) - (area.right - d.fullRect.right)), 1);
}

TEST_F(PositioningWindow, OkReportsOnlyFirstInvalidFieldAndCancelSkipsChecks) {
    auto* d = new QDAutoFitDialog(3, 0, "Check", 0);
    auto* good = new QDOBCDEdit(200, "1/4", 0);
    auto* bad = new QDOBCDEdit(200, "", 0);
    auto* worse = new QDIntEdit(200, "2.5", 0);
    d->window->AddDialogRow("a", good, 2);
    d->window->AddDialogRow("b", bad, 2);
    d->window->AddDialogRow("c", worse, 2);
    d->window->FitOkCancelButtons();

    KitThing* focusAfterOk = nullptr;
    const unsigned short answer = RunModal(d, {Click(d->window, 1002), [&] {
                                                   focusAfterOk = Focus();
                                                   Click(d->window, 1003)();
                                               }});
    EXPECT_EQ(answer, 1003);
    EXPECT_EQ(Shown(), std::vector<std::string>({"Please enter a value"}));
    EXPECT_EQ(focusAfterOk, bad);

    // With every field valid OK closes, and the fields show their values.
    Shown().clear();
    bad->DataSet("3");
    worse->DataSet("7");
    EXPECT_EQ(RunModal(d, {Click(d->window, 1002)}), 1002);
    EXPECT_TRUE(Shown().empty());
    QDString text;
    good->SafeDataGet(text);
    EXPECT_STREQ(text.Text(), "0.25");
    EXPECT_EQ(worse->GetInt(), 7);
    delete d;
}

TEST_F(PositioningWindow, EnterAndArrowKeysMoveFocus) {
    auto* d = new QDAutoFitDialog(3, 0, "Keys", 0);
    auto* top = new QDOBCDEdit(200, "1", 0);
    auto* last = new QDOBCDEdit(200, "2", 0);
    d->window->AddDialogRow("a", top, 2);
    d->window->AddDialogRow("b", last, 2);
    d->window->PositionItems();
    kit->pm->Add(d, 0);
    QDPositioningWindow* w = d->window;

    // Enter in a valid field with nothing below: the window itself.
    w->Message(KitMessage(SignalType(last->id, 13), w, last, last->id));
    EXPECT_EQ(Focus(), w);
    // Enter in an invalid field: the error, and the focus stays.
    top->DataSet("1+");
    kit->pm->MoveFocusTree(top);
    w->Message(KitMessage(SignalType(top->id, 13), w, top, top->id));
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Focus(), top);
    // Down passed on: the topmost child; Up: the bottom-most.
    KitMessage up(MsgKeyDown, w);
    up.data = 606;
    w->Message(up);
    EXPECT_EQ(Focus(), last);
    KitMessage down(MsgKeyDown, w);
    down.data = 607;
    w->Message(down);
    EXPECT_EQ(Focus(), top);
    kit->pm->Remove(d, 0);
    delete d;
}

} // namespace
