// DiffEq-Graph end to end: the whole program offscreen, the launcher's icon
// opening the equation editor over the graph window, x-y typed at the
// desktop's keyboard and accepted with EXE, the slope field drawn in green
// on the LCD, and a tap in the add-curve mode drawing a solution curve from
// its start marker.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "WidgetProbe.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/diffeq/VFieldModuleWindow.h"
#include "apps/diffeq/QDEquationEditorWindow.h"
#include "apps/shared/equation/LabeledMathWindow.h"
#include "apps/shared/equation/QDEquationLineControl.h"
#include "host/QuandrelShell.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/kit/KitSignal.h"

namespace diffeq_application_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

template <class T> T* Find() {
    T* found = nullptr;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) { return (found = dynamic_cast<T*>(t)) != nullptr; });
    return found;
}

struct View {
    bool open = false;
    std::string line;
    bool selected = false;
    KitRect graph;
    int curves = 0;
    int points = 0;
};

View Read() {
    View v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    auto* module = Find<VFieldModuleWindow>();
    auto* editor = Find<QDEquationEditorWindow>();
    if (!module || !editor || !module->graphWindow || !module->Graph()) return v;
    v.open = true;
    v.graph = module->graphWindow->clientRect;
    if (QDEquationLineControl* line = editor->GetControl(1))
        if (LabeledMathWindow* w = line->GetMathWindow(0))
            v.line = w->RawText();
    // The slope field's one equation has no check box: the graph holds it.
    v.selected = module->Graph()->GetSelected(0);
    v.curves = module->Graph()->FlowLineCount();
    v.points = v.curves ? module->Graph()->FlowLinePointCount(0) : 0;
    return v;
}

int Count(const QImage& lcd, const KitRect& r, unsigned short colour) {
    int n = 0;
    for (int y = r.top; y <= r.bottom && y < lcd.height(); ++y)
        for (int x = r.left; x <= r.right && x < lcd.width(); ++x) n += Rgb16(lcd, x, y) == colour;
    return n;
}

void Command(unsigned short code) {
    const auto park = hosttest::ParkWhenIdle();
    ASSERT_TRUE(park);
    auto* module = Find<VFieldModuleWindow>();
    ASSERT_NE(module, nullptr);
    KitMessage m(SignalType(code), module, nullptr, code);
    KitThing::MessageQueue()->Push(&m);
}

class DiffEqApplication : public host_test::OffscreenProgram {
protected:
    // x-y typed and accepted: the slope field drawn; then a tap in the
    // add-curve mode draws a curve from its start marker.
    void FieldAndACurve() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("DIFFEQ", 11, [this](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().open; }));

        const struct {
            int key;
            const char* text;
        } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_Minus, "-"}, {Qt::Key_Y, "y"}};
        for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
        ASSERT_TRUE(WaitWithEvents([] { return Read().line == "x-y"; }, 3000)) << Read().line;
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && Read().selected; }));

        const KitRect graph = Read().graph;
        int field = 0;
        ASSERT_TRUE(WaitWithEvents([&] {
            field = Count(lcd(), graph, VFieldGraph::kFieldColour);
            return field > 200;
        })) << field << " field pixels";

        ASSERT_NO_FATAL_FAILURE(Command(3007));
        const KitPoint start(static_cast<short>((graph.left + graph.right) / 2 + 17),
                             static_cast<short>((graph.top + graph.bottom) / 2 - 11));
        ASSERT_NO_FATAL_FAILURE(tap(start));
        View v;
        ASSERT_TRUE(WaitWithEvents([&] {
            v = Read();
            return host_test::OffscreenProgram::settled() && v.curves == 1 && v.points > 10;
        })) << v.curves << " curves";
        int marker = 0;
        ASSERT_TRUE(WaitWithEvents([&] {
            marker = Count(lcd(), KitRect(static_cast<short>(start.x - 8), static_cast<short>(start.y - 8),
                                          static_cast<short>(start.x + 8), static_cast<short>(start.y + 8)),
                           VFieldGraph::kMarkerColour);
            return marker > 4;
        })) << marker << " marker pixels at the tap";
    }
    // Taps the visible menu title or item showing text.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>(text, &p); }))
            << text;
        const int before = frames();
        ASSERT_NO_FATAL_FAILURE(tap(p));
        WaitWithEvents([&] { return frames() > before && host_test::OffscreenProgram::settled(); }, 3000);
    }
};

int ModeId() {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return -1;
    auto* module = Find<VFieldModuleWindow>();
    return module && module->graphWindow && module->graphWindow->mode ? module->graphWindow->mode->Id() : -1;
}

TEST_F(DiffEqApplication, TypedEquationDrawsItsFieldAndATapAddsACurve) { ASSERT_NO_FATAL_FAILURE(FieldAndACurve()); }

// The menu bar opens while the trace cursor blinks on the curve; a command
// from it replaces the trace mode.
TEST_F(DiffEqApplication, MenusOpenDuringTrace) {
    ASSERT_NO_FATAL_FAILURE(FieldAndACurve());
    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("Trace"));
    ASSERT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ModeId() == 915; })) << ModeId();

    ASSERT_NO_FATAL_FAILURE(Pick("Zoom"));
    WaitWithEvents([] { return false; }, 1500);
    // Read once the calculator has taken the blink in hand (a menu that
    // closed does not open again by itself, so waiting hides nothing).
    KitPoint item;
    EXPECT_TRUE(WaitWithEvents(
        [&] { return host_test::OffscreenProgram::settled() && TextCentre<KitMenuButton>("Zoom In", &item); }))
        << "the Zoom menu closed while tracing";
    ASSERT_NO_FATAL_FAILURE(Pick("Analysis"));
    ASSERT_NO_FATAL_FAILURE(Pick("Pan"));
    EXPECT_TRUE(WaitWithEvents([] { return host_test::OffscreenProgram::settled() && ModeId() == 914; })) << ModeId();
}

} // namespace diffeq_application_test
