// Entry lines run as the Main application runs them (one statement), the
// result printed as the calculator's linear text, in the ordinary or the
// assistant mode.
#pragma once

#include <cstdlib>
#include <string>

#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternCopy.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/kernel/Modes.h"
#include "cas/support/StartedCasFixture.h"
#include "system/SetupFlags.h"

class LinearEntryTest : public StartedCasTest {
protected:
    void TearDown() override {
        SetAssistant(false);
        set_decimal_calc_ok(0);
        StartedCasTest::TearDown();
    }

    static void SetAssistant(bool on) {
        SetGSETUP_FLAG(GSETUP_ASSISTANT, on ? 1 : 0);
        if (on)
            alg_set_assistant_calc_ok();
        else
            alg_clear_assistant_calc_ok();
    }

    // The printed result, or "error N".
    static std::string Run(const std::string& text) {
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        if (code) return "error " + std::to_string(code);
        int printed = 0;
        char* result = extern_as_string(tree, std::malloc, 0, &printed);
        extern_delete(tree, std::free);
        if (printed || !result) {
            std::free(result);
            return "error " + std::to_string(printed ? printed : 4);
        }
        std::string out(result);
        std::free(result);
        return out;
    }

    struct Row {
        const char* input;
        const char* expected;
    };
    static void ExpectRows(std::initializer_list<Row> rows) {
        for (const Row& r : rows) EXPECT_EQ(Run(r.input), r.expected) << r.input;
    }
};

// Two-byte characters of the printed text.
#define LE_TIMES "\xEE\x92"
#define LE_NE "\xEE\x11"
