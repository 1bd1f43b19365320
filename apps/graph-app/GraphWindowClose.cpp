// The end of an interaction on the graph window: whatever the running mode
// put over the graph goes, and the window rests again.

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphEngineState.h"
#include "apps/graph/GraphLayerPixels.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

// Both ends are inclusive: 3213 and 3218 pass, 3212 and 3219 fail.
bool IsIntegralCommand(int code) { return code >= 3213 && code <= 3218; }

// The length is width times height at two bytes a pixel, so 160 by 100 gives 32000 bytes. A null
// bitmap, or one with no data, is skipped.
void Whiten(KitBitmap* b) {
    if (b && b->data)
        GraphLayerPixelsWhiten(static_cast<unsigned char*>(b->data), static_cast<size_t>(b->width) * b->height * 2);
}

} // namespace

// The result is the code of the final GetVWin; CloseAndCheck takes non-zero as failure. The larger
// part of the cleanup depends on penMode not being Idle, so a caller that wants the record and
// markers gone must not set Idle first.
int GraphWindow::CloseEvent(int redraw, bool clearDisplays, bool hideSlider, bool keepPanToggle) {
    (void)keepPanToggle; // the statistics window's Pan toggle comes with that window
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    GraphDraw& g = *drawEngine;
    KitMessageQueue* queue = MessageQueue();
    // A program's tangent colour lasts until the interaction ends.
    delete tangent_color;
    // CloseEvent runs again and again, so the pointer must not keep the deleted address; deleting
    // null does nothing.
    tangent_color = nullptr;
    if (clearDisplays)
        g.GraphPopAreaBitmap();
    if (penMode != Idle)
        g.GraphPopIntersectionVariable();

    if (penMode != Idle) {
        QDMainFrame* frame = mainFrame;
        if (!destroying && frame && frame->ActiveWindow() == this && !(queue && queue->IsStopped()))
            if (GraphStatusBar* bar = Bar())
                bar->DefaultStatusBar();
        g.PopSellectGraph();
        g.GraphPopAuxiliaryLine();
        g.GraphPopCursor(false);
        g.PopBlinkMarker();
        g.RefreshPlotPoints();
        RemoveNamePrompts();
        if (bitmapWindow) {
            Whiten(bitmapWindow->layers[GraphLayerFirstMarker]);
            Whiten(bitmapWindow->layers[GraphLayerSecondMarker]);
        }
        if (g.coordRecord) {
            // The command is read before its record is deleted, because the test after the redraw
            // still needs it. A record with 3214 leaves 3214 here, one with 3064 leaves 0; with no
            // record the earlier value stays.
            g.integralCommand = IsIntegralCommand(g.coordRecord->command) ? g.coordRecord->command : 0;
            delete g.coordRecord;
            g.coordRecord = nullptr;
        }
        if (penMode == 16 || penMode == 17) {
            delete[] sketchText;
            sketchText = nullptr;
        }
        penMode = Idle;
        // A temporary item (a tangent, an inverse) rides above a full list.
        if (g.count == kGraphItemsMax)
            g.DeleteGraph();
        // The count is tested afresh, so when the deletion above brings it from the maximum to one
        // less, a second item goes too.
        if (g.count == kGraphItemsMax - 1)
            g.DeleteGraph();
        if (queue && bitmapWindow)
            queue->Purge(bitmapWindow);
        if (redraw) {
            if (screen)
                screen->Invalidate(clientRect);
            Draw();
        }
        if (!IsIntegralCommand(g.integralCommand)) {
            g.DeleteCoordBox();
            g.DeleteShiki();
        }
        penMode = IsStatGraph() ? Idle : PanWait;
    } else if (entryLine && entryLine->Length() > 0) {
        entryLine->DataSet("");
        if (screen)
            screen->Invalidate(entryLine->fullRect);
        entryLine->Draw();
    }
    if (entryLine && entryLine->GetMarkedStatus() == 0)
        entryLine->SetMark(static_cast<short>(0), static_cast<short>(0));
    if (clearDisplays) {
        // This also removes what the integral exception above left standing, so an integral's
        // result outlasts the close only when clearDisplays is false.
        g.DeleteShiki();
        g.DeleteCoordBox();
    }
    cancelled = 0;
    if (hideSlider && sliderWindow && sliderShown)
        sliderShown = 0;
    if (screen)
        screen->EndDraw();
    // GetVWin works on a local copy; just its return code is used.
    _ViewWindow scratch = g.viewWindow;
    return g.GetVWin(scratch, 0);
}
