// Trace and z-Cal of the 3D graph window: the point under the cursor, its
// coordinates in the coordinate box and in the graph-point variables.
#include <algorithm>
#include <cstdlib>

#include "apps/conics3d/DDDCursor.h"
#include "apps/conics3d/DDDGraphWindow.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/OBCDPrompt.h"
#include "apps/shared/dialogs/InputDialog.h"
#include "numbers/CalArith.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "runtime/ErrWin.h"
#include "system/Messages.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

namespace gb = graphbcd;

constexpr int kCoordFlag = 27;
constexpr unsigned short kPromptId = 2500;
constexpr unsigned short kPromptStyle = 41024;

obcd TraceRounded(obcd v) {
    Cal_round_OBC(&v);
    return v;
}

const char kXc[3] = {'\xE4', '\x30', 0}, kYc[3] = {'\xE4', '\x31', 0}, kZc[3] = {'\xE4', '\x32', 0},
           kRc[3] = {'\xE4', '\x33', 0}, kThetaC[3] = {'\xE4', '\x34', 0};

bool Fits16(const obcd& v, const obcd& lo, const obcd& hi, int16_t& out) {
    const obcd mid = gb::Div(gb::Add(lo, hi), gb::Num(2));
    const obcd unit = gb::Div(gb::Sub(hi, lo), gb::Num(4096));
    obcd s = gb::Div(gb::Sub(v, mid), unit);
    return Cal_toshort_OBC(&s, &out) == 0;
}

} // namespace

int (*gDDDValueDialog)(short firstKey, bool parametric, obcd& p, obcd& q) = nullptr;

void DDDGraphWindow::WritePoint(const char* name, const obcd& value) {
    if (WriteSystemRealData(name, &value) != 0)
        CreateSystemReal(name, &value);
}

bool DDDGraphWindow::Lower(int which, obcd& lo, obcd& hi) const {
    const bool param = !functions.empty() && functions[static_cast<size_t>(current)].kind == GRAPH_TYPE_PARAM;
    if (which == 1) {
        lo = param ? view.smin : view.xmin;
        hi = param ? view.smax : view.xmax;
    } else {
        lo = param ? view.tmin : view.ymin;
        hi = param ? view.tmax : view.ymax;
    }
    if (param && gb::Less(hi, lo))
        std::swap(lo, hi);
    return param;
}

KitRect DDDGraphWindow::GetCoordRectangle(int slot, const KitRect& r, int full) {
    const short mid = static_cast<short>((r.left + r.right) / 2);
    const short b = r.bottom;
    const short top = static_cast<short>(b - 16);
    switch (slot) {
    case 1:
        return KitRect(static_cast<short>(r.left + 1), top, static_cast<short>(mid - 13), b);
    case 2:
        return KitRect(static_cast<short>(mid + 14), top, r.right, b);
    case 3:
        return KitRect(static_cast<short>(r.left + 1), static_cast<short>(top - 17), static_cast<short>(mid - 13),
                       static_cast<short>(b - 17));
    case 4:
        return KitRect(full ? r.left : static_cast<short>(mid + 14), static_cast<short>(top - 17), r.right,
                       static_cast<short>(b - 17));
    case 5:
        return KitRect(static_cast<short>(r.left + 1), static_cast<short>(top - 35), mid, static_cast<short>(b - 35));
    default:
        return KitRect(r.left, static_cast<short>(top - 35), r.right, static_cast<short>(b - 35));
    }
}

void DDDGraphWindow::SetCoordBox() {
    if (!bitmapWindow)
        return;
    for (int slot = 1; slot <= 6; ++slot) {
        if (prompts[slot - 1])
            continue;
        KitColor colour(0x0000, 0xFFFF, 0);
        prompts[slot - 1] = new OBCDPrompt(GetCoordRectangle(slot, bitmapWindow->fullRect, 0), "", kPromptId,
                                           kPromptStyle, &colour);
        bitmapWindow->Add(prompts[slot - 1], 0);
    }
}

void DDDGraphWindow::DeleteCoordBox() {
    for (OBCDPrompt*& p : prompts) {
        if (!p)
            continue;
        if (p->parent)
            p->parent->Remove(p, 0);
        delete p;
        p = nullptr;
    }
}

void DDDGraphWindow::GraphPopCursor() {
    if (cursor) {
        if (cursor->parent)
            cursor->parent->Remove(cursor, 0);
        delete cursor;
        cursor = nullptr;
    }
    DeleteCoordBox();
}

void DDDGraphWindow::AddPrompt(const char* text) {
    if (!bitmapWindow)
        return;
    const bool param = !functions.empty() && functions[static_cast<size_t>(current)].kind == GRAPH_TYPE_PARAM;
    const int slot = param ? 6 : 4;
    OBCDPrompt*& p = prompts[slot - 1];
    if (!p) {
        KitColor colour(0x0000, 0xFFFF, 0);
        p = new OBCDPrompt(GetCoordRectangle(slot, bitmapWindow->fullRect, 0), text, kPromptId, 32, &colour);
        bitmapWindow->Add(p, 0);
    } else {
        p->DataSet(text);
    }
}

void DDDGraphWindow::GraphDispCursor() {
    if (!bitmapWindow || !coord)
        return;
    if (!cursor) {
        cursor = new DDDCursor(0xF99B);
        bitmapWindow->Add(cursor, 0);
        // The graph takes the keys for the cursor, unless another thing
        // already has them (a menu hands them back itself).
        if (KitPresentationManager* pm = Presentation(); pm && !pm->inputThing && mainFrame &&
                                                          mainFrame->ActiveWindow() == this)
            pm->MoveFocusTree(bitmapWindow);
    }
    int y = bitmapWindow->fullRect.top + coord->sy;
    if (!tall) {
        const int H = KIT_VIRTUAL_YSIZE;
        y += 1 - (((H - 128) | 1) - (((H - 107) / 2 - 25) | 1)) / 2;
    }
    cursor->Place(KitPoint(static_cast<short>(bitmapWindow->fullRect.left + coord->sx), static_cast<short>(y)),
                  coord->hidden != 0);
}

void DDDGraphWindow::DispCoord3() {
    if (!coord)
        return;
    const bool param = !functions.empty() && functions[static_cast<size_t>(current)].kind == GRAPH_TYPE_PARAM;
    const bool shown = (displayFlags & 4) != 0;
    const auto show = [&](int slot, const char* label, const obcd& v) {
        if (shown && prompts[slot - 1])
            prompts[slot - 1]->DataSet(label, v, 9);
    };
    if (GetGSETUP_FLAG(kCoordFlag) == 1) {
        obcd sum = TraceRounded(gb::Add(TraceRounded(gb::Mul(coord->xc, coord->xc)), TraceRounded(gb::Mul(coord->yc, coord->yc))));
        Cal_sqrt_OBC(&sum);
        const obcd rc = TraceRounded(sum);
        show(1, "rc=", rc);
        WritePoint(kRc, rc);
        obcd angle = coord->xc, y = coord->yc;
        Cal_atan2_OBC(&angle, &y, GetGSETUP_FLAG(GSETUP_ANGLE));
        const obcd tc = TraceRounded(angle);
        show(2, "\xED\x6E" "c=", tc);
        WritePoint(kThetaC, tc);
    } else if (param) {
        show(1, "sc=", coord->s);
        show(2, "tc=", coord->t);
        show(3, "xc=", coord->xc);
        show(4, "yc=", coord->yc);
    } else {
        show(1, "xc=", coord->xc);
        show(2, "yc=", coord->yc);
    }
    show(param ? 5 : 3, "zc=", coord->zc);
    for (OBCDPrompt* p : prompts)
        if (p)
            p->Draw();
}

int DDDGraphWindow::GridPoint(int i, int j) {
    if (!coord || functions.empty())
        return 2;
    obcd lo1{}, hi1{}, lo2{}, hi2{};
    const bool param = Lower(1, lo1, hi1);
    Lower(2, lo2, hi2);
    const obcd u = TraceRounded(gb::Add(gb::Mul(gb::Num(i), coord->step1), lo1));
    const obcd v = TraceRounded(gb::Add(gb::Mul(gb::Num(j), coord->step2), lo2));
    obcd xc = u, yc = v, zc{};
    if (param) {
        coord->s = u;
        coord->t = v;
        if (const int e = Z(xc, u, v, 0, 1, false)) {
            ErrWin(e, 0);
            return 2;
        }
        if (const int e = Z(yc, u, v, 0, 2, false)) {
            ErrWin(e, 0);
            return 2;
        }
        xc = TraceRounded(xc);
        yc = TraceRounded(yc);
    }
    const int flag = GetGSETUP_FLAG(kCoordFlag);
    if (flag != 1) {
        WritePoint(kXc, xc);
        WritePoint(kYc, yc);
    }
    if (const int e = Z(zc, u, v, 0, param ? 3 : 0, false)) {
        ErrWin(e, 0);
        return 2;
    }
    zc = TraceRounded(zc);
    WritePoint(kZc, zc);
    coord->xc = xc;
    coord->yc = yc;
    coord->zc = zc;
    coord->row = i;
    coord->column = j;
    const DDDPoint* p = PointAt(current, i, j);
    coord->sx = p ? p->sx : 0;
    coord->sy = p ? p->sy : 0;
    coord->hidden = !p || p->undefined || !(coord->sx > clipLeft && coord->sx < clipRight) ||
                    !(coord->sy > clipTop && coord->sy < clipBottom) || !gb::IsNumber(zc);
    if (flag != 2) {
        displayFlags |= 4;
        SetCoordBox();
    }
    DispCoord3();
    GraphDispCursor();
    return 0;
}

int DDDGraphWindow::Trace() {
    if (functions.empty() || xgrid < 2 || ygrid < 2)
        return 2;
    coord = std::make_unique<Coord>();
    obcd lo1{}, hi1{}, lo2{}, hi2{};
    Lower(1, lo1, hi1);
    Lower(2, lo2, hi2);
    coord->step1 = gb::Div(gb::Sub(hi1, lo1), gb::Num(xgrid - 1));
    coord->step2 = gb::Div(gb::Sub(hi2, lo2), gb::Num(ygrid - 1));
    return GridPoint(xgrid / 2, ygrid / 2);
}

int DDDGraphWindow::ValueDialog(short firstKey, obcd& p, obcd& q) {
    const bool param = !functions.empty() && functions[static_cast<size_t>(current)].kind == GRAPH_TYPE_PARAM;
    if (gDDDValueDialog)
        return gDDDValueDialog(firstKey, param, p, q);
    auto* dialog = new InputDialog(GetLang(86), GetLang(param ? 1528 : 157), p, GetLang(param ? 1529 : 158), q, 0, 0,
                                   firstKey);
    const unsigned short answer = dialog->ExecuteFlush(true, false);
    delete dialog;
    return answer;
}

int DDDGraphWindow::Trace(const KitMessage& m) {
    if (!coord)
        return 2;
    int i = coord->row, j = coord->column;
    switch (m.data) {
    case 606:
        if (j < ygrid - 1)
            ++j;
        return GridPoint(i, j);
    case 607:
        if (j > 0)
            --j;
        return GridPoint(i, j);
    case 608:
        if (i > 0)
            --i;
        return GridPoint(i, j);
    case 609:
        if (i < xgrid - 1)
            ++i;
        return GridPoint(i, j);
    case 13: {
        if (functions.size() > 1) {
            current = (current + 1) % static_cast<int>(functions.size());
            xgrid = functions[static_cast<size_t>(current)].xgrid;
            ygrid = functions[static_cast<size_t>(current)].ygrid;
            SetFormula(functions[static_cast<size_t>(current)].label);
        }
        return GridPoint(std::min(i, xgrid - 1), std::min(j, ygrid - 1));
    }
    case 27:
        GraphPopCursor();
        return 2;
    default:
        if ((m.data >= 32 && m.data < 127) || m.data >= 0xE000) {
            obcd p{}, q{};
            if (ValueDialog(static_cast<short>(m.data), p, q) == 1002)
                return Z_Cal(p, q);
        }
        return 0;
    }
}

int DDDGraphWindow::Z_Cal(const obcd& p, const obcd& q) {
    if (functions.empty())
        return 2;
    if (!coord)
        coord = std::make_unique<Coord>();
    obcd lo1{}, hi1{}, lo2{}, hi2{};
    const bool param = Lower(1, lo1, hi1);
    Lower(2, lo2, hi2);
    coord->step1 = gb::Div(gb::Sub(hi1, lo1), gb::Num(std::max(xgrid - 1, 1)));
    coord->step2 = gb::Div(gb::Sub(hi2, lo2), gb::Num(std::max(ygrid - 1, 1)));
    obcd xc = p, yc = q, zc{};
    if (param) {
        coord->s = p;
        coord->t = q;
        if (const int e = Z(xc, p, q, 0, 1, false)) {
            ErrWin(e, 0);
            return 2;
        }
        if (const int e = Z(yc, p, q, 0, 2, false)) {
            ErrWin(e, 0);
            return 2;
        }
        xc = TraceRounded(xc);
        yc = TraceRounded(yc);
    }
    if (const int e = Z(zc, p, q, 0, param ? 3 : 0, false)) {
        ErrWin(e, 0);
        return 2;
    }
    zc = TraceRounded(zc);
    if (GetGSETUP_FLAG(kCoordFlag) != 1) {
        WritePoint(kXc, xc);
        WritePoint(kYc, yc);
    }
    WritePoint(kZc, zc);
    coord->xc = xc;
    coord->yc = yc;
    coord->zc = zc;
    const auto index = [](const obcd& a, const obcd& lo, const obcd& hi, const obcd& step, int grid) {
        if (gb::Less(hi, a))
            return grid - 1;
        if (gb::Less(a, lo))
            return 0;
        obcd k = gb::Div(gb::Sub(a, lo), step);
        int32_t n = 0;
        Cal_tolong_OBC(&k, &n);
        return std::clamp(static_cast<int>(n), 0, std::max(grid - 1, 0));
    };
    coord->row = index(param ? p : xc, lo1, hi1, coord->step1, xgrid);
    coord->column = index(param ? q : yc, lo2, hi2, coord->step2, ygrid);
    int16_t x = 0, y = 0, z = 0;
    bool hidden = !Fits16(xc, view.xmin, view.xmax, x) || !Fits16(yc, view.ymin, view.ymax, y) ||
                  !Fits16(zc, view.zmin, view.zmax, z);
    const auto outside = [](const obcd& v, const obcd& lo, const obcd& hi) { return gb::Less(v, lo) || gb::Less(hi, v); };
    hidden = hidden || outside(xc, view.xmin, view.xmax) || outside(yc, view.ymin, view.ymax) ||
             outside(zc, view.zmin, view.zmax) || !gb::IsNumber(zc);
    DDDProjection proj;
    proj.Init(phi, theta, zoom, centreX, centreY);
    int sx = 0, sy = 0;
    proj.Project(x, y, z, sx, sy);
    hidden = hidden || sx < clipLeft || sx > clipRight || sy < clipTop || sy > clipBottom;
    coord->sx = sx;
    coord->sy = sy;
    coord->hidden = hidden ? 1 : 0;
    if (GetGSETUP_FLAG(kCoordFlag) != 2) {
        displayFlags |= 4;
        SetCoordBox();
    }
    DispCoord3();
    GraphDispCursor();
    return 0;
}
