// Entry lines of the matrix and vector commands run as the Main application
// runs them, the result printed as it shows it ("·" for the product sign,
// "i", "pi", "e" by their letters), or "error N".
#pragma once

#include <cstdlib>
#include <string>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/support/EntryFixture.h"
#include "cas/support/OutputText.h"
#include "system/SetupFlags.h"

class LinalgEntryTest : public EntryTest {
protected:
    static std::string Shown(const std::string& text, Mode mode = RealMode, Angle angle = Radian,
                             bool decimal = false) {
        SetGSETUP_FLAG(GSETUP_COMPLEX, mode == CplxMode ? 2 : 0);
        SetGSETUP_FLAG(GSETUP_ANGLE, angle);
        SetGSETUP_FLAG(GSETUP_DECIMAL, decimal ? 1 : 0);
        alg_expr_node* r = nullptr;
        int position = 0;
        int code = extern_parseEx(text.c_str(), &r, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        SetGSETUP_FLAG(GSETUP_COMPLEX, 0);
        SetGSETUP_FLAG(GSETUP_ANGLE, Radian);
        SetGSETUP_FLAG(GSETUP_DECIMAL, 0);
        if (code) return "error " + std::to_string(code);
        char* printed = extern_as_string(r, std::malloc, 0, &code);
        extern_delete(r, std::free);
        if (code || !printed) {
            std::free(printed);
            return "error " + std::to_string(code ? code : 4);
        }
        std::string s = outtest::Readable(printed);
        std::free(printed);
        return s;
    }

    struct Case {
        const char* input;
        const char* shown;
    };
    static void ExpectShown(std::initializer_list<Case> cases, Mode mode = RealMode, Angle angle = Radian,
                            bool decimal = false) {
        for (const Case& c : cases) EXPECT_EQ(Shown(c.input, mode, angle, decimal), c.shown) << c.input;
    }

    // A line and what is shown for it in exact real, exact complex, decimal
    // real and decimal complex calculation; a mode left out (null) shows
    // what the mode before it shows.
    struct ModesCase {
        const char* input;
        const char* exactReal;
        const char* exactComplex = nullptr;
        const char* decimalReal = nullptr;
        const char* decimalComplex = nullptr;
    };
    // Each line in the four modes, each run on a fresh heap as the
    // calculator runs every line.
    static void ExpectShownInModes(std::initializer_list<ModesCase> cases, Angle angle = Radian) {
        for (const ModesCase& c : cases) {
            const char* shown[] = {c.exactReal, c.exactComplex, c.decimalReal, c.decimalComplex};
            const char* expected = c.exactReal;
            for (int k = 0; k < 4; ++k) {
                if (shown[k]) expected = shown[k];
                do_free_all();
                EXPECT_EQ(Shown(c.input, k % 2 ? CplxMode : RealMode, angle, k >= 2), expected)
                    << c.input << (k >= 2 ? " decimal" : " exact") << (k % 2 ? " complex" : " real");
            }
        }
    }
};
