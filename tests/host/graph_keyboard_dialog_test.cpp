// Graph&Table's graph after a dialog that brings up the keyboard: while
// such a dialog is open the graph window moves to the upper half of the
// screen and back. Guards against the graph coming back drawn for another
// window (axes, numbers and curve shifted against each other) and against
// the picture file taking that drawing.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <memory>

#include "GraphTableHostSupport.h"
#include "HostTestSupport.h"
#include "OffscreenProgram.h"
#include "WidgetProbe.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/storage/FlashFileDialog.h"
#include "core/KitBitmap.h"
#include "system/Messages.h"

namespace graph_keyboard_dialog_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;

bool Settled() { return host_test::OffscreenProgram::settled(); }

// The graph as the window holds it: drawn by the Draw command, the rows of
// the LCD its bitmap window covers, and the view window the engine uses.
struct Graph {
    bool drawn = false;
    KitRect shown;
    int top = 0;  // the graph window's client top (the picture's first row)
    double ymin = 0, ymax = 0;
    int fullHeight = -1;
};

Graph ReadGraph() {
    Graph g;
    Parked([&] {
        GraphWindow* graph = FindThing<GraphWindow>();
        if (!graph || !graph->IsVisible() || !graph->drawEngine || !graph->bitmapWindow) return;
        g.drawn = graph->lastCommand == 3097;
        g.shown = graph->bitmapWindow->fullRect;
        g.top = graph->clientRect.top;
        g.ymin = ToDouble(graph->drawEngine->viewWindow.ymin);
        g.ymax = ToDouble(graph->drawEngine->viewWindow.ymax);
        g.fullHeight = graph->fullHeight;
    });
    return g;
}

bool FileDialogShown() {
    bool shown = false;
    Parked([&] {
        auto* d = FindThing<FlashFileDialog>();
        shown = d && d->IsVisible();
    });
    return shown;
}

// Pixels of the rectangle that differ between two LCD images.
int Differing(const QImage& a, const QImage& b, const KitRect& r) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) n += Rgb16(a, x, y) != Rgb16(b, x, y);
    return n;
}

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<uint16_t[]> pixels;
    unsigned short at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The picture file as a later Open Picture reads it.
bool ReadPicture(const char* name, Picture* out) {
    bool ok = false;
    Parked([&] {
        StorageChar path[kPicturePathUnits];
        if (!PictureDevicePath(QDString(""), QDString(name), path)) return;
        KitBitmap bitmap;
        viewwindowdata vw{};
        Q2dFileIO io;
        const KitRect whole(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
        if (io.RecallPictureFile(path, 1, whole, 0, &bitmap, &vw) != 0 || !bitmap.data) return;
        out->width = bitmap.width;
        out->height = bitmap.height;
        out->pixels.reset(static_cast<uint16_t*>(bitmap.data));
        ok = true;
    });
    return ok;
}

class GraphKeyboardDialog : public graphtablehost::GraphTableProgram {
protected:
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && TextCentre(text, &p); })) << text;
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    // y1 = x^2 stored, drawn with the Draw button; what the LCD shows then.
    void DrawXSquared(Graph* g, QImage* shown) {
        ASSERT_NO_FATAL_FAILURE(StartWithXSquared());
        KitPoint at;
        ASSERT_TRUE(WaitWithEvents([&] { return Settled() && CentreOf(3097, &at); }));
        ASSERT_NO_FATAL_FAILURE(tap(at));
        ASSERT_TRUE(WaitWithEvents([&] {
            *g = ReadGraph();
            return Settled() && g->drawn;
        })) << "the graph is not drawn";
        *shown = lcd();
    }
};

// ♦ ▸ Save Picture, "pp" typed on the keyboard the dialog brings up, Save:
// the graph comes back as it was, and the file holds that drawing.
TEST_F(GraphKeyboardDialog, SavePictureKeepsTheGraphAndSavesWhatWasShown) {
    Graph before;
    QImage shown;
    ASSERT_NO_FATAL_FAILURE(DrawXSquared(&before, &shown));
    ASSERT_EQ(before.fullHeight, 0) << "the graph is expected under the editor";

    ASSERT_NO_FATAL_FAILURE(Pick("\xEE\x83"));
    ASSERT_NO_FATAL_FAILURE(Pick(GetLangText(2586)));
    ASSERT_TRUE(WaitWithEvents([&] { return Settled() && FileDialogShown(); })) << "no file dialog";
    EXPECT_NE(ReadGraph().shown.top, before.shown.top) << "the keyboard does not move the graph";
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_P, "p"));
    ASSERT_NO_FATAL_FAILURE(type(Qt::Key_P, "p"));
    ASSERT_NO_FATAL_FAILURE(Pick("Save"));
    Graph after;
    ASSERT_TRUE(WaitWithEvents([&] {
        after = ReadGraph();
        return Settled() && !FileDialogShown() && after.drawn && after.shown.top == before.shown.top;
    })) << "the graph does not come back to its place";

    EXPECT_EQ(after.ymin, before.ymin);
    EXPECT_EQ(after.ymax, before.ymax);
    EXPECT_EQ(after.fullHeight, before.fullHeight);
    const QImage now = lcd();
    EXPECT_EQ(Differing(shown, now, before.shown), 0) << "the graph is drawn otherwise than before the dialog";

    // The file: the rows the graph showed, at the band they have in the
    // whole graph.
    Picture p;
    ASSERT_TRUE(ReadPicture("pp.q2d", &p)) << "no picture saved";
    ASSERT_EQ(p.width, KIT_VIRTUAL_XSIZE - 10);
    const int first = GraphDraw::BandOffset() - 1;
    const KitRect rows(5, static_cast<short>(before.top), static_cast<short>(KIT_VIRTUAL_XSIZE - 6),
                       static_cast<short>(before.shown.bottom));
    ASSERT_LE(first + rows.bottom - rows.top, p.height - 1);
    int differing = 0;
    for (int y = rows.top; y <= rows.bottom; ++y)
        for (int x = rows.left; x <= rows.right; ++x)
            differing += p.at(x - 5, y - rows.top + first) != Rgb16(shown, x, y);
    EXPECT_EQ(differing, 0) << "the picture holds another drawing than the graph showed";
}

} // namespace graph_keyboard_dialog_test
