#include "apps/conics3d/ConicsSolve.h"

#include <map>

#include "apps/conics3d/ConicFeatures.h"
#include "apps/conics3d/ConicFrame.h"
#include "apps/conics3d/ConicsDraw.h"
#include "apps/graph-app/CalculatorTextConversions.h"
#include "apps/graph-app/GraphBitmapWindow.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/InputDialog.h"
#include "apps/graph-app/OBCDPrompt.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"
#include "runtime/ErrWin.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/QDResizableLineEdit.h"

namespace {

constexpr int kNotFound = 21;
constexpr unsigned kRight = 609, kLeft = 608, kRedisplay = 602, kExe = 13, kEsc = 27;

bool IsSolveMode(int mode) {
    return mode == ConicYIntercept || mode == ConicXIntercept || mode == ConicYCal || mode == ConicXCal;
}

// Modes whose result is a number or lines: EXE stores nothing for them.
bool StoresNothing(int mode) {
    return mode == ConicEccentricity || mode == ConicAsymptotes || mode == ConicRadius || mode == ConicLatusRectum ||
           mode == ConicSymmetry || mode == ConicDirectrix;
}

bool ToReal(const std::string& text, obcd& v) { return !text.empty() && ExecuteToOBCD(text.c_str(), v, 1) == 0; }

// The value of a solution "x=..." or "y=...".
std::string SolutionValue(const QDString& s) {
    const std::string t = s.Text();
    return t.size() > 2 ? t.substr(2) : std::string();
}

void ShowField(GraphWindow& w, int i, const char* label, const obcd& v) {
    GraphBitmapWindow* bitmap = w.bitmapWindow;
    if (!bitmap)
        return;
    const KitRect r = bitmap->fullRect;
    const short m = static_cast<short>((r.left + r.right) / 2);
    const KitRect rects[2] = {
        KitRect(static_cast<short>(r.left + 1), static_cast<short>(r.bottom - 16), m, r.bottom),
        KitRect(static_cast<short>(m + 14), static_cast<short>(r.bottom - 16), r.right, r.bottom)};
    if (!w.coordFields[i]) {
        auto* field = new OBCDPrompt(rects[i], "", 2500, 0xA040, nullptr);
        field->SetShadowKind(2);
        bitmap->AddToEnd(field, 0);
        w.coordFields[i] = field;
    }
    static_cast<OBCDPrompt*>(w.coordFields[i])->DataSet(label, v, 9);
}

void ShowPrompt(GraphWindow& w, const char* text) {
    if (w.entryLine)
        w.entryLine->DataSet(text);
}

// Draws the box of the asymptotes: every corner on screen for the axis-
// parallel hyperbolas, each side with both ends on screen otherwise.
void DrawBox(GraphDraw& g, const ConicFeature& f, unsigned short colour) {
    struct Side {
        int x1, y1, x2, y2, style;
        bool ok;
    };
    std::vector<Side> sides;
    bool all = true;
    for (const ConicBoxSide& s : f.box) {
        obcd x1{}, y1{}, x2{}, y2{};
        Side p{0, 0, 0, 0, s.style, false};
        if (ToReal("approx(" + s.x1 + ")", x1) && ToReal("approx(" + s.y1 + ")", y1) &&
            ToReal("approx(" + s.x2 + ")", x2) && ToReal("approx(" + s.y2 + ")", y2))
            p.ok = (g.Xotoi(p.x1, x1) | g.Yotoi(p.y1, y1) | g.Xotoi(p.x2, x2) | g.Yotoi(p.y2, y2)) == 0;
        all = all && p.ok;
        sides.push_back(p);
    }
    if (f.boxWhole && !all)
        return;
    for (const Side& s : sides)
        if (s.ok)
            g.LineN(s.x1, s.y1, s.x2, s.y2, colour, s.style);
}

// The CAS solve modes: the solution at the record's index, or 21.
int SolveMode(GraphDraw& g, ConicSolveState& s, const std::string& form, bool fresh, std::string& X, std::string& Y) {
    std::string value;
    if (s.mode == ConicYCal || s.mode == ConicXCal) {
        obcd v = s.mode == ConicYCal ? s.x : s.y;
        if (fresh) {
            auto* dialog = new InputDialog(GetLangText(86), GetLangText(s.mode == ConicYCal ? 157 : 158), v, 0);
            const unsigned short answer = dialog->ExecuteFlush(true, false);
            delete dialog;
            if (answer != 1002)
                return 2;
        }
        value = QDExpression(v).AsString().Text();
        if (s.mode == ConicYCal)
            s.x = v;
        else
            s.y = v;
    }
    (void)g;
    alg_set_verify_flag(1);
    const std::string result = ConicEvaluate(ConicSolveText(s.mode, form, value));
    alg_set_verify_flag(0);
    const QDString list(result.c_str());
    const QDString first = GetListData(list, 0), second = GetListData(list, 1);
    obcd v{};
    if (!second.IsEmpty()) {
        s.count = 2;
        if (!ToReal(SolutionValue(first), v))
            return kNotFound;
    } else if (first.IsEmpty()) {
        return kNotFound;
    } else {
        s.count = 1;
    }
    if (s.index >= s.count)
        s.index = 0;
    const std::string chosen = SolutionValue(GetListData(list, s.index));
    if (!ToReal(chosen, v))
        return kNotFound;
    const bool solvedY = s.mode == ConicYIntercept || s.mode == ConicYCal;
    const std::string given = s.mode == ConicYIntercept || s.mode == ConicXIntercept ? "0" : value;
    X = solvedY ? given : chosen;
    Y = solvedY ? chosen : given;
    return 0;
}

const char* NumberLabel(int mode) {
    switch (mode) {
    case ConicEccentricity:
        return "e=";
    case ConicRadius:
        return "r=";
    case ConicLatusRectum:
        return "L=";
    default:
        return "";
    }
}

void ShowPointer(GraphDraw& g, const ConicSolveState& s) {
    if (s.count != 0 && s.sides == 0)
        g.DrawCursor(s.column, s.row, GraphDraw::GetSketchColor());
}

int Compute(GraphDraw& g, ConicSolveState& s, bool fresh, unsigned short colour) {
    CalcBusyDispON();
    if (s.item < 0 || s.item >= g.count || !g.items[s.item])
        return 2;
    const GraphFunction& item = *g.items[s.item];
    const std::string form = ConicFormOf(item);
    int code = 0;
    const std::string list = ConicEvaluate("conicsForm(" + form + ",0)", &code);
    ConicFrame frame;
    if (code || ConicFrameFromList(QDString(list.c_str()), frame) != 0) {
        ErrWin(code ? code : 2, 0);
        return 1;
    }
    s.kind = item.kindFlags;
    std::string X, Y;
    s.label.clear();
    if (IsSolveMode(s.mode)) {
        const int e = SolveMode(g, s, form, fresh, X, Y);
        if (e == kNotFound)
            ErrWin(kNotFound, 0);
        if (e)
            return 2;
    } else {
        const ConicFeature f = ConicFeatureOf(s.mode, ConicTypeOf(item), frame, s.index);
        if (!f.found)
            return 2;
        if (f.count >= 0)
            s.count = f.count;
        X = f.x;
        Y = f.y;
        s.label = f.label;
        // Each line is drawn from its right-hand side.
        for (const ConicFeatureLine& line : f.lines)
            g.DrawDropGraph(QDString(line.text.substr(2).c_str()), line.kind, 1, colour);
        if (!f.box.empty())
            DrawBox(g, f, colour);
    }
    // Display.
    if (s.count != 0 || s.label.empty()) {
        if (!ToReal("approx(" + X + ")", s.x))
            return 2;
        if (s.count != 0 && !ToReal("approx(" + Y + ")", s.y))
            return 2;
    }
    GraphWindow* w = g.owner;
    if (s.count != 0) {
        s.column = s.row = 0;
        s.sides = g.Xotoi(s.column, s.x) | g.Yotoi(s.row, s.y);
        WriteSystemRealData("\xE4" "0", &s.x);
        WriteSystemRealData("\xE4" "1", &s.y);
        if (w) {
            ShowField(*w, 0, "xc=", s.x);
            ShowField(*w, 1, "yc=", s.y);
        }
        ShowPointer(g, s);
    } else if (!s.label.empty()) {
        if (w)
            ShowPrompt(*w, s.label.c_str());
    } else if (w) {
        ShowField(*w, 0, NumberLabel(s.mode), s.x);
    }
    return 0;
}

} // namespace

std::string ConicSolveText(int mode, const std::string& form, const std::string& value) {
    switch (mode) {
    case ConicYIntercept:
        return "approx(solve(" + form + "|x=0,y))";
    case ConicXIntercept:
        return "approx(solve(" + form + "|y=0,x))";
    case ConicYCal:
        return "approx(solve(" + form + "|x=" + value + ",y))";
    case ConicXCal:
        return "approx(solve(" + form + "|y=" + value + ",x))";
    default:
        return {};
    }
}

ConicSolveState& ConicSolveStateOf(GraphDraw& engine) {
    static std::map<const GraphDraw*, ConicSolveState> states;
    return states[&engine];
}

int ConicsSolve(GraphDraw& g, int mode, const KitMessage* key, unsigned short colour) {
    ConicSolveState& s = ConicSolveStateOf(g);
    if (mode != 0) {
        s = ConicSolveState{};
        s.mode = mode;
        s.count = 1;
        s.item = FirstConicItem(g);
        return Compute(g, s, true, colour);
    }
    if (!key)
        return 0;
    switch (key->data) {
    case kRight:
    case kLeft:
        if (s.count == 0)
            return 0;
        s.index = key->data == kRight ? (s.index + 1) % s.count : (s.index + s.count - 1) % s.count;
        return Compute(g, s, false, colour);
    case kRedisplay:
        if (s.count != 0) {
            s.sides = g.Xotoi(s.column, s.x) | g.Yotoi(s.row, s.y);
            ShowPointer(g, s);
        }
        return 0;
    case kExe:
        if (!StoresNothing(s.mode) && !(s.kind & GK_NO_FOUND_POINTS) &&
            g.intersectionCount < kGraphIntersectionsMax)
            g.intersections[g.intersectionCount++] = GraphFoundPoint{s.x, s.y};
        if (g.owner)
            g.owner->DrawIntersection();
        return 0;
    case kEsc:
        if (g.owner)
            ShowPrompt(*g.owner, "");
        return 2;
    default:
        return 0;
    }
}
