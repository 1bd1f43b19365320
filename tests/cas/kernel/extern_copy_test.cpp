#include "cas/kernel/ExternCopy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "cas/kernel/FastBcdEval.h"
#include "cas/support/NumericFixture.h"

using namespace castest;

namespace {

// An allocator that refuses after a number of blocks and keeps count of
// what is still out.
int g_copyBudget = 0;
std::set<void*> g_copyLive;

void* budgetAlloc(size_t n) {
    if (g_copyBudget <= 0) return nullptr;
    --g_copyBudget;
    void* p = std::malloc(n);
    g_copyLive.insert(p);
    return p;
}

void budgetRelease(void* p) {
    g_copyLive.erase(p);
    std::free(p);
}

class ExternCopy : public NumericTest {
protected:
    static alg_expr_node* sampleTree() {
        return N(TAG_LIST, {Int("-123456789012345678901234567890"), Real("2.5"), Sym("abcdefgh"),
                            exCreateString2("text"), N(TAG_PLUS, {Sym("x"), Rat("1", "3")})});
    }
};

TEST_F(ExternCopy, CopiesSurviveTheHeapResetAndEvaluateFast) {
    alg_expr_node* tree = N(TAG_PLUS, {N(TAG_POWER, {Sym("x"), Int("2")}), Rat("1", "3")});
    alg_expr_node* owned = extern_copy(tree, std::malloc);
    alg_expr_node* sample = extern_copy(sampleTree(), std::malloc);
    const std::string text = Text(sample);
    do_free_all();
    EXPECT_EQ(Text(sample), text);
    init_var_table();
    const obcd two = bcdtest::X("2");
    set_OBCD_var(0, "x", &two);
    EXPECT_EQ(bcdtest::T(OBCD_ex_evaluate(owned)), "4.33333333333333");
    extern_delete(owned, std::free);
    extern_delete(sample, std::free);
    extern_delete(nullptr, std::free);
}

TEST_F(ExternCopy, ARefusedAllocationGivesNullAndLeavesNothingBehind) {
    alg_expr_node* tree = sampleTree();
    // Count the blocks of a whole copy, then refuse at every point before that.
    g_copyBudget = 1000;
    alg_expr_node* whole = extern_copy_released(tree, budgetAlloc, budgetRelease);
    ASSERT_NE(whole, nullptr);
    const int blocks = 1000 - g_copyBudget;
    EXPECT_EQ(Text(whole), Text(tree));
    extern_delete(whole, budgetRelease);
    EXPECT_TRUE(g_copyLive.empty());
    for (int budget = 0; budget < blocks; ++budget) {
        g_copyBudget = budget;
        EXPECT_EQ(extern_copy_released(tree, budgetAlloc, budgetRelease), nullptr) << budget;
        EXPECT_TRUE(g_copyLive.empty()) << budget;
    }
    alg_delete(tree);
}

} // namespace
