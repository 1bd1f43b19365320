/*
 * Builds a string leaf as two malloc blocks, the node and its text, which extern_delete can
 * release with free; a null or empty text leaves first null.
 */
#include "cas/kernel/ExternCreateString.h"

#include <cstdlib>

#include "cas/kernel/ExternImages.h"
#include "cas/kernel/Nodes.h"
#include "core/QDBreakCheckDisable.h"

alg_expr_node* extern_create_string(const char* text) {
    QDBreakCheckDisable noBreak;
    auto* leaf = static_cast<alg_expr_node*>(std::malloc(sizeof(alg_expr_node)));
    if (!leaf) return nullptr;
    *leaf = alg_expr_node{TAG_STRING, ALG_FINAL, 0, nullptr, nullptr};
    if (text && *text) {
        char* copy = extern_copy_string(text, std::malloc);
        // The leaf goes back first, so a null result leaks nothing.
        if (!copy) {
            std::free(leaf);
            return nullptr;
        }
        leaf->first = reinterpret_cast<alg_expr_node*>(copy);
    }
    return leaf;
}
