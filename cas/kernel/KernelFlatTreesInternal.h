// Shared steps of the kernel's flat-tree entries (KernelFlatTrees.h).
#pragma once

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"

struct alg_expr_node;

// The entries' frame: numeric polynomial check off, a frame of its own, a
// pending break (or a stack running low) raised at once; the heap is reset
// after a failure. Returns 0 or the code.
template <class Body>
int kft_run(Body&& body) {
    unset_numeric_poly_check();
    const int code = alg_run_guarded([&] {
        CASBreakCheck0();
        body();
    });
    if (code) do_free_all();
    return code;
}

// A main-memory status as a code: a locked, used or kept-type variable
// (50, 52, 53) is 47, anything else that failed (no room, 51) 4.
inline int kft_storage_code(int status) {
    if (status == 0) return 0;
    return status == 50 || status == 52 || status == 53 ? 47 : 4;
}

// Restores the calculation state on every way out.
class KftStateRestore {
public:
    KftStateRestore() = default;
    KftStateRestore(const KftStateRestore&) = delete;
    KftStateRestore& operator=(const KftStateRestore&) = delete;
    ~KftStateRestore() { init_eval_modes(); }
};

// text (length bytes) copied into the kernel text buffer, terminated and
// with its exponent marks rewritten; error 4 when it does not fit.
char* kft_text_to_buffer(const char* text, int length);
// Raises 2 when LU or QR stands below the top or inside each other.
void kft_check_lu_qr_below_top(const alg_expr_node* t);
// A matrix holding lists or matrices as elements.
bool kft_matrix_of_lists(const alg_expr_node* t);
// The tree of a flat value (CAS heap); error 31 for a missing tree.
alg_expr_node* kft_read_flat(const unsigned char* flat);
// Serialises into a new CAS-heap block.
unsigned char* kft_flat_in_heap(alg_expr_node* t);
