// Evaluation of the selected surfaces on the grid, and the projected,
// sorted and shaded picture of the 3D graph window.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "apps/conics3d/DDDGraphRecords.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/conics3d/ViewWindow3DCheck.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EntryLine.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitProgressWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

namespace gb = graphbcd;

// Goes with the std::malloc passed to extern_str_to_flat: the flat form must be released with
// free, not delete.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using FlatPtr = std::unique_ptr<unsigned char, FreeDeleter>;

constexpr int kAxesFlag = 28;
constexpr int kLabelsFlag = 29;

// Maps one axis range onto -2048..2048.
struct AxisScale {
    // mid is the value that maps to 0, and unit is the length along the axis that one step of the
    // scaled coordinate stands for, a 4096th of the range.
    obcd lo{}, hi{}, mid{}, unit{};
    // For a range of -3 to 3, mid is 0 and unit is 6/4096, so that 1.5 scales to 1024 and the ends
    // to -2048 and 2048.
    void Set(const obcd& l, const obcd& h) {
        lo = l;
        hi = h;
        mid = gb::Div(gb::Add(l, h), gb::Num(2));
        unit = gb::Div(gb::Sub(h, l), gb::Num(4096));
    }
    // Both ends belong to the range, so a surface that just touches zmax keeps that point.
    bool Inside(const obcd& v) const { return !gb::Less(v, lo) && !gb::Less(hi, v); }
    // false when the value does not fit 16 bits.
    bool Scale(const obcd& v, int16_t& out) const {
        obcd s = gb::Div(gb::Sub(v, mid), unit);
        return Cal_toshort_OBC(&s, &out) == 0;
    }
};

// Takes its argument by value and returns the rounded copy, so that the product and the sum of a
// grid coordinate can be nested in one expression.
obcd DrawRounded(obcd v) {
    Cal_round_OBC(&v);
    return v;
}

// Evaluates a flat expression at (u, v). The result comes back in u, over the argument, so callers
// pass copies of their coordinates. Returns the hook's error code, or 4 when no hook is set.
int Calc3D(const unsigned char* flat, const char* n1, const char* n2, obcd* u, obcd* v) {
    DDDGraphHooks& h = dddGraphHooks();
    return h.calc3d ? h.calc3d(flat, n1, n2, u, v, 0) : 4;
}

// Asks the hook whether a table of this size may be made; with no hook each request is granted.
// Callers turn a refusal into bad_alloc, so that it takes the same path as a failed allocation.
bool TableMemory(size_t bytes) {
    DDDGraphHooks& h = dddGraphHooks();
    return !h.tableMemory || h.tableMemory(bytes);
}

} // namespace

// Returns before making the window when there is no presentation manager; Update and the
// destructor test window for that case.
DDDDrawProgress::DDDDrawProgress(KitThing* owner) {
    if (!KitThing::Presentation())
        return;
    const std::string title = std::string(GetLangText(138)) + "\xEE\x8F";
    const std::string text = std::string(GetLangText(142)) + "\xEE\x8F";
    // Style 0x2000: the window keeps its own copy of the text, made here for
    // the call.
    window = new KitProgressWindow(title.c_str(), text.c_str(), 0x2004, 0, 4354, nullptr, owner);
    window->SetPlainTitle();
    if (QDMainFrame* frame = QDWindow::GetMainFrame())
        if (QDModuleWindow* active = frame->ActiveWindow()) {
            // Centres the progress window over the active module window: with edges at 0 and 320
            // and a progress window 200 wide, the left edge is (0 + 320 - 200) / 2 = 60.
            const KitRect& a = active->fullRect;
            KitRect r = window->fullRect;
            r.MoveTo(static_cast<short>((a.left + a.right - (r.right - r.left)) / 2),
                     static_cast<short>((a.top + a.bottom - (r.bottom - r.top)) / 2));
            window->Move(r);
        }
    KitThing::Presentation()->Add(window, 1);
    CalcBusyDispON();
}

DDDDrawProgress::~DDDDrawProgress() {
    if (!window)
        return;
    // The window is taken off the presentation manager before it is deleted, so that the manager
    // is not left with a freed window.
    if (KitPresentationManager* pm = KitThing::Presentation(); pm && window->parent)
        pm->Remove(window, 1);
    delete window;
}

void DDDDrawProgress::Update(int percent) {
    if (window)
        window->Update(static_cast<short>(percent), 1);
}

// Moves colour on to the next in the cycle and returns the one it had. 0xF986 becomes 0x0660, the
// last entry 0x0000 wraps to 0x633F, and a colour outside the cycle starts it again at 0x633F.
uint16_t DDDGraphWindow::SetLoopColor(uint16_t& colour) {
    static const uint16_t kCycle[] = {0x633F, 0xF986, 0x0660, 0xF99B, 0x0000};
    const uint16_t before = colour;
    uint16_t next = 0x633F;
    for (size_t i = 0; i < std::size(kCycle); ++i)
        if (kCycle[i] == colour)
            next = kCycle[(i + 1) % std::size(kCycle)];
    colour = next;
    return before;
}

const DDDPoint* DDDGraphWindow::PointAt(int k, int r, int c) const {
    if (k < 0 || k >= static_cast<int>(functions.size()))
        return nullptr;
    const DDDFunction& f = functions[static_cast<size_t>(k)];
    if (r < 0 || c < 0 || r >= f.xgrid || c >= f.ygrid)
        return nullptr;
    // Points lie row by row behind the function's offset: with offset 400 and ygrid 21, row 2,
    // column 3 is 400 + 42 + 3 = 445. The size test also covers a table emptied after a failed
    // draw, when the functions may still hold their grid sizes.
    const size_t i = f.offset + static_cast<size_t>(r) * f.ygrid + c;
    return i < points.size() ? &points[i] : nullptr;
}

// Evaluates the current function at (u, v) into result and returns 0 or the error code, which
// result then holds as an error value. For a parametric surface, component picks the expression,
// and chain goes on through the later ones: starting at 1 it evaluates all three and leaves the
// third in result. Any other function uses its first text and ends after one round.
int DDDGraphWindow::Z(obcd& result, const obcd& u, const obcd& v, int d, int component, bool chain) {
    (void)d;
    if (functions.empty()) {
        result = gb::ErrorValue(2);
        return 2;
    }
    const DDDFunction& f = functions[static_cast<size_t>(current)];
    const bool param = f.kind == GRAPH_TYPE_PARAM;
    for (;;) {
        const std::string& text = !param ? f.first : component == 2 ? f.second : component == 3 ? f.third : f.first;
        int code = 0;
        FlatPtr flat(extern_str_to_flat(text.c_str(), std::malloc, &code));
        if (!flat) {
            // A parse that fails without a code is reported as 2, as 0 would tell the caller that
            // result holds a value.
            if (!code)
                code = 2;
            result = gb::ErrorValue(static_cast<uint16_t>(code));
            return code;
        }
        obcd value = u, second = v;
        const int e = Calc3D(flat.get(), param ? "s" : "x", param ? "t" : "y", &value, &second);
        // An error that Graph_convert_error turns into 0 does not stop the evaluation; the value
        // is then handled like any other.
        if (e && Graph_convert_error(e, value) != 0) {
            result = gb::ErrorValue(static_cast<uint16_t>(e));
            return e;
        }
        Graph_convert_OBC(value);
        result = value;
        if (!param || !chain || component == 0 || component >= 3)
            return 0;
        ++component;
    }
}

// Fills the current function's part of points and then the scaled box corners; returns 0 or an
// error code. Draw3D must have set the grid sizes and offsets and sized the table before. After an
// error the part is half filled, and Draw3D discards the whole table.
int DDDGraphWindow::DrawMain(int*) {
    DDDFunction& f = functions[static_cast<size_t>(current)];
    const bool param = f.kind == GRAPH_TYPE_PARAM;
    const int count = static_cast<int>(functions.size());
    // One progress window serves all functions of a draw: the first opens a fresh one and the
    // later ones go on with it.
    if (current == 0 || !drawProgress)
        drawProgress = std::make_unique<DDDDrawProgress>(bitmapWindow);
    DDDDrawProgress* shown = drawProgress.get();

    obcd lo1 = param ? view.smin : view.xmin, hi1 = param ? view.smax : view.xmax;
    obcd lo2 = param ? view.tmin : view.ymin, hi2 = param ? view.tmax : view.ymax;
    // A parameter range may run downwards. Swapping the local copies makes the grid ascend and
    // leaves view as it is.
    if (param) {
        if (gb::Less(hi1, lo1))
            std::swap(lo1, hi1);
        if (gb::Less(hi2, lo2))
            std::swap(lo2, hi2);
    }
    // A grid of 21 points has 20 steps: from -3 to 3 the step is 0.3, and the last point, 20 * 0.3
    // - 3, falls on the upper end.
    const obcd step1 = gb::Div(gb::Sub(hi1, lo1), gb::Num(f.xgrid - 1));
    const obcd step2 = gb::Div(gb::Sub(hi2, lo2), gb::Num(f.ygrid - 1));
    AxisScale sx, sy, sz;
    sx.Set(view.xmin, view.xmax);
    sy.Set(view.ymin, view.ymax);
    sz.Set(view.zmin, view.zmax);

    const char* n1 = param ? "s" : "x";
    const char* n2 = param ? "t" : "y";
    const std::string* texts[3] = {&f.first, &f.second, &f.third};
    const int components = param ? 3 : 1;
    // Each expression is parsed once here, and the flat form serves all grid points.
    FlatPtr flats[3];
    for (int k = 0; k < components; ++k) {
        int code = 0;
        flats[k].reset(extern_str_to_flat(texts[k]->c_str(), std::malloc, &code));
        if (!flats[k])
            return code ? code : 2;
    }
    // Stops the first function early when it cannot be evaluated at all
    // (the first grid point is evaluated as a check before the rest).
    for (int r = 0; r < f.xgrid; ++r) {
        // Each coordinate is worked out from its index instead of by adding the step to the one
        // before, so rounding errors do not pile up along the grid.
        const obcd u = DrawRounded(gb::Add(DrawRounded(gb::Mul(gb::Num(r), step1)), lo1));
        if (shown)
            shown->Update(static_cast<int>(static_cast<int64_t>(f.ygrid) * (r + current * f.xgrid) * 100 /
                                           (static_cast<int64_t>(f.ygrid) * f.xgrid * count)));
        for (int c = 0; c < f.ygrid; ++c) {
            const obcd v = DrawRounded(gb::Add(DrawRounded(gb::Mul(gb::Num(c), step2)), lo2));
            DDDPoint& p = points[f.offset + static_cast<size_t>(r) * f.ygrid + c];
            p = DDDPoint{};
            obcd values[3];
            int error = 0;
            // Polled at each grid point, so that a long evaluation can be stopped; a break leaves
            // as error 1 by the same way as a failed evaluation.
            if (BreakCheck()) {
                error = 1;
            } else {
                for (int k = 0; k < components && !error; ++k) {
                    obcd a = u, b = v;
                    const int e = Calc3D(flats[k].get(), n1, n2, &a, &b);
                    if (e && Graph_convert_error(e, a) != 0)
                        error = e;
                    values[k] = a;
                }
            }
            if (error)
                return error;
            for (int k = 0; k < components; ++k)
                Graph_convert_OBC(values[k]);
            // Here u and v come from the x and y ranges themselves, so z alone can make the point
            // undefined: by not being a number or by lying outside its range.
            if (!param) {
                sx.Scale(u, p.x);
                sy.Scale(v, p.y);
                const obcd& z = values[0];
                if (!gb::IsNumber(z) || !sz.Inside(z))
                    p.undefined = 1;
                else
                    sz.Scale(z, p.z);
            } else {
                const AxisScale* scales[3] = {&sx, &sy, &sz};
                int16_t* outs[3] = {&p.x, &p.y, &p.z};
                // All three coordinates are computed values here, and a single one that is no
                // number, out of range or not scalable makes the point undefined. The tests run in
                // this order, so that just numbers are compared and scaled.
                for (int k = 0; k < 3; ++k)
                    if (!gb::IsNumber(values[k]) || !scales[k]->Inside(values[k]) || !scales[k]->Scale(values[k], *outs[k]))
                        p.undefined = 1;
            }
        }
    }
    // box holds the scaled ends in the order xmin, xmax, ymin, ymax, zmin, zmax; DispGraph picks
    // corners and axis ends by these indices.
    sx.Scale(view.xmin, box[0]);
    sx.Scale(view.xmax, box[1]);
    sy.Scale(view.ymin, box[2]);
    sy.Scale(view.ymax, box[3]);
    sz.Scale(view.zmin, box[4]);
    sz.Scale(view.zmax, box[5]);
    return 0;
}

// Computes one function per call; the caller raises current from 0 and calls again for each. The
// first call lays out the table for all functions, and the last one sets current back to 0 and
// shows the picture. Returns 0, or 1 on failure.
int DDDGraphWindow::Draw3D() {
    if (functions.empty() || current < 0 || current >= static_cast<int>(functions.size()))
        return 1;
    DDDFunction& f = functions[static_cast<size_t>(current)];
    // The progress window opened by the first function closes on every
    // way out but the step on to the next function.
    bool more = false;
    struct CloseProgress {
        DDDGraphWindow& w;
        bool& keep;
        ~CloseProgress() {
            if (!keep)
                w.drawProgress.reset();
        }
    } closeProgress{*this, more};
    LoadVWin3D(view);
    ViewWindow3DCounts counts;
    if (const int e = CheckViewWin3D(view, f.kind == GRAPH_TYPE_PARAM, counts)) {
        // Closed by hand before the error box opens, as the guard above would act after ErrWin has
        // returned.
        drawProgress.reset();
        ErrWin(e, 0);
        return 1;
    }
    phi = counts.phi;
    theta = counts.theta;
    if (current == 0) {
        // Sized for every function's own grid: a parametric surface raises
        // even counts, so the functions need not share one size.
        size_t total = 0;
        // The functions' grids lie one behind the other: a 20 x 20 surface followed by a 21 x 21
        // one gives offsets 0 and 400 and a total of 841 points. A function whose own check fails
        // takes the counts of the first.
        for (DDDFunction& g : functions) {
            ViewWindow3DCounts own = counts;
            if (CheckViewWin3D(view, g.kind == GRAPH_TYPE_PARAM, own))
                own = counts;
            g.xgrid = own.xgrid;
            g.ygrid = own.ygrid;
            g.offset = total;
            total += static_cast<size_t>(own.xgrid) * own.ygrid;
        }
        try {
            if (!TableMemory(total * sizeof(DDDPoint)))
                throw std::bad_alloc();
            points.assign(total, DDDPoint{});
        } catch (const std::bad_alloc&) {
            points.clear();
            drawProgress.reset();
            ErrWin(4, 0);
            return 1;
        }
    }
    // Catches a later function called for without a table that reaches to the end of its part,
    // before DrawMain writes into it.
    if (static_cast<size_t>(f.xgrid) * f.ygrid + f.offset > points.size()) {
        points.clear();
        drawProgress.reset();
        ErrWin(4, 0);
        return 1;
    }
    xgrid = f.xgrid;
    ygrid = f.ygrid;
    if (const int e = DrawMain()) {
        points.clear();
        drawProgress.reset();
        ErrWin(e, 0);
        return 1;
    }
    // Nothing is shown until the last function is computed, since faces of all surfaces are sorted
    // together.
    if (current + 1 < static_cast<int>(functions.size())) {
        more = true;
        return 0;
    }
    drawProgress.reset();
    current = 0;
    xgrid = functions[0].xgrid;
    ygrid = functions[0].ygrid;
    SetFormula(functions[0].label);
    DispGraph();
    return 0;
}

void DDDGraphWindow::ClearScreen() {
    if (bitmapWindow)
        bitmapWindow->ClearBitmap();
}

// Null without a bitmap window or a graph layer; DispGraph then draws no surface.
unsigned char* DDDGraphWindow::Pixels() const {
    KitBitmap* b = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    return b ? static_cast<unsigned char*>(b->data) : nullptr;
}

int DDDGraphWindow::PictureWidth() const {
    KitBitmap* b = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    return b ? b->width : 0;
}

int DDDGraphWindow::PictureHeight() const {
    KitBitmap* b = bitmapWindow ? bitmapWindow->layers[GraphLayerGraph] : nullptr;
    return b ? b->height : 0;
}

uint16_t DDDGraphWindow::PicturePixel(int x, int y) const {
    return bitmapWindow ? bitmapWindow->LayerPixel(GraphLayerGraph, x, y) : 0xFFFF;
}

// Builds the picture from the stored points without evaluating anything, so a change of axes or
// labels needs no new computation. The points are projected, joined to faces, sorted and painted,
// and axes and labels come last so that they lie on top.
void DDDGraphWindow::DispGraph() {
    ClearScreen();
    faceCount = 0;
    unsigned char* pixels = Pixels();
    if (points.empty() || functions.empty() || !pixels) {
        if (bitmapWindow)
            bitmapWindow->Draw();
        return;
    }
    DDDProjection proj;
    proj.Init(phi, theta, zoom, centreX, centreY);
    size_t cells = 0;
    for (const DDDFunction& f : functions) {
        for (size_t i = 0; i < static_cast<size_t>(f.xgrid) * f.ygrid && f.offset + i < points.size(); ++i) {
            DDDPoint& p = points[f.offset + i];
            int sx = 0, sy = 0;
            proj.Project(p.x, p.y, p.z, sx, sy);
            // The screen position is kept in 16 bits. Without the clamp a point at 40000 would
            // wrap to -25536 and its faces would stretch to the opposite side.
            p.sx = static_cast<int16_t>(std::clamp(sx, -32768, 32767));
            p.sy = static_cast<int16_t>(std::clamp(sy, -32768, 32767));
        }
        // A grid of 21 x 21 points has 20 x 20 = 400 cells. The max keeps an empty grid from
        // giving -1, which would become a huge size_t.
        cells += static_cast<size_t>(std::max(f.xgrid - 1, 0)) * std::max(f.ygrid - 1, 0);
    }
    std::vector<_DISPCOORD3D> faces;
    try {
        if (!TableMemory(cells * sizeof(_DISPCOORD3D)))
            throw std::bad_alloc();
        faces.resize(cells);
    } catch (const std::bad_alloc&) {
        bitmapWindow->Draw();
        return;
    }
    // n is the running end of the face list: each surface appends behind the one before and
    // returns how many faces it added.
    int n = 0;
    for (const DDDFunction& f : functions)
        if (f.offset + static_cast<size_t>(f.xgrid) * f.ygrid <= points.size())
            n += DDDBuildFaces(&points[f.offset], f.xgrid, f.ygrid, phi, theta, f.fill, f.line, faces.data() + n);
    // The fill of the first face decides for the whole list whether it is sorted; n is tested
    // first because the list may be empty.
    if (n > 0 && faces[0].fill != 0xFFFF)
        quickSort(faces.data(), 0, n - 1);
    DDDRaster raster(pixels, PictureWidth(), PictureHeight());
    raster.SetClip(clipLeft, clipTop, clipRight, clipBottom);
    faceCount = DDDDrawFaces(raster, faces.data(), n, phi);

    // Axes or box, in black, and the three label points.
    int lx[3], ly[3];
    const auto project = [&](int x, int y, int z, int& sx, int& sy) { proj.Project(x, y, z, sx, sy); };
    // Draws the line shifted by one pixel both sideways and up and down. Sideways shifts alone
    // would leave a horizontal line one pixel thick, vertical ones alone a vertical line.
    const auto thick = [&](int x1, int y1, int x2, int y2) {
        for (int d = -1; d <= 1; ++d) {
            raster.Line(x1 + d, y1, x2 + d, y2, 0x0000);
            raster.Line(x1, y1 + d, x2, y2 + d, 0x0000);
        }
    };
    const int axes = GetGSETUP_FLAG(kAxesFlag);
    if (axes == 2) {
        int sx[8], sy[8];
        // The bits of a corner's number choose the upper end of x, y and z: corner 5 (bits 1 and
        // 4) is xmax, ymin, zmax.
        for (int i = 0; i < 8; ++i)
            project(box[(i & 1) ? 1 : 0], box[(i & 2) ? 3 : 2], box[(i & 4) ? 5 : 4], sx[i], sy[i]);
        // Corners joined by an edge differ in one bit. Starting just from the corner where that
        // bit is clear draws each of the 12 edges once.
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(i & bit))
                    thick(sx[i], sy[i], sx[i | bit], sy[i | bit]);
        for (int a = 0; a < 3; ++a) {
            // Corners 1, 2 and 4 are the far ends of the x, y and z edges that leave corner 0.
            lx[a] = sx[1 << a];
            ly[a] = sy[1 << a];
        }
    } else {
        // Scaled 0 is the middle of a range, not the value 0: with x from 0 to 10 the axes cross
        // at x = 5. The ends are projected even when no axes are drawn, because the labels need
        // them.
        project(box[1], 0, 0, lx[0], ly[0]);
        project(0, box[3], 0, lx[1], ly[1]);
        project(0, 0, box[5], lx[2], ly[2]);
        if (axes == 1)
            for (int a = 0; a < 3; ++a)
                thick(centreX, centreY, lx[a], ly[a]);
    }
    KitScreen* screen = Screen();
    KitBitmap* layer = bitmapWindow->layers[GraphLayerGraph];
    if (GetGSETUP_FLAG(kLabelsFlag) == 1 && screen && layer) {
        static const char* const kNames[3] = {"x", "y", "z"};
        KitColor black(0x0000, 0xFFFF, 0);
        KitFont* font = KitTextThing::GetDefaultFont(1);
        // The labels are drawn into the layer's bitmap and so become part of the picture; one
        // whose point lies outside the clip rectangle is left out.
        screen->BeginDraw(bitmapWindow, layer);
        for (int a = 0; a < 3; ++a)
            if (lx[a] >= clipLeft && lx[a] <= clipRight && ly[a] >= clipTop && ly[a] <= clipBottom)
                screen->DrawText(bitmapWindow, KitPoint(static_cast<short>(lx[a]), static_cast<short>(ly[a])), kNames[a],
                                 black, font, 1);
        screen->EndDraw(layer);
    }
    if (screen)
        screen->Invalidate(bitmapWindow->fullRect);
    bitmapWindow->Draw();
}

// Steps through no axes, axes, axes with labels, box, and back to none. With axes off, the labels
// flag is carried over, so labels without axes lead straight to axes with labels.
void DDDGraphWindow::CycleAxisAndLabels() {
    if (mode != ModeNormal)
        return;
    const int axes = GetGSETUP_FLAG(kAxesFlag), labels = GetGSETUP_FLAG(kLabelsFlag);
    int a = 0, l = 0;
    if (axes == 0) {
        a = 1;
        l = labels;
    } else if (axes == 1) {
        a = labels == 0 ? 1 : 2;
        l = labels == 0 ? 1 : 0;
    }
    SetGSETUP_FLAG(kAxesFlag, a);
    SetGSETUP_FLAG(kLabelsFlag, l);
    DispGraph();
}

// Leaves one blank function instead of none, so that current = 0 remains a valid index; with no
// points DispGraph just clears the picture.
void DDDGraphWindow::ClearDrawing() {
    points.clear();
    functions.assign(1, DDDFunction{});
    current = 0;
    SetFormula("");
    DispGraph();
}

// Draws the checked functions of the current sheet. Returns 0 when drawn, 1 when a function failed
// and 49 when none is checked, which is reported to the user for command 3101 alone.
int DDDGraphWindow::Redraw3D(unsigned short command) {
    CloseEvent();
    // A dropped function ("z=...") stays through ReDraw and the reload.
    if ((command == 3014 || command == 3121) && !functions.empty() && functions[0].label.size() > 1 &&
        functions[0].label[1] == '=' && !functions[0].first.empty()) {
        current = 0;
        if (Draw3D() == 0) {
            // After a successful draw the angles are stored in gb_theta and gb_fai, except for
            // command 3014.
            if (command != 3014) {
                gb_theta = theta;
                gb_fai = phi;
            }
            return 0;
        }
        ClearDrawing();
        return 1;
    }
    std::vector<DDDFunction> chosen;
    // Each sheet holds 20 functions numbered on from the one before: sheet 2 covers 41 to 60.
    const int sheet = std::clamp(Sheet3(), 0, 4);
    for (int i = 1; i <= 20; ++i) {
        const int n = sheet * 20 + i;
        unsigned char *a = nullptr, *b = nullptr, *c = nullptr;
        _GRAPHTYPE g;
        if (!DDDGetMCSGraph(n, a, b, c, g) || !g.checked)
            continue;
        DDDFunction f;
        const auto text = [](const unsigned char* p) { return p ? std::string(reinterpret_cast<const char*>(p)) : std::string(); };
        f.first = text(a);
        f.kind = g.type == GRAPH_TYPE_PARAM ? GRAPH_TYPE_PARAM : 0;
        if (f.kind) {
            f.second = text(b);
            f.third = text(c);
        }
        char number[16];
        std::snprintf(number, sizeof number, "%d=", n);
        // A label from a sheet carries its number, as in "z1=", so its second character is not
        // '='; the test for a dropped function above depends on that.
        f.label = std::string(f.kind ? "Xst" : "z") + number + (a ? ConvertToAscii(a).Text() : "");
        f.fill = g.color;
        f.line = g.reserved;
        chosen.push_back(std::move(f));
    }
    if (chosen.empty()) {
        ClearDrawing();
        if (command == 3101)
            ErrWin(49, 0);
        return 49;
    }
    functions = std::move(chosen);
    bool failed = false;
    // Draw3D works on current, and the order must start at 0, where the table is laid out.
    for (size_t k = 0; k < functions.size(); ++k) {
        current = static_cast<int>(k);
        if (Draw3D()) {
            failed = true;
            break;
        }
        if (command != 3014) {
            gb_theta = theta;
            gb_fai = phi;
        }
    }
    // One failing function drops the whole drawing, including the surfaces already computed.
    if (failed) {
        ClearDrawing();
        return 1;
    }
    current = 0;
    return 0;
}
