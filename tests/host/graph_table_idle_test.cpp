// Graph&Table at rest: once a graph is drawn the graph window has the keys
// and the y= editor shows no caret, so nothing may wake the calculator; a
// tap back on a line brings the blinking caret (and its timer) back, and
// the next Draw leaves the program at rest again.
#include <gtest/gtest.h>

#include <QTimer>

#include <vector>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineControl.h"
#include "host/CalculatorController.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace graph_table_idle_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// What may wake the calculator, read while it is parked.
struct Wakers {
    bool parked = false;
    // Ticks to the next toolkit timer; 0 when none is armed.
    int ticksToTimer = -1;
    // The desktop clocks running.
    int clocks = 0;
    bool caretShown = false;
    bool graphShown = false;
    // The middle of y1's expression.
    KitPoint line1;
};

Wakers Read() {
    Wakers w;
    for (QTimer* t : TheCalculatorController().findChildren<QTimer*>())
        w.clocks += t->isActive() ? 1 : 0;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation() || !KitThing::MessageQueue())
        return w;
    w.parked = true;
    w.ticksToTimer = KitThing::MessageQueue()->TicksToNextTimer();
    const KitTextInputCursor* caret = KitTextInputCursor::mpKitTextInputCursor;
    w.caretShown = caret && caret->active && caret->blinkState == KitTextInputCursor::BlinkShown;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        if (auto* graph = dynamic_cast<GraphWindow*>(t))
            w.graphShown = graph->lastCommand == 3097 && graph->IsVisible();
        if (auto* editor = dynamic_cast<GraphEditorWindow*>(t))
            if (GraphNoteBook* book = editor->Notebook(); book && book->LineCount() > 0)
                w.line1 = Centre(book->Line(0));
        return false;
    });
    return w;
}

class GraphTableIdle : public graphtablehost::GraphTableProgram {
protected:
    void Draw() {
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
        tap(draw);
        ASSERT_TRUE(WaitWithEvents([] { return settled() && Read().graphShown; }));
    }
    // At rest: no toolkit timer armed and no desktop clock running.
    void ExpectAtRest(const char* when) {
        Wakers w;
        EXPECT_TRUE(WaitWithEvents(
            [&] {
                w = Read();
                return settled() && w.parked && w.ticksToTimer == 0 && w.clocks == 0;
            },
            5000))
            << when << ": a timer due in " << w.ticksToTimer << " ticks, " << w.clocks
            << " desktop clocks running, caret shown " << w.caretShown;
    }
};

TEST_F(GraphTableIdle, NoTimerWakesTheCalculatorWhileNoCaretIsShown) {
    ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
    // The editor has the keys: its caret blinks, on its timer.
    ASSERT_TRUE(WaitWithEvents([] {
        const Wakers w = Read();
        return settled() && w.ticksToTimer > 0;
    })) << "the caret's timer does not run in the editor";

    ASSERT_NO_FATAL_FAILURE(Draw());
    ExpectAtRest("the graph drawn");
    EXPECT_FALSE(Read().caretShown);

    // Back on y1 the caret blinks again: frames keep coming.
    tap(Read().line1);
    ASSERT_TRUE(WaitWithEvents([] {
        const Wakers w = Read();
        return settled() && w.caretShown && w.ticksToTimer > 0;
    })) << "no caret's timer on y1";
    const int before = frames();
    EXPECT_TRUE(WaitWithEvents([&] { return frames() >= before + 2; }, 5000)) << "the caret does not blink";

    // A second Draw: at rest again.
    ASSERT_NO_FATAL_FAILURE(Draw());
    ExpectAtRest("the graph drawn a second time");
}

} // namespace graph_table_idle_test
