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
#include "cas/kernel/ExternInterface.h"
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

    // The text run as cas-eval runs a line (one statement of the Main
    // application's entry line) in a result mode, exact or decimal, and
    // printed as the line shows it; the calculator's characters for times,
    // pi, e, i, infinity, the integral and the inverse mark read as *, pi,
    // e, i, inf, int and ^-1, other high bytes as \xHH. "error N" for a
    // refused calculation.
    static std::string Printed(const std::string& text, Mode mode, bool decimal) {
        bool refused = false;
        const std::string out = PrintedBytes(text, mode, decimal, &refused);
        return refused ? out : ReadablePrint(out.c_str());
    }

    // The same in the calculator's own bytes, as an entry line takes them
    // back; *refused tells an "error N".
    static std::string PrintedBytes(const std::string& text, Mode mode, bool decimal, bool* refused = nullptr) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, mode == CplxMode ? 2 : 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        std::string out;
        bool failed = true;
        if (code) {
            out = "error " + std::to_string(code);
        } else {
            int printed = 0;
            char* result = extern_as_string(tree, std::malloc, 0, &printed);
            failed = printed || !result;
            out = failed ? "error " + std::to_string(printed ? printed : 4) : std::string(result);
            std::free(result);
        }
        extern_delete(tree, std::free);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        set_decimal_calc_ok(0);
        if (refused) *refused = failed;
        return out;
    }

    static std::string ReadablePrint(const char* text) {
        static const struct {
            const char* bytes;
            const char* shown;
        } names[] = {{"\xEE\x92", "*"}, {"\xEE\x04", "pi"}, {"\xEE\x02", "e"},  {"\xEE\x01", "i"},
                     {"\xEE\x05", "inf"}, {"\xEE\x53", "int"}, {"\xED\xFC", "^-1"}};
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        bool trail = false; // the byte after a lead byte
        for (const char* p = text; *p;) {
            bool named = false;
            for (const auto& n : names)
                if (p[0] == n.bytes[0] && p[1] == n.bytes[1]) {
                    out += n.shown;
                    p += 2;
                    named = true;
                    break;
                }
            if (named) continue;
            const auto c = static_cast<unsigned char>(*p++);
            const bool plain = c < 0x80 && !trail;
            trail = !trail && c >= 0x80 && c != 0xFF;
            if (plain) {
                out += static_cast<char>(c);
            } else {
                out += "\\x";
                out += digits[c >> 4];
                out += digits[c & 15];
            }
        }
        return out;
    }

    // A table row for the four modes: the input and its printed result in
    // exact real, exact complex, decimal real and decimal complex mode
    // (nullptr for complex: as real).
    struct PrintedRow {
        const char* input;
        const char* exactReal;
        const char* exactComplex;
        const char* decimalReal;
        const char* decimalComplex;
    };
    static void ExpectPrinted(std::initializer_list<PrintedRow> rows) {
        for (const PrintedRow& r : rows) {
            EXPECT_EQ(Printed(r.input, RealMode, false), r.exactReal) << r.input << " (exact real)";
            EXPECT_EQ(Printed(r.input, CplxMode, false), r.exactComplex ? r.exactComplex : r.exactReal)
                << r.input << " (exact complex)";
            EXPECT_EQ(Printed(r.input, RealMode, true), r.decimalReal) << r.input << " (decimal real)";
            EXPECT_EQ(Printed(r.input, CplxMode, true), r.decimalComplex ? r.decimalComplex : r.decimalReal)
                << r.input << " (decimal complex)";
        }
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
