#include <gtest/gtest.h>

#include <cstring>

#include "LinalgEntry.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"

using DecompositionsTest = LinalgEntryTest;

#define STORE "\xEE\x0F"

namespace {
// Locks (or unlocks) a variable of the current folder.
void Lock(const char* name, bool on) {
    char folder[9] = {};
    MCSFolderRecord* record = nullptr;
    unsigned char number = 0;
    ASSERT_EQ(BMCSGetCurrentFolder(folder, &record, &number), 0);
    char n[9] = {};
    std::strncpy(n, name, 8);
    ASSERT_EQ(on ? BMCSVariableLockOn(folder, n) : BMCSVariableLockOff(folder, n), 0);
}
} // namespace

// Guards the factors LU stores: the rows ordered first, symbols, and the
// restart after a blocked pivot exchanges two rows.
TEST_F(DecompositionsTest, LuFactors) {
    struct Row {
        const char* matrix;
        const char* l;
        const char* u;
    };
    const Row rows[] = {
        {"[[2,1][4,3]]", "[[1,0],[2,1]]", "[[2,1],[0,1]]"},
        {"[[0,1][1,1]]", "[[1,0],[0,1]]", "[[1,1],[0,1]]"},
        {"[[a,b][c,d]]", "[[1,0],[c/a,1]]", "[[a,b],[0,-b·c/a+d]]"},
        {"[[1,1,1][1,1,2][1,2,3]]", "[[1,0,0],[1,1,0],[1,0,1]]", "[[1,1,1],[0,1,2],[0,0,1]]"},
        {"[[0,0][0,0]]", "[[1,0],[0,1]]", "[[0,0],[0,0]]"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Shown(std::string("LU(") + r.matrix + ",l,u)"), "done") << r.matrix;
        EXPECT_EQ(Shown("l"), r.l) << r.matrix;
        EXPECT_EQ(Shown("u"), r.u) << r.matrix;
    }
}

// Guards LU's checks in their order and the operand count.
TEST_F(DecompositionsTest, LuRefusals) {
    ExpectShown({
        {"LU([[1,2,3][4,5,6]],l,u)", "error 9"},
        {"LU([[l,2][3,4]],l,u)", "error 46"},
        {"LU([[1,2][3,\xEE\x05]],l,u)", "error 16"},
        {"LU({1,2},l,u)", "error 43"},
        {"LU([[1,2][3,4]],2,u)", "error 43"},
        {"LU([[1,2][3,4]],l)", "error 45"},
    });
}

// Guards the pair of stores: when U cannot be stored, L keeps its value.
TEST_F(DecompositionsTest, LuStoresBothOrNeither) {
    EXPECT_EQ(Shown("7" STORE "l"), "7");
    EXPECT_EQ(Shown("8" STORE "u"), "8");
    Lock("u", true);
    EXPECT_EQ(Shown("LU([[2,1][4,3]],l,u)"), "error 47");
    EXPECT_EQ(Shown("l"), "7");
    EXPECT_EQ(Shown("LU([[2,1][4,3]],u,k)"), "error 47");
    EXPECT_EQ(Shown("k"), "k");
    Lock("u", false);
    EXPECT_EQ(Shown("LU([[2,1][4,3]],l,u)"), "done");
    EXPECT_EQ(Shown("u"), "[[2,1],[0,1]]");
}

// Guards the factors QR stores: the padding of a tall matrix, a dependent
// column completed to a unit vector orthogonal to the first, the column
// shift past a zero column, the zero matrix and the one-row case; Q comes
// out unitary every time.
TEST_F(DecompositionsTest, QrFactors) {
    struct Row {
        const char* matrix;
        const char* q;
        const char* r;
    };
    const Row rows[] = {
        {"[[3][4]]", "[[3/5,-4/5],[4/5,3/5]]", "[[5],[0]]"},
        {"[[1,2][2,4]]", "[[5^(1/2)/5,2·5^(1/2)/5],[2·5^(1/2)/5,-5^(1/2)/5]]", "[[5^(1/2),2·5^(1/2)],[0,0]]"},
        {"[[0,1][0,1]]", "[[2^(1/2)/2,2^(1/2)/2],[2^(1/2)/2,-2^(1/2)/2]]", "[[0,2^(1/2)],[0,0]]"},
        {"[[0,0][0,0]]", "[[1,0],[0,1]]", "[[0,0],[0,0]]"},
        {"[[3,4]]", "[[1]]", "[[3,4]]"},
        // The cofactors vanish here (the third column of Q is still e3 when
        // the second is completed): a unit vector takes their place.
        {"[[0,0,1][0,0,2][1,2,3]]", "[[0,1,0],[0,0,1],[1,0,0]]", "[[1,2,3],[0,0,1],[0,0,2]]"},
        {"[[1,1][1,1][1,1]]",
         "[[3^(1/2)/3,2^(1/2)/2,-6^(1/2)/6],[3^(1/2)/3,-2^(1/2)/2,-6^(1/2)/6],[3^(1/2)/3,0,6^(1/2)/3]]",
         "[[3^(1/2),3^(1/2)],[0,0],[0,0]]"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Shown(std::string("QR(") + r.matrix + ",q,r)"), "done") << r.matrix;
        EXPECT_EQ(Shown("q"), r.q) << r.matrix;
        EXPECT_EQ(Shown("r"), r.r) << r.matrix;
        EXPECT_EQ(Shown("trn(q)*q"), Shown("ident(rowDim(q))")) << r.matrix;
    }
    EXPECT_EQ(Shown("QR([[1,2,3][4,5,6][7,8,10]],q,r)"), "done");
    EXPECT_EQ(Shown("q*r"), "[[1,2,3],[4,5,6],[7,8,10]]");
    EXPECT_EQ(Shown("trn(q)*q"), "[[1,0,0],[0,1,0],[0,0,1]]");
}

// Guards QR's checks and the pair of stores.
TEST_F(DecompositionsTest, QrRefusals) {
    ExpectShown({
        {"QR([[q,1]],q,r)", "error 46"},
        {"QR([[1,\xEE\x05]],q,r)", "error 16"},
        {"QR({1},q,r)", "error 43"},
        {"QR([[1]],q)", "error 45"},
    });
    EXPECT_EQ(Shown("7" STORE "q"), "7");
    EXPECT_EQ(Shown("8" STORE "r"), "8");
    Lock("r", true);
    EXPECT_EQ(Shown("QR([[3][4]],q,r)"), "error 47");
    EXPECT_EQ(Shown("q"), "7");
    Lock("r", false);
}

// Guards augment: lists end to end, matrices side by side, refusals.
TEST_F(DecompositionsTest, Augment) {
    ExpectShown({
        {"augment({1,2},{3})", "{1,2,3}"},
        {"augment({},{3})", "{3}"},
        {"augment([[1][2]],[[3][4]])", "[[1,3],[2,4]]"},
        {"augment([[1]],[[1][2]])", "error 9"},
        {"augment({1},[[1]])", "error 43"},
        {"augment({1})", "error 45"},
    });
}
