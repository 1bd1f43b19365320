// The caret of a one-line field follows the focus: the whole program
// offscreen, Graph&Table's entry line under the graph typed into, then a
// dialog without a field of its own opened from the menu (Edit > Clear All).
// While the dialog has the focus the entry line shows no caret; once the
// dialog is cancelled the caret blinks in the line again and the keys go on
// into it. Read off the LCD over the caret's blinks, in the three windows.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphWindow.h"
#include "host/QmlInvoker.h"
#include "runtime/Singleton.h"
#include "toolkit/kit/KitInputCursor.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace one_line_field_caret_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

// The entry line as it stands: its text, whether it owns the text cursor
// and the cursor blinks there, and the caret's place.
struct EntryLine {
    bool found = false;
    std::string text;
    bool owns = false, blinking = false;
    KitRect line, caret;
};

EntryLine ReadEntryLine() {
    EntryLine v;
    Parked([&] {
        auto* graph = FindThing<GraphWindow>();
        QDResizableLineEdit* line = graph ? graph->entryLine : nullptr;
        if (!line || !line->IsVisible()) return;
        v.found = true;
        v.text = line->text ? line->text : "";
        v.line = line->fullRect;
        KitInputCursor* cursor = KitInputCursor::mpCurrentCursorInstance;
        v.owns = cursor && KitInputCursor::GetCursorOwner() == line;
        v.blinking = v.owns && cursor->active && cursor->timerRunning;
        if (cursor) v.caret = cursor->cursorRect;
    });
    return v;
}

// Dark pixels of the LCD inside r.
int Dark(const KitRect& r) {
    const QImage image = Singleton<QmlInvoker>::Instance()->LcdImage();
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 96) ++n;
    return n;
}

// Waits until the caret's place on the LCD has been seen both drawn (most of
// its pixels dark) and blank: the caret blinks there.
bool BlinksAt(const KitRect& caret) {
    const int area = (caret.right - caret.left + 1) * (caret.bottom - caret.top + 1);
    bool drawn = false, blank = false;
    return WaitWithEvents([&] {
        const int n = Dark(caret);
        drawn |= n * 2 > area;
        blank |= n == 0;
        return drawn && blank;
    }, 5000);
}

class OneLineFieldCaret : public host_test::OffscreenProgram {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && TextCentre(text, &p); })) << text;
        tap(p);
    }
};

TEST_F(OneLineFieldCaret, ADialogWithTheFocusLeavesTheEntryLineWithoutItsCaret) {
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode == 0 ? "fixed" : mode == 1 ? "resizable" : "landscape");
        {
            QuandrelSettingsInt stored("Settings2", "App", "LastActiveWindow", 0, false);
            stored = mode;
        }
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(OpenFromLauncher("GRAPHT", 5, [&](KitPoint p) { tap(p); }));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && graphtablehost::Line1() == "y1:"; }));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_X, "x"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        KitPoint draw;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(3097, &draw); }));
        ASSERT_NO_FATAL_FAILURE(tap(draw));
        EntryLine e;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (e = ReadEntryLine()).found; }));
        ASSERT_NO_FATAL_FAILURE(tap(KitPoint(static_cast<short>(e.line.left + 20),
                                             static_cast<short>((e.line.top + e.line.bottom) / 2))));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_1, "1"));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Plus, "+"));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (e = ReadEntryLine()).text == "1+" && e.blinking; }))
            << "the entry line has no blinking caret after \"" << e.text << "\"";
        const KitRect caret = e.caret;
        ASSERT_GT(caret.bottom - caret.top, 6);
        ASSERT_TRUE(BlinksAt(caret)) << "no caret blinks after 1+";

        ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
        ASSERT_NO_FATAL_FAILURE(Pick("Clear All"));
        KitPoint cancel;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(1003, &cancel); })) << "no Clear All dialog";
        e = ReadEntryLine();
        EXPECT_FALSE(e.blinking) << "the caret blinks on in the entry line behind the dialog";
        EXPECT_FALSE(e.owns);
        EXPECT_EQ(Dark(caret), 0) << "the caret stands on the LCD behind the dialog";

        // Cancelled, the dialog hands the focus back: the caret blinks after
        // the text again and the next key goes on after it.
        ASSERT_NO_FATAL_FAILURE(tap(cancel));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && ReadEntryLine().blinking; }))
            << "the entry line took no caret back";
        EXPECT_TRUE(BlinksAt(ReadEntryLine().caret)) << "no caret blinks in the entry line after the dialog";
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_2, "2"));
        EXPECT_TRUE(WaitWithEvents([&] { return settled() && ReadEntryLine().text == "1+2"; })) << ReadEntryLine().text;
        // The next window starts afresh.
        TearDown();
        SetUp();
    }
}

} // namespace one_line_field_caret_test
