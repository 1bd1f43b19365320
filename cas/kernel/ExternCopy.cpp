#include "cas/kernel/ExternCopy.h"

#include <cstdlib>
#include <cstring>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Nodes.h"

// A copied node shares one block with what only it points at: an integer's
// digits or a string's text, or an operation's chain of link cells, placed
// right after the node (at node + 24). Operands stay blocks of their own, so
// a caller may still free, keep or replace any sub-tree. Trees built
// elsewhere, with a block per payload and per cell, are released as before:
// a separate block never starts at node + 24 (the allocator's blocks are
// 16-byte aligned and the node's own block covers that address), and a cell
// is in the node's block exactly when it sits where the copy put it.
namespace {

char* extern_inline_start(const alg_expr_node* n) {
    return reinterpret_cast<char*>(const_cast<alg_expr_node*>(n)) + sizeof(alg_expr_node);
}

// Copies with a way back: a failed allocation releases what was built.
// Consume also gives the source's CAS-heap blocks back as the walk passes
// them, in the order alg_delete would (so the heap ends as it would after
// the copy and a delete); a failure part way leaves the rest of the source
// to the heap's reset.
template <bool Consume>
struct ExternCopier {
    extern_alloc_fn alloc;
    extern_release_fn release;  // null: nothing can be given back

    alg_expr_node* take(size_t extra) { return static_cast<alg_expr_node*>(alloc(sizeof(alg_expr_node) + extra)); }

    static void give(const void* block) {
        if constexpr (Consume) do_free(const_cast<void*>(block));
    }

    // A leaf whose payload (an integer's digits, a string's text: size bytes,
    // none when 0) moves into the copy's own block.
    alg_expr_node* copy_with_payload(const alg_expr_node* n, const void* payload, size_t size) {
        alg_expr_node* c = take(size);
        if (!c) return nullptr;
        *c = alg_expr_node{n->tag, n->flags, n->count, nullptr, nullptr};
        if (size) {
            std::memcpy(extern_inline_start(c), payload, size);
            c->first = reinterpret_cast<alg_expr_node*>(extern_inline_start(c));
        }
        give(payload);
        give(n);
        return c;
    }

    alg_expr_node* copy(const alg_expr_node* n) {
        if (!n) return nullptr;
        switch (n->tag) {
        case TAG_INTEGER: {
            const ip_integer* bi = alg_integer_of(n);
            return copy_with_payload(n, bi, bi ? static_cast<size_t>(bi->length) + 2 : 0);
        }
        case TAG_REAL:
        case TAG_SYMBOL: {
            alg_expr_node* c = take(0);
            if (!c) return nullptr;
            *c = alg_expr_node{n->tag, n->flags, n->count, nullptr, nullptr};
            std::memcpy(alg_payload(c), alg_payload(n), 16);
            give(n);
            return c;
        }
        case TAG_STRING: {
            const char* text = alg_string_of(n);
            return copy_with_payload(n, text, text && *text ? std::strlen(text) + 1 : 0);
        }
        case TAG_EMPTY_MARK:
        case TAG_FALSE:
        case TAG_TRUE:
            if constexpr (Consume) {
                // alg_delete frees these nodes alone: what hangs from them
                // is copied and left where it is.
                alg_expr_node* c = ExternCopier<false>{alloc, release}.copyOperation(n);
                if (c) give(n);
                return c;
            }
            [[fallthrough]];
        default:
            return copyOperation(n);
        }
    }

    [[gnu::noinline]] alg_expr_node* copyOperation(const alg_expr_node* n) {
        if (!n->rest) {
            alg_expr_node* c = take(0);
            if (!c) return nullptr;
            *c = alg_expr_node{n->tag, n->flags, n->count, nullptr, nullptr};
            if (n->first && !(c->first = copy(n->first))) return fail(c);
            give(n);
            return c;
        }
        size_t cells = 0;
        for (const alg_link_node* l = n->rest; l; l = l->next) ++cells;
        alg_expr_node* c = take(cells * sizeof(alg_link_node));
        if (!c) return nullptr;
        *c = alg_expr_node{n->tag, n->flags, n->count, nullptr, nullptr};
        // The cells are linked (with empty operands) before any operand is
        // copied, so a failure part way releases a well-formed node.
        auto* cell = reinterpret_cast<alg_link_node*>(extern_inline_start(c));
        c->rest = cell;
        for (size_t i = 0; i < cells; ++i) cell[i] = alg_link_node{nullptr, i + 1 < cells ? &cell[i + 1] : nullptr};
        if (n->first && !(c->first = copy(n->first))) return fail(c);
        size_t i = 0;
        for (const alg_link_node* l = n->rest; l; ++i) {
            const alg_link_node* next = l->next;
            if (l->operand && !(cell[i].operand = copy(l->operand))) return fail(c);
            give(l);
            l = next;
        }
        give(n);
        return c;
    }

    alg_link_node* copyRest(const alg_link_node* cells) {
        alg_link_node* head = nullptr;
        alg_link_node** tail = &head;
        for (; cells; cells = cells->next) {
            auto* cell = static_cast<alg_link_node*>(alloc(sizeof(alg_link_node)));
            if (!cell) {
                if (release) extern_delete_rest(head, release);
                return nullptr;
            }
            *cell = alg_link_node{nullptr, nullptr};
            *tail = cell;
            tail = &cell->next;
            if (cells->operand && !(cell->operand = copy(cells->operand))) {
                if (release) extern_delete_rest(head, release);
                return nullptr;
            }
        }
        return head;
    }

    alg_expr_node* fail(alg_expr_node* partial) {
        if (release) extern_delete(partial, release);
        return nullptr;
    }
};

extern_release_fn extern_matching_release(extern_alloc_fn alloc) {
    return alloc == static_cast<extern_alloc_fn>(std::malloc) ? static_cast<extern_release_fn>(std::free) : nullptr;
}

// The operands of an operation's chain, then the cells that are blocks of
// their own (a chain may mix the copy's cells with cells added later).
void extern_delete_chain(alg_expr_node* owner, extern_release_fn release) {
    auto* inlineCell = reinterpret_cast<alg_link_node*>(extern_inline_start(owner));
    for (alg_link_node* cell = owner->rest; cell;) {
        alg_link_node* next = cell->next;
        extern_delete(cell->operand, release);
        if (cell == inlineCell)
            ++inlineCell;
        else
            release(cell);
        cell = next;
    }
}

} // namespace

alg_expr_node* extern_copy(const alg_expr_node* tree, extern_alloc_fn alloc) {
    if (!tree || !alloc) return nullptr;
    ExternCopier<false> copier{alloc, extern_matching_release(alloc)};
    return copier.copy(tree);
}

alg_expr_node* extern_take(alg_expr_node* tree, extern_alloc_fn alloc) {
    if (!tree || !alloc) return nullptr;
    return ExternCopier<true>{alloc, extern_matching_release(alloc)}.copy(tree);
}

alg_expr_node* extern_copy_released(const alg_expr_node* tree, extern_alloc_fn alloc, extern_release_fn release) {
    if (!tree || !alloc) return nullptr;
    ExternCopier<false> copier{alloc, release};
    return copier.copy(tree);
}

alg_link_node* extern_from_rest(const alg_link_node* cells, extern_alloc_fn alloc) {
    if (!cells || !alloc) return nullptr;
    ExternCopier<false> copier{alloc, extern_matching_release(alloc)};
    return copier.copyRest(cells);
}

void extern_delete(alg_expr_node* tree, extern_release_fn release) {
    if (!tree || !release) return;
    switch (tree->tag) {
    case TAG_INTEGER:
    case TAG_STRING:
        if (tree->first && reinterpret_cast<char*>(tree->first) != extern_inline_start(tree)) release(tree->first);
        break;
    case TAG_REAL:
    case TAG_SYMBOL:
    case TAG_EMPTY_MARK:
        break;
    default:
        extern_delete(tree->first, release);
        if (tree->rest) extern_delete_chain(tree, release);
        break;
    }
    release(tree);
}

void extern_delete_rest(alg_link_node* cells, extern_release_fn release) {
    if (!release) return;
    while (cells) {
        alg_link_node* next = cells->next;
        extern_delete(cells->operand, release);
        release(cells);
        cells = next;
    }
}
