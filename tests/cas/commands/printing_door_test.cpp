// Entry lines run as the Main application runs them and printed through the
// kernel's printing door: the bytes the user sees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/support/StartedCasFixture.h"
#include "cas/support/OutputText.h"

namespace {

class PrintingDoor : public StartedCasTest {
protected:
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        StartedCasTest::TearDown();
    }
    static std::string Line(const std::string& text) {
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        if (code) return "error " + std::to_string(code);
        int printed = 0;
        char* result = extern_as_string(tree, std::malloc, 0, &printed);
        extern_delete(tree, std::free);
        std::string out = result ? result : "";
        std::free(result);
        if (printed) out = "error " + std::to_string(printed) + " " + out;
        return outtest::Readable(out);
    }
};

// Results must read as a person writes them: differences, term order,
// fractions, derivatives, display results.
TEST_F(PrintingDoor, ResultsReadAsWritten) {
    struct Row {
        const char* line;
        const char* shown;
    };
    const Row rows[] = {
        {"a-b", "a-b"},
        {"c+b+a", "a+b+c"},
        {"1/3+1/6", "1/2"},
        {"x^2+2x+1", "x^2+2·x+1"},
        {"x/2", "x/2"},
        {"y*x", "x·y"},
        {"x-3", "x-3"},
        {"-(a+b)", "-a-b"},
        {"diff(ln(abs(x)),x)", "1/x"},
        {"x<3 and x>1", "1<x<3"},
        {"1/0", "Undefined"},
        {"2^10000", "error 15"},
    };
    for (const Row& r : rows) EXPECT_EQ(Line(r.line), r.shown) << r.line;
    SetGSETUP_FLAG(GSETUP_COMPLEX, 2);
    EXPECT_EQ(Line("3-2\xEE\x01"), "3-2·i");
    EXPECT_EQ(Line("(-2)^(1/2)"), "2^(1/2)·i");
}

} // namespace
