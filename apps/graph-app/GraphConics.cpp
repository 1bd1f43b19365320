/*
 * Turns an equation text into graph items and draws them on the graph window. AddConicsGraph sets
 * the calculation mode and runs AddConicsGraphSub, which checks the text, has the CAS classify and
 * rewrite it with conicsForm, and appends one or two items to the draw list. DropConics wraps this
 * for the window: it draws just the new items over the existing picture and then trims the list.
 * Errors met while adding are shown through ConicFail, which reports 1 to the caller.
 */
#include "apps/graph-app/GraphConics.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunction.h"
#include "apps/graph/StatGraphHiddenLists.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/QDExpression.h"
#include "numbers/QDStringFunctions.h"
#include "runtime/ErrWin.h"

namespace {

constexpr unsigned kConicY = 0x1108;
constexpr unsigned kConicX = 0x1208;
constexpr unsigned kConicT = 0x1409;
constexpr int kConicNameKind = 13;
constexpr int kDisplayFunction = 4;
constexpr int kDisplayParametric = 20;

// Evaluates a CAS text into its linear result; 0 or the error.
int ConicEvaluate(const QDString& text, QDString& out) {
    int code = 0, position = 0;
    QDExpression e(text, &code, 1, &position, 1);
    if (code)
        return code;
    out = e.AsString(&code);
    return code;
}

// Evaluates with x and y protected, or with t when xy is false. The protection ends before the
// result is examined, so the error returns leave none behind.
int ConicEvaluateProtected(const QDString& text, QDString& out, bool xy) {
    if (xy)
        extern_protect_variable_xy();
    else
        extern_protect_variable("t", "\xED\x6E");
    int code = 0;
    alg_expr_node* tree = extern_evaluate_from_string(text.Text(), &std::malloc, &code);
    if (xy)
        extern_unprotect_variable_xy();
    else
        extern_unprotect_variable();
    if (code || !tree) {
        if (tree)
            extern_delete(tree, &std::free);
        // A missing tree without an error code still counts as a failure, reported as 2.
        return code ? code : 2;
    }
    QDExpression e;
    e.SetExpression(tree);
    out = e.AsString(&code);
    return code;
}

char* CopyConicText(const char* text) {
    const size_t n = std::strlen(text);
    auto* copy = static_cast<char*>(std::malloc(n + 1));
    std::memcpy(copy, text, n + 1);
    return copy;
}

// An item from a tokenised "y=..." or "x=..." formula.
GraphFunction* ConicItem(const QDString& formula, const QDString& name, int type, int display) {
    // Skips the two bytes of "y=" or "x=", so "y=x^2" leaves "x^2". A shorter formula gives an
    // empty body.
    const char* body = formula.ByteLength() >= 2 ? formula.Text() + 2 : "";
    auto* item = new GraphFunction(kConicY | GK_OWNS_TEXT, body, 0, 0, 0xBDE0);
    if (formula.Text()[0] == 'x') {
        item->kindFlags = kConicX | GK_OWNS_TEXT;
    }
    item->itemNumber = type;
    // The conics window's G-Solve reads the type here.
    item->columnsPerTerm = type;
    item->nameText = CopyConicText(name.Text());
    // The upper 16 bits stay. The display value goes into the second byte and the kind into the
    // lowest: 4 gives 0x040D, 20 gives 0x140D.
    item->styleWord = (item->styleWord & ~0xFFFFu) | (static_cast<uint32_t>(display) << 8) | kConicNameKind;
    return item;
}

int ConicFail(int code) {
    ErrWin(code, 0);
    return 1;
}

int AddConicsGraphSub(const QDString& text, GraphDraw* draw) {
    if (!IsSingleEquation(text.Text()))
        return ConicFail(2);
    QDString s;
    if (int e = ConicEvaluate(QDString("conicsForm(") + text + QDString(",0)"), s))
        return ConicFail(e);
    // Element 6 of the first result is the conic's type number and element 7 its name. The list is
    // counted from 0, so subList with 1 to 6 keeps just the elements before them.
    const int n = QD_StringToInt(GetListData(s, 6).Text());
    if (n < 2)
        return ConicFail(2);
    const QDString name = GetListData(s, 7);
    QDString u;
    if (int e = ConicEvaluateProtected(QDString("subList(") + s + QDString(",1,6)"), u, true))
        return ConicFail(e);
    QDString f;
    // The second call asks for the form belonging to the type: type 6 passes 23.
    const std::string code = std::to_string(n + 17);
    if (int e = ConicEvaluateProtected(QDString("conicsForm(") + u + QDString(",") + QDString(code.c_str()) +
                                           QDString(")"),
                                       f, false))
        return ConicFail(e);
    // Types above 17 add no item, yet count as success; DropConics then finds nothing added and
    // returns 0.
    if (n > 17)
        return 0;
    int status = 0;
    const QDString e0 = ConvertToInterMediate(GetListData(f, 0), &status);
    if (status || e0.ByteLength() < 2)
        return ConicFail(status ? status : 2);
    // Types 6 to 13 are one parametric pair, 17 is two separate functions, and the others need
    // only the first element.
    const bool parametric = n >= 6 && n <= 13;
    QDString e1;
    if (parametric || n == 17) {
        e1 = ConvertToInterMediate(GetListData(f, 1), &status);
        if (status || e1.ByteLength() < 2)
            return ConicFail(status ? status : 2);
    }
    GraphFunction* first = ConicItem(e0, name, n, parametric ? kDisplayParametric : kDisplayFunction);
    first->colour = 0x633F;
    if (parametric) {
        first->kindFlags = kConicT | GK_OWNS_TEXT;
        // The second half of the pair loses its two-byte prefix here, as ConicItem did for the
        // first.
        first->text2 = CopyConicText(e1.Text() + 2);
    }
    const int before = draw->count;
    if (draw->AddGraph(first) < 0)
        return ConicFail(4);
    if (n == 17) {
        // The second branch goes in only when the list takes it; otherwise
        // the first goes again, so that no half conic is left.
        if (draw->AddGraph(ConicItem(e1, name, 17, kDisplayFunction)) < 0) {
            while (draw->count > before)
                draw->DeleteGraph();
            return ConicFail(4);
        }
    }
    return 0;
}

} // namespace

bool IsSingleEquation(const char* text) {
    if (!text)
        return false;
    int depth = 0, equals = 0;
    bool quoted = false;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (; *p; ++p) {
        // Steps over both bytes of a two-byte character, so that its second byte is not taken for
        // a bracket, quote or separator.
        if (*p >= 0xE0 && p[1]) {
            ++p;
            continue;
        }
        if (*p == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        switch (*p) {
        case '{': case '}':
            // A list of equations is more than one.
            return false;
        case '(': case '[': ++depth; break;
        case ')': case ']':
            // Fails as soon as a bracket closes too early, so ")(" is refused although its counts
            // match.
            if (--depth < 0)
                return false;
            break;
        case '=': ++equals; break;
        // Separators and comparison signs are accepted inside brackets, as between function
        // arguments, but at depth 0 they mean more than one plain equation.
        case ',': case ':': case ';': case '\r': case '\n': case '<': case '>': case '|':
            if (depth == 0)
                return false;
            break;
        default: break;
        }
    }
    // p stands on the terminator, so p[-1] is the last character: "y=" and "=x" both fail. An
    // empty text has no equals sign and fails before p[-1] is read.
    return !quoted && depth == 0 && equals == 1 && text[0] != '=' && p[-1] != '=';
}

int AddConicsGraph(const QDString& text, GraphDraw* draw) {
    const int mode = alg_get_calc_mode();
    // Only mode 1 is switched, to 0 for the CAS calls, and it is put back after success and
    // failure alike.
    if (mode == 1)
        alg_set_calc_mode(0);
    const int r = AddConicsGraphSub(text, draw);
    if (mode == 1)
        alg_set_calc_mode(1);
    return r;
}

int GraphWindow::DropConics(const QDString& text) {
    GraphDraw& d = *drawEngine;
    const int before = d.count;
    if (AddConicsGraph(text, &d) != 0) {
        // A failed conic empties the whole draw list, not just its own items.
        d.DeleteAllGraph();
        DeleteGraphHideSystemVar();
        return 1;
    }
    const int added = d.count - before;
    if (added <= 0)
        return 0;
    // Only the new items are drawn, over what the window shows.
    GraphFunction** all = d.items;
    const int count = d.count;
    // Narrows the list to its tail while GraphCls runs: with 7 items of which 2 are new, items
    // points at index 5 and count is 2.
    d.items = all + (count - added);
    d.count = added;
    d.ClearIntersectionData();
    d.items[added - 1]->colour = 0x633F;
    const int e = d.GraphCls(0, 1, nullptr);
    // Restored before the error is looked at, because items must not go on pointing into the
    // middle of the array.
    d.items = all;
    d.count = count;
    if (e != 0)
        return e;
    while (d.count > 30)
        d.DeleteGraph();
    return 0;
}
