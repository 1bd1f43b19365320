// The view-window dialog of the differential-equation graph: its checks in
// order (ranges, the start between the ends, the ratio of the sides), the
// rows of the second page following the direction and the independent
// variable, and OK giving the settings to the graph while Cancel leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DiffEqTestSupport.h"
#include "apps/diffeq/VFieldDocument.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldWindowDialog.h"
#include "apps/shared/dialogs/QDValidateString.h"
#include "cas/support/NumericFixture.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitSignal.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/widgets/ErrorWindow.h"

using namespace diffeqtest;

namespace {

// The texts live in a static because the presenter is a plain function and cannot reach the
// fixture. They outlast a test, so SetUp clears them.
std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}
// Takes the place of the error window: it keeps the text and answers at once with 1002, the id the
// modal test uses for OK, so no test waits for a key. A null text is kept as an empty one.
int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}
std::function<void()>& IdleStep() {
    static std::function<void()> step;
    return step;
}
// Runs the stored step once. The step is copied out and cleared before the call, so it may set a
// successor, and a further idle without a new step goes to failOnIdle instead of repeating the old
// one.
void RunViewIdleStep() {
    if (!IdleStep())
        kittest::failOnIdle();
    auto step = IdleStep();
    IdleStep() = nullptr;
    step();
}

class ViewWindow : public castest::NumericTest {
protected:
    void SetUp() override {
        castest::NumericTest::SetUp();
        Qd_SetLangNo(1);
        Shown().clear();
        previous = SetErrorWindowPresenter(RecordShown);
        kit = std::make_unique<kittest::Toolkit>();
        document = new VFieldDocument();
        held = PQDDocument(document);
    }
    // The dialog is destroyed while the toolkit it was built on still exists, and the queue is
    // drained before the toolkit goes. The presenter is global, so the former one is put back for
    // later tests.
    void TearDown() override {
        dialog.reset();
        kit->Drain();
        kit.reset();
        CalcBusyDispOFF();
        SetErrorWindowPresenter(previous);
        castest::NumericTest::TearDown();
    }
    VFieldGraph& Graph() { return *document->GetGraph(); }
    // The kind is set before the dialog is built, since the kind decides which fields exist: t0
    // for the phase plane, for example. A former dialog is destroyed only after the new one has
    // been constructed.
    void Open(int kind, int tab = 0) {
        Graph().SetType(kind);
        dialog = std::make_unique<VFieldWindowDialog>(&Graph(), tab);
    }
    // The null check comes first because a field whose row is not shown is a null pointer. A
    // failed ASSERT leaves this helper only; the calling test runs on.
    static void Set(QDOBCDEdit* edit, const char* text) {
        ASSERT_NE(edit, nullptr);
        edit->DataSet(text);
    }
    std::string LastShown() { return Shown().empty() ? "" : Shown().back(); }

    std::unique_ptr<kittest::Toolkit> kit;
    VFieldDocument* document = nullptr;
    PQDDocument held;
    std::unique_ptr<VFieldWindowDialog> dialog;
    ErrorWindowPresenter previous = nullptr;
};

} // namespace

// The checks run in order and stop at the first failure, showing it.
TEST_F(ViewWindow, ChecksRangesTheStartAndTheRatioInOrder) {
    // Sides of 100000 to 1 pass, while 200000 to 1 gives 359 whichever side is longer. Equal ends
    // are refused like reversed ones, with 407. A start on either end gives 2134, so it must lie
    // strictly between. The t range 2..1 does not contain 0.5 either, yet the answer is 407:
    // ranges are checked before the start.
    struct Case {
        const char *x0, *x1, *y0, *y1, *t0, *tMin, *tMax;
        unsigned short want;
    } const cases[] = {
        {"0", "1", "0", "100000", "0.5", "0", "1", 0},
        {"0", "1", "0", "200000", "0.5", "0", "1", 359},
        {"0", "200000", "0", "1", "0.5", "0", "1", 359},
        {"1", "0", "0", "1", "0.5", "0", "1", 407},
        {"0", "1", "1", "1", "0.5", "0", "1", 407},
        {"0", "1", "0", "1", "0.5", "2", "1", 407},
        {"0", "1", "0", "1", "0", "0", "1", 2134},
        {"0", "1", "0", "1", "1", "0", "1", 2134},
    };
    for (const Case& c : cases) {
        Open(2);
        ASSERT_NE(dialog->t0, nullptr) << "the phase plane's t lies on neither axis";
        Set(dialog->xMin, c.x0);
        Set(dialog->xMax, c.x1);
        Set(dialog->yMin, c.y0);
        Set(dialog->yMax, c.y1);
        Set(dialog->t0, c.t0);
        Set(dialog->tMin, c.tMin);
        Set(dialog->tMax, c.tMax);
        // Cleared just before the check, so that a case wanting 0 also proves that no error was
        // shown.
        Shown().clear();
        EXPECT_EQ(dialog->ValidateItems(), c.want) << c.x0 << ".." << c.x1 << " " << c.y0 << ".." << c.y1;
        EXPECT_EQ(LastShown(), c.want ? GetLangText(c.want) : "");
    }
}

TEST_F(ViewWindow, FortyOneStepsAreRefusedByTheField) {
    Open(1);
    ASSERT_NE(dialog->steps, nullptr);
    // 41 and 40 bracket the limit: 40 is the largest count of steps the field accepts.
    dialog->steps->DataSet("41");
    EXPECT_NE(dialog->ValidateItems(), 0);
    dialog->steps->DataSet("40");
    Shown().clear();
    EXPECT_EQ(dialog->ValidateItems(), 0);
}

// Forward shows t0 and t max only, and a start outside the range passes;
// putting the independent variable on an axis removes the t rows at once.
TEST_F(ViewWindow, TheSolutionRowsFollowTheChoices) {
    Open(2, 1);
    ASSERT_NE(dialog->tMin, nullptr);
    dialog->direction->SetSelected(1);
    // The test hands the dialog the signal of the direction list itself. Handling it changes the
    // rows, so the field pointers have to be read again afterwards; tMin is null from here on.
    dialog->Message(KitMessage(SignalType(VFieldWindowDialog::IdDirection, 13), dialog.get()));
    EXPECT_NE(dialog->t0, nullptr);
    EXPECT_EQ(dialog->tMin, nullptr);
    ASSERT_NE(dialog->tMax, nullptr);
    Set(dialog->t0, "-100");
    EXPECT_EQ(dialog->ValidateItems(), 0) << "no start check without t min";
    EXPECT_EQ(dialog->notebook->currentPage, 1) << "the page stays";

    dialog.reset();
    Graph().SetType(0);
    // Axis numbers are not list positions: 3 and 4 stand for y1 and y2 here, and list entry 0,
    // chosen below, becomes axis 1, which is x.
    Graph().SetXAxis(3);
    Graph().SetYAxis(4);
    Open(0, 1);
    ASSERT_NE(dialog->t0, nullptr) << "y1 against y2: x lies on neither axis";
    auto* horizontal = dynamic_cast<KitList*>(dialog->xAxis);
    ASSERT_NE(horizontal, nullptr);
    horizontal->SetSelected(static_cast<short>(0));
    dialog->Message(KitMessage(SignalType(VFieldWindowDialog::IdXAxis, 13), dialog.get()));
    // The choice reaches the dialog's own settings as soon as the signal is handled, without
    // waiting for OK.
    EXPECT_EQ(dialog->settings.GetXAxis(), 1);
    EXPECT_EQ(dialog->t0, nullptr) << "x is now on the horizontal axis";
    EXPECT_EQ(dialog->tMin, nullptr);
}

// The modal run: OK gives the ranges to the graph, Cancel changes nothing;
// both give back the page shown last.
TEST_F(ViewWindow, OkGivesTheSettingsToTheGraphAndCancelKeepsIt) {
    Graph().SetType(1);
    const std::string before = S(Graph().domain.lo) + " " + S(Graph().domain.hi);
    int tab = 0;
    // The step is stored before the call because VFieldViewWindow returns only when its dialog is
    // closed; the step runs from the idle handler inside that call.
    IdleStep() = [&] {
        VFieldWindowDialog* d = nullptr;
        // The dialog is created inside VFieldViewWindow, so the step has to look for it among the
        // toolkit's windows.
        for (KitThing* t = kit->pm->first; t && !d; t = t->next)
            d = dynamic_cast<VFieldWindowDialog*>(t);
        ASSERT_NE(d, nullptr);
        d->xMin->DataSet("-2");
        d->notebook->SelectTab(1);
        KitMessage cancel(SignalType(1003), d, nullptr, 1003);
        // The button message is queued, not sent directly, so the dialog's own loop handles it
        // after the step has returned.
        kit->queue->Push(&cancel);
    };
    SetKitIdleHandler(RunViewIdleStep);
    EXPECT_FALSE(VFieldViewWindow(document, tab));
    EXPECT_EQ(S(Graph().domain.lo) + " " + S(Graph().domain.hi), before);
    EXPECT_EQ(tab, 1);

    // The first step was cleared when it ran, so the second run needs its own. The dialog now
    // opens with tab 1, and the range fields of the other page can still be filled.
    IdleStep() = [&] {
        VFieldWindowDialog* d = nullptr;
        for (KitThing* t = kit->pm->first; t && !d; t = t->next)
            d = dynamic_cast<VFieldWindowDialog*>(t);
        ASSERT_NE(d, nullptr);
        d->xMin->DataSet("-2");
        d->xMax->DataSet("3");
        KitMessage ok(SignalType(1002), d, nullptr, 1002);
        kit->queue->Push(&ok);
    };
    EXPECT_TRUE(VFieldViewWindow(document, tab));
    // Puts back the handler that fails on idle, so that later waiting is not answered by this
    // test's step.
    SetKitIdleHandler(kittest::failOnIdle);
    EXPECT_EQ(S(Graph().domain.lo) + " " + S(Graph().domain.hi), "-2 3");
    kit->Drain();
}
