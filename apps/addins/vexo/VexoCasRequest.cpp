/*
 * Turns worksheet text into checked expression trees and builds larger requests from them. Parse
 * looks at the raw text with IsSafeText, then parses it and walks the tree with allowedTree, so
 * both tests must pass before a caller gets the expression. WithCondition splits a condition at
 * its bars, sends each part through Parse and nests the results with Node. Nothing is evaluated
 * until a caller hands the finished tree to Evaluated.
 */
#include "apps/addins/vexo/VexoCasRequest.h"

#include <cstdlib>
#include <vector>

#include "apps/addins/vexo/CParser.h"
#include "apps/addins/vexo/VexoText.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"

namespace VexoCas {
namespace {

// Numbers, names, arithmetic, relations, "and"/"or" and the elementary
// functions: what a line of working may hold. Everything else (commands,
// user functions, program statements, stores) is refused.
bool allowedTag(uint8_t tag) {
    switch (tag) {
    case TAG_INTEGER: case TAG_REAL: case TAG_SYMBOL: case TAG_RATIONAL: case TAG_COMPLEX: case TAG_LIST:
    case TAG_PI: case TAG_E: case TAG_IMAGINARY: case TAG_INFINITY: case TAG_TIMES: case TAG_PLUS:
    case TAG_POWER: case TAG_ABS: case TAG_EXP: case TAG_LN: case TAG_LOG: case TAG_FACTORIAL:
    case TAG_EQUAL: case TAG_LESS: case TAG_GREATER: case TAG_LESS_EQUAL: case TAG_GREATER_EQUAL:
    case TAG_AND: case TAG_OR: case TAG_WITH: case TAG_NO_SOLUTION: case TAG_UNDEFINED: case TAG_ERROR:
    case TAG_UNARY_MINUS: case TAG_MINUS: case TAG_DIVIDE: case TAG_ROOT: case TAG_PARENTHESES:
    case TAG_SQRT: case TAG_NOT_EQUAL: case TAG_DEGREE_MARK: case TAG_RADIAN_MARK: case TAG_PLUS_MINUS:
    case TAG_TRUE: case TAG_FALSE: case TAG_COMPLEX_POWER:
        return true;
    default:
        // The functions are accepted as a range, which relies on the numbering of the tags:
        // whatever lies between TAG_SIN and TAG_ARCTANH passes.
        return tag >= TAG_SIN && tag <= TAG_ARCTANH;
    }
}

// Checks a tree from the root down; one refused tag anywhere refuses the whole. A null node
// passes, as there is nothing in it to refuse.
bool allowedTree(const alg_expr_node* n, int depth) {
    if (!n)
        return true;
    // The depth limit bounds the recursion on deeply nested input. The root counts as 0, so 201
    // levels are accepted.
    if (depth > 200 || !allowedTag(n->tag))
        return false;
    if (alg_is_leaf(n))
        return true;
    if (!allowedTree(n->first, depth + 1))
        return false;
    // The first operand hangs directly from the node and the others from a linked list, so both
    // places have to be walked.
    for (const alg_link_node* c = n->rest; c; c = c->next)
        if (!allowedTree(c->operand, depth + 1))
            return false;
    return true;
}

// The "|"-separated parts of a condition, bars inside brackets kept.
std::vector<QDString> conditionParts(const QDString& condition) {
    // "x>0|x<5" gives "x>0" and "x<5". Empty pieces are dropped, so a leading bar as in "|x>0"
    // still gives one part.
    std::vector<QDString> parts;
    VexoCodes piece;
    int depth = 0;
    for (unsigned short c : VexoDecode(condition)) {
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        // A stray closing bracket takes depth to -1 and later bars no longer split; the piece then
        // keeps its unpaired bracket and Parse refuses it.
        if (c == VexoChars::Bar && depth == 0) {
            if (!piece.empty())
                parts.push_back(VexoEncode(piece));
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    if (!piece.empty())
        parts.push_back(VexoEncode(piece));
    return parts;
}

} // namespace

bool IsSafeText(const QDString& text) {
    std::vector<unsigned short> open;
    for (unsigned short c : VexoDecode(text)) {
        if (c == VexoChars::StoreArrow || c == ':' || c == '\r' || c == '\n')
            return false;
        if (c == '(' || c == '[' || c == '{') {
            open.push_back(c);
        } else if (c == ')' || c == ']' || c == '}') {
            // The kind of bracket matters as well as the number: "([)]" is refused at ")" because
            // the innermost open bracket is "[".
            const unsigned short want = c == ')' ? '(' : c == ']' ? '[' : '{';
            if (open.empty() || open.back() != want)
                return false;
            open.pop_back();
        }
    }
    return open.empty();
}

bool Parse(const QDString& text, QDExpression& out) {
    // Cleared before any test, so a refused text cannot leave an earlier result in out.
    out = QDExpression();
    if (!IsSafeText(text))
        return false;
    QDExpression parsed(text, 0);
    if (!allowedTree(parsed.GetInternalExpression(), 0))
        return false;
    out = parsed;
    return true;
}

// Copies every operand, so the new tree shares no nodes with its sources and a caller may assign
// the result over one of the operands, as WithCondition does.
QDExpression Node(uint8_t tag, std::initializer_list<const QDExpression*> operands) {
    QDExpression result;
    std::vector<alg_expr_node*> copies;
    for (const QDExpression* e : operands) {
        const alg_expr_node* t = e ? e->GetInternalExpression() : nullptr;
        alg_expr_node* copy = t ? extern_copy(t, std::malloc) : nullptr;
        if (!copy) {
            // The copies made so far belong to no tree yet and have to be freed one by one.
            for (alg_expr_node* c : copies)
                extern_delete(c, std::free);
            return result;
        }
        copies.push_back(copy);
    }
    auto* node = static_cast<alg_expr_node*>(std::calloc(1, sizeof(alg_expr_node)));
    if (!node) {
        for (alg_expr_node* c : copies)
            extern_delete(c, std::free);
        return result;
    }
    node->tag = tag;
    node->count = static_cast<uint16_t>(copies.size());
    node->first = copies.empty() ? nullptr : copies[0];
    // tail points at the link to fill next, which keeps the operands in order: for a, b, c the
    // node gets a in first and b, then c, in rest. The zeroed cells end the list.
    alg_link_node** tail = &node->rest;
    for (size_t i = 1; i < copies.size(); ++i) {
        auto* cell = static_cast<alg_link_node*>(std::calloc(1, sizeof(alg_link_node)));
        if (!cell) {
            // Copies before i already hang from node and go with it; those from i on are still
            // loose. Freeing the two groups separately releases each copy once.
            for (size_t j = i; j < copies.size(); ++j)
                extern_delete(copies[j], std::free);
            extern_delete(node, std::free);
            return result;
        }
        cell->operand = copies[i];
        *tail = cell;
        tail = &cell->next;
    }
    result.SetExpression(node);
    return result;
}

QDExpression Symbol(char letter) {
    const char name[2] = {letter, 0};
    QDExpression e;
    e.SetSymbol(name);
    return e;
}

QDExpression Evaluated(const QDExpression& e) {
    QDExpression r = e;
    r.Evaluate();
    return r;
}

bool WithCondition(QDExpression& e, const QDString& condition) {
    QDExpression built = e;
    for (const QDString& part : conditionParts(condition)) {
        QDExpression c;
        if (!Parse(part, c))
            return false;
        // Each pass wraps the previous result, so "x>0|x<5" becomes (e with x>0) with x<5. e
        // itself is assigned after the last part has passed.
        built = Node(TAG_WITH, {&built, &c});
    }
    e = built;
    return true;
}

QDString Print(const QDExpression& e, int* code) {
    // Set before the empty test, so the caller reads 0 and not an old code when there is nothing
    // to print.
    if (code)
        *code = 0;
    if (e.IsEmpty())
        return QDString();
    return e.AsString(code);
}

} // namespace VexoCas
