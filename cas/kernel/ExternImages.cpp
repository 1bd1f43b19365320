/*
 * Allocates single pieces of caller-owned trees through the caller's allocator, and lays a whole
 * tree out in one buffer in two passes: flat_sizeof measures, then flat_copy writes the records
 * while advancing a shared cursor. The two must follow the same cases and round the same way,
 * since flat_copy has no buffer end to check against. In an image a payload follows its node
 * directly, and a link cell follows the operand it points to.
 */
#include "cas/kernel/ExternImages.h"

#include <cstring>

#include "cas/kernel/Nodes.h"

namespace {

// Records hold pointers, so every record starts at the pointers' alignment
// (8 bytes here), not merely at a multiple of 4.
constexpr int kImageAlign = static_cast<int>(alignof(alg_expr_node));
static_assert(alignof(alg_link_node) <= alignof(alg_expr_node));

// The mask needs a power of two: with 8, a size of 13 gives (13 + 7) & ~7 = 16, and 16 stays 16.
int extimg_round(int n) { return (n + kImageAlign - 1) & ~(kImageAlign - 1); }

} // namespace

alg_expr_node* extern_from_node(const alg_expr_node* node, extern_alloc_fn alloc) {
    if (!node || !alloc) return nullptr;
    auto* n = static_cast<alg_expr_node*>(alloc(sizeof(alg_expr_node)));
    if (!n) return nullptr;
    *n = alg_expr_node{node->tag, node->flags, node->count, nullptr, nullptr};
    return n;
}

ip_integer* extern_ip_new(int n, extern_alloc_fn alloc) {
    // The length field is a single byte, so 255 digit bytes are the most it can record.
    if (!alloc || n < 0 || n > 255) return nullptr;
    auto* bi = static_cast<ip_integer*>(alloc(static_cast<size_t>(n) + 2));
    if (!bi) return nullptr;
    bi->flags = 0;
    bi->length = static_cast<uint8_t>(n);
    return bi;
}

ip_integer* extern_ip_copy(const ip_integer* bi, extern_alloc_fn alloc) {
    if (!bi || !alloc) return nullptr;
    const size_t size = static_cast<size_t>(bi->length) + 2;
    auto* c = static_cast<ip_integer*>(alloc(size));
    if (c) std::memcpy(c, bi, size);
    return c;
}

char* extern_copy_string(const char* text, extern_alloc_fn alloc) {
    if (!text || !*text || !alloc) return nullptr;
    const size_t size = std::strlen(text) + 1;
    auto* c = static_cast<char*>(alloc(size));
    if (c) std::memcpy(c, text, size);
    return c;
}

int flat_sizeof(const alg_expr_node* tree) {
    if (!tree) return 0;
    const int node = static_cast<int>(sizeof(alg_expr_node));
    switch (tree->tag) {
    case TAG_REAL:
    case TAG_SYMBOL:
        return node;
    case TAG_STRING: {
        const char* text = alg_string_of(tree);
        return text ? node + extimg_round(static_cast<int>(std::strlen(text)) + 1) : node;
    }
    case TAG_INTEGER: {
        const ip_integer* bi = alg_integer_of(tree);
        return bi ? node + extimg_round(bi->length + 2) : node;
    }
    default:
        break;
    }
    // flat_copy makes the same test, so a node with count 0 takes one record in both passes.
    if (tree->count == 0) return node;
    int total = node + flat_sizeof(tree->first);
    // With 24-byte nodes and 16-byte cells, an operation on two reals takes 24 + 24 + (24 + 16) =
    // 88 bytes.
    for (const alg_link_node* cell = tree->rest; cell; cell = cell->next)
        total = extimg_round(total + flat_sizeof(cell->operand) + static_cast<int>(sizeof(alg_link_node)));
    return total;
}

alg_expr_node* flat_copy(const alg_expr_node* tree, char** cursor) {
    if (!tree || !cursor || !*cursor) return nullptr;
    auto* root = reinterpret_cast<alg_expr_node*>(*cursor);
    *cursor += sizeof(alg_expr_node);
    *root = alg_expr_node{tree->tag, tree->flags, tree->count, nullptr, nullptr};
    switch (tree->tag) {
    // These leaves keep their 16 payload bytes inside the node itself, so nothing is written after
    // it.
    case TAG_REAL:
    case TAG_SYMBOL:
        std::memcpy(alg_payload(root), alg_payload(tree), 16);
        return root;
    case TAG_STRING:
        if (const char* text = alg_string_of(tree)) {
            const int size = static_cast<int>(std::strlen(text)) + 1;
            std::memcpy(*cursor, text, static_cast<size_t>(size));
            // The padding is cleared so that no old buffer bytes stay between records.
            std::memset(*cursor + size, 0, static_cast<size_t>(extimg_round(size) - size));
            root->first = reinterpret_cast<alg_expr_node*>(*cursor);
            *cursor += extimg_round(size);
        }
        return root;
    case TAG_INTEGER:
        if (const ip_integer* bi = alg_integer_of(tree)) {
            const int size = bi->length + 2;
            std::memcpy(*cursor, bi, static_cast<size_t>(size));
            std::memset(*cursor + size, 0, static_cast<size_t>(extimg_round(size) - size));
            root->first = reinterpret_cast<alg_expr_node*>(*cursor);
            *cursor += extimg_round(size);
        }
        return root;
    default:
        break;
    }
    if (tree->count == 0) return root;
    root->first = flat_copy(tree->first, cursor);
    alg_link_node** tail = &root->rest;
    for (const alg_link_node* cell = tree->rest; cell; cell = cell->next) {
        // The operand's image comes first and moves the cursor by its whole size; only then is the
        // place of its cell known.
        alg_expr_node* operand = flat_copy(cell->operand, cursor);
        auto* link = reinterpret_cast<alg_link_node*>(*cursor);
        *cursor += sizeof(alg_link_node);
        *link = alg_link_node{operand, nullptr};
        *tail = link;
        tail = &link->next;
    }
    return root;
}
