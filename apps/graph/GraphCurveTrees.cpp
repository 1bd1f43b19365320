/*
 * Owns the converted expression of one curve together with the trees of its breaks. Open releases
 * what an earlier curve left, converts the text and, if asked, collects the breaks; the two
 * Between queries then work on those trees until Close. The prepared form of the discontinuities
 * is built at the first query only.
 */
#include "apps/graph/GraphCurveTrees.h"

#include <cstdlib>

#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/GraphChecks.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"

namespace {

// Whether a caller-owned tree holds an arbitrary-integer constant.
bool holdsConstn(const alg_expr_node* n, int depth = 0) {
    // The depth limit bounds the recursion; anything deeper counts as holding no such constant.
    if (!n || depth > 200) return false;
    if (n->tag == TAG_CONSTN) return true;
    if (alg_is_leaf(n)) return false;
    if (holdsConstn(n->first, depth + 1)) return true;
    for (const alg_link_node* l = n->rest; l; l = l->next)
        if (holdsConstn(l->operand, depth + 1)) return true;
    return false;
}

} // namespace

GraphCurveTrees::GraphCurveTrees() = default;

GraphCurveTrees::~GraphCurveTrees() { Close(); }

int GraphCurveTrees::Open(const char* text, int count, int element, bool split, const char* var, bool findBreaks) {
    Close();
    // Only the pointer is kept, and JumpBetween uses it later, so the caller's string must outlive
    // the queries.
    variable = var;
    int code = 0;
    if (!text) text = "";
    if (split && count > 1) {
        flat = extern_str_to_flat_list(text, std::malloc, &code, element < 1 ? 1 : element);
        listIndex = 0;
    } else {
        flat = extern_str_to_flat(text, std::malloc, &code);
        // With 3 elements, element 2 gives index 2 and element 0 gives 1. A split list needs index
        // 0, as its flat form is already the single element.
        listIndex = count > 0 ? (element < 1 ? 1 : element) : 0;
    }
    if (!flat) return code ? code : 4;
    if (findBreaks) {
        discontinuities = extern_find_discontinue_point_kept(flat, var, listIndex);
        periodic = holdsConstn(discontinuities);
        jumps = extern_evaluate_find_int_intg(flat, var, listIndex);
    }
    return 0;
}

void GraphCurveTrees::Close() {
    // The prepared form was built from the discontinuity tree, so it goes before that tree is
    // deleted.
    prepared.reset();
    std::free(flat);
    flat = nullptr;
    extern_delete(discontinuities, std::free);
    discontinuities = nullptr;
    extern_delete(jumps, std::free);
    jumps = nullptr;
    periodic = false;
    listIndex = 0;
}

bool GraphCurveTrees::DiscontinuityBetween(const obcd& a, const obcd& b) const {
    if (!discontinuities) return false;
    if (!prepared) prepared = std::make_unique<GraphDiscontinuities>(discontinuities);
    const int between = prepared->Between(a, b);
    // A negative answer means that the prepared form could not decide, and the tree itself is
    // asked.
    return between >= 0 ? between != 0 : is_discon_bound(discontinuities, a, b) != 0;
}

bool GraphCurveTrees::JumpBetween(const obcd& a, const obcd& b) const {
    return jumps && is_discon_bound_int_intg(jumps, variable, a, b) != 0;
}
