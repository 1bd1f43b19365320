// A tree serialised into a block of the process heap, freed with it: the
// flat form the kernel's numeric solvers and integrator substitute into.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/FlatTree.h"

struct FlatBlock {
    unsigned char* p = nullptr;
    explicit FlatBlock(alg_expr_node* tree) {
        const uint16_t size = alg_sizeofW(tree);
        if (size == 0) do_error(4);
        p = static_cast<unsigned char*>(std::malloc(size));
        if (!p) do_error(4);
        alg_serialize(&tree, p, size);
    }
    ~FlatBlock() { std::free(p); }
    FlatBlock(const FlatBlock&) = delete;
    FlatBlock& operator=(const FlatBlock&) = delete;
};
