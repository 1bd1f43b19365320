#include <gtest/gtest.h>

#include <vector>

#include "LinearEntry.h"
#include "cas/kernel/Nodes.h"
#include "cas/commands/SelectionCommands.h"
#include "cas/kernel/Parser.h"
#include "cas/kernel/Tags.h"

namespace {

// The selection commands come from the Main application's own line texts,
// not from typed input: the lines are parsed as they stand and evaluated.
class SelectionCommands : public LinearEntryTest {
protected:
    static std::string Eval(const std::string& text) {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        int where = 0;
        int16_t code = 0;
        alg_expr_node* t = alg_parse(buffer.data(), &where, &code);
        if (code || !t) return "parse error";
        // move takes its operands as they stand (the apply command hands it
        // over so); everything else is evaluated.
        alg_expr_node* r = t->tag == TAG_MOVE ? alg_move_main(t) : alg_evaluate(t);
        std::string s = castest::Text(r);
        alg_delete(r);
        return s;
    }
};

TEST_F(SelectionCommands, SelectAndCursor) {
    EXPECT_EQ(Eval("select(x+1)"), "(+ 1 x)");
    EXPECT_EQ(Eval("select()"), "(err 45)");
    EXPECT_EQ(Eval("select(a,b)"), "(err 45)");
    EXPECT_EQ(Eval("cursor()"), "0");
    EXPECT_EQ(Eval("cursor(x,y)"), "x");
}

// Moves across a relation take the inverse operation; a factor of unknown
// sign does not move across an inequality, which is no error.
TEST_F(SelectionCommands, Move) {
    SetAssistant(true);
    EXPECT_EQ(Run("1"), "1");
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"move(x+select(3)=5,2)", "(#70 x (#121 5 3))"},
        {"move(select(3)+x=5,1)", "(#70 (+ x 3) 5)"},
        {"move(select(2)*x=6,2)", "(#70 x (#122 6 2))"},
        {"move(select(-2)*x<6,2)", "(#72 x (#122 6 -2))"},
        {"move(select(a)*x<6,2)", "(#71 (* a x) 6)"},
        {"move(x+select(3)=5,0)", "(err 16)"},
        {"move(select(x)+select(3)=5,2)", "(err 43)"},
        {"move(x+3=5,2)", "(err 43)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Eval(c.input), c.expected) << c.input;
}

TEST_F(SelectionCommands, InsertAndCompleteSquare) {
    ExpectRows({
        {"insert(x=2,2,3)", "3" LE_TIMES "x=6"},
        {"insert(x<2,2,-1)", "-x>-2"},
        {"insert(x,5,1)", "error 16"},
        {"insert(x,1,{1})", "error 43"},
        {"completeSqr(x^2+4x+1,x)", "(x+2)^2-3"},
        {"completeSqr(x^3+x,x)", "x^3+x"},
        {"completeSqr(x^2+1,2)", "error 43"},
    });
}

} // namespace
