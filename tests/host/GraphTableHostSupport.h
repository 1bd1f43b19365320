// Graph&Table in the running program, for the table tests: a walk over
// the calculator's widgets, the centre of a visible icon or widget to tap,
// the label of the editor's first line (each read while the calculator is
// parked), and the start both tests share: the application opened from
// its icon and y1 = x^2 typed and stored.
#pragma once

#include <gtest/gtest.h>

#include <Qt>

#include <string>

#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "runtime/AppTable.h"
#include "toolkit/kit/ToolkitHostServices.h"

#include "apps/graph-app/GraphEditorWindow.h"
#include "apps/graph-app/GraphNoteBook.h"
#include "apps/graph-app/LineControl.h"
#include "apps/launcher/QDNamedBitmapButton.h"
#include "runtime/HandOver.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitThing.h"

namespace graphtablehost {

using namespace widgetprobe;

// The visible widget: an icon by usage name, or a widget by id.
inline bool Find(const char* usage, unsigned short id, KitPoint* centre) {
    return usage ? IconCentre(usage, centre) : CentreOf(id, centre);
}

// The label of the graph editor's first line ("" while there is none).
inline std::string Line1() {
    CalculatorParkScope park;
    if (!park.Parked() || !KitThing::Presentation()) return "";
    std::string label;
    Walk(KitThing::Presentation()->first, [&](KitThing* t) {
        auto* editor = dynamic_cast<GraphEditorWindow*>(t);
        GraphNoteBook* book = editor ? editor->Notebook() : nullptr;
        if (!book || book->LineCount() < 1) return false;
        label = book->Line(0)->Label();
        return true;
    });
    return label;
}

// The program started, Graph&Table opened by a tap on its icon, and
// "x^2" typed into y1 and stored with EXE.
class GraphTableProgram : public host_test::OffscreenProgram {
protected:
    void StartWithXSquared() {
        ASSERT_NO_FATAL_FAILURE(startProgram());
        KitPoint icon;
        ASSERT_TRUE(hosttest::WaitWithEvents([&] { return Find("GRAPHT", 0, &icon); }));
        tap(icon);
        ASSERT_TRUE(hosttest::WaitWithEvents(
            [] { return IsInKitIdleFunction() == 1 && appTableState().OpenedApp == 5 && Line1() == "y1:"; }));
        const struct {
            int key;
            const char* text;
        } keys[] = {{Qt::Key_X, "x"}, {Qt::Key_AsciiCircum, "^"}, {Qt::Key_2, "2"}};
        for (const auto& k : keys) ASSERT_NO_FATAL_FAILURE(type(k.key, k.text));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(hosttest::WaitWithEvents([] { return IsInKitIdleFunction() == 1 && GetChecked(3123, 1); }));
    }
};

} // namespace graphtablehost
