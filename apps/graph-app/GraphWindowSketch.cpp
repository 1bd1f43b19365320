// The Sketch figures of the graph window: the commands that wait for the
// pen (plot, line, text, circle, vertical, horizontal, distance), the
// previews while the pen moves, the figures drawn into the graph when it is
// released with their equations, and the values typed into the figures'
// dialogs instead.
#include <cmath>

#include "apps/graph-app/CircleInputDialog.h"
#include "apps/graph-app/GraphStatusBar.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/LineInputDialog.h"
#include "apps/graph-app/SketchFigures.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "mathedit/windows/CMNPUPInputType1.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"

namespace gw_sketch {

// Size of the zero-filled buffer the text dialog writes into. It has to hold a text of
// kSketchTextLength with its terminator, so change the two together.
constexpr int kSketchTextBytes = 204;
constexpr int kSketchTextLength = 100;
// Reported when a typed point cannot be turned into a pixel column and row.
constexpr int kErrDomain = 16;

// The radius from the centre to the pen in world units, and its extent
// in pixels along x and y.
struct PenRadius {
    // Kept in world units for the equation, while rx and ry below serve only the drawing.
    obcd r;
    short rx = 0, ry = 0;
};

// The pixel offsets are scaled by the size of a dot, the length is taken as the modulus of a
// complex number, and the result is divided by each dot size again. A world circle thus becomes an
// ellipse when the dots are not square: offsets 30 and 20 with xdot 0.1 and ydot 0.2 give 3 and 4,
// so r is 5, rx 50 and ry 25.
PenRadius RadiusOf(const GraphDraw& g, KitPoint centre, KitPoint pen) {
    PenRadius p;
    obcd dx, dy;
    Cal_shortto_OBC(static_cast<int16_t>(pen.x - centre.x), &dx);
    Cal_shortto_OBC(static_cast<int16_t>(pen.y - centre.y), &dy);
    cbcd z{graphbcd::Mul(dx, g.viewWindow.xdot), graphbcd::Mul(dy, g.viewWindow.ydot)};
    Cal_abs_CMP(&z);
    // The modulus comes back in the real part of the same number.
    p.r = z.re;
    obcd qx = graphbcd::Div(p.r, g.viewWindow.xdot), qy = graphbcd::Div(p.r, g.viewWindow.ydot);
    // An extent that does not fit a short becomes 0, so the figure goes flat along that axis
    // instead of taking a stray value.
    if (Cal_toshort_OBC(&qx, &p.rx) != 0)
        p.rx = 0;
    if (Cal_toshort_OBC(&qy, &p.ry) != 0)
        p.ry = 0;
    return p;
}

KitColor SketchInk() { return KitColor(GraphDraw::GetSketchColor(), 0xFFFF, 0); }

// The outline of the ellipse within r, three pixels wide, in thing's
// coordinates; pixels outside clip are left alone.
void Ellipse(KitScreen* screen, KitThing* thing, const KitRect& r, const KitRect& clip, unsigned short colour) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double ax = (r.right - r.left) / 2.0, ay = (r.bottom - r.top) / 2.0;
    // Eight points for each pixel of the longer half axis exceed the circumference of about 6.28
    // times that axis, so the outline has no gaps. The extra 8 keeps the count above zero for a
    // radius of 0; half axes of 50 and 25 give 408 points.
    const int steps = 8 * static_cast<int>(ax > ay ? ax : ay) + 8;
    const KitColor ink(colour, 0xFFFF, 0);
    for (int w = -1; w <= 1; ++w)
        for (int i = 0; i < steps; ++i) {
            const double a = 6.283185307179586 * i / steps;
            const int x = static_cast<int>(std::lround(cx + (ax + w) * std::cos(a)));
            const int y = static_cast<int>(std::lround(cy + (ay + w) * std::sin(a)));
            // The test is made on the int values, before they are narrowed to short, so a point
            // far outside cannot wrap round into view. The edges of clip count as inside.
            if (x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom)
                screen->Line(thing, static_cast<short>(x), static_cast<short>(y), static_cast<short>(x),
                             static_cast<short>(y), ink, 1, 0);
        }
}

} // namespace gw_sketch
using namespace gw_sketch;

// Only prepares the pen mode; the figure itself is drawn by SketchPreview and CompleteFigure once
// the pen is used. Returns 0 when a mode is waiting, and CommonEnding's answer when the command is
// given up.
unsigned short GraphWindow::SketchCommand(unsigned short code) {
    SketchStart();
    if (closeAfterPanZoom) {
        // An error here ends the command before a text is asked for or a pen mode is set.
        if (const int e = CloseEvent(1, true, false, false)) {
            ErrWin(e, 0);
            return CommonEnding();
        }
    }
    if (code == 3021) {
        // Text asks for its text first.
        delete[] sketchText;
        // Zero-filled, so the test for an empty text below also holds when the dialog writes
        // nothing. The buffer is a member because the preview and the final drawing read it long
        // after this call has returned.
        sketchText = new char[kSketchTextBytes]();
        // The keypad stays behind the dialog, as for the 3D graph's text.
        auto* dialog = new CMNPUPInputType1(GetLang(893), "", sketchText, kSketchTextLength, QDDialog::KeypadBehind);
        const unsigned short answer = dialog->ExecuteFlush(true, false);
        delete dialog;
        // Cancel and an empty text are treated alike. The pointer must be cleared after the
        // delete, since the next Text command deletes it again and the drawing code tests it for
        // null.
        if (answer != 1002 || !sketchText[0]) {
            delete[] sketchText;
            sketchText = nullptr;
            return CommonEnding();
        }
    }
    // The figure's name and the mode that waits for its first press.
    static const struct {
        unsigned short code;
        // Number of the prompt text, looked up with GetLang.
        int message;
        int mode;
    } kFigures[] = {{3015, 700, PlotWait},     {3019, 698, LineWait},     {3021, 150, TextWait},
                    {3025, 704, CircleWait},   {3027, 703, VerticalWait}, {3028, 695, HorizontalWait},
                    {3073, 705, DistanceWait}};
    // Box waits for the pen to drag the box to zoom to.
    penMode = BoxWait;
    if (code == 3035 && showBoxPrompt)
        AddPrompt2(GetLang(1204));
    // A code that is not in the table, such as 3035, keeps the BoxWait set above.
    for (const auto& f : kFigures)
        if (f.code == code) {
            // Distance names itself in the prompt the G-Solve results use.
            if (code == 3073)
                AddPrompt(GetLang(f.message));
            else
                AddPrompt2(GetLang(f.message));
            penMode = f.mode;
        }
    // Reached only when a mode is waiting for the pen; the early returns above skip it.
    SliderClose(true);
    return 0;
}

// Asks for the figure's values in a dialog, then draws from the same local variables after the
// dialog is gone. The two switches belong together: a new code needs a case in both, because the
// default of the first asks for y alone and the default of the second measures a distance.
void GraphWindow::TypedFigure(unsigned short code, const KitMessage& m) {
    const short first = static_cast<short>(m.raw & 0xFFFF);
    obcd x = graphbcd::Num(0), y = graphbcd::Num(0), x2 = graphbcd::Num(0), y2 = graphbcd::Num(0);
    obcd r = graphbcd::Num(0);
    InputDialogFields* dialog = nullptr;
    switch (code) {
    case 3029: dialog = new InputDialog(GetLang(86), GetLang(157), x, GetLang(158), y, 0, 0, first); break;
    // Line and distance both need two points and share one dialog; 3034 is then told apart by the
    // default of the second switch.
    case 3030:
    case 3034: dialog = new LineInputDialog(x, y, x2, y2, first); break;
    case 3031: dialog = new CircleInputDialog(x, y, r, first); break;
    case 3032: dialog = new InputDialog(GetLang(86), GetLang(157), x, first); break;
    default: dialog = new InputDialog(GetLang(86), GetLang(158), y, first); break;
    }
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    // Any answer but 1002 leaves before CloseEvent, so the graph window stays as it was.
    if (answer != 1002)
        return;
    CloseEvent(0, true, false, false);
    const unsigned short c = GraphDraw::GetSketchColor();
    GraphDraw& g = *drawEngine;
    int e = 0;
    switch (code) {
    case 3029: {
        int column = 0, row = 0;
        // CommadPlot takes pixels, unlike the other figures, which take world values. The row is
        // not tried when the column already failed.
        if (g.Xotoi(column, x) != 0 || g.Yotoi(row, y) != 0)
            e = kErrDomain;
        else
            e = CommadPlot(column, row, this, c, 1, 0);
        break;
    }
    case 3030: e = CommadLine(x, y, x2, y2, this, c, 1, false, false); break;
    case 3031: e = CommadCircle(x, y, r, this, c, 1); break;
    case 3032: e = CommadVertical(x, this, c, 1); break;
    case 3033: e = CommadHorizontal(y, this, c, 1); break;
    default:
        e = CommadDistance(x, y, x2, y2, this);
        // The prompt is added only after a distance that worked; a failure goes to the error
        // window below.
        if (e == 0)
            AddPrompt(GetLang(705));
        break;
    }
    if (e != 0)
        ErrWin(e, 0);
}

// Draws the figure over the window for the current pen position and leaves the graph layer alone.
// Each call starts from a full repaint, so moving the pen leaves no trail.
void GraphWindow::SketchPreview(KitPoint pen) {
    KitScreen* screen = Screen();
    if (!screen || !bitmapWindow)
        return;
    const KitRect f = bitmapWindow->fullRect;
    KitColor ink = SketchInk();
    screen->BeginDraw(bitmapWindow);
    screen->Invalidate(f);
    // This repaint wipes the previous preview and has to come before the new figure.
    bitmapWindow->Draw();
    switch (penMode) {
    case LineDrag: screen->Line(bitmapWindow, penStart.x, penStart.y, pen.x, pen.y, ink, 3, 0); break;
    case TextDown: {
        KitFont* font = KitTextThing::GetDefaultFont(18);
        // The pen marks the bottom of the text: with a height of 20 and the pen at row 200 the
        // text starts at row 180. A missing text is drawn as an empty one.
        const short h = screen->TextHeight(sketchText ? sketchText : "", font);
        screen->DrawText(bitmapWindow, KitPoint(pen.x, static_cast<short>(pen.y - h)), sketchText ? sketchText : "",
                         ink, font, -1);
        break;
    }
    case CircleDrag: {
        const PenRadius p = RadiusOf(*drawEngine, penStart, pen);
        Ellipse(screen, bitmapWindow,
                KitRect(static_cast<short>(penStart.x - p.rx), static_cast<short>(penStart.y - p.ry),
                        static_cast<short>(penStart.x + p.rx), static_cast<short>(penStart.y + p.ry)),
                f, GraphDraw::GetSketchColor());
        // Marks the fixed centre, which the outline alone would not show.
        DrawCross(penStart);
        break;
    }
    case VerticalDrag:
        // CompleteFigure uses the same shift of one pixel, so the line does not jump when the pen
        // is lifted.
        screen->Line(bitmapWindow, static_cast<short>(pen.x - 1), f.top, static_cast<short>(pen.x - 1), f.bottom, ink,
                     3, 0);
        drawEngine->DrawCursorSub(pen.x, pen.y, GraphDraw::GetSketchColor());
        break;
    case HorizontalDrag:
        screen->Line(bitmapWindow, f.left, static_cast<short>(pen.y - 1), f.right, static_cast<short>(pen.y - 1), ink,
                     3, 0);
        drawEngine->DrawCursorSub(pen.x, pen.y, GraphDraw::GetSketchColor());
        break;
    default:
        // Plot, the first point of a line or a distance, a circle's centre.
        DrawCross(pen);
        break;
    }
    screen->EndDraw();
}

// Works in three stages: the figure is drawn into the graph layer, the window is repainted from
// it, and the Sketch setting then decides what happens to the equation. Pen positions arrive in
// the window's screen coordinates and are shifted separately for drawing and for conversion to
// world values.
void GraphWindow::CompleteFigure(KitPoint pen) {
    KitScreen* screen = Screen();
    KitBitmap* graph = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    if (!screen || !graph)
        return;
    GraphDraw& g = *drawEngine;
    // Copied because the code below assigns penMode, while both switches depend on the mode in
    // which the pen was lifted.
    const int mode = penMode;
    const short left = bitmapWindow->fullRect.left;
    const short top = bitmapWindow->fullRect.top;
    // Drawing counts rows from OriginRow, world values count them from top, and the two may
    // differ. With top 30, OriginRow 10 and the pen at row 100, the figure is drawn at row 90 but
    // its y comes from row 70.
    const short yb = static_cast<short>(bitmapWindow->OriginRow());
    KitColor ink = SketchInk();
    // Declared outside the switch because the circle's equation needs the radius after the drawing
    // is finished.
    PenRadius radius;

    // The figure goes into the graph itself, in the graph's own rows.
    screen->BeginDraw(bitmapWindow, graph);
    switch (mode) {
    case PlotDown:
        // With the start moved to the pen, the line below has no length and becomes a dot.
        penStart = pen;
        [[fallthrough]];
    case LineDrag:
        // Nine thin lines, each shifted by up to one pixel both ways, make a stroke of even
        // thickness in every direction. For a plot at column 50, row 60 they fill columns 49 to 51
        // and rows 59 to 61.
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                screen->Line(bitmapWindow, static_cast<short>(penStart.x - left + i),
                             static_cast<short>(penStart.y - yb + j), static_cast<short>(pen.x - left + i),
                             static_cast<short>(pen.y - yb + j), ink, 1, 0);
        break;
    case TextDown: {
        bitmapWindow->SetShadowKind(2);
        KitFont* font = KitTextThing::GetDefaultFont(18);
        const short h = screen->TextHeight(sketchText ? sketchText : "", font);
        screen->DrawText(bitmapWindow,
                         KitPoint(static_cast<short>(pen.x - left), static_cast<short>(pen.y - yb - h)),
                         sketchText ? sketchText : "", ink, font, -1);
        break;
    }
    case CircleDrag: {
        radius = RadiusOf(g, penStart, pen);
        // Clipped to the graph's area of the screen size.
        const KitRect clip(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 10),
                           static_cast<short>(KIT_VIRTUAL_YSIZE - 128));
        Ellipse(screen, bitmapWindow,
                KitRect(static_cast<short>(penStart.x - radius.rx - left),
                        static_cast<short>(penStart.y - yb - radius.ry),
                        static_cast<short>(penStart.x + radius.rx - left),
                        static_cast<short>(penStart.y - yb + radius.ry)),
                clip, GraphDraw::GetSketchColor());
        break;
    }
    case VerticalDrag:
        // Runs over the full height of the bitmap, not just the part on screen; the horizontal
        // line does the same with the width.
        screen->Line(bitmapWindow, static_cast<short>(pen.x - left - 1), 0, static_cast<short>(pen.x - left - 1),
                     static_cast<short>(graph->height - 1), ink, 3, 0);
        break;
    case HorizontalDrag:
        screen->Line(bitmapWindow, 0, static_cast<short>(pen.y - yb - 1), static_cast<short>(graph->width - 1),
                     static_cast<short>(pen.y - yb - 1), ink, 3, 0);
        break;
    case DistanceStart:
        // The first point is kept here for the measurement. DistanceEnd goes straight to the
        // default, because storing its point as well would make the distance zero.
        penStart = pen;
        [[fallthrough]];
    default:
        DrawCross(KitPoint(static_cast<short>(pen.x - left), static_cast<short>(pen.y - yb)));
        break;
    }
    screen->EndDraw(graph);
    // The finished layer is shown only now, and the repaint also removes the last preview.
    screen->Invalidate(bitmapWindow->fullRect);
    bitmapWindow->Draw();

    // The equation: at once (1), at the next EXE (2) or not at all (0).
    const int setting = GetGSETUP_FLAG(GSETUP_SKETCH_MODE);
    // Turns a screen column into a world x; the engine counts columns from the left edge of the
    // window.
    auto wx = [&g, left](int x) {
        obcd v;
        g.Xitoo(v, x - left);
        return v;
    };
    auto wy = [&g, top](int y) {
        obcd v;
        g.Yitoo(v, y - top);
        return v;
    };
    // The step display keeps pixels (position code 0) for EXE.
    auto step = [&](int message, int stepMode, KitPoint p1, KitPoint p2, const obcd* r) {
        // The closing runs first, then the prompt, the record and the new mode are set up. Callers
        // must return straight after, or the CloseEvent at the end of the function would run on
        // top of them.
        CloseEvent(1, true, false, false);
        AddPrompt2(GetLang(message));
        delete g.coordRecord;
        // Replaces the engine's previous record, deleted just above. The braces zero the fields,
        // so a figure without a radius or second point leaves no old values there.
        g.coordRecord = new _COORD_{};
        _COORD_& rec = *g.coordRecord;
        rec.column = p1.x;
        rec.row = p1.y;
        rec.column2 = p2.x;
        rec.row2 = p2.y;
        if (r)
            rec.r = *r;
        penMode = stepMode;
    };
    switch (mode) {
    case CircleDrag:
        if (setting == 2) {
            step(704, kSketchCircleStep, KitPoint(static_cast<short>(penStart.x - left), static_cast<short>(penStart.y - top)),
                 KitPoint(0, 0), &radius.r);
            return;
        }
        if (setting == 1) {
            obcd x = wx(penStart.x), y = wy(penStart.y);
            DispCircle(x, y, radius.r, this);
        }
        break;
    case HorizontalDrag:
        if (setting == 2) {
            step(695, kSketchHorizontalStep, KitPoint(0, static_cast<short>(pen.y - top)), KitPoint(0, 0), nullptr);
            return;
        }
        if (setting == 1) {
            obcd y = wy(pen.y - 1);
            DispHorizontal(y, this);
        }
        break;
    case VerticalDrag:
        if (setting == 2) {
            step(703, kSketchVerticalStep, KitPoint(static_cast<short>(pen.x - left), 0), KitPoint(0, 0), nullptr);
            return;
        }
        if (setting == 1) {
            obcd x = wx(pen.x);
            DispVertical(x, this);
        }
        break;
    case LineDrag:
        if (setting == 2) {
            step(698, kSketchLineStep, KitPoint(static_cast<short>(penStart.x - left), static_cast<short>(penStart.y - top)),
                 KitPoint(static_cast<short>(pen.x - left), static_cast<short>(pen.y - top)), nullptr);
            return;
        }
        if (setting == 1) {
            // All four values are converted from the same pixels that were drawn, using the
            // window's left and top edges.
            obcd x1 = wx(penStart.x), y1 = wy(penStart.y), x2 = wx(pen.x), y2 = wy(pen.y);
            DispLine(x1, y1, x2, y2, this);
        }
        break;
    // The distance ignores the Sketch setting: its result is shown in any case, and the function
    // returns without the final CloseEvent. Afterwards the pen may pan again, except on a
    // statistics graph, where the mode stays Idle.
    case DistanceEnd: {
        if (GraphStatusBar* bar = Bar())
            bar->DefaultStatusBar();
        penMode = Idle;
        obcd x1 = wx(penStart.x), y1 = wy(penStart.y), x2 = wx(pen.x), y2 = wy(pen.y);
        DispDistance(x1, y1, x2, y2, this);
        if (!IsStatGraph())
            penMode = PanWait;
        return;
    }
    case DistanceStart:
        if (GraphStatusBar* bar = Bar())
            bar->DefaultStatusBar();
        // Half of the measurement is done; returning here keeps the command open for the second
        // point.
        penMode = DistanceWait2;
        return;
    default: break;
    }
    // Reached by plot and text, and by the other drawn figures when their equation is not left
    // waiting for EXE.
    CloseEvent(1, true, false, false);
}
