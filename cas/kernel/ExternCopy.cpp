#include "cas/kernel/ExternCopy.h"

#include <cstdlib>
#include <cstring>

#include "cas/kernel/Nodes.h"

namespace {

// Copies with a way back: a failed allocation releases what was built.
struct ExternCopier {
    extern_alloc_fn alloc;
    extern_release_fn release;  // null: nothing can be given back

    template <class T>
    T* take(size_t size) {
        return static_cast<T*>(alloc(size));
    }

    void drop(alg_expr_node* partial) {
        if (release) extern_delete(partial, release);
    }

    alg_expr_node* copy(const alg_expr_node* n) {
        if (!n) return nullptr;
        alg_expr_node* c = take<alg_expr_node>(sizeof(alg_expr_node));
        if (!c) return nullptr;
        *c = alg_expr_node{n->tag, n->flags, n->count, nullptr, nullptr};
        switch (n->tag) {
        case TAG_INTEGER: {
            const ip_integer* bi = alg_integer_of(n);
            if (!bi) break;
            const size_t size = static_cast<size_t>(bi->length) + 2;
            void* payload = take<void>(size);
            if (!payload) return fail(c);
            std::memcpy(payload, bi, size);
            c->first = static_cast<alg_expr_node*>(payload);
            break;
        }
        case TAG_REAL:
        case TAG_SYMBOL:
            std::memcpy(alg_payload(c), alg_payload(n), 16);
            break;
        case TAG_STRING: {
            const char* text = alg_string_of(n);
            if (!text || !*text) break;
            const size_t size = std::strlen(text) + 1;
            char* payload = take<char>(size);
            if (!payload) return fail(c);
            std::memcpy(payload, text, size);
            c->first = reinterpret_cast<alg_expr_node*>(payload);
            break;
        }
        default:
            if (n->first && !(c->first = copy(n->first))) return fail(c);
            if (n->rest && !(c->rest = copyRest(n->rest))) return fail(c);
            break;
        }
        return c;
    }

    alg_link_node* copyRest(const alg_link_node* cells) {
        alg_link_node* head = nullptr;
        alg_link_node** tail = &head;
        for (; cells; cells = cells->next) {
            alg_link_node* cell = take<alg_link_node>(sizeof(alg_link_node));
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
        drop(partial);
        return nullptr;
    }
};

extern_release_fn extern_matching_release(extern_alloc_fn alloc) {
    return alloc == static_cast<extern_alloc_fn>(std::malloc) ? static_cast<extern_release_fn>(std::free) : nullptr;
}

} // namespace

alg_expr_node* extern_copy(const alg_expr_node* tree, extern_alloc_fn alloc) {
    if (!tree || !alloc) return nullptr;
    ExternCopier copier{alloc, extern_matching_release(alloc)};
    return copier.copy(tree);
}

alg_expr_node* extern_copy_released(const alg_expr_node* tree, extern_alloc_fn alloc, extern_release_fn release) {
    if (!tree || !alloc) return nullptr;
    ExternCopier copier{alloc, release};
    return copier.copy(tree);
}

alg_link_node* extern_from_rest(const alg_link_node* cells, extern_alloc_fn alloc) {
    if (!cells || !alloc) return nullptr;
    ExternCopier copier{alloc, extern_matching_release(alloc)};
    return copier.copyRest(cells);
}

void extern_delete(alg_expr_node* tree, extern_release_fn release) {
    if (!tree || !release) return;
    switch (tree->tag) {
    case TAG_INTEGER:
    case TAG_STRING:
        if (tree->first) release(tree->first);
        break;
    case TAG_REAL:
    case TAG_SYMBOL:
    case TAG_EMPTY_MARK:
        break;
    default:
        extern_delete(tree->first, release);
        extern_delete_rest(tree->rest, release);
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
