// Entry-line evaluation for rule tests: the text goes through the kernel's
// text entry (conversion, parse, evaluation) with the result mode, the angle
// unit and the number mode set as asked, and the result comes back as the
// compact text of its tree (castest::Text), or "error N" for a refused
// calculation.
#pragma once

#include <cstdlib>
#include <string>

#include "cas/kernel/EntryLine.h"
#include "cas/kernel/EvalFromText.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/Modes.h"
#include "cas/support/StartedCasFixture.h"
#include "system/SetupFlags.h"

class EntryTest : public StartedCasTest {
protected:
    enum Mode { RealMode, CplxMode };

    // Angle units as set-up flag 2 holds them.
    enum Angle { Degree = 0, Radian = 1, Grad = 2 };

    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        SetGSETUP_FLAG(GSETUP_ANGLE, Radian);
        // The text entry keeps the decimal switch a decimal entry line set.
        set_decimal_calc_ok(0);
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

    // The text run as the Main application runs its entry line (one
    // statement, with the decimal calculation of the set-up), in an angle
    // unit, exact or decimal; the set-up comes back to radians and exact
    // calculation.
    static std::string EntryIn(const std::string& text, Mode mode, Angle angle, bool decimal = false) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, mode == CplxMode ? 2 : 0);
        SetGSETUP_FLAG(GSETUP_ANGLE, angle);
        SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
        alg_expr_node* r = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &r, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_ANGLE, Radian);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        std::string s = code ? "error " + std::to_string(code) : castest::Text(r);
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
