/*
 * Draws points, lines, figures, text, function graphs and shaded areas on the graph window on
 * behalf of other applications. Most commands get the window through Open, which also brings it in
 * line with the present settings, and then hand the work to the window's draw engine or to the
 * sketch functions. Function graphs pass through DrawSingleGraph, which Inverse and the tangent
 * commands call first for the function itself and again for the figure derived from it. The
 * engine's item list, style word and coordinate record are shared by these steps, so a temporary
 * change to them has to be undone before the command returns. The two clearing commands open no
 * window and only post a message to one already shown.
 */
#include "apps/graph-app/ProgramDrawCommands.h"

#include <cstring>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramTangentLine.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/SketchFigures.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSketchLines.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "core/QDString.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/MCSVariables.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDResizableLineEdit.h"
#include "toolkit/widgets/QDWindow.h"
#include "toolkit/kit/KitSignal.h"

using namespace graphbcd;

namespace {

// These numbers travel on the same return path as the errors of the draw engine and of the text
// conversion, which are passed on unchanged, so a caller sees one set of error numbers.
constexpr int kRedrawFailed = 135;
constexpr int kOutside = 8;
constexpr int kNoFunction = 16;
constexpr int kNotFinite = 18;
constexpr int kWrongType = 32;
constexpr int kListFull = 4;

// The window opened and brought up to date, or null after a failed redraw.
GraphWindow* Open() {
    // RedrawCheck answers 1 for a null window too, so a null result here stands both for a window
    // that could not be opened and for a failed redraw. Callers turn either into 135.
    GraphWindow* w = CreateGraphWindow();
    return RedrawCheck(w) ? nullptr : w;
}

// The whole window rectangle is invalidated before drawing, not just the part a command touched.
// Without a screen the window is still asked to draw.
void Refresh(GraphWindow* w) {
    if (KitScreen* screen = KitThing::Screen())
        screen->Invalidate(w->fullRect);
    w->Draw();
}

void EmptyEntryLine(GraphWindow* w) {
    if (w->entryLine)
        w->entryLine->DataSet("");
}

// The cast to GraphWindow has no run-time check, so type must be one for which ReplaceModuleWindow
// gives a graph window. The callers keep to this by passing 204 or the windowKind of an existing
// GraphWindow.
GraphWindow* OpenAs(short type, bool graphFlag) {
    ClibReDrawCheck(204);
    auto* w = static_cast<GraphWindow*>(ReplaceModuleWindow(type, nullptr, 1, graphFlag));
    if (!w)
        return nullptr;
    // The queue is purged for this window before CloseEvent runs, so the command starts without
    // messages left over for the window from earlier.
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Purge(w);
    w->CloseEvent(0, true, false, false);
    if (w->bitmapWindow)
        w->bitmapWindow->UpdateButton();
    return w;
}

} // namespace

// The table is built on the first call, so it can be filled from any start-up code whatever the
// order of initialisation. Until tangentLine is set, TangentLine_ takes its own route through
// DrawTangentLine.
ProgramDrawHooks& programDrawHooks() {
    static ProgramDrawHooks hooks;
    return hooks;
}

// A graph window already in the frame keeps its own kind: its windowKind is asked for again
// instead of plain 204. If no module of type 204 is found, or it is not a GraphWindow, 204 is
// used.
GraphWindow* CreateGraphWindow() {
    short type = 204;
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        if (QDModuleWindow* shown = frame->GetModuleOfType(204))
            if (auto* g = dynamic_cast<GraphWindow*>(shown))
                type = static_cast<short>(g->windowKind);
    return OpenAs(type, false);
}

// Compares the style the picture was drawn with against the present set-up flags and redraws only
// on a difference. A null window counts as a failure, which lets callers pass on the result of
// OpenAs untested.
int RedrawCheck(GraphWindow* window, int) {
    if (!window)
        return 1;
    GraphDraw& g = *window->drawEngine;
    const uint16_t style = g.Set_wStyle();
    const uint16_t f = g.style;
    auto has = [&](uint16_t bit) { return (f & bit) != 0; };
    const int plot = GetGSETUP_FLAG(GSETUP_DRAW_PLOT);
    const int axes = GetGSETUP_FLAG(GSETUP_AXES);
    const int grid = GetGSETUP_FLAG(GSETUP_GRID);
    // This must be worked out before g.style is overwritten below, since f holds the old bits.
    // Plot and grid count only for certain values: with the grid bit clear, grid 1 or 2 asks for a
    // redraw, while any other value does not.
    const bool redraw = g.angleUnit != GetGSETUP_FLAG(GSETUP_ANGLE) || has(kStyleXLog) != (IsXLog() != 0) ||
                        has(kStyleYLog) != (IsYLog() != 0) || (has(kStyleConnect) && plot == 1) ||
                        (!has(kStyleConnect) && plot == 0) || (has(kStyleAxes) && axes == 0) ||
                        (!has(kStyleAxes) && axes != 0) || (has(kStyleGrid) && grid == 0) ||
                        (!has(kStyleGrid) && (grid == 1 || grid == 2));
    g.style = style;
    ClibReDrawCheck(204);
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->MoveFocusTree(window);
    // With nothing to redraw, the pending messages are flushed and the picture stays as it is, so
    // successive commands add to one another.
    if (!redraw) {
        if (KitMessageQueue* q = KitThing::MessageQueue())
            q->Flush();
        return 0;
    }
    // The redraw message goes straight to the window instead of through the queue, because its
    // result has to be known before the caller draws on the picture.
    KitMessage cls(SignalType(3013), nullptr, nullptr, 3013);
    return window->Message(cls) != 0 ? 1 : 0;
}

int CommandPlotOn(obcd& x, obcd& y, unsigned short colour) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    int column = 0, row = 0;
    // A point that either axis cannot convert is no error: the command ends with 0 and draws
    // nothing.
    if (w->drawEngine->Xotoi(column, x) != 0 || w->drawEngine->Yotoi(row, y) != 0)
        return 0;
    return CommadPlot(column, row, w, colour, 0, 0);
}

int CommandPlotOff(obcd& x, obcd& y) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    int column = 0, row = 0;
    if (w->drawEngine->Xotoi(column, x) != 0 || w->drawEngine->Yotoi(row, y) != 0)
        return 0;
    // Differs from CommandPlotOn in the colour 0xFFFF and in the last argument, 1 instead of 0.
    return CommadPlot(column, row, w, 0xFFFF, 0, 1);
}

// The test runs before the window is opened by CommandPlotOn. A point already set is drawn in
// 0xFFFF, an unset one in the given colour; keepColour skips the test, so the colour is then used
// in both cases. The change goes through CommandPlotOn, not CommandPlotOff.
int CommandPlotChg(obcd& x, obcd& y, unsigned short colour, bool keepColour) {
    if (!keepColour && PlotTest_(x, y) > 0)
        colour = 0xFFFF;
    return CommandPlotOn(x, y, colour);
}

int CommandPxlOn(int column, int row, unsigned short colour) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    // Callers count rows from 1 and the drawing from 0, so row 1 is drawn as 0; the column goes
    // through unchanged.
    return CommadPlot1Px(column, row - 1, w, colour, 0, 0);
}

int CommandPxlOff(int column, int row) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    return CommadPlot1Px(column, row - 1, w, 0xFFFF, 0, 1);
}

int CommandPxlChg(int column, int row, unsigned short colour, bool keepColour) {
    // PixelTest_ gets the caller's row as it stands. The step down by one happens later in
    // CommandPxlOn, so it must not be made here as well.
    if (!keepColour && PixelTest_(column, row) > 0)
        colour = 0xFFFF;
    return CommandPxlOn(column, row, colour);
}

int CommandVertical(obcd& x, unsigned short colour) {
    GraphWindow* w = Open();
    return w ? CommadVertical(x, w, colour, 0) : kRedrawFailed;
}

int CommandHorizontal(obcd& y, unsigned short colour) {
    GraphWindow* w = Open();
    return w ? CommadHorizontal(y, w, colour, 0) : kRedrawFailed;
}

int CommandDistance(obcd& x1, obcd& y1, obcd& x2, obcd& y2) {
    GraphWindow* w = Open();
    return w ? CommadDistance(x1, y1, x2, y2, w) : kRedrawFailed;
}

int CommandLine(obcd& x1, obcd& y1, obcd& x2, obcd& y2, unsigned short colour, bool noShiftX, bool noShiftY) {
    // The axes are tested before Open, so on a logarithmic axis no window is opened or redrawn.
    if (IsXLog() || IsYLog())
        return 0;
    GraphWindow* w = Open();
    return w ? CommadLine(x1, y1, x2, y2, w, colour, 0, noShiftX, noShiftY) : kRedrawFailed;
}

int CommandCircle(obcd& x, obcd& y, obcd& r, unsigned short colour) {
    if (IsXLog() || IsYLog())
        return 0;
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    // A negative radius is taken as its size: -3 becomes 0 - (-3) = 3. Since r is a reference, the
    // caller's own value changes with it.
    if (IsNegative(r))
        r = Sub(Num(0), r);
    return CommadCircle(x, y, r, w, colour, 0);
}

int CommandPlot(obcd& x, obcd& y, unsigned short colour) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    GraphDraw& g = *w->drawEngine;
    int column = 0, row = 0;
    // Leaving here also keeps the two system variables and the coordinate record as they were;
    // they change only for a point that was plotted.
    if (g.Xotoi(column, x) != 0 || g.Yotoi(row, y) != 0)
        return 0;
    CommadPlot(column, row, w, colour, 0, 0);
    if (g.style & kStyleCoordinates) {
        // The coordinates show in the two lower fields.
        GraphBitmapWindow* bitmap = w->bitmapWindow;
        // The two fields share the bottom 16 pixels, with a gap of 14 after the middle. With left
        // 0, right 383 and bottom 200, m is 191: the first field runs from 1 to 191 and the second
        // from 205 to 383, both from 184 to 200.
        const KitRect r = bitmap ? bitmap->fullRect : w->clientRect;
        const short m = static_cast<short>((r.left + r.right) / 2);
        const KitRect rects[2] = {
            KitRect(static_cast<short>(r.left + 1), static_cast<short>(r.bottom - 16), m, r.bottom),
            KitRect(static_cast<short>(m + 14), static_cast<short>(r.bottom - 16), r.right, r.bottom)};
        for (int i = 0; i < 2; ++i) {
            // A field is made on first use and kept in the window; later points only change its
            // text and value, so the rectangles above no longer matter then. The cast below needs
            // coordFields to hold nothing but OBCDPrompt objects.
            if (!w->coordFields[i]) {
                auto* field = new OBCDPrompt(rects[i], "", 2500, 0xA040, nullptr);
                field->SetShadowKind(2);
                if (bitmap)
                    bitmap->AddToEnd(field, 0);
                w->coordFields[i] = field;
            }
            static_cast<OBCDPrompt*>(w->coordFields[i])->DataSet(i == 0 ? "xc=" : "yc=", i == 0 ? x : y, 9);
        }
    }
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the 0 would become part of the escape.
    WriteSystemRealData("\xE4" "0", &x);
    WriteSystemRealData("\xE4" "1", &y);
    // The engine holds one record at a time through an owning pointer, so the old one is deleted
    // before the new one takes its place. Pointers to the old record are invalid from here on.
    delete g.coordRecord;
    g.coordRecord = new _COORD_{};
    g.coordRecord->xmin = x;
    g.coordRecord->ymin = y;
    g.DrawCursor(column, row, g.GetSketchColor());
    Refresh(w);
    w->penMode = 36;
    return 0;
}

int Text(int column, int row, const char* text, unsigned short colour) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    GraphDraw& g = *w->drawEngine;
    // The limits are shifted because the text is drawn one pixel to the right of column and at
    // least partly below row. With clientLeft 1, column 0 is still accepted and is drawn at 1.
    if (column < g.clientLeft - 1 || column >= g.clientRight || row <= g.clientTop || row > g.clientBottom + 1)
        return kOutside;
    // A window without full height needs the band's offset added to the row, where a full-height
    // one needs only 1.
    const int r = w->fullHeight ? row + 1 : row + GraphDraw::BandOffset();
    GraphBitmapWindow* bitmap = w->bitmapWindow;
    KitScreen* screen = KitThing::Screen();
    if (!bitmap || !screen || !bitmap->layers[GraphLayerGraph])
        return 0;
    // The text is drawn into the bitmap's graph layer and reaches the display only through
    // bitmap->Draw below. EndDraw has to name the same layer as BeginDraw.
    screen->BeginDraw(w, bitmap->layers[GraphLayerGraph]);
    w->SetShadowKind(2);
    KitColor c(colour, 0xFFFF);
    screen->DrawText(w, KitPoint(static_cast<short>(column + 1), static_cast<short>(r)), text ? text : "", c,
                     KitTextThing::GetDefaultFont(18), -1);
    screen->EndDraw(bitmap->layers[GraphLayerGraph]);
    bitmap->Draw();
    return 0;
}

// Adds the formula to the item list, draws it over the present picture and returns the engine's
// error, or 0. The formula label setting and the view window mode are switched for the drawing and
// put back on success and failure alike. With keepLimit the item may leave the list again once
// drawn.
int DrawSingleGraph(const char* text, const char* text2, unsigned short kind, int n, GraphWindow* window,
                    unsigned short colour, bool formulaLabel, int keepLimit) {
    GraphDraw& g = *window->drawEngine;
    // The second text is passed on only when both bits 0x400 and 0x1 are set; for other kinds
    // text2 is ignored.
    GraphFunction* item = (kind & 0x400) && (kind & 0x1)
                              ? new GraphFunction(kind | GK_OWNS_TEXT, text ? text : "", text2 ? text2 : "", n, 0,
                                                  colour)
                              : new GraphFunction(kind | GK_OWNS_TEXT, text ? text : "", n, 0, colour);
    // A full list refuses the item: nothing else is drawn or removed.
    if (g.AddGraph(item) < 0)
        return kListFull;
    const int index = g.count - 1;
    if (window->bitmapWindow)
        window->bitmapWindow->DispBitmap();
    // formulaEnabled is shared engine state. It is set for this one item and must be restored
    // before any return below.
    const uint8_t keptLabel = g.formulaEnabled;
    g.formulaEnabled = formulaLabel ? 1 : 0;
    if (g.style & kStyleGraphFunction)
        g.ShikiDisp(index);
    int e = g.GetVWin(g.viewWindow, 1);
    // The order of the tests matters: GK_X together with GK_LIST has to be caught before plain
    // GK_X. A kind with neither GK_X nor GK_Y is drawn over T.
    if (e == 0) {
        CalcBusyDispON();
        if (kind & GK_Y)
            e = g.GraphDrawSingleX(index, 0, colour);
        else if ((kind & GK_X) && (kind & GK_LIST))
            e = g.GraphDrawSimulY(colour, 0x800);
        else if (kind & GK_X)
            e = g.GraphDrawSingleY(index, 0, colour);
        else
            e = g.GraphDrawSingleT0(index, 0, colour);
    }
    g.formulaEnabled = keptLabel;
    g.GetVWin(g.viewWindow, 0);
    EmptyEntryLine(window);
    Refresh(window);
    if (e != 0) {
        // The item is removed only if it is still the last in the list. Drawing may have changed
        // the list, and an unchecked DeleteGraph could then take away a different function.
        if (g.count - 1 == index && g.items[index] == item)
            g.DeleteGraph();
        window->lastCommand = 0;
        g.ClearScreen();
        return e;
    }
    // Keeps room in the list: with 30 items before the call, the new one makes 31 and is taken out
    // again after it was drawn, leaving 30.
    if (keepLimit && g.count >= 31 && g.items[g.count - 1] == item)
        g.DeleteGraph();
    return 0;
}

int DrawGraph(unsigned short colour, bool overrideColour, bool listFormula, const char* text, bool formulaLabel,
              bool graphFlag) {
    // Opens type 204 directly, not the shown window's kind as Open would, because graphFlag has to
    // reach ReplaceModuleWindow.
    GraphWindow* w = OpenAs(204, graphFlag);
    if (RedrawCheck(w))
        return kRedrawFailed;
    if (text)
        return DrawSingleGraph(text, nullptr, listFormula ? 0x2108 : 0x108, 0, w, colour, formulaLabel, 1);
    uint16_t saved[20];
    for (uint16_t& c : saved)
        c = 0xFFFF;
    // The sheet's own colours go into saved while the one colour replaces them. They are put back
    // before the result is looked at, so a failed drawing does not leave the sheet recoloured.
    if (overrideColour)
        McsGraphColorSaveLoad(saved, colour, true);
    const int r = w->drawEngine->MCSGraphDraw();
    if (overrideColour)
        McsGraphColorSaveLoad(saved, 0, false);
    if (r == 0) {
        w->lastCommand = 3097;
        return 0;
    }
    // Whatever error the engine gave, the caller gets 135 and the screen is cleared.
    w->lastCommand = 0;
    w->drawEngine->ClearScreen();
    return kRedrawFailed;
}

int DrawShade(const char* text, obcd* lower, obcd* upper, int lineStyle, unsigned short colour, bool flag, int value) {
    GraphWindow* w = OpenAs(204, false);
    if (RedrawCheck(w))
        return kRedrawFailed;
    // A null text counts as done, but the window has been opened and updated by then.
    if (!text)
        return 0;
    return DrawShadeGraph(text, lower, upper, lineStyle, w, colour, flag, value, !w->IsStatGraph());
}

// Draws one shaded area as a new item. A null bound is filled in by the Cal_setinf call for its
// side. Errors are handled more harshly than in DrawSingleGraph: apart from a full list, a failure
// empties the whole item list.
int DrawShadeGraph(const char* text, obcd* lower, obcd* upper, int lineStyle, GraphWindow* window,
                   unsigned short colour, bool flag, int value, bool shadeStyle) {
    GraphDraw& g = *window->drawEngine;
    int e = g.GetVWin(g.viewWindow, 1);
    bool refused = false;
    if (e == 0) {
        obcd low = lower ? *lower : Undefined();
        obcd high = upper ? *upper : Undefined();
        if (!lower)
            Cal_setinfm_OBC(&low);
        if (!upper)
            Cal_setinfp_OBC(&high);
        auto* item = new GraphFunction(0xA008, text ? text : "", lineStyle, low, high, colour, shadeStyle);
        // A full list is noted apart from other errors, since in that case the existing graphs
        // must survive the clean-up below.
        if (g.AddGraph(item) < 0) {
            refused = true;
            e = kListFull;
        } else {
            if (window->bitmapWindow)
                window->bitmapWindow->DispBitmap();
            CalcBusyDispON();
            e = g.GraphDrawShade(g.count - 1, colour, flag, value);
        }
    }
    // Reached on every path, even when the first GetVWin failed, so the view window mode is always
    // switched back.
    g.GetVWin(g.viewWindow, 0);
    EmptyEntryLine(window);
    Refresh(window);
    if (e == 0) {
        if (g.count >= 31)
            g.DeleteGraph();
        return 0;
    }
    if (refused)
        return e;
    KitScreen* screen = KitThing::Screen();
    if (screen)
        screen->BeginDraw(window);
    // All items go, not just the shade, and with them the coordinate box and the last command.
    // This also happens when GetVWin failed before any item was made.
    g.DeleteAllGraph();
    g.DeleteCoordBox();
    window->lastCommand = 0;
    g.ClearScreen();
    if (screen)
        screen->EndDraw();
    return e;
}

unsigned short GraphTypeConvert(unsigned short code) {
    if (code < 3123 || code > 3134)
        return 0;
    return static_cast<unsigned short>(ConvertGraphType(code));
}

// Draws function n in its own stored colour and then its mirror image in the given colour. The
// mirror is made from the text: a function X²+1 of x becomes Y²+1 and is drawn as x=Y²+1.
int Inverse(int n, unsigned short colour) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags{};
    if (!GetMCSGraph(n, &first, &second, &flags))
        return kNoFunction;
    // Only these two type codes have a single formula whose variables can be swapped; the others
    // end with 32 before anything is drawn.
    if (flags.type != 3123 && flags.type != 3126)
        return kWrongType;
    const unsigned short kind = GraphTypeConvert(static_cast<unsigned short>(flags.type));
    // Copies: main memory moves while the function is drawn.
    const std::string expression = reinterpret_cast<const char*>(first);
    const std::string expression2 = second ? reinterpret_cast<const char*>(second) : "";
    if (int r = DrawSingleGraph(expression.c_str(), second ? expression2.c_str() : nullptr, kind, n, w, flags.color,
                                false, 1))
        return r;
    // x and y swap where they stand alone as names.
    const QDString ascii = ConvertToAscii(reinterpret_cast<const unsigned char*>(expression.c_str()));
    // The swap works on the ASCII form, so the result has to be converted back to intermediate
    // code before it can be drawn. If that fails, function n stays on the screen without its
    // mirror.
    const std::string swapped = InverseFormulaText(ascii.Text());
    int status = 0;
    const QDString code = ConvertToInterMediate(QDString(swapped.c_str()), &status);
    if (status != 0)
        return status;
    GraphDraw& g = *w->drawEngine;
    delete g.coordRecord;
    g.coordRecord = new _COORD_{};
    g.coordRecord->command = 3024;
    w->penMode = GraphWindow::SelectGraph;
    // Set-up flag 26: 0 the mirror alone, 1 its equation at once, 2 the
    // equation waits for EXE ("Inverse" shows meanwhile).
    const int display = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    const uint16_t formulaBit = g.style & kStyleGraphFunction;
    // With this bit cleared, DrawSingleGraph does not show the mirror's formula. Only this bit is
    // put back afterwards, so other style changes made during the drawing are kept.
    if (display != 1)
        g.style = static_cast<uint16_t>(g.style & ~kStyleGraphFunction);
    // The exclusive or flips both direction bits at once: 0x108 becomes 0x208 and 0x208 becomes
    // 0x108. That turns y=f(x) into x=f(y) and the other way round.
    const int r =
        DrawSingleGraph(code.Text(), nullptr, static_cast<unsigned short>(kind ^ 0x300), 0, w, colour, true, 1);
    g.style = static_cast<uint16_t>((g.style & ~kStyleGraphFunction) | formulaBit);
    bool waiting = false;
    if (display == 2 && r == 0) {
        EmptyEntryLine(w);
        w->AddPrompt_Shiki(GetLangText(697), 0);
        // The record waits for EXE on the function just drawn.
        if (g.coordRecord) {
            g.coordRecord->position = -1;
            g.coordRecord->stepFlag = 1;
            g.coordRecord->firstItem = g.count - 2;
            g.coordRecord->firstElement = 1;
        }
        // While the prompt waits for EXE the closing event below is held back; the other outcomes
        // of drawing the mirror end with it.
        waiting = true;
    } else if (display == 1 && w->entryLine) {
        const std::string equation = std::string(kind & GK_X ? "x=" : "y=") + swapped;
        w->entryLine->DataSet(equation.c_str());
        if (KitScreen* screen = KitThing::Screen())
            screen->Invalidate(w->entryLine->fullRect);
        w->entryLine->Draw();
    } else {
        EmptyEntryLine(w);
    }
    if (!waiting)
        w->CloseEvent(0, true, false, false);
    return r;
}

int TangentLine(int n, obcd& x, unsigned short colour) { return TangentLine_(n, x, colour, 1); }
int NormalLine(int n, obcd& x, unsigned short colour) { return TangentLine_(n, x, colour, 0); }

// Checks function n and the value first, draws the function, and then leaves the line to the hook
// if there is one, else to DrawTangentLine. A tangent of 0 asks for the normal.
int TangentLine_(int n, obcd& x, unsigned short colour, int tangent) {
    GraphWindow* w = Open();
    if (!w)
        return kRedrawFailed;
    const unsigned char* first = nullptr;
    const unsigned char* second = nullptr;
    _GRAPHTYPE flags{};
    if (!GetMCSGraph(n, &first, &second, &flags))
        return kNoFunction;
    // Tested before the range check, so that the comparisons below only see a real number.
    if (!IsNumber(x))
        return kNotFinite;
    GraphDraw& g = *w->drawEngine;
    const unsigned short kind = GraphTypeConvert(static_cast<unsigned short>(flags.type));
    // The value is an x of a function of x, a y of a function of y, else a
    // t or θ; it must lie in the view window's range of that variable.
    const _ViewWindow& v = g.viewWindow;
    const obcd& low = kind & GK_X ? v.xmin : kind & GK_Y ? v.ymin : v.tmin;
    const obcd& high = kind & GK_X ? v.xmax : kind & GK_Y ? v.ymax : v.tmax;
    // Both ends of the range are allowed. With xmin -5 and xmax 5, the value 5 passes, while 6
    // ends with 16, the same number as for a function that does not exist.
    if (Less(x, low) || Less(high, x))
        return kNoFunction;
    const std::string expression = reinterpret_cast<const char*>(first);
    const std::string expression2 = second ? reinterpret_cast<const char*>(second) : "";
    if (int r = DrawSingleGraph(expression.c_str(), second ? expression2.c_str() : nullptr, kind, n, w, flags.color,
                                false, 1))
        return r;
    // The hook takes over completely and its result is the command's result. It gets the
    // function's number and the item's place in the list, but no texts.
    if (programDrawHooks().tangentLine)
        return programDrawHooks().tangentLine(w, n, g.count - 1, x, colour, tangent);
    // The converted text is a temporary, so it is copied into a string before the statement ends.
    const std::string firstText = ConvertToAscii(reinterpret_cast<const unsigned char*>(expression.c_str())).Text();
    const std::string secondText =
        second ? ConvertToAscii(reinterpret_cast<const unsigned char*>(expression2.c_str())).Text() : "";
    return DrawTangentLine(w, kind, firstText, secondText, x, colour, tangent != 0);
}

namespace {

// The graph window among the frame's shown windows: the current one, else
// the other half; null when neither is a graph window.
GraphWindow* ShownGraphWindow() {
    // Nothing is opened here. If the current window's type is 204, the other half is not looked
    // at.
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return nullptr;
    QDModuleWindow* current = frame->ActiveWindow();
    if (current && current->ModuleType() == 204)
        return dynamic_cast<GraphWindow*>(current);
    QDModuleWindow* other = frame->OtherWindow(current);
    if (other && other->ModuleType() == 204)
        return dynamic_cast<GraphWindow*>(other);
    return nullptr;
}

// The window handles the change when it next reads its queue, after the
// caller's own drawing is done.
void PostSettingsChanged(GraphWindow* w, unsigned short what) {
    // Without a message queue the change is dropped silently.
    if (KitMessageQueue* q = KitThing::MessageQueue()) {
        KitMessage m(3841, w, nullptr, what);
        q->Push(&m);
    }
}

} // namespace

// Does nothing when no graph window is shown.
void GraphClearScreen() {
    if (GraphWindow* w = ShownGraphWindow())
        PostSettingsChanged(w, 1914);
}

void GraphClearBackground() {
    if (GraphWindow* w = ShownGraphWindow()) {
        PostSettingsChanged(w, 1955);
        return;
    }
    // No window is there to handle the change, so the two stored variables are deleted directly.
    BMCSDeleteVariable("system", "PICT_FLD");
    BMCSDeleteVariable("system", "PICT_FIL");
}
