#include <gtest/gtest.h>

#include "cas/commands/Fft.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/linalg/LinalgEntry.h"

namespace {

// The imaginary unit as the entry line writes it.
#define I "\xEE\x01"

using FftTest = LinalgEntryTest;

// Guards the transform and its inverse under the three scalings, the data
// shapes taken, and the real results of exactly zero imaginary parts.
TEST_F(FftTest, TransformsAndScalings) {
    ExpectShown(
        {
            {"FFT({1,2,3,4})", "{10,-2+2·i,-2,-2-2·i}"},
            {"FFT({1,2,3,4},0)", "{10,-2+2·i,-2,-2-2·i}"},
            {"IFFT({10,-2+2" I ",-2,-2-2" I "})", "{1,2,3,4}"},
            {"FFT({1,2,3,4},1)", "{5,-1+i,-1,-1-i}"},
            {"FFT({1,2,3,4},2)", "{2.5,-0.5+0.5·i,-0.5,-0.5-0.5·i}"},
            {"IFFT({10,-2+2" I ",-2,-2-2" I "},2)", "{4,8,12,16}"},
            {"FFT({1," I ",-1,-" I "})", "{0,4,0,0}"},
            {"IFFT({1," I ",-1,-" I "})", "{0,0,0,1}"},
            {"FFT({1,2,3,4,5,6,7,8})",
             "{36,-4+9.656854249·i,-4+4·i,-4+1.656854249·i,-4,-4-1.656854249·i,-4-4·i,-4-9.656854249·i}"},
            {"IFFT(FFT({1,2,3,4,5,6,7,8}))", "{1,2,3,4,5,6,7,8}"},
            {"FFT({7})", "{7}"},
            {"FFT([[1,2,3,4]])", "{10,-2+2·i,-2,-2-2·i}"},
            {"FFT([[1][2][3][4]])", "{10,-2+2·i,-2,-2-2·i}"},
        },
        CplxMode);
}

// Guards the refusals: lengths, shapes, data without numbers, scalings.
TEST_F(FftTest, Errors) {
    ExpectShown(
        {
            {"FFT({1,2,3})", "error 9"},
            {"FFT([[1,2][3,4]])", "error 9"},
            {"FFT({})", "error 43"},
            {"FFT({x,y})", "error 43"},
            {"FFT({1,x})", "error 43"},
            {"FFT(5)", "error 43"},
            {"FFT({1,2},3)", "error 16"},
            {"FFT({1,2},-1)", "error 16"},
            {"FFT({1,2},1.5)", "error 16"},
            {"FFT({1,2},1,2)", "error 45"},
        },
        CplxMode);
}

// Guards the default scaling: set-up flag 36 when no second argument.
TEST_F(FftTest, ScalingFromTheSetUp) {
    SetGSETUP_FLAG(36, 2);
    ExpectShown({{"FFT({1,2,3,4})", "{2.5,-0.5+0.5·i,-0.5,-0.5-0.5·i}"}, {"IFFT({1,2,3,4})", "{10,-2-2·i,-2,-2+2·i}"}},
                CplxMode);
    SetGSETUP_FLAG(36, 0);
}

// Guards the caller's list after a calculation stopped inside the
// transform: it is whole and can be printed and freed.
TEST_F(FftTest, StoppedTransformLeavesTheListWhole) {
    error_set_start();  // the enclosing calculation keeps its heap
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_from_short(1));
    alg_append(list, castest::Sym("x"));
    alg_append(list, alg_from_short(3));
    alg_append(list, alg_from_short(4));
    alg_expr_node* node = alg_create_unary(224, list);
    EXPECT_EQ(alg_run_guarded([&] { alg_fft_main(node); }), 43);
    EXPECT_EQ(castest::Text(node), "(#224 (list 1 x 3 4))");
    alg_delete(node);
    error_set_end();
}

#undef I

} // namespace
