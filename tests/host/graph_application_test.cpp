// Graph&Table end to end: the whole program offscreen, the launcher's icon
// opening the graph editor, a function typed at the desktop's keyboard and
// confirmed with EXE.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "ShellTestSupport.h"
#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphFunctionRecords.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "host/QuandrelShell.h"
#include "runtime/AppTable.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace graph_application_test {

using hosttest::WaitWithEvents;
using hosttest::WaitWithoutEvents;
using host_test::findItem;

// What the calculator shows of the editor's first two lines, read while it
// is parked.
struct EditorView {
    bool found = false;
    std::string label1, label2;
    bool checked1 = false;
    bool stored = false;
};

GraphEditorWindow* FindEditor() {
    for (KitThing* t = KitThing::Presentation()->first; t; t = t->next)
        if (auto* frame = dynamic_cast<QDMainFrame*>(t))
            if (auto* editor = dynamic_cast<GraphEditorWindow*>(frame->BaseWindow()))
                return editor;
    return nullptr;
}

EditorView ReadEditor() {
    EditorView v;
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return v;
    GraphEditorWindow* editor = FindEditor();
    GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
    if (!book || book->LineCount() < 2) return v;
    v.found = true;
    v.label1 = book->Line(0)->Label();
    v.label2 = book->Line(1)->Label();
    v.checked1 = book->Line(0)->IsChecked();
    v.stored = GetChecked(3123, 1);
    return v;
}

// The launcher icon named name: its centre on the calculator's screen.
bool IconCentre(const char* name, KitPoint* centre) {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return false;
    bool found = false;
    const auto walk = [&](auto&& self, KitThing* t) -> void {
        for (; t && !found; t = t->next) {
            if (auto* icon = dynamic_cast<QDNamedBitmapButton*>(t))
                if (icon->AnalyticsName() && std::string(icon->AnalyticsName()) == name && icon->IsVisible()) {
                    *centre = KitPoint(static_cast<short>((icon->fullRect.left + icon->fullRect.right) / 2),
                                       static_cast<short>((icon->fullRect.top + icon->fullRect.bottom) / 2));
                    found = true;
                    return;
                }
            self(self, t->first);
        }
    };
    walk(walk, KitThing::Presentation()->first);
    return found;
}

class GraphApplication : public host_test::OffscreenProgram {
protected:
    void type(int key, const char* text) {
        const int before = frames();
        ASSERT_TRUE(WaitWithoutEvents([] { return IsInKitIdleFunction() == 1; }));
        shell.Application()->onKeyDown(key, 0, text);
        ASSERT_TRUE(WaitWithEvents([&] { return frames() > before && IsInKitIdleFunction() == 1; }));
    }
};

TEST_F(GraphApplication, TypedFunctionAndExeAreStoredAndChecked) {
    ASSERT_TRUE(shell.Start());
    QQuickWindow* w = page();
    ASSERT_NE(w, nullptr);
    QQuickItem* screen = findItem(w->contentItem(), "coreImage");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(WaitWithEvents([] { return frames() > 0 && IsInKitIdleFunction() == 1; }));

    KitPoint icon;
    ASSERT_TRUE(IconCentre("GRAPHT", &icon));
    const double scale = screen->width() / 320.0;
    click(w, screen->mapToScene(QPointF((icon.x + 0.5) * scale, (icon.y + 0.5) * scale)));
    ASSERT_TRUE(WaitWithEvents(
        [] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 5 && ReadEditor().found; }));
    EXPECT_EQ(ReadEditor().label1, "y1:");

    const struct {
        int key;
        const char* text;
    } keys[] = {{Qt::Key_S, "s"}, {Qt::Key_I, "i"}, {Qt::Key_N, "n"}, {Qt::Key_ParenLeft, "("},
                {Qt::Key_X, "x"}, {Qt::Key_ParenRight, ")"}};
    for (const auto& k : keys) type(k.key, k.text);
    ASSERT_TRUE(WaitWithEvents([] { return ReadEditor().label1 == "y1="; }, 3000)) << ReadEditor().label1;
    type(Qt::Key_Return, "\r");
    EditorView v;
    ASSERT_TRUE(WaitWithEvents([&] {
        v = ReadEditor();
        return IsInKitIdleFunction() == 1 && v.checked1;
    })) << v.label1;
    EXPECT_TRUE(v.stored);
    EXPECT_EQ(v.label2, "y2:");
}

} // namespace graph_application_test
