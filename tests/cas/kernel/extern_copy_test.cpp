#include "cas/kernel/ExternCopy.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "cas/kernel/CasHeap.h"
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

// A block this allocator never handed out (the inside of another block)
// is counted and left alone.
int g_copyStrayFrees = 0;

void budgetRelease(void* p) {
    if (!g_copyLive.erase(p)) {
        ++g_copyStrayFrees;
        return;
    }
    std::free(p);
}

template <class T>
T* budgetBlock(size_t size = sizeof(T)) {
    g_copyBudget = 1;
    return static_cast<T*>(budgetAlloc(size));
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

// A copy's node shares its block with its digits, text or link cells; what
// callers do to a copy (replace an operand, add an operand in a cell of its
// own, give an integer digits in a block of their own, hang copies under a
// node they built) must still be freed block by block, and nothing else.
TEST_F(ExternCopy, EditedCopiesAndHandBuiltTreesAreFreedBlockByBlock) {
    alg_expr_node* tree = sampleTree();
    g_copyBudget = 1000;
    g_copyStrayFrees = 0;
    alg_expr_node* copy = extern_copy_released(tree, budgetAlloc, budgetRelease);
    ASSERT_NE(copy, nullptr);
    g_copyBudget = 1000;
    alg_expr_node* operand = extern_copy_released(tree->rest->operand, budgetAlloc, budgetRelease);
    ASSERT_NE(operand, nullptr);

    // The third operand (a symbol in the list's own block of cells) replaced.
    alg_link_node* third = copy->rest->next;
    extern_delete(third->operand, budgetRelease);
    third->operand = operand;
    // A sixth operand after the copy's last cell.
    alg_link_node* last = third;
    while (last->next) last = last->next;
    auto* added = budgetBlock<alg_link_node>();
    g_copyBudget = 1000;
    *added = alg_link_node{extern_copy_released(tree->first, budgetAlloc, budgetRelease), nullptr};
    last->next = added;
    ++copy->count;
    // The first operand's digits moved to a block of their own.
    const ip_integer* digits = alg_integer_of(copy->first);
    const size_t size = static_cast<size_t>(digits->length) + 2;
    auto* moved = budgetBlock<unsigned char>(size);
    std::memcpy(moved, digits, size);
    copy->first->first = reinterpret_cast<alg_expr_node*>(moved);
    // A node built by hand, a block per cell, over two copies.
    auto* built = budgetBlock<alg_expr_node>();
    auto* cell = budgetBlock<alg_link_node>();
    g_copyBudget = 1000;
    *cell = alg_link_node{extern_copy_released(tree, budgetAlloc, budgetRelease), nullptr};
    *built = alg_expr_node{TAG_LIST, 0, 2, copy, nullptr};
    built->rest = cell;

    const std::string list = "(list -123456789012345678901234567890 2.5 abcdefgh \"text\" (+ x 1/3))";
    EXPECT_EQ(Text(built), "(list (list -123456789012345678901234567890 2.5 2.5 \"text\" (+ x 1/3) "
                           "-123456789012345678901234567890) " + list + ")");
    extern_delete(built, budgetRelease);
    EXPECT_TRUE(g_copyLive.empty()) << g_copyLive.size() << " blocks left";
    EXPECT_EQ(g_copyStrayFrees, 0);
    alg_delete(tree);
}

// The heap gives up every block of the taken tree, each once.
TEST_F(ExternCopy, TakingATreeFreesItOnTheHeap) {
    const CasHeapMark before = heap_mark();
    const unsigned refused = heap_refused_frees();
    alg_expr_node* tree = N(TAG_LIST, {sampleTree(), N(TAG_TRUE, {}), N(TAG_PLUS, {Sym("x"), Int("1")})});
    alg_expr_node* taken = extern_take(tree, std::malloc);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(Text(taken), "(list (list -123456789012345678901234567890 2.5 abcdefgh \"text\" (+ x 1/3)) (#212) (+ x 1))");
    const CasHeapMark after = heap_mark();
    EXPECT_EQ(after.liveWords, before.liveWords);
    EXPECT_EQ(after.live, before.live);
    EXPECT_EQ(after.checked, before.checked);
    EXPECT_EQ(heap_refused_frees(), refused);
    extern_delete(taken, std::free);
}

} // namespace
