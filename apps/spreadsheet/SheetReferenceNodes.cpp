/*
 * Packs cell and range references into symbol nodes, reads them back, and rewrites parsed formulas
 * to use them. sheet_var_to_ref drives the rewriting: symbols go through make_cell_reference,
 * calls through user_function_to_reference or user_function_to_range, and the result is built by
 * alg_reference_to_expression or alg_range_to_expression with write_range_token. Reading starts at
 * sheet_tag_from_symbol and ends in read_range_token. A second group of functions scans trees or
 * sets the sheet's flag bits. Rewriting may free the tree it is given, so callers must go on with
 * the returned pointer.
 */
#include "apps/spreadsheet/SheetReferenceNodes.h"

#include <cstring>

#include "cas/kernel/BigInt.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"

namespace {

constexpr unsigned char kReferenceMark = 0x21;
constexpr int kErrInvalidSyntax = 2;
constexpr int kErrBadArgument = 16;
constexpr int kErrRangeValue = 28;
constexpr int kErrInvalidReference = 33;
constexpr int kErrNotCell = 43;
constexpr int kErrArgumentCount = 45;
constexpr int kErrCommandInCell = 1454;

struct SheetName {
    const char* name;
    int tag;
};
constexpr SheetName kSheetNames[] = {{sheet_CELL_NAME, 1},      {sheet_RANGE_NAME, 2},      {sheet_CELLROW_NAME, 3},
                                     {sheet_CELLCOL_NAME, 4}, {sheet_RANGECOUNT_NAME, 5}, {sheet_CELLIF_NAME, 6}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares without regard to ASCII case. The loop stops at the shorter text's end, so the last
// comparison decides: "cell" against "cellIf" ends on a terminator against 'I' and fails.
bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (Lower(*a) != Lower(*b)) return false;
    return *a == *b;
}

// The symbol's name as a terminated text.
void NameOf(const alg_expr_node* symbol, char out[ALG_SYMBOL_NAME_SIZE + 1]) {
    // Copies the whole name field, which need not hold a terminator when the name fills it; the
    // extra byte of out supplies one.
    std::memcpy(out, alg_symbol_name(symbol), ALG_SYMBOL_NAME_SIZE);
    out[ALG_SYMBOL_NAME_SIZE] = '\0';
}

// Operand slots of a node with operands, for rewriting in place.
template <class Fn>
void ForEachSlot(alg_expr_node* t, Fn fn) {
    // The first operand sits in the node itself, the others in a linked list. Each slot is passed
    // by reference, so fn can put another tree in its place.
    if (alg_is_leaf(t)) return;
    fn(t->first);
    for (alg_link_node* c = t->rest; c; c = c->next) fn(c->operand);
}

// Tests a node before its operands and stops at the first hit. A null tree gives false.
template <class Fn>
bool AnyNode(const alg_expr_node* t, Fn test) {
    if (!t) return false;
    if (test(t)) return true;
    if (alg_is_leaf(t)) return false;
    if (AnyNode(t->first, test)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (AnyNode(c->operand, test)) return true;
    return false;
}

// Nodes with these tags count as numeric by themselves; ComputeNumeric and Elementary do not look
// at their operands.
bool IsNumericTag(int tag) {
    switch (tag) {
    case 5: case 6: case 8: case 9: case 10: case 11: case 82: case 83: case 85: case 211: case 212:
        return true;
    default:
        return false;
    }
}

constexpr int kTagConstant = 97;

// An integer literal, possibly negated, that fits an int.
bool IntegerArgument(const alg_expr_node* t, long* out) {
    int sign = 1;
    // Strips one minus sign only: -3 is accepted, but -(-3) leaves another minus node and is
    // refused.
    if (t->tag == TAG_MINUS && t->count == 1) {
        sign = -1;
        t = t->first;
    }
    if (t->tag != TAG_INTEGER) return false;
    const ip_integer* bi = alg_integer_of(t);
    // A long integer is still reported as an integer, so the caller's grid check answers 28
    // instead of the 43 for a non-integer argument.
    if (bi->length > 3) {
        *out = 100000L * sign;  // far outside the grid either way
        return true;
    }
    *out = static_cast<long>(ip_integer_to_long(bi)) * sign;
    return true;
}

// Operand 1 of a user function call is its name and operand 2 its argument list. Null means the
// call does not have that shape.
const alg_expr_node* ArgumentList(const alg_expr_node* call) {
    if (call->tag != TAG_USERFUNC || call->count < 2) return nullptr;
    const alg_expr_node* args = alg_operand(call, 2);
    return args && args->tag == TAG_LIST ? args : nullptr;
}

} // namespace

int sheet_tag_from_name(const char* name) {
    for (const SheetName& s : kSheetNames)
        if (SameName(name, s.name)) return s.tag;
    return 0;
}

int sheet_tag_from_symbol(const alg_expr_node* t) {
    if (!t || t->tag != TAG_SYMBOL) return 0;
    const unsigned char* p = alg_payload(t);
    // Both bytes must fit, so a name that merely begins with the mark is not taken for a
    // reference.
    return p[0] == kReferenceMark && (p[1] == 1 || p[1] == 2) ? p[1] : 0;
}

int sheet_tag_from_user_function(const alg_expr_node* t) {
    // A reference node in the name's place is refused, because its bytes are a record and not text
    // to compare.
    if (!t || !ArgumentList(t) || t->first->tag != TAG_SYMBOL || sheet_tag_from_symbol(t->first)) return 0;
    char name[ALG_SYMBOL_NAME_SIZE + 1];
    NameOf(t->first, name);
    return sheet_tag_from_name(name);
}

// Accepts a call of any symbol, so the caller has to check beforehand which function it is.
alg_expr_node* sheet_pop_user_function_args(alg_expr_node* t) {
    if (!t || !ArgumentList(t) || t->first->tag != TAG_SYMBOL) return alg_make_error_expression(t, kErrBadArgument);
    alg_link_node* cell = t->rest;
    alg_expr_node* args = cell->operand;
    // The list is unhooked before the rest is deleted; otherwise it would be freed along with its
    // link and the returned pointer would dangle.
    cell->operand = nullptr;
    alg_delete(t->first);
    t->first = nullptr;
    alg_delete_rest(t->rest);
    t->rest = nullptr;
    alg_free_node_shell(t);
    return args;
}

// Decodes and checks one token; ref is written only on success. For example, the bytes FE 00 03
// give column -2, row 3.
int read_range_token(const char* token, QDCellReference* ref) {
    const auto* b = reinterpret_cast<const unsigned char*>(token);
    int col = static_cast<signed char>(b[0]);
    // The cast to short restores the sign: FF FB is 65531 as an int and becomes -5.
    const int row = static_cast<short>(b[1] << 8 | b[2]);
    // The grid test comes before the zero test, so a token with row 0 and a column outside the
    // grid gives 28, not 33.
    if (col < -sheetgrid::kCols || col > sheetgrid::kCols || row < -sheetgrid::kRows || row > sheetgrid::kRows)
        return kErrRangeValue;
    if (row == 0 || col == 0) return kErrInvalidReference;
    if (PicturePlotRowLimit() >= 0) {
        // The picture plot's sheet: y, x and t are its columns 2, 1 and 3.
        const int c = col < 0 ? -col : col;
        const int plot = c == 25 ? 2 : (c == 20 ? 3 : 1);
        // The sign survives for the three plot columns, so -25 becomes -2. Every other column
        // becomes plain 1 and loses its sign.
        col = c == 25 || c == 24 || c == 20 ? (col < 0 ? -plot : plot) : 1;
    }
    ref->row = static_cast<short>(row);
    ref->col = static_cast<short>(col);
    return 0;
}

// Returns the position after the token, so that a second one can be written directly behind it.
// Row 300 is stored as 01 2C.
char* write_range_token(char* out, const QDCellReference* ref) {
    // A column that does not fit a signed byte is stored as 0, which read_range_token later
    // rejects, rather than wrapping to some other column.
    const int col = ref->col < -128 || ref->col > 127 ? 0 : ref->col;
    out[0] = static_cast<char>(col);
    out[1] = static_cast<char>((static_cast<unsigned short>(ref->row) >> 8) & 0xFF);
    out[2] = static_cast<char>(static_cast<unsigned short>(ref->row) & 0xFF);
    return out + 3;
}

int expression_to_reference(const alg_expr_node* t, QDCellReference* ref) {
    if (sheet_tag_from_symbol(t) != 1) return kErrInvalidSyntax;
    return read_range_token(alg_symbol_name(t) + 2, ref);
}

// The tokens start at bytes 2 and 5, which fills the eight name bytes exactly. The range is
// changed only when both tokens are good.
int expression_to_range(const alg_expr_node* t, QDCellRange* range) {
    if (sheet_tag_from_symbol(t) != 2) return kErrInvalidSyntax;
    QDCellReference a, b;
    if (const int e = read_range_token(alg_symbol_name(t) + 2, &a)) return e;
    if (const int e = read_range_token(alg_symbol_name(t) + 5, &b)) return e;
    range->SetFirst(a);
    range->SetSecond(b);
    return 0;
}

int is_valid_reference(const alg_expr_node* t) {
    QDCellReference a;
    QDCellRange r;
    switch (sheet_tag_from_symbol(t)) {
    case 1:
        // The token's own error is folded into one code, so a part outside the grid also comes out
        // as 33 here.
        return expression_to_reference(t, &a) ? kErrInvalidReference : 0;
    case 2:
        return expression_to_range(t, &r) ? kErrInvalidReference : 0;
    default:
        return kErrNotCell;
    }
}

// Makes an ordinary symbol and overwrites its name bytes with the record. Column 2, row 5 becomes
// 21 01 02 00 05.
alg_expr_node* alg_reference_to_expression(const QDCellReference* ref) {
    alg_expr_node* n = exCreateSymbol("");
    auto* p = reinterpret_cast<char*>(alg_payload(n));
    p[0] = static_cast<char>(kReferenceMark);
    p[1] = 1;
    write_range_token(p + 2, ref);
    return n;
}

alg_expr_node* alg_range_to_expression(const QDCellRange* range) {
    alg_expr_node* n = exCreateSymbol("");
    auto* p = reinterpret_cast<char*>(alg_payload(n));
    p[0] = static_cast<char>(kReferenceMark);
    p[1] = 2;
    const QDCellReference a = range->First(), b = range->Second();
    // The inner call writes the first corner and returns the place for the second.
    write_range_token(write_range_token(p + 2, &a), &b);
    return n;
}

alg_expr_node* alg_long_reference_to_expression(QDLongCellReference ref) {
    // A row too large for a short becomes 0, so the node reads back as invalid instead of naming a
    // wrapped row.
    const QDCellReference r(ref.row < -32768 || ref.row > 32767 ? 0 : ref.row, ref.col);
    return alg_reference_to_expression(&r);
}

// Leaves the symbol untouched; any node returned is new and belongs to the caller.
alg_expr_node* make_cell_reference(const alg_expr_node* symbol) {
    if (!symbol || symbol->tag != TAG_SYMBOL || sheet_tag_from_symbol(symbol)) return nullptr;
    char name[ALG_SYMBOL_NAME_SIZE + 1];
    NameOf(symbol, name);
    QDLongCellReference ref;
    int state = 0;
    ref.FromString(name, state);
    if (state == 1) return alg_long_reference_to_expression(ref);
    // Returning null would let the name pass as a plain variable, so one that carries the absolute
    // marker but does not read as a cell yields an error node.
    if (StringByteOffset(name, kAbsMarkerLead << 8 | kAbsMarkerTrail) >= 0)
        return alg_create_error_node(kErrInvalidSyntax);
    return nullptr;
}

// The old symbol is deleted only after its replacement exists, since the name is read from it. An
// error node replaces it as well.
alg_expr_node* var_to_ref(alg_expr_node* t) {
    alg_expr_node* r = make_cell_reference(t);
    if (!r) return t;
    alg_delete(t);
    return r;
}

int check_for_var_to_ref(const alg_expr_node* t) {
    if (!t) return 0;
    if (t->tag == TAG_ERROR) return t->count ? alg_error_code_of(t->first) : 0;
    auto names = [](const alg_expr_node* s) -> int {
        if (s->tag != TAG_SYMBOL) return 0;
        if (sheet_tag_from_symbol(s)) return kErrNotCell;
        // The node is built only to learn what the name means and is deleted at once.
        alg_expr_node* r = make_cell_reference(s);
        if (!r) return 0;
        const int e = r->tag == TAG_ERROR ? kErrInvalidSyntax : kErrNotCell;
        alg_delete(r);
        return e;
    };
    // Looks one level deep and reports the first hit. In {x,{B2}} the inner list is no symbol, so
    // the result is 0.
    if (t->tag == TAG_LIST) {
        for (int i = 1; i <= t->count; ++i)
            if (const int e = names(alg_operand(t, i))) return e;
        return 0;
    }
    return names(t);
}

int user_function_to_reference(const alg_expr_node* t, QDCellReference* ref) {
    if (sheet_tag_from_symbol(t) == 1) return expression_to_reference(t, ref);
    if (sheet_tag_from_user_function(t) != 1) return kErrInvalidSyntax;
    // Cannot be null here, because a non-zero tag already required an argument list.
    const alg_expr_node* args = ArgumentList(t);
    if (args->count != 2) return kErrArgumentCount;
    long col = 0, row = 0;
    // The column comes first: cell(2,5) is column 2, row 5.
    if (!IntegerArgument(alg_operand(args, 1), &col) || !IntegerArgument(alg_operand(args, 2), &row))
        return kErrNotCell;
    // Checked while the values are still long; narrowed first, a row of 70000 would wrap to 4464
    // and could pass.
    if (col < -sheetgrid::kCols || col > sheetgrid::kCols || row < -sheetgrid::kRows || row > sheetgrid::kRows)
        return kErrRangeValue;
    if (col == 0 || row == 0) return kErrInvalidReference;
    ref->row = static_cast<short>(row);
    ref->col = static_cast<short>(col);
    return 0;
}

int user_function_to_range(const alg_expr_node* t, QDCellRange* range) {
    if (sheet_tag_from_user_function(t) != 2) return kErrInvalidSyntax;
    const alg_expr_node* args = ArgumentList(t);
    if (args->count != 2) return kErrArgumentCount;
    QDCellReference a, b;
    // Each corner may be a cell call or a finished reference node, and its error is passed on
    // unchanged.
    if (const int e = user_function_to_reference(alg_operand(args, 1), &a)) return e;
    if (const int e = user_function_to_reference(alg_operand(args, 2), &b)) return e;
    range->SetFirst(a);
    range->SetSecond(b);
    return 0;
}

alg_expr_node* sheet_var_to_ref(alg_expr_node* t) {
    if (!t) return t;
    if (t->tag == TAG_SYMBOL) return var_to_ref(t);
    // Done before the operands are rewritten; an offending name turns the whole protect node into
    // an error.
    if (t->tag == TAG_PROTECT && t->count == 1)
        if (const int e = check_for_var_to_ref(t->first)) return alg_delete_and_error(t, e);
    if (t->tag == TAG_USERFUNC) {
        QDCellRange range;
        QDCellReference ref;
        const int tag = sheet_tag_from_user_function(t);
        // The corners are copied into range before the call is deleted. If the conversion fails,
        // as for range(A1,B2) with plain symbols, the call stays and its arguments are rewritten
        // below.
        if (tag == 2 && user_function_to_range(t, &range) == 0) {
            alg_delete(t);
            return alg_range_to_expression(&range);
        }
        if (tag == 1 && user_function_to_reference(t, &ref) == 0) {
            alg_delete(t);
            return alg_reference_to_expression(&ref);
        }
    }
    if (t->tag <= TAG_STRING) return t;
    // Set for a call, so that the first slot visited, the function's name, is skipped and only the
    // arguments are rewritten.
    bool name = t->tag == TAG_USERFUNC;
    ForEachSlot(t, [&](alg_expr_node*& slot) {
        // A function's name is no cell, whatever it reads like.
        if (name) {
            name = false;
            return;
        }
        slot = sheet_var_to_ref(slot);
    });
    return t;
}

namespace {

// Works from the leaves up and marks every operator node whose operands are all numeric, not just
// the root.
bool ComputeNumeric(alg_expr_node* t) {
    if (t->tag <= TAG_STRING) return alg_is_numeric_flag(t);
    if (IsNumericTag(t->tag)) {
        t->flags |= kSheetNumeric;
        return true;
    }
    if (t->tag == kTagConstant) return false;
    if (alg_is_leaf(t)) return alg_is_numeric_flag(t);
    bool all = true;
    // The recursive call stands before && on purpose: with the operands swapped, one non-numeric
    // operand would keep the later ones from being visited and flagged.
    ForEachSlot(t, [&](alg_expr_node*& slot) { all = ComputeNumeric(slot) && all; });
    if (all) t->flags |= kSheetNumeric;
    return all;
}

// Stricter than ComputeNumeric: only operator tags 12 to 33 may join the operands. It sets no
// flags.
bool Elementary(const alg_expr_node* t) {
    if (t->tag <= TAG_STRING) return alg_is_numeric_flag(t);
    if (IsNumericTag(t->tag)) return true;
    if (t->tag == kTagConstant || alg_is_leaf(t) || t->tag < 12 || t->tag > 33) return false;
    if (!Elementary(t->first)) return false;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (!Elementary(c->operand)) return false;
    return true;
}

} // namespace

void sheet_compute_numeric_flag(alg_expr_node* t) {
    if (t) ComputeNumeric(t);
}

bool sheet_contains_cell_reference(const alg_expr_node* t) {
    return AnyNode(t, [](const alg_expr_node* n) { return sheet_tag_from_symbol(n) != 0; });
}

bool sheet_contains_elementary_numeric_math(const alg_expr_node* t) { return t && Elementary(t); }

void sheet_compute_flags(alg_expr_node* t) {
    if (!t) return;
    sheet_compute_numeric_flag(t);
    if (sheet_contains_cell_reference(t)) t->flags |= kSheetHasReference;
    // The formula bit marks a tree that is more than elementary arithmetic on numbers. Bits are
    // only added here, never cleared.
    if (!sheet_contains_elementary_numeric_math(t)) t->flags |= kSheetFormula;
}

int contains_command(const alg_expr_node* t) {
    const bool found = AnyNode(t, [](const alg_expr_node* n) {
        return n->tag == TAG_LU || n->tag == TAG_QR || n->tag == 210 || n->tag == TAG_STORE;
    });
    return found ? kErrCommandInCell : 0;
}

bool contains_sheet_function(const alg_expr_node* t) {
    return AnyNode(t, [](const alg_expr_node* n) {
        return sheet_tag_from_symbol(n) != 0 || sheet_tag_from_user_function(n) != 0 ||
               (n->tag == TAG_LIST && n->count > 0);
    });
}
