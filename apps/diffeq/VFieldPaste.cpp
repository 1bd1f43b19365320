/*
 * Turns pasted or dropped text into equations, a function graph or initial conditions of the field
 * graph. A drop ends in PasteClipboard, which hands the text to PasteIntoVFieldGraph; there
 * ConvertPastedExpression rewrites differential equations as a first-order system with the help of
 * ReplaceDerivatives. The number kind travels back with the tree: -1 for not converted, 1 for a
 * single equation, 2 for an x and y pair, 0 for a system, and it also serves as the graph's type.
 * Trees are owned by hand, so a function that replaces a node also disposes of the old one.
 */
#include "apps/diffeq/VFieldPaste.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "apps/diffeq/IC.h"
#include "apps/diffeq/VFieldGraph.h"
#include "apps/diffeq/VFieldGraphWindow.h"
#include "apps/geometry-objects/GFunction.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/QDExpression.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Solve.h"
#include "core/QDClipboard.h"
#include "core/SCReal.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"

namespace {

constexpr int kMaxEquations = 10;

// The length is bounded because a name can fill its whole field and leave no room for a
// terminator.
std::string SymbolName(const alg_expr_node* n) {
    const char* name = alg_symbol_name(n);
    return std::string(name, strnlen(name, ALG_SYMBOL_NAME_SIZE));
}

bool IsSymbol(const alg_expr_node* n, const char* name = nullptr) {
    return n && n->tag == TAG_SYMBOL && (!name || SymbolName(n) == name);
}

// "d" and the base name with the digit of order k + 1: y' is dy2.
std::string TemporaryName(const std::string& base, int k) { return "d" + base + std::to_string(k + 1); }
// The number is appended unchanged here, whereas TemporaryName adds one: StateName("y", 2) is y2
// and TemporaryName("y", 1) is dy2. Callers pass k + 1 to make the two match.
std::string StateName(const std::string& base, int k) { return base + std::to_string(k); }

// The right side of an equation whose left side is base' (one prime).
alg_expr_node* PrimedRight(const alg_expr_node* e, const char* base) {
    // Operands count from 1. The result points into e and must be copied before e is deleted.
    if (!e || e->tag != TAG_EQUAL || e->count != 2)
        return nullptr;
    const alg_expr_node* left = alg_operand(e, 1);
    if (!left || left->tag != TAG_DERIV1_MARK || left->count != 1 || !IsSymbol(alg_operand(left, 1), base))
        return nullptr;
    return alg_operand(e, 2);
}

alg_expr_node* List(std::vector<alg_expr_node*> items) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (alg_expr_node* i : items)
        alg_append(list, i);
    return list;
}

// Temporary symbols are protected while they live, so that no stored value
// stands in for them.
struct Temporaries {
    std::vector<std::string> names;
    ~Temporaries() {
        for (const std::string& n : names) {
            // The symbol is created again from its name, because the node returned by Make belongs
            // to the caller and may be gone by now.
            alg_expr_node* s = exCreateSymbol(n.c_str());
            alg_unprotect(s);
            alg_delete(s);
        }
    }
    alg_expr_node* Make(const std::string& name) {
        alg_expr_node* s = exCreateSymbol(name.c_str());
        // A refused protection is not recorded, so the destructor lifts only what this object put
        // in place.
        if (alg_expr_node* refused = alg_protect(s))
            alg_delete(refused);
        else
            names.push_back(name);
        return s;
    }
};

// Lets the recursive ReplaceDerivatives reach the current set without a parameter. While it is
// null, the temporary symbols are created unprotected.
thread_local Temporaries* gTemporaries = nullptr;

} // namespace

// Takes over t and returns the tree that stands in its place, which may be a different node. On
// return, order is the highest derivative found and base the symbol it was taken of, now owned by
// the caller.
alg_expr_node* ReplaceDerivatives(alg_expr_node* t, int& order, alg_expr_node*& base) {
    if (!t || t->tag < 5 || t->count == 0)
        return t;
    if (t->count == 1 && (t->tag == TAG_DERIV1_MARK || t->tag == TAG_DERIV2_MARK || t->tag == TAG_DERIV3_MARK) &&
        IsSymbol(t->first)) {
        // The subtraction relies on the three mark tags being consecutive, so that one prime gives
        // 1. For y'' it gives 2, and the temporary is named dy3.
        const int k = t->tag - 92;
        const std::string name = SymbolName(t->first);
        alg_expr_node* temporary = gTemporaries ? gTemporaries->Make(TemporaryName(name, k))
                                                : exCreateSymbol(TemporaryName(name, k).c_str());
        // The test is strict, so the first of two equal orders keeps its base: x' + y' leaves x.
        // In y' + y'' the second mark raises order to 2 and replaces the base.
        if (k > order) {
            if (base)
                alg_delete(base);
            base = t->first;
            // The symbol is detached before the node is freed, as it lives on as base.
            t->first = nullptr;
            t->count = 0;
            alg_free_node_shell(t);
            order = k;
        } else {
            alg_delete(t);
        }
        return temporary;
    }
    // Each operand is overwritten with the returned pointer, since the old node may have been
    // freed.
    t->first = ReplaceDerivatives(t->first, order, base);
    for (alg_link_node* cell = t->rest; cell; cell = cell->next)
        cell->operand = ReplaceDerivatives(cell->operand, order, base);
    return t;
}

// Takes over p. Either p itself comes back with kind -1, or p is deleted and a new list is
// returned with kind 0, 1 or 2.
alg_expr_node* ConvertPastedExpression(alg_expr_node* p, void* kindOut) {
    int& kind = *static_cast<int*>(kindOut);
    kind = -1;
    // The pair x' = ..., y' = ... in either order: a phase plane.
    if (p && p->tag == TAG_LIST && p->count == 2) {
        const alg_expr_node* a = alg_operand(p, 1);
        const alg_expr_node* b = alg_operand(p, 2);
        const alg_expr_node* x = PrimedRight(a, "x");
        const alg_expr_node* y = x ? PrimedRight(b, "y") : nullptr;
        if (!x) {
            x = PrimedRight(b, "x");
            y = x ? PrimedRight(a, "y") : nullptr;
        }
        if (x && y) {
            // Both right sides point into p, so they are copied before it is deleted. {y' = -x, x'
            // = y} becomes {y, -x}.
            alg_expr_node* result = List({alg_copy(x), alg_copy(y)});
            alg_delete(p);
            kind = 2;
            return result;
        }
    }
    Temporaries temporaries;
    Temporaries* outer = gTemporaries;
    // The earlier value is put back right after the replacement, but the symbols stay protected
    // until this function returns, which covers the solving below.
    gTemporaries = &temporaries;
    int order = 0;
    alg_expr_node* base = nullptr;
    // Works on a copy, so that p can be returned untouched if no usable solution is found.
    alg_expr_node* replaced = ReplaceDerivatives(alg_copy(p), order, base);
    gTemporaries = outer;
    if (order == 0 || !base) {
        alg_delete(replaced);
        if (base)
            alg_delete(base);
        return p;
    }
    alg_set_graph_calc_ok();
    alg_expr_node* q = alg_evaluate(replaced);
    alg_clear_graph_calc_ok();
    const std::string b = SymbolName(base);
    alg_expr_node* solveFor = exCreateSymbol(TemporaryName(b, order).c_str());
    // A list of one equation is treated like the bare equation.
    if (q && q->tag == TAG_LIST && q->count == 1) {
        alg_expr_node* only = alg_copy(alg_operand(q, 1));
        alg_delete(q);
        q = only;
    }
    if (q && q->tag == TAG_EQUAL)
        q = alg_equation_to_expression(q);
    alg_set_verify_flag(1);
    alg_set_graph_calc_ok();
    // Solves for the temporary of the highest derivative; when there are several solutions, the
    // first is used.
    alg_expr_node* sol = alg_evaluate(alg_solve(q, solveFor));
    alg_clear_graph_calc_ok();
    alg_set_verify_flag(0);
    alg_expr_node* first = sol && sol->count > 0 ? alg_operand(sol, 1) : nullptr;
    alg_expr_node* result = nullptr;
    const bool usable = first && first->tag == TAG_EQUAL &&
                        !(sol->count == 1 && !IsSymbol(alg_operand(first, 1), SymbolName(solveFor).c_str()));
    if (usable) {
        // The derivatives become the state variables: y' y2, y'' y3.
        for (int k = 1; k <= order; ++k) {
            alg_expr_node* from = exCreateSymbol(TemporaryName(b, k).c_str());
            alg_expr_node* to = exCreateSymbol(StateName(b, k + 1).c_str());
            alg_safe_subst(&sol, from, to, 0);
            alg_delete(from);
            alg_delete(to);
        }
        std::vector<alg_expr_node*> items;
        // Builds the chain of lower equations. For y'' = -y the list starts with y2, y becomes y1,
        // and the result is {y2, -y1}. For y''' = y'' - y it is {y2, y3, y3 - y1}. A first-order
        // equation adds nothing here and keeps the plain name y.
        for (int k = 1; k < order; ++k)
            items.push_back(exCreateSymbol(StateName(b, k + 1).c_str()));
        if (order >= 2) {
            alg_expr_node* to = exCreateSymbol(StateName(b, 1).c_str());
            alg_safe_subst(&sol, base, to, 0);
            alg_delete(to);
        }
        // Fetched again, because the substitutions may have rebuilt the tree that first pointed
        // into.
        alg_expr_node* solved = alg_operand(sol, 1);
        items.push_back(alg_copy(solved && solved->count == 2 ? alg_operand(solved, 2) : solved));
        result = List(items);
    }
    alg_delete(sol);
    alg_delete(solveFor);
    alg_delete(base);
    if (!result)
        return p;
    kind = result->count == 1 ? 1 : 0;
    alg_delete(p);
    return result;
}

bool PasteIntoVFieldGraph(VFieldGraph& graph, const char* text) {
    if (!text)
        return false;
    QDExpression e(text, 0);
    if (!e.HasUsableExpression())
        return false;
    // Nothing that assigns or calls a program is ever evaluated.
    if (extern_type_is_present(e.GetInternalExpression(), TAG_STORE, TAG_USERFUNC, 0))
        return false;
    int kind = -1;
    if (alg_expr_node* tree = e.ReleaseExpression()) {
        // The conversion evaluates the tree, and x and y have to remain variables while it does.
        extern_protect_variable_xy();
        alg_expr_node* converted = extern_apply_with_arg(tree, &kind, ConvertPastedExpression);
        extern_unprotect_variable_xy();
        e.SetExpression(converted);
    }
    if (!e.HasUsableExpression())
        return false;
    const alg_expr_node* r = e.GetInternalExpression();
    bool stored = false;
    if (kind == -1 && r) {
        switch (r->tag) {
        case TAG_LIST:
            if (r->count >= 1) {
                // A list of plain expressions is a system; one nested container, as in {x, {1,
                // 2}}, sets kind back to -1 and nothing is stored.
                kind = 0;
                for (int i = 1; i <= r->count; ++i)
                    if (alg_is_container(alg_operand(r, i)))
                        kind = -1;
            }
            break;
        case TAG_EQUAL:
            if (r->count == 2 && IsSymbol(alg_operand(r, 1), "y")) {
                auto* f = new gfunction(QDExpression(alg_operand(r, 2)).AsString());
                // The graph owns the function once it accepts it; a refused one is deleted here.
                stored = graph.AddGGraphObject(f);
                if (!stored)
                    delete f;
            }
            break;
        case TAG_MATRIX: {
            VGraphList* list = graph.CurrentList();
            if (!list || r->count < 1)
                break;
            for (int row = 1; row <= r->count; ++row) {
                const alg_expr_node* values = alg_operand(r, row);
                auto* condition = new IC(list->GetXAxisIndex(), list->GetYAxisIndex());
                // A matrix row is one initial condition. With a list size of 2, a row of five
                // values fills indexes 0 to 2 and the rest is ignored, while a row of two fills 0
                // and 1. Entries that are not finite are skipped.
                const int last = values ? std::min<int>(list->GetSize(), values->count - 1) : -1;
                for (int i = 0; i <= last; ++i) {
                    const SCReal v = QDExpression(alg_operand(values, i + 1)).AsSCReal();
                    if (v.IsFinite())
                        condition->SetAt(i, v.Value());
                }
                graph.AddFlow(condition, false);
            }
            stored = true;
            break;
        }
        default:
            kind = 1;
            e = e.ApplyUnary(TAG_LIST);
            // Wrapping replaced the expression, so the earlier pointer no longer applies.
            r = e.GetInternalExpression();
            break;
        }
    }
    if (e.HasUsableExpression() && r && kind >= 0 && kind <= 2) {
        // A system takes its count from the list, the other kinds from kind itself. Twelve items
        // are cut to ten.
        int n = kind == 0 ? r->count : kind;
        n = std::min(n, kMaxEquations);
        if (n > 0) {
            // The type is settled before the expressions are written into the graph.
            if (graph.GetType() != kind)
                graph.SetType(kind);
            for (int i = 0; i < n; ++i) {
                const alg_expr_node* item = i < r->count ? alg_operand(r, i + 1) : nullptr;
                // An equation with a symbol on the left contributes its right side, so y1 = x
                // gives x; otherwise the left side is used.
                if (item && item->tag == TAG_EQUAL && item->count == 2)
                    item = IsSymbol(alg_operand(item, 1)) ? alg_operand(item, 2) : alg_operand(item, 1);
                graph.SetExpression(i, item ? QDExpression(item) : QDExpression());
                graph.SetSelected(i, true);
            }
            stored = true;
        }
    }
    return stored;
}

bool VFieldGraphWindow::PasteClipboard(QDClipboard* clipboard) {
    VFieldGraph* g = FieldGraph();
    if (!clipboard || !g || !clipboard->FormatIsAvailable(0))
        return false;
    QDString text;
    if (!clipboard->AsString(text) || !PasteIntoVFieldGraph(*g, text.Text()))
        return false;
    // The parent is told directly, after the graph has changed. The first signal leads
    // VFieldModuleWindow to redraw everything, the second to refresh the editor.
    if (parent) {
        parent->Message(KitMessage(static_cast<unsigned short>(kSignalBase + 16 * kDataChanged), parent, this,
                                   kDataChanged));
        parent->Message(KitMessage(static_cast<unsigned short>(kSignalBase + 16 * kEditorChanged), parent, this,
                                   kEditorChanged));
    }
    return true;
}

bool VFieldGraphWindow::DoDrop() {
    KitPresentationManager* pm = Presentation();
    KitThing* source = pm ? pm->GetDragObject() : nullptr;
    if (!source)
        return false;
    // The item is released with the slot whatever happens.
    QDDragAndDropObject slot;
    KitMessage request(kDragObjectRequest, source, this);
    // The source fills the slot while it handles the message; if it leaves the clipboard empty,
    // the drop is refused.
    request.pointer = &slot;
    source->Message(request);
    if (!slot.clipboard || !PasteClipboard(slot.clipboard))
        return false;
    if (KitMessageQueue* q = MessageQueue())
        q->Flush();
    MoveFocusTree(this);
    return true;
}
