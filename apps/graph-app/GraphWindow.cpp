#include "apps/graph-app/GraphWindow.h"

#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/StatGraphPreparation.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/OBCDPrompt.h"
#include "core/storage/ClibFolders.h"
#include "numbers/obcd.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/kit/KitSignal.h"

int GraphWindow::gb_bFirstTime = 0;

namespace {

constexpr unsigned short kEntryLineStyle = 0x2102;
constexpr short kEntryLineMax = 1365;
// The last drawing was of statistics graphs (the statistics redraw).
constexpr unsigned short kStatDrawn = 3092;

KitRect EntryLineRect(const KitRect& full) {
    KitRect r = full;
    r.top = static_cast<short>(r.bottom - GraphWindow::kEntryLineHeight);
    return r;
}

// Line, circle and distance modes with their first point given: losing the
// focus or the layout ends them.
bool FigureUnderWay(int mode) {
    return (mode >= 10 && mode <= 12) || (mode >= 19 && mode <= 21) || (mode >= 33 && mode <= 35);
}

} // namespace

GraphWindow::GraphWindow(KitRect rect, QDMainFrame* frame, bool statistics) : GraphWindowState(rect, frame) {
    type = kModuleType;
    ClibReDrawCheck(kModuleType);
    KitRect area = clientRect;
    area.bottom = static_cast<short>(area.bottom - kEntryLineHeight);
    bitmapWindow = new GraphBitmapWindow(area, 1);
    entryLine = new QDResizableLineEdit(EntryLineRect(fullRect), "", kEntryLineId, kEntryLineStyle, kEntryLineMax);
    Add(entryLine, 0);
    fullHeight = FullHeightFor(rect);
    gb_bFirstTime = 1;
    statisticsOnly = statistics ? 1 : 0;
    Add(bitmapWindow, 0);
    // Keys belong to the graph, not to the entry line.
    SetDefaultFocus(bitmapWindow);
    drawEngine = new GraphDraw(this);
    penMode = statisticsOnly ? Idle : PanWait;
}

GraphWindow::~GraphWindow() {
    // The frame may be going too: the status bar is not touched.
    destroying = 1;
    if (drawEngine)
        CloseEvent(0, true, false, true);
    // The engine reaches into the bitmap window, which goes with the children.
    delete drawEngine;
    drawEngine = nullptr;
    delete[] sketchText;
    sketchText = nullptr;
    // A minimised slider window is in no tree, so nothing else frees it.
    if (KitThing* slider = sliderWindow) {
        sliderWindow = nullptr;
        delete slider;
    }
}

int GraphWindow::FullHeightFor(const KitRect& r) {
    return r.bottom - r.top + 1 >= (KIT_VIRTUAL_YSIZE - 107) / 2 + 69 ? 1 : 0;
}

KitStatusBar* GraphWindow::CreateStatusBar() { return new GraphStatusBar(0); }

GraphStatusBar* GraphWindow::Bar() const { return dynamic_cast<GraphStatusBar*>(statusBar); }

void GraphWindow::UpdateStatus() {
    if (GraphStatusBar* bar = Bar())
        bar->UpdateStatus();
}

void GraphWindow::Resize(KitRect r) {
    // Statistics graphs on their automatic window stay framed on a screen
    // of another size.
    if (lastCommand == kStatDrawn)
        RefitAutomaticStatWindow();
    KitWindow::Resize(r);
    if (entryLine)
        entryLine->Resize(EntryLineRect(fullRect));
    if (KitScreen* screen = Screen())
        screen->Invalidate(fullRect);
    if (!IsVisible())
        clipRect = fullRect;
    if (!layoutPending)
        fullHeight = gb_bFirstTime ? 0 : FullHeightFor(r);

    if (bitmapWindow) {
        KitRect area = clientRect;
        area.bottom = static_cast<short>(area.bottom - kEntryLineHeight);
        bitmapWindow->Resize(area);
        // A new virtual screen size: layers of the new size, and a redraw
        // to fill them.
        const KitBitmap* graph = bitmapWindow->layers[GraphLayerGraph];
        if (!graph || graph->width != KIT_VIRTUAL_XSIZE - 9 || graph->height != KIT_VIRTUAL_YSIZE - 127) {
            const bool hadBackground = bitmapWindow->background != nullptr;
            bitmapWindow->DestroyAllBitmaps();
            bitmapWindow->CreateAllBitmaps();
            if (KitMessageQueue* queue = MessageQueue()) {
                KitMessage m(SignalType(3014), bitmapWindow, nullptr, 3014);
                queue->Push(&m);
                redrawForLayout = 1;
            }
            if (hadBackground)
                SetBackground();
        }
        if (drawEngine)
            drawEngine->PlaceCoordBox();
    }

    if (!layoutPending && drawEngine) {
        // The axes layer spans the whole graph bitmap, as the drawing passes
        // fill it: the engine's own window goes to the full-height form
        // while they are drawn, and back to the half-screen form after. A
        // copy would leave the engine on the half-screen y range with
        // full-height rows, and the axes a band off the curves.
        _ViewWindow& view = drawEngine->viewWindow;
        if (drawEngine->GetVWin(view, 1) == 0)
            drawEngine->DrawAxis();
        drawEngine->GetVWin(view, 0);
    }
    // The point shown by a trace or a program goes back to its place on the
    // new layout.
    if (traceCursor && drawEngine && drawEngine->coordRecord) {
        _COORD_& rec = *drawEngine->coordRecord;
        if (penMode == ProgramDraw) {
            rec.position |= static_cast<int>(drawEngine->Xotoi(rec.column, rec.x) | drawEngine->Yotoi(rec.row, rec.y));
            drawEngine->GraphDispCursor(0);
            if (KitScreen* screen = Screen())
                screen->Invalidate(clientRect);
            Draw();
        } else {
            OnKey(KitMessage(31, this, nullptr, 602));
        }
    }
    if (layoutPending)
        layoutPending = 0;
    else
        DrawIntersection();
    if (FigureUnderWay(penMode))
        CloseEvent(0, true, false, false);
}

void GraphWindow::OnGetFocus() {
    QDModuleWindow::OnGetFocus();
    UpdateStatus();
    UpdateMenu();
    if (bitmapWindow)
        bitmapWindow->UpdateButton();
    if (ClibReDrawCheck(kModuleType) && !suppressFocusRedraw) {
        if (KitMessageQueue* queue = MessageQueue()) {
            KitMessage m(SignalType(3013), this, nullptr, 3013);
            queue->Push(&m);
        }
    }
    suppressFocusRedraw = 0;
}

void GraphWindow::RedrawChangedFunctions() {
    if (!ClibReDrawCheck(kModuleType))
        return;
    if (KitMessageQueue* queue = MessageQueue()) {
        redrawForEditor = 1;
        KitMessage m(SignalType(3013), this, nullptr, 3013);
        queue->Push(&m);
    }
}

void GraphWindow::OnLoseFocus() {
    QDModuleWindow::OnLoseFocus();
    ClibReDrawCheck(kModuleType);
    if (FigureUnderWay(penMode))
        CloseEvent(0, true, false, false);
}

void GraphWindow::ClearEditBox() {
    if (!entryLine)
        return;
    entryLine->DataSet("");
    if (KitScreen* screen = Screen())
        screen->Invalidate(entryLine->fullRect);
    entryLine->Draw();
}

QDString GraphWindow::EntryText() const {
    return QDString(entryLine && entryLine->text ? entryLine->text : "");
}

void GraphWindow::GetZoomFactors(obcd& x, obcd& y) {
    auto read = [](char second) {
        const char name[3] = {'\xE4', second, 0};
        obcd v;
        if (ReadSystemRealData(name, &v) != 0 || !graphbcd::IsNumber(v))
            return graphbcd::Num(2);
        return v;
    };
    x = read('\x24');
    y = read('\x25');
}

void GraphWindow::SliderClose(bool refocus) {
    if (!sliderWindow)
        return;
    if (refocus)
        if (KitPresentationManager* pm = Presentation())
            pm->MoveFocusTree(this);
    KitMessage close(73, sliderWindow, this, 0);
    sliderWindow->Message(close);
    delete sliderWindow;
    sliderWindow = nullptr;
    sliderShown = 0;
    if (GraphStatusBar* bar = Bar())
        bar->SliderStatusBar(0);
}

void GraphWindow::HideSliderWindow(bool hide) {
    if (!sliderWindow)
        return;
    KitMessage m(73, sliderWindow, this, hide ? 1 : 0);
    sliderWindow->Message(m);
}

namespace {

// Shows a formula line in its prompt along the top of the graph, made on
// first use in the graph's colour.
void ShowFormula(GraphWindow& w, KitThing*& slot, const KitRect& r, const char* text, unsigned short colour,
                 bool toEnd) {
    if (!w.bitmapWindow)
        return;
    KitColor ink(colour, 0xFFFF, 0);
    auto* prompt = dynamic_cast<OBCDPrompt*>(slot);
    if (!prompt) {
        prompt = new OBCDPrompt(r, "", 2500, 0xA040, &ink);
        prompt->SetShadowKind(2);
        slot = prompt;
        if (toEnd)
            w.bitmapWindow->AddToEnd(prompt, 0);
        else
            w.bitmapWindow->Add(prompt, 0);
    }
    // The text's colour (slot 2): a prompt made for one graph shows the
    // next graph's name too.
    prompt->SetColor(2, colour);
    prompt->DataSet(text ? text : "");
}

} // namespace

void GraphWindow::AddPrompt_Shiki(const char* text, unsigned short colour) {
    formulaLine[0] = QDString(text ? text : "");
    formulaColour[0] = colour;
    promptShown = 1;
    if (formulaLines < 1) formulaLines = 1;
    if (bitmapWindow) {
        const KitRect f = bitmapWindow->fullRect;
        ShowFormula(*this, formulaPrompt,
                    KitRect(static_cast<short>(f.left + 1), static_cast<short>(f.top + 2),
                            static_cast<short>(f.right - 1), static_cast<short>(f.top + 22)),
                    text, colour, true);
    }
}

void GraphWindow::AddPrompt_Shiki2(const char* text, unsigned short colour) {
    formulaLine[1] = QDString(text ? text : "");
    formulaColour[1] = colour;
    secondPromptShown = 1;
    formulaLines = 2;
    if (bitmapWindow) {
        const KitRect f = bitmapWindow->fullRect;
        ShowFormula(*this, formulaPrompt2,
                    KitRect(static_cast<short>(f.left + 1), static_cast<short>(f.top + 20),
                            static_cast<short>(f.right - 1), static_cast<short>(f.top + 40)),
                    text, colour, false);
    }
}

void GraphWindow::RemoveFormulaPrompts() {
    formulaLine[0] = QDString();
    formulaLine[1] = QDString();
    formulaLines = 0;
    promptShown = 0;
    secondPromptShown = 0;
    for (KitThing** slot : {&formulaPrompt, &formulaPrompt2}) {
        if (!*slot)
            continue;
        if (bitmapWindow && (*slot)->parent == bitmapWindow)
            bitmapWindow->Destroy(*slot);
        else
            delete *slot;
        *slot = nullptr;
    }
}
