/*
 * Turns an equation text into graph items and redraws the graph. ConicClassify asks the CAS for
 * the type, standard form, coefficients and drawing parts; AddItems builds marked function or
 * parametric items from them; the engine then redraws. ConicsDraw reads the stored or modified
 * equation and shows its errors, whereas ConicsDrawEquation takes a given text and just returns
 * the error number. Both empty the draw list first, so a failure leaves no old graph items behind.
 * The lookup functions read back the marks that Mark put on an item.
 */
#include "apps/conics3d/ConicsDraw.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/conics3d/ConicFrame.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/graph-app/ConicsRecord.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "core/storage/MCSPrimitives.h"
#include "runtime/ErrWin.h"
#include "toolkit/kit/KitScreen.h"

namespace {

constexpr int kBreak = 1;
constexpr uint32_t kFunctionOfX = 0x1108;
constexpr uint32_t kFunctionOfY = 0x1208;
constexpr uint32_t kParametric = 0x1409;
constexpr uint32_t kNameStandardForm = 13;

// Evaluates text as the drawing does, with the calculation mode 1 taken
// back to 0 for the call (and no redraw marks left by the switch).
std::string EvaluateInMode0(const std::string& text, int* code) {
    // The mode is switched just when it is 1, and restored under the same condition, so another
    // mode is left alone.
    const bool mode1 = alg_get_calc_mode() == 1;
    if (mode1)
        alg_set_calc_mode(0);
    std::string r = ConicEvaluate(text, code);
    if (mode1) {
        alg_set_calc_mode(1);
        BMCSSetReDrawOff();
    }
    return r;
}

// A drawing part ("y=...", "x=...") without its head, in intermediate code.
QDString Body(const QDString& part, bool* inY) {
    int status = 0;
    const QDString code = ConvertToInterMediate(part, &status);
    const char* text = code.Text();
    // The head names the variable that is solved for: x=... means a function of y. For x=3, inY
    // becomes true and the body is 3.
    if (inY)
        *inY = text[0] == 'x';
    // A text shorter than its two-character head gives an empty body instead of a pointer past the
    // end.
    return QDString(std::strlen(text) >= 2 ? text + 2 : "");
}

// Makes a heap copy including the closing zero byte. The item needs its own copy because the form
// belongs to a ConicDrawing that is local to the draw call.
char* Copy(const QDString& s) {
    const size_t n = static_cast<size_t>(s.ByteLength()) + 1;
    auto* p = static_cast<char*>(std::malloc(n));
    std::memcpy(p, s.Text(), n);
    return p;
}

// Replaces the low 16 bits of the style word and keeps the high ones: second = 4 gives 0x040D, and
// 0x14 gives 0x140D. The conic type travels in columnsPerTerm, from which ConicTypeOf reads it
// back.
void Mark(GraphFunction& item, int type, const QDString& form, int second) {
    item.styleWord = (item.styleWord & ~0xFFFFu) | (static_cast<uint32_t>(second) << 8) | kNameStandardForm;
    item.nameText = Copy(form);
    item.columnsPerTerm = type;
}

// Step 11: the redraw.
int Redraw(GraphDraw& g, int* breakOut) {
    // A later redraw with a modification text runs between BeginDraw and EndDraw and can report a
    // break. Otherwise the second argument is 1, no break is reported and conicsFirst is cleared,
    // which opens the other route for the next call.
    if (!g.conicsFirst && !g.conicsText.IsEmpty()) {
        KitScreen* screen = KitThing::Screen();
        if (screen && g.owner)
            screen->BeginDraw(g.owner);
        const int r = g.GraphCls(1, 0, breakOut);
        if (screen && g.owner)
            screen->EndDraw();
        return r;
    }
    const int r = g.GraphCls(1, 1, nullptr);
    g.conicsFirst = 0;
    return r;
}

// Steps 9 and 10: the items of a classified conic.
void AddItems(GraphDraw& g, const ConicDrawing& d) {
    const int type = d.type;
    bool inY = false;
    const QDString first = Body(d.parts[0], &inY);
    // Types 2 to 5 and 14 to 17 become function items, and 6 to 13 become one parametric item. A
    // type outside these ranges adds nothing.
    if ((type >= 2 && type <= 5) || (type >= 14 && type <= 17)) {
        auto* item = new GraphFunction(inY ? kFunctionOfY : kFunctionOfX, first.Text(), 0, 0, kConicSecondLineColour);
        Mark(*item, type, d.form, 4);
        item->colour = kConicColour;
        g.AddGraph(item);
        // Just type 17 can bring a second line. It gets the same type and form marks as the first,
        // but its colour is not overwritten.
        if (type == 17 && !d.parts[1].IsEmpty()) {
            bool secondInY = false;
            const QDString second = Body(d.parts[1], &secondInY);
            auto* line = new GraphFunction(secondInY ? kFunctionOfY : kFunctionOfX, second.Text(), 0, 0,
                                           kConicSecondLineColour);
            Mark(*line, type, d.form, 4);
            g.AddGraph(line);
        }
    } else if (type >= 6 && type <= 13) {
        // The parametric item takes part 0 as its x expression and part 1 as its y expression, so
        // the head of the second part needs no check.
        const QDString y = Body(d.parts[1], nullptr);
        auto* item = new GraphFunction(kParametric, first.Text(), y.Text(), 0, 0, kConicSecondLineColour);
        Mark(*item, type, d.form, 0x14);
        item->colour = kConicColour;
        g.AddGraph(item);
    }
}

} // namespace

// The three item kinds created here, 0x1108, 0x1208 and 0x1409, all contain the bit 0x1000.
// Without it columnsPerTerm is not read as a conic type.
int ConicTypeOf(const GraphFunction& item) { return (item.kindFlags & kConicItemBit) ? item.columnsPerTerm : 0; }

const char* ConicFormOf(const GraphFunction& item) {
    return (item.kindFlags & kConicItemBit) && item.NameKind() == 13 && item.nameText ? item.nameText : "";
}

// Empty slots in the item array are skipped; the answer is an index into g.items.
int FirstConicItem(const GraphDraw& g) {
    for (int i = 0; i < g.count; ++i)
        if (g.items[i] && (g.items[i]->kindFlags & kConicItemBit))
            return i;
    return -1;
}

int ConicClassify(const QDString& equation, ConicDrawing& out) {
    int code = 0;
    const std::string form = EvaluateInMode0("conicsForm(" + std::string(equation.Text()) + ",0)", &code);
    if (code)
        return code;
    const QDString list(form.c_str());
    // List positions count from 0 here: 0 to 5 are the coefficients, 6 the type and 7 the standard
    // form. An empty element reads as type 0 and so ends as not drawable.
    out.type = std::atoi(GetListData(list, 6).Text());
    if (out.type <= 1)
        return kConicNotDrawable;
    out.form = GetListData(list, 7);
    // subList counts from 1, so 1,6 takes the same six coefficients that GetListData numbers 0 to
    // 5.
    const std::string coefficients = ConicEvaluate("subList(" + form + ",1,6)", &code);
    if (code)
        return code;
    out.coefficients = QDString(coefficients.c_str());
    // Keeps t a symbol while the parts are made. The mode is the type plus 17, so type 6 asks for
    // mode 23. The protection is lifted before the error check, so a failed call does not leave it
    // on.
    extern_protect_variable("t", nullptr);
    const std::string parts =
        ConicEvaluate("conicsForm(" + coefficients + "," + std::to_string(out.type + 17) + ")", &code);
    extern_unprotect_variable();
    if (code)
        return code;
    const QDString partList(parts.c_str());
    out.parts[0] = GetListData(partList, 0);
    out.parts[1] = GetListData(partList, 1);
    return 0;
}

int ConicsDraw(GraphDraw& g, bool fromModification, int* breakOut) {
    // Clearing comes before the record is read, so each early return below leaves an empty draw
    // list.
    g.DeleteAllGraph();
    QDString stored;
    if (!ConicsRecordRead(stored)) {
        ErrWin(49, 0);
        return 1;
    }
    QDString equation;
    // A modification without an equation of its own redraws the record.
    const bool own = fromModification && !g.conicsText.IsEmpty();
    if (ConicsEquationText(own ? g.conicsText : stored, equation) != 0) {
        ErrWin(2, 0);
        return 1;
    }
    ConicDrawing d;
    const int e = ConicClassify(equation, d);
    // During a modification a conic that cannot be drawn is no error: the graph is redrawn with
    // the list just emptied, and no message appears.
    if (e == kConicNotDrawable) {
        // Classified as no drawable conic.
        if (fromModification)
            return Redraw(g, breakOut);
        ErrWin(2, 0);
        return 1;
    }
    if (e != 0) {
        if (!fromModification) {
            ErrWin(e, 0);
            return 1;
        }
        // A break ends a modification without a redraw, provided the caller passed breakOut to
        // learn of it; other CAS errors redraw silently.
        if (breakOut && e == kBreak) {
            *breakOut = 1;
            return 1;
        }
        return Redraw(g, breakOut);
    }
    AddItems(g, d);
    return Redraw(g, breakOut);
}

int ConicsDrawEquation(GraphDraw& g, const QDString& text) {
    g.DeleteAllGraph();
    QDString equation;
    if (ConicsEquationText(text, equation) != 0)
        return 2;
    ConicDrawing d;
    const int e = ConicClassify(equation, d);
    // The internal -1 is turned into error number 2, so callers do not meet the private code.
    if (e != 0)
        return e == kConicNotDrawable ? 2 : e;
    AddItems(g, d);
    return g.GraphCls(1, 0, nullptr);
}
