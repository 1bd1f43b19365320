// A trace of a statistics scatter plot and the sequence application's web
// stay as the user left them through a change of the window mode from the
// context menu: the other window (fixed or resizable) and back, and the
// landscape window, which these applications refuse with a warning. The
// trace's point, its cursor on the LCD and its value line come back on the
// new layout, and the keys step on from there (the new layout's redraw
// ended them: the graph came back without its trace).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "GraphRangeDialogsSupport.h"
#include "SequenceHostSupport.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/StatGraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphCursor.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphLayerPixels.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/launcher/LauncherState.h"
#include "host/QuandrelWindow.h"
#include "runtime/AppTable.h"
#include "runtime/Singleton.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace data_trace_modes_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;
using namespace sequencehost;

// What the graph window shows of its trace, read while parked: the point,
// the cursor's place against the point's column and row, whether the
// cursor's frame is on the LCD, and the value line's texts.
struct Shown {
    bool tracing = false;
    int element = 0, steps = 0;
    int webPixels = 0;  // the web's segments in the graph's layer
    double x = 0, y = 0;
    bool cursorAtPoint = false, cursorDrawn = false;
    std::string xc, yc;
    bool valuesWhole = false;  // both drawn inside the graph
};

// The cursor's frame: its top two rows, columns 6 to 12, in the trace colour.
bool CursorFrameOn(const QImage& lcd, const KitRect& r) {
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 6; dx <= 12; ++dx)
            if (Rgb16(lcd, r.left + dx, r.top + dy) != 0xF99B) return false;
    return true;
}

int DarkPixels(const QImage& lcd, const KitRect& r) {
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y <= std::min(r.bottom, static_cast<short>(lcd.height() - 1)); ++y)
        for (int x = std::max<int>(r.left, 0); x <= std::min(r.right, static_cast<short>(lcd.width() - 1)); ++x)
            if (const unsigned short c = Rgb16(lcd, x, y); (c >> 11) < 16 && ((c >> 5) & 63) < 32 && (c & 31) < 16) ++n;
    return n;
}

int WebPixels(GraphWindow* graph) {
    const KitBitmap* layer = graph->bitmapWindow->layers[GraphLayerGraph];
    if (!layer || !layer->data) return 0;
    int n = 0;
    for (int row = 0; row < layer->height; ++row)
        for (int column = 0; column < layer->width; ++column)
            n += GraphDraw::GetPointColor(column, row, static_cast<const unsigned char*>(layer->data)) == 0xF99B;
    return n;
}

Shown ReadShown(const QImage& image) {
    Shown s;
    Parked([&] {
        auto* graph = FindThing<GraphWindow>();
        if (!graph || !graph->IsVisible() || graph->penMode != GraphWindow::TraceMode || !graph->traceCursor ||
            !graph->bitmapWindow)
            return;
        const _COORD_* rec = graph->drawEngine->coordRecord;
        if (!rec) return;
        s.tracing = true;
        s.element = rec->element;
        s.steps = gGraphEngine.webSteps;
        s.webPixels = WebPixels(graph);
        s.x = ToDouble(rec->x);
        s.y = ToDouble(rec->y);
        const KitRect c = graph->traceCursor->fullRect;
        s.cursorAtPoint = c.left == graph->bitmapWindow->fullRect.left + rec->column - 9;
        s.cursorDrawn = CursorFrameOn(image, c);
        s.valuesWhole = true;
        for (int i = 0; i < 2; ++i) {
            auto* p = dynamic_cast<OBCDPrompt*>(graph->coordFields[i]);
            if (!p || !p->IsVisible() || !p->HasValue()) {
                s.valuesWhole = false;
                continue;
            }
            const std::string text = p->DrawnValueText().Text();
            (i == 0 ? s.xc : s.yc) = std::string(p->text ? p->text : "") + text;
            // Its ink on the LCD, inside the graph (a grid line may cross
            // the text, so the glyphs are not matched one by one).
            s.valuesWhole = s.valuesWhole && graph->fullRect.Contains(p->fullRect) &&
                            DarkPixels(image, p->fullRect) > 12;
        }
    });
    return s;
}

double ValueOf(const std::string& field) {
    const size_t eq = field.find('=');
    return eq == std::string::npos ? 1e300 : std::atof(field.c_str() + eq + 1);
}

std::string Describe(const Shown& s) {
    return std::string(s.tracing ? "tracing" : "no trace") + " at element " + std::to_string(s.element) + ", step " +
           std::to_string(s.steps) + " (" + std::to_string(s.webPixels) + " web pixels) (" + std::to_string(s.x) + ", " + std::to_string(s.y) + "), \"" + s.xc +
           "\" \"" + s.yc + "\"" + (s.cursorAtPoint ? "" : ", the cursor off the point") +
           (s.cursorDrawn ? "" : ", no cursor drawn") + (s.valuesWhole ? "" : ", the values not shown");
}

const char* const kEntries[] = {"ctxFixedMode", "ctxResizableMode", "ctxLandscapeMode"};
const char* const kPages[] = {"Fixed", "Resizable", "Landscape"};

class DataTraceModes : public rangedialogs::ToolbarProgram, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        rangedialogs::ToolbarProgram::TearDown();
        launcherState().icon_page = 0;
    }

    // The point the trace shows, as wanted, on the LCD: the point and its
    // values, the cursor on it.
    void expectShown(const std::function<bool(const Shown&)>& want, const std::string& when) {
        Shown s;
        const bool shown = WaitWithEvents([&] {
            if (!settled()) return false;
            s = ReadShown(lcd());
            return s.tracing && s.cursorAtPoint && s.cursorDrawn && s.valuesWhole &&
                   std::fabs(ValueOf(s.xc) - s.x) < 1e-9 && std::fabs(ValueOf(s.yc) - s.y) < 1e-9 && want(s);
        });
        EXPECT_TRUE(shown) << when << ": " << Describe(s);
    }

    // The landscape window asked for from the context menu: offered grey,
    // a press on it brings no box and changes nothing; the page stays.
    void landscapeRefused() {
        QQuickWindow* w = page();
        int warnings = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++warnings;
                box->accept();
            }
        });
        answer.start(5);
        ASSERT_TRUE(hosttest::WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        QObject* menu = nullptr;
        ASSERT_NO_FATAL_FAILURE(openContextMenu(QPointF(w->width() / 2, w->height() / 2), &menu));
        auto* entry = qobject_cast<QQuickItem*>(menu->findChild<QObject*>(kEntries[2]));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(WaitWithEvents([&] { return entry->isVisible() && entry->height() > 0 && entry->window(); }));
        const QPointF on = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
        QMouseEvent down(QEvent::MouseButtonPress, on, on, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, on, on, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        EXPECT_FALSE(entry->isEnabled()) << "Landscape Mode is offered";
        QCoreApplication::sendEvent(entry->window(), &down);
        QCoreApplication::sendEvent(entry->window(), &up);
        WaitWithEvents([] { return false; }, 300);
        EXPECT_EQ(warnings, 0) << "a refusal box";
        if (menu->property("visible").toBool()) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &key);
            }
            ASSERT_TRUE(WaitWithEvents([&] { return !menu->property("visible").toBool(); })) << "the menu stays open";
        }
        ASSERT_EQ(page(), w);
        ASSERT_EQ(Singleton<QuandrelWindow>::Instance()->Mode(), GetParam());
    }

    // A resizable window of another size lays the screen out anew.
    void madeLarger(const std::function<bool(const Shown&)>& want) {
        const int width = KIT_VIRTUAL_XSIZE;
        window->resize(window->width() + 123, window->height() + 100);
        ASSERT_TRUE(WaitWithEvents([&] { return KIT_VIRTUAL_XSIZE > width && settled(); }));
        expectShown(want, "in the Resizable window, made larger");
    }

    // Each switch the user makes from the mode the test runs in, the
    // trace looked at after each and after the way back; stepOn moves it
    // on in the other window.
    void throughEverySwitch(const std::function<bool(const Shown&)>& want, const std::function<void()>& stepOn,
                            const std::function<bool(const Shown&)>& wantStepped) {
        expectShown(want, "before a switch");
        if (HasFailure()) return;
        ASSERT_NO_FATAL_FAILURE(landscapeRefused());
        expectShown(want, "after the landscape window was refused");
        if (HasFailure()) return;
        if (GetParam() == 1) {
            ASSERT_NO_FATAL_FAILURE(madeLarger(want));
            if (HasFailure()) return;
        }
        const int other = GetParam() == 0 ? 1 : 0;
        const std::string there = std::string("in the ") + kPages[other] + " window";
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(kEntries[other], kPages[other]));
        expectShown(want, there);
        if (HasFailure()) return;
        if (other == 1) {
            ASSERT_NO_FATAL_FAILURE(madeLarger(want));
            if (HasFailure()) return;
        }
        ASSERT_NO_FATAL_FAILURE(stepOn());
        expectShown(wantStepped, there + ", one step on");
        ASSERT_NO_FATAL_FAILURE(switchModeByContextMenu(kEntries[GetParam()], kPages[GetParam()]));
        expectShown(wantStepped, std::string("back from the ") + kPages[other] + " window");
    }
};

// list1 = 1 2 3 4 and list2 = 2 5 3 6 typed into the list editor,
// StatGraph1's scatter plot drawn from the toolbar, Analysis > Trace and
// two steps right: the point (3, 3).
TEST_P(DataTraceModes, AScatterPlotsTraceStaysAtItsPoint) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("STAT", 3, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && appTableState().OpenedApp == 3; }));
    const auto typeList = [&](const char* values) {
        for (const char* v = values; *v; ++v) {
            if (*v == ' ') ASSERT_NO_FATAL_FAILURE(Exe());
            else ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_0 + (*v - '0'), std::string(1, *v).c_str()));
        }
        ASSERT_NO_FATAL_FAILURE(Exe());
    };
    ASSERT_NO_FATAL_FAILURE(typeList("1 2 3 4"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    for (int i = 0; i < 4; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Up, ""));
    ASSERT_NO_FATAL_FAILURE(typeList("2 5 3 6"));
    ASSERT_NO_FATAL_FAILURE(TapTool(2002));
    ASSERT_TRUE(WaitWithEvents([] {
        bool drawn = false;
        Parked([&] {
            auto* w = FindThing<StatGraphWindow>();
            drawn = w && w->IsVisible() && w->drawEngine && w->drawEngine->count >= 1;
        });
        return settled() && drawn;
    })) << "StatGraph1 not drawn";
    KitPoint at;
    for (const char* entry : {"Analysis", "Trace"}) {
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(entry, &at); })) << entry;
        tap(at);
    }
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadShown(lcd()).tracing; }));
    for (int i = 0; i < 2; ++i) ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Right, ""));
    const auto atThird = [](const Shown& s) { return s.element == 3 && s.x == 3 && s.y == 3; };
    const auto atFourth = [](const Shown& s) { return s.element == 4 && s.x == 4 && s.y == 6; };
    throughEverySwitch(atThird, [&] { Key(Qt::Key_Right, ""); }, atFourth);
}

// a(n+1) = 0.5·a(n)+1 with a(0) = 1, the web drawn from the editor's
// toolbar and two EXE steps: up to (1, 1.5), across to (1.5, 1.5).
TEST_P(DataTraceModes, TheSequencesWebStaysAtItsStep) {
    ASSERT_NO_FATAL_FAILURE(startProgramInMode(GetParam()));
    ASSERT_TRUE(OpenFromLauncher("SEQUENCE", 13, [&](KitPoint p) { tap(p); }));
    const std::string a1 = "a\xEC\xFE\xEC\xFA\xEC\xF1:";
    ASSERT_TRUE(WaitWithEvents([&] { return IsInKitIdleFunction() == 1 && FirstLabel() == a1; })) << FirstLabel();
    for (const auto& [key, text] : {std::pair{Qt::Key_0, "0"}, {Qt::Key_Period, "."}, {Qt::Key_5, "5"}})
        ASSERT_NO_FATAL_FAILURE(Key(key, text));
    ASSERT_NO_FATAL_FAILURE(Pick("n,a\xEC\xFE"));
    ASSERT_NO_FATAL_FAILURE(Pick("a\xEC\xFE"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Plus, "+"));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_1, "1"));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_TRUE(WaitWithEvents([] { return IsInKitIdleFunction() == 1 && FirstChecked(); }));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_1, "1"));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_NO_FATAL_FAILURE(TapTool(3189));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && ReadShown(lcd()).tracing; }));
    ASSERT_NO_FATAL_FAILURE(Exe());
    ASSERT_NO_FATAL_FAILURE(Exe());
    // The segments drawn so far stay drawn.
    const auto across = [](const Shown& s) { return s.steps == 2 && s.x == 1.5 && s.y == 1.5 && s.webPixels > 0; };
    const auto up = [](const Shown& s) { return s.steps == 3 && s.x == 1.5 && s.y == 1.75 && s.webPixels > 0; };
    throughEverySwitch(across, [&] { Exe(); }, up);
}

INSTANTIATE_TEST_SUITE_P(Windows, DataTraceModes, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "Fixed" : "Resizable");
                         });

} // namespace data_trace_modes_test
