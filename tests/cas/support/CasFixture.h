// A CAS heap of its own for each test: a fresh 1 MiB block, bound and reset
// as the calculator does at start-up, given back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/support/CheckedHeap.h"

class CasTest : public ::testing::Test {
protected:
    void SetUp() override {
        error_set_clear();
        // Every parse route sets the light-parse flags for itself and leaves
        // them set; tree builders called directly read them, so each test
        // starts from the full parse as the calculator does at start-up.
        set_lite_parse_flag(0);
        set_lite_deparse_flag(0);
        // Likewise an evaluation leaves its result's output form behind (a
        // factored result is shown as it stands, divisions not rewritten)
        // for the printing that follows; every evaluation clears it first,
        // output helpers called directly do not.
        set_output_as_is_flag(0);
        set_to_frac_flag(0);
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        do_free_all();
    }
    void TearDown() override {
        IseZetFlagOff();
        error_set_clear();
        malloc_destroy();
    }
    // A node of the tag over the operands, with its numeric flag.
    static alg_expr_node* N(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
        alg_expr_node* n = alg_create_tagged(tag, 0);
        for (alg_expr_node* op : ops) alg_append(n, op);
        return alg_compute_numeric_flag(n);
    }
};
