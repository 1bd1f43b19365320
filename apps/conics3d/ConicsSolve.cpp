#include "apps/conics3d/ConicsSolve.h"

#include <map>
#include <vector>

#include "apps/conics3d/ConicFeatures.h"
#include "apps/conics3d/ConicFrame.h"
#include "apps/conics3d/ConicsDraw.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphCoord.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/shared/dialogs/InputDialog.h"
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

bool IsConicMode(int mode) {
    return IsSolveMode(mode) || (mode >= ConicEccentricity && mode <= ConicFocus);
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

void ShowPrompt(GraphDraw& g, const char* text) {
    if (g.owner && g.owner->entryLine)
        g.owner->entryLine->DataSet(text);
}

// Draws the box of the asymptotes: every corner on screen for the axis-
// parallel hyperbolas, each side with both ends on screen otherwise. What
// is on screen is judged on the window as shown; the sides are drawn into
// the full-height layers, as the asymptotes themselves are, so their pixels
// come from the full-height view window.
void DrawBox(GraphDraw& g, const ConicFeature& f, unsigned short colour) {
    struct Side {
        obcd x1, y1, x2, y2;
        int style;
        bool ok;
    };
    std::vector<Side> sides;
    bool all = true;
    for (const ConicBoxSide& s : f.box) {
        Side p{{}, {}, {}, {}, s.style, false};
        if (ToReal("approx(" + s.x1 + ")", p.x1) && ToReal("approx(" + s.y1 + ")", p.y1) &&
            ToReal("approx(" + s.x2 + ")", p.x2) && ToReal("approx(" + s.y2 + ")", p.y2)) {
            int column = 0, row = 0;
            p.ok = (g.Xotoi(column, p.x1) | g.Yotoi(row, p.y1) | g.Xotoi(column, p.x2) | g.Yotoi(row, p.y2)) == 0;
        }
        all = all && p.ok;
        sides.push_back(p);
    }
    if (f.boxWhole && !all)
        return;
    if (g.GetVWin(g.viewWindow, 1) == 0)
        for (Side& s : sides) {
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (s.ok && (g.Xotoi(x1, s.x1) | g.Yotoi(y1, s.y1) | g.Xotoi(x2, s.x2) | g.Yotoi(y2, s.y2)) == 0)
                g.LineN(x1, y1, x2, y2, colour, s.style);
        }
    g.GetVWin(g.viewWindow, 0);
}

// The CAS solve modes: the solution at the state's index, or 21.
int SolveMode(_COORD_& rec, ConicSolveState& s, const std::string& form, bool fresh, std::string& X,
              std::string& Y) {
    const int mode = rec.command;
    std::string value;
    if (mode == ConicYCal || mode == ConicXCal) {
        // A key asks nothing again: the value given at the command stays.
        obcd v = mode == ConicYCal ? rec.x : rec.y;
        if (fresh) {
            auto* dialog = new InputDialog(GetLangText(86), GetLangText(mode == ConicYCal ? 157 : 158), v, 0);
            const unsigned short answer = dialog->ExecuteFlush(true, false);
            delete dialog;
            if (answer != 1002)
                return 2;
        }
        value = QDExpression(v).AsString().Text();
        if (mode == ConicYCal)
            rec.x = v;
        else
            rec.y = v;
    }
    alg_set_verify_flag(1);
    const std::string result = ConicEvaluate(ConicSolveText(mode, form, value));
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
    const bool solvedY = mode == ConicYIntercept || mode == ConicYCal;
    const std::string given = mode == ConicYIntercept || mode == ConicXIntercept ? "0" : value;
    X = solvedY ? given : chosen;
    Y = solvedY ? chosen : given;
    return 0;
}

// The record's pixel and side codes from its x and y.
void Place(GraphDraw& g, _COORD_& rec) {
    int column = 0, row = 0;
    rec.position = static_cast<int32_t>(g.Xotoi(column, rec.x) | g.Yotoi(row, rec.y));
    rec.column = column;
    rec.row = row;
}

// The point's guide lines to the axes, its overlay and the pointer; the
// lines and the overlay go when the first item asks for none.
void ShowPoint(GraphDraw& g) {
    const GraphFunction* first = g.count > 0 ? g.items[0] : nullptr;
    if (first && (first->kindFlags & GK_NO_AUX_LINES))
        g.GraphPopAuxiliaryLine();
    else
        g.GraphDispAuxiliaryLine();
    if (first && (first->kindFlags & GK_NO_COORD_OVERLAY))
        g.GraphPopIntersectionVariable();
    else
        g.GraphDispIntersectionVariable();
    g.GraphDispCursor(0);
}

// The plot and the entry line drawn again: the values shown over the graph
// changed where nothing else draws them.
void RedrawPlot(GraphDraw& g) {
    KitScreen* screen = KitThing::Screen();
    if (!g.owner || !screen)
        return;
    if (GraphBitmapWindow* bitmap = g.BitmapWindow()) {
        screen->Invalidate(bitmap->fullRect);
        bitmap->Draw();
    }
    if (QDResizableLineEdit* line = g.owner->entryLine) {
        screen->Invalidate(line->fullRect);
        line->Draw();
    }
}

// fresh: a new command, whose x-/y-Cal value is asked; box: the coordinate
// box is built (anew).
int Compute(GraphDraw& g, _COORD_& rec, ConicSolveState& s, bool fresh, bool box, unsigned short colour) {
    CalcBusyDispON();
    if (rec.item < 0 || rec.item >= g.count || !g.items[rec.item])
        return 2;
    const GraphFunction& item = *g.items[rec.item];
    const std::string form = ConicFormOf(item);
    int code = 0;
    const std::string list = ConicEvaluate("conicsForm(" + form + ",0)", &code);
    ConicFrame frame;
    if (code || ConicFrameFromList(QDString(list.c_str()), frame) != 0) {
        ErrWin(code ? code : 2, 0);
        return 1;
    }
    rec.itemFlags = item.kindFlags;
    rec.displayType = static_cast<uint16_t>((item.styleWord >> 8) & 0xFF);
    rec.derivative = 0;
    std::string X, Y;
    s.label.clear();
    if (IsSolveMode(rec.command)) {
        const int e = SolveMode(rec, s, form, fresh, X, Y);
        if (e == kNotFound)
            ErrWin(kNotFound, 0);
        if (e)
            return 2;
    } else {
        const ConicFeature f = ConicFeatureOf(rec.command, ConicTypeOf(item), frame, s.index);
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
        s.linesDrawn = s.linesDrawn || !f.lines.empty() || !f.box.empty();
    }
    // A point or a number; lines have none.
    if (s.count != 0 || s.label.empty()) {
        if (!ToReal("approx(" + X + ")", rec.x))
            return 2;
        if (s.count != 0 && !ToReal("approx(" + Y + ")", rec.y))
            return 2;
    }
    if (s.count != 0) {
        Place(g, rec);
        WriteSystemRealData("\xE4" "0", &rec.x);
        WriteSystemRealData("\xE4" "1", &rec.y);
    }
    if (box)
        g.SetCoordBox(rec);
    const QDString label(s.label.c_str());
    g.DispSolve(rec, &label);
    if (s.count != 0)
        ShowPoint(g);
    // A new command's window is drawn whole by the command.
    if (!fresh)
        RedrawPlot(g);
    return 0;
}

// The running solve's record, null when none runs.
_COORD_* Running(GraphDraw& g) {
    return g.coordRecord && IsConicMode(g.coordRecord->command) ? g.coordRecord : nullptr;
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
        delete g.coordRecord;
        g.coordRecord = new _COORD_();
        _COORD_& rec = *g.coordRecord;
        rec.command = mode;
        rec.item = FirstConicItem(g);
        s = ConicSolveState{};
        s.count = 1;
        return Compute(g, rec, s, true, true, colour);
    }
    _COORD_* rec = Running(g);
    if (!key)
        return 0;
    // The record went with the interaction: the solve is over.
    if (!rec)
        return 2;
    switch (key->data) {
    case kRight:
    case kLeft:
        if (s.count == 0)
            return 0;
        s.index = key->data == kRight ? (s.index + 1) % s.count : (s.index + s.count - 1) % s.count;
        return Compute(g, *rec, s, false, false, colour);
    case kRedisplay:
        if (s.count != 0) {
            Place(g, *rec);
            ShowPoint(g);
        }
        return 0;
    case kExe:
        if (!StoresNothing(rec->command)) {
            const GraphFunction* item = rec->item >= 0 && rec->item < g.count ? g.items[rec->item] : nullptr;
            if (!(item && (item->kindFlags & GK_NO_FOUND_POINTS)))
                g.PushIntersectionData(*rec);
        }
        if (g.owner)
            g.owner->DrawIntersection();
        return 0;
    case kEsc:
        ShowPrompt(g, "");
        return 2;
    default:
        return 0;
    }
}

int ConicsSolveAgain(GraphDraw& g, unsigned short colour) {
    _COORD_* rec = Running(g);
    if (!rec)
        return 2;
    return Compute(g, *rec, ConicSolveStateOf(g), false, true, colour) == 0 ? 0 : 2;
}
