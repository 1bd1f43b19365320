/*
 * Turns typed text into a formula tree and a stored tree back into a printable one. Parsing goes
 * from PreParse through ExpressionFromString to sheet_cleanup, which makes reference nodes and
 * settles errors, and ends with the flags on the root node. ParseReference and ParseRange build on
 * that same path, but first rule out text shaped like a reference past the grid, and write their
 * output only on success. Tree rewrites run through extern_apply_no_break, which hands back the
 * tree to use from then on.
 */
#include "apps/spreadsheet/SheetFormulaParse.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "apps/spreadsheet/QDCellRange.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/commands/ErrorForcing.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/QDExpression.h"

namespace {

constexpr int kErrMemory = 4;

// Walks every node, operands first.
template <class Fn>
void EachNode(alg_expr_node* t, Fn fn) {
    // fn gets the node itself, not the slot that holds it, so it may change the node's contents
    // but can't put another node in its place.
    if (!t) return;
    if (!alg_is_leaf(t)) {
        EachNode(t->first, fn);
        for (alg_link_node* c = t->rest; c; c = c->next) EachNode(c->operand, fn);
    }
    fn(t);
}

// Rewrites the operand slots of every node from the top with fn.
template <class Fn>
alg_expr_node* RewriteNodes(alg_expr_node* t, Fn fn) {
    if (!t) return t;
    // fn may delete its node and answer another one, so only the answer is used afterwards, and
    // the walk goes on into the operands of that answer.
    t = fn(t);
    if (!t || alg_is_leaf(t)) return t;
    t->first = RewriteNodes(t->first, fn);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = RewriteNodes(c->operand, fn);
    return t;
}

void MarkersToDollars(alg_expr_node* t) {
    EachNode(t, [](alg_expr_node* n) {
        if (n->tag != TAG_STRING || !alg_string_of(n)) return;
        char* s = alg_string_of(n);
        // Rewriting in place works because the text can only shrink: two marker bytes become one
        // "$", so out never overtakes p.
        char* out = s;
        for (const char* p = s; *p;) {
            if (static_cast<unsigned char>(p[0]) == kAbsMarkerLead && static_cast<unsigned char>(p[1]) == kAbsMarkerTrail) {
                *out++ = '$';
                p += 2;
            } else {
                *out++ = *p++;
            }
        }
        *out = '\0';
    });
}

alg_expr_node* ReplaceExpressionTree(QDExpression& expr, alg_expr_node* (*fn)(alg_expr_node*)) {
    // The tree is taken out of expr first because fn may free or replace its nodes; expr gets the
    // resulting root back.
    alg_expr_node* tree = expr.ReleaseExpression();
    if (!tree) return nullptr;
    tree = extern_apply_no_break(tree, fn);
    expr.SetExpression(tree);
    return tree;
}

} // namespace

bool SheetErrorIsDisplayResult(int code) {
    switch (code) {
    case 0: case 18: case 106: case 251: case 252: case 291: case 292: case 296: case 297:
        return true;
    default:
        return false;
    }
}

alg_expr_node* sheet_cleanup_ref_vars(alg_expr_node* t) {
    t = sheet_var_to_ref(t);
    int code = 0;
    // The reported code is dropped; ParseSheetExpression reads the error from the root of the tree
    // instead.
    return alg_force_errors2(t, &code);
}

alg_expr_node* sheet_cleanup(alg_expr_node* t) {
    t = sheet_cleanup_ref_vars(t);
    MarkersToDollars(t);
    return t;
}

void CleanupSheetExpression(QDExpression& expr) { ReplaceExpressionTree(expr, &sheet_cleanup); }
void ConvertOldSheetExpression(QDExpression& expr) { ReplaceExpressionTree(expr, &sheet_cleanup_ref_vars); }

int ParseSheetExpression(const char* text, int* errPos, QDExpression& expr) {
    expr = QDExpression();
    QDString typed(text ? text : "");
    // PreParse rewrites the text before the parser sees it. When it fails, expr is already empty
    // and *errPos is left untouched.
    if (!PreParse(typed)) return kErrMemory;
    int code = 0, position = 0;
    // The auto-insert mode is off for the parse alone and restored right after it, so an entry is
    // parsed the same way whatever the user's setting.
    const int autoAns = get_auto_insert_ans();
    set_auto_insert_ans(0);
    alg_expr_node* tree = ExpressionFromString(typed.Text(), &code, &position);
    set_auto_insert_ans(autoAns);
    if (errPos) *errPos = position;
    int result = code;
    if (!code && tree) {
        tree = extern_apply_no_break(tree, &sheet_cleanup);
        // An error node at the root fails the entry only if its code is no display result: 18 is
        // kept as a value and goes on to the command check.
        if (tree && tree->tag == TAG_ERROR && tree->count && !SheetErrorIsDisplayResult(alg_error_code_of(tree->first)))
            result = alg_error_code_of(tree->first);
        else
            result = contains_command(tree);
    }
    // The tree is stored even when result is not 0, so callers must go by the returned code and
    // not by whether expr is filled.
    if (tree) {
        sheet_compute_numeric_flag(tree);
        if (sheet_contains_cell_reference(tree)) tree->flags |= kSheetHasReference;
        tree->flags |= kSheetFormula;
        expr.SetExpression(tree);
    }
    return result;
}

alg_expr_node* alg_input_escape_string(alg_expr_node* t) {
    EachNode(t, [](alg_expr_node* n) {
        if (n->tag != TAG_STRING || !alg_string_of(n)) return;
        std::string escaped;
        for (const char* p = alg_string_of(n); *p; ++p) {
            // A backslash or quote gets a backslash in front: a"b becomes a\"b. A second pass
            // would escape the new backslash too, so a tree may go through this once only.
            if (*p == '\\' || *p == '"') escaped += '\\';
            escaped += *p;
        }
        if (escaped.size() == std::strlen(alg_string_of(n))) return;
        alg_expr_node* replacement = exCreateString(escaped.c_str());
        // Swap the payloads so the node keeps its place in the tree.
        std::swap(n->first, replacement->first);
        // After the swaps replacement holds the old string, so deleting it frees that and not the
        // new one.
        std::swap(n->rest, replacement->rest);
        std::swap(n->count, replacement->count);
        alg_delete(replacement);
    });
    return t;
}

alg_expr_node* sheet_function_to_name(alg_expr_node* t) {
    t = alg_input_escape_string(t);
    return RewriteNodes(t, [](alg_expr_node* n) -> alg_expr_node* {
        // A bad token prints too: the stored parts as they are.
        const auto* b = reinterpret_cast<const unsigned char*>(alg_symbol_name(n) + 2);
        switch (sheet_tag_from_symbol(n)) {
        case 1: {
            // The row is a signed 16-bit number, high byte first, and the column a signed byte, so
            // negative parts survive: the bytes 0xFF 0xFE give row -2.
            const QDCellReference r(static_cast<short>(b[1] << 8 | b[2]), static_cast<signed char>(b[0]));
            alg_delete(n);
            return exCreateSymbol(static_cast<QDString>(r).Text());
        }
        case 2: {
            QDCellReference a(static_cast<short>(b[1] << 8 | b[2]), static_cast<signed char>(b[0]));
            QDCellReference z(static_cast<short>(b[4] << 8 | b[5]), static_cast<signed char>(b[3]));
            const std::string text = std::string(static_cast<QDString>(a).Text()) + ":" + static_cast<QDString>(z).Text();
            alg_delete(n);
            return exCreateDirect(text.c_str());
        }
        default:
            return n;
        }
    });
}

alg_expr_node* CleanupSheetReferences(const alg_expr_node* tree) {
    if (!tree) return nullptr;
    // The rewrite deletes and replaces nodes, so it works on a copy and the stored formula stays
    // intact.
    return extern_apply_no_break(extern_copy(tree, std::malloc), &sheet_function_to_name);
}

namespace {

constexpr int kParseNoReference = 2, kParseOutsideGrid = 28, kParseWarning = 134;

// One reference's text shape ($, letters, $, digits, spaces) whose column or
// row lies past the grid; p moves past what was read.
bool ShapedPastTheGrid(const char*& p) {
    while (*p == ' ') ++p;
    if (*p == '$') ++p;
    long col = 0, row = 0;
    int letters = 0, digits = 0;
    // Letters count in base 26 without a zero: BM is 2 * 26 + 13 = 65. The cap at 100000 keeps a
    // long run of letters from overflowing while still counting as past the grid.
    for (; ColumnDigit(*p) > 0; ++p, ++letters) col = std::min(col * 26 + ColumnDigit(*p), 100000L);
    if (*p == '$') ++p;
    for (; RowDigit(*p) >= 0; ++p, ++digits) row = std::min(row * 10 + RowDigit(*p), 100000L);
    while (*p == ' ') ++p;
    return letters > 0 && digits > 0 && (col > sheetgrid::kCols || row > sheetgrid::kRows);
}

// Text written as references whose parts lie past the grid: the parser
// would take them as names.
bool TextPastTheGrid(const char* text, bool range) {
    const char* p = text;
    bool past = ShapedPastTheGrid(p);
    if (range && *p == ':') {
        ++p;
        // The call stands before the "||" so that p moves over the second reference even when the
        // first one was already past the grid.
        past = ShapedPastTheGrid(p) || past;
    }
    // Anything left over, as in B1000+1, means the text is no plain reference, and the parser
    // decides.
    return past && *p == 0;
}

// The parsed tree of text, or the parser's error.
int ParseReferenceText(const char* text, QDExpression& parsed) {
    int position = 0;
    const int e = ParseSheetExpression(text, &position, parsed);
    // Code 134 is only a warning, so the tree that came with it is still used.
    if (e && e != kParseWarning) return e;
    return parsed.GetInternalExpression() ? 0 : kParseNoReference;
}

} // namespace

int ParseReference(const char* text, QDCellReference& ref) {
    if (!text) return kParseNoReference;
    if (TextPastTheGrid(text, false)) return kParseOutsideGrid;
    QDExpression parsed;
    if (const int e = ParseReferenceText(text, parsed)) return e;
    QDCellReference read;
    if (const int e = user_function_to_reference(parsed.GetInternalExpression(), &read)) return e;
    ref = read;
    return 0;
}

int ParseRange(const char* text, QDCellRange& range) {
    if (!text) return kParseNoReference;
    if (TextPastTheGrid(text, true)) return kParseOutsideGrid;
    QDExpression parsed;
    if (const int e = ParseReferenceText(text, parsed)) return e;
    const alg_expr_node* t = parsed.GetInternalExpression();
    QDCellRange read;
    if (sheet_tag_from_symbol(t) == 2) {
        if (const int e = expression_to_range(t, &read)) return e;
    } else if (sheet_tag_from_user_function(t) == 2) {
        if (const int e = user_function_to_range(t, &read)) return e;
    } else {
        // A single reference becomes a range of one cell: B3 gives B3 for both corners.
        QDCellReference one;
        if (const int e = user_function_to_reference(t, &one)) return e;
        read.SetFirst(one);
        read.SetSecond(one);
    }
    range.row0 = read.row0;
    range.col0 = read.col0;
    range.row1 = read.row1;
    range.col1 = read.col1;
    return 0;
}
