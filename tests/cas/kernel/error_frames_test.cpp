/*
 * Runs code inside alg_run_guarded and checks what becomes of an error raised there. do_error
 * leaves the running body, and its code becomes the return value of the innermost guarded call,
 * where 0 stands for a normal end. With no frame open the error comes out as a CasError instead.
 * The open frames are counted in state shared by the whole process, so many tests end by checking
 * that has_error_set is back to 0.
 */
#include <gtest/gtest.h>

#include "cas/support/CasFixture.h"
#include "numbers/Primitives.h"

using ErrorFramesTest = CasTest;

namespace {
// Opens depth frames inside each other and stores the number open at the innermost body that ran.
// A guarded call hands its code back as a plain value, so each level has to raise it again to pass
// it outwards. With depth 11 the last call returns 4 without running its body: deepest stays 10,
// and the 4 is raised again ten times.
int nestGuarded(int depth, int* deepest) {
    return alg_run_guarded([&] {
        *deepest = has_error_set();
        if (depth > 1) {
            const int rc = nestGuarded(depth - 1, deepest);
            if (rc) do_error(rc);
        }
    });
}
} // namespace

TEST_F(ErrorFramesTest, TenFramesAtMost) {
    int deepest = 0;
    EXPECT_EQ(nestGuarded(10, &deepest), 0);
    EXPECT_EQ(deepest, 10);
    EXPECT_EQ(has_error_set(), 0);
    // The eleventh frame is refused with 4, which travels out as the error.
    EXPECT_EQ(nestGuarded(11, &deepest), 4);
    EXPECT_EQ(has_error_set(), 0);

    // The same limit without guarded bodies. The refused eleventh start adds no frame, so the
    // count stays 10 and one end leaves 9. Ending with no frame open gives 0, not a negative
    // count.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(error_set_start(), 0);
    EXPECT_EQ(error_set_start(), 4);
    EXPECT_EQ(has_error_set(), 10);
    EXPECT_EQ(error_set_end(), 9);
    error_set_clear();
    EXPECT_EQ(has_error_set(), 0);
    EXPECT_EQ(error_set_end(), 0);
}

TEST_F(ErrorFramesTest, ErrorReachesTheInnermostFrameAndUnwindsObjects) {
    struct Guard {
        int* count;
        ~Guard() { ++*count; }
    };
    int destroyed = 0;
    int inner = -1;
    const int outer = alg_run_guarded([&] {
        inner = alg_run_guarded([&] {
            Guard g{&destroyed};
            do_error(16);
        });
        // The inner frame has closed and used up the error, so one frame is left and the outer
        // call returns 0.
        EXPECT_EQ(has_error_set(), 1);
    });
    EXPECT_EQ(inner, 16);
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(has_error_set(), 0);
}

TEST_F(ErrorFramesTest, CodesAreSixteenBitsAndNeverSuccess) {
    // Only the low 16 bits of a code survive: 65551 becomes 15. Codes whose low bits are 0, such
    // as 65536, would read as success, so they turn into 201.
    EXPECT_EQ(alg_run_guarded([] { do_error(65536 + 15); }), 15);
    EXPECT_EQ(alg_run_guarded([] { do_error(0); }), 201);
    EXPECT_EQ(alg_run_guarded([] { do_error(65536); }), 201);
    g_cas.errors.parcount = 3;
    EXPECT_EQ(alg_run_guarded([] { do_error(2); }), 2);
    EXPECT_EQ(g_cas.errors.parcount, 0);
}

TEST_F(ErrorFramesTest, MessageErrorKeepsTwentyCharacters) {
    // The text has 24 characters; the last four, KLMN, are cut off.
    EXPECT_EQ(alg_run_guarded([] { do_error_msg("0123456789abcdefghijKLMN"); }), 250);
    EXPECT_STREQ(g_cas.errors.errorMessage, "0123456789abcdefghij");
}

TEST_F(ErrorFramesTest, OutermostFrameRestoresTheNumberMode) {
    ASSERT_EQ(alg_get_obcd_mode(), 1);
    const int rc = alg_run_guarded([] {
        alg_set_obcd_mode(0);
        alg_run_guarded([] { do_error(15); });
        // Back in the mode of the outermost frame, not the inner one's.
        EXPECT_EQ(alg_get_obcd_mode(), 1);
        // Changed once more so that the outer error has something to restore; otherwise the last
        // check would prove nothing.
        alg_set_obcd_mode(0);
        do_error(17);
    });
    EXPECT_EQ(rc, 17);
    EXPECT_EQ(alg_get_obcd_mode(), 1);
}

TEST_F(ErrorFramesTest, NoFrameMeansTheErrorEndsTheCalculation) {
    // With a frame still open, do_error would go to that frame and no CasError would arrive here.
    ASSERT_EQ(has_error_set(), 0);
    try {
        do_error(4);
        FAIL() << "do_error returned";
    } catch (const CasError& e) {
        EXPECT_EQ(e.code, 4);
    }
    EXPECT_THROW(do_error_msg("x"), CasError);
    EXPECT_EQ(has_error_set(), 0);
}

TEST_F(ErrorFramesTest, OutermostErrorResetsTheHeap) {
    heap_set_checked(false);  // the pools' reuse, whatever mode the run asks for
    // This address marks where allocation starts. Getting it again later shows that the heap was
    // reset, after which the old blocks are no longer valid; the pointer is therefore compared but
    // not read.
    void* first = do_malloc(16);
    do_malloc(16);
    alg_run_guarded([] { alg_run_guarded([] { do_error(9); }); });
    EXPECT_NE(do_malloc(16), first);  // an inner frame leaves the heap alone
    alg_run_guarded([] { do_error(9); });
    EXPECT_EQ(do_malloc(16), first);
}

TEST_F(ErrorFramesTest, OtherExceptionsCloseTheFrameAndPass) {
    EXPECT_THROW(alg_run_guarded([] { throw 5; }), int);
    EXPECT_EQ(has_error_set(), 0);
}

TEST_F(ErrorFramesTest, ParserHooksKeepTheFirstSyntaxError) {
    CasErrorState& e = g_cas.errors;
    e.errorPos = 0;
    e.parseErrorno = 0;
    // Both fields are 0, so the first call records position 7 and code 2. The second call, at 12,
    // must not overwrite them.
    e.charPos = 7;
    yyerror();
    e.charPos = 12;
    yyerror();
    EXPECT_EQ(e.errorPos, 7);
    EXPECT_EQ(e.parseErrorno, 2);
    EXPECT_EQ(yywrap(), 1);
}
