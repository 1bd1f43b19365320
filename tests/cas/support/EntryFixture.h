// Entry-line evaluation for rule tests: the text goes through the kernel's
// text entry (conversion, parse, evaluation) with the result mode and the
// number mode set as asked, and the result comes back as the compact text of
// its tree (castest::Text), or "error N" for a refused calculation.
#pragma once

#include <cstdlib>
#include <string>

#include "apps/system/SetupFlags.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/support/StartedCasFixture.h"

class EntryTest : public StartedCasTest {
protected:
    enum Mode { RealMode, CplxMode };

    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        StartedCasTest::TearDown();
    }

    static std::string Entry(const std::string& text, Mode mode = RealMode) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, mode == CplxMode ? 2 : 0);
        int code = 0;
        alg_expr_node* r = extern_evaluate_from_string(text.c_str(), std::malloc, &code);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        if (!r) return "error " + std::to_string(code);
        std::string s = castest::Text(r);
        extern_delete(r, std::free);
        return s;
    }

    // A table row: the input and its result in real and in complex mode.
    struct Row {
        const char* input;
        const char* real;
        const char* cplx;
    };
    static void ExpectRows(std::initializer_list<Row> rows) {
        for (const Row& r : rows) {
            EXPECT_EQ(Entry(r.input, RealMode), r.real) << r.input << " (real)";
            EXPECT_EQ(Entry(r.input, CplxMode), r.cplx) << r.input << " (complex)";
        }
    }
};
