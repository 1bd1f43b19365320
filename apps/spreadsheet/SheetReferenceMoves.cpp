/*
 * Rewrites the references in a formula tree, either shifted for a copy or adjusted for inserted
 * and deleted cells. shift_references and adjust_references copy the caller's tree and pass the
 * copy with the adjustment to the CAS, which calls the matching wrapper. The walk then replaces
 * reference and range nodes and descends into the other nodes. A replaced node is deleted, so each
 * step returns the pointer that its parent must store.
 */
#include "apps/spreadsheet/SheetReferenceMoves.h"

#include <cstdlib>

#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Nodes.h"

namespace {

// The token as stored, without the checks of reading: a reference that an
// earlier deletion invalidated moves (or stays invalid) like any other.
QDCellReference RawToken(const alg_expr_node* node, int index) {
    // After two leading bytes each reference takes three: the column, then the row with its high
    // byte first. Index 1, the second corner of a range, thus starts at byte 5. The signed casts
    // bring back the absolute marks: bytes 02 FF FD are column 2 and row -3, or B$3.
    const auto* b = reinterpret_cast<const unsigned char*>(alg_symbol_name(node)) + 2 + 3 * index;
    return QDCellReference(static_cast<short>(b[1] << 8 | b[2]), static_cast<signed char>(b[0]));
}

// While a picture-plot window is open its sheet's columns are stored under
// the letters x, y and t.
void ToPicturePlotColumn(QDCellReference& r) {
    if (PicturePlotRowLimit() < 0) return;
    const int c = r.col < 0 ? -r.col : r.col;
    // Columns 1, 2 and 3 become x (24), y (25) and t (20), and the sign is put back, so -2 becomes
    // -25. Other columns become 0.
    const int letter = c == 1 ? 24 : (c == 2 ? 25 : (c == 3 ? 20 : 0));
    r.col = static_cast<short>(r.col < 0 ? -letter : letter);
}

// fn is the walk that called this, so the two recurse into each other down the tree. The results
// are stored back because an operand may have been replaced.
template <class Fn>
alg_expr_node* EachOperand(alg_expr_node* tree, QDCellAdjustment* adj, Fn fn) {
    if (!tree || alg_is_leaf(tree)) return tree;
    alg_check_stack();
    tree->first = fn(tree->first, adj);
    for (alg_link_node* c = tree->rest; c; c = c->next) c->operand = fn(c->operand, adj);
    return tree;
}

// value was decoded into a local of the caller, so it does not depend on old. The caller's node
// pointer is dead afterwards.
template <class Node, class Build>
alg_expr_node* Rebuilt(alg_expr_node* old, const Node& value, Build build) {
    alg_expr_node* n = build(&value);
    alg_delete(old);
    return n;
}

} // namespace

alg_expr_node* sheet_cell_shift(alg_expr_node* node, QDCellAdjustment* adj) {
    QDCellReference r = RawToken(node, 0);
    ToPicturePlotColumn(r);
    r.Shift(adj->delta);
    // Set even if both parts are absolute and nothing moved, so for a shift the flag means that a
    // reference was met.
    adj->changed = true;
    return Rebuilt(node, r, alg_reference_to_expression);
}

alg_expr_node* sheet_range_shift(alg_expr_node* node, QDCellAdjustment* adj) {
    QDCellReference a = RawToken(node, 0), b = RawToken(node, 1);
    ToPicturePlotColumn(a);
    ToPicturePlotColumn(b);
    // Each corner shifts by its own marks: A1:$B$3 copied two rows down becomes A3:$B$3.
    a.Shift(adj->delta);
    b.Shift(adj->delta);
    QDCellRange range;
    range.SetFirst(a);
    range.SetSecond(b);
    adj->changed = true;
    return Rebuilt(node, range, alg_range_to_expression);
}

alg_expr_node* sheet_expression_shift(alg_expr_node* tree, QDCellAdjustment* adj) {
    switch (sheet_tag_from_symbol(tree)) {
    case 1: return sheet_cell_shift(tree, adj);
    case 2: return sheet_range_shift(tree, adj);
    default: return EachOperand(tree, adj, sheet_expression_shift);
    }
}

// Gives the walk the signature of the CAS callback; adj must point to a QDCellAdjustment, as the
// cast is unchecked.
alg_expr_node* sheet_expression_shift_wrapper(alg_expr_node* tree, void* adj) {
    return sheet_expression_shift(tree, static_cast<QDCellAdjustment*>(adj));
}

alg_expr_node* shift_references(const alg_expr_node* tree, QDCellAdjustment* adj) {
    if (!tree) return nullptr;
    // adj is passed on as a pointer, so the caller can read its changed flag after the call.
    return extern_apply_with_arg(extern_copy(tree, std::malloc), adj, sheet_expression_shift_wrapper);
}

alg_expr_node* sheet_cell_adjust(alg_expr_node* node, QDCellAdjustment* adj) {
    QDCellReference r = RawToken(node, 0);
    // Adjust changes r in place and answers whether it did. On false the original node is
    // returned, with no rebuilding.
    if (!adj->Adjust(r)) return node;
    return Rebuilt(node, r, alg_reference_to_expression);
}

alg_expr_node* sheet_range_adjust(alg_expr_node* node, QDCellAdjustment* adj) {
    QDCellRange range;
    range.SetFirst(RawToken(node, 0));
    range.SetSecond(RawToken(node, 1));
    // The range is adjusted as one unit and not corner by corner, unlike in the shift.
    if (!adj->Adjust(range)) return node;
    return Rebuilt(node, range, alg_range_to_expression);
}

alg_expr_node* sheet_expression_adjust(alg_expr_node* tree, QDCellAdjustment* adj) {
    // The walk stops at a reference or range node, so a node just rebuilt is not adjusted a second
    // time.
    switch (sheet_tag_from_symbol(tree)) {
    case 1: return sheet_cell_adjust(tree, adj);
    case 2: return sheet_range_adjust(tree, adj);
    default: return EachOperand(tree, adj, sheet_expression_adjust);
    }
}

alg_expr_node* sheet_expression_adjust_wrapper(alg_expr_node* tree, void* adj) {
    return sheet_expression_adjust(tree, static_cast<QDCellAdjustment*>(adj));
}

alg_expr_node* adjust_references(const alg_expr_node* tree, QDCellAdjustment* adj) {
    if (!tree) return nullptr;
    return extern_apply_with_arg(extern_copy(tree, std::malloc), adj, sheet_expression_adjust_wrapper);
}
