// Program-language tests: a started CAS over a fresh main memory, text
// converted with the real converter and run through both doors (the
// statement interpreter directly and the CAS entry line), programs saved
// as the editor saves them, and a scripted break test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "apps/program/ProgramState.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceActiveFolder.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/CasState.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/ClibLocal.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"

namespace progtest {

inline const std::string kArrow = "\xEE\x0F"; // the store arrow as typed

// Breaks scripted for the break test: the n-th poll (from 1) answers 1.
struct ScriptedBreak {
    static int& countdown() {
        static int n = -1;
        return n;
    }
    static int& polls() {
        static int n = 0;
        return n;
    }
    static unsigned short poll() {
        ++polls();
        int& n = countdown();
        if (n < 0) return 0;
        return --n == 0 ? 1 : 0;
    }
};

struct RunOutcome {
    int code = 0;
    std::string value; // the returned value as tree text (code 0)
    std::string folder, name;
    int line = 0;
};

class ProgramTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        ScriptedBreak::countdown() = -1;
        ScriptedBreak::polls() = 0;
        programState().breakCheck = &ScriptedBreak::poll;
        g_cas.variables.CAS_Prog = 0;
        SentenceSetActiveFolVar("", "");
    }
    void TearDown() override {
        programState().breakCheck = nullptr;
        g_cas.variables.CAS_Prog = 0;
        SentenceSetActiveFolVar("", "");
        NumericTest::TearDown();
    }

    // Converts calculator text into intermediate code (a zero byte ends it).
    static std::string Code(const std::string& text) {
        std::vector<char> out(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0, position = 0;
        const int e = InterMediate_ConvertLine(text.c_str(), out.data(), &length, &position);
        EXPECT_EQ(e, 0) << text;
        return std::string(out.data(), static_cast<size_t>(length));
    }

    // The statement interpreter's door: the status and the value left.
    std::pair<int, std::string> Line(const std::string& text) {
        std::string code = Code(text);
        code.push_back(0);
        const char* cursor = code.data();
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        const int status = SentenceMain(&cursor, result.data());
        std::string value = status ? "" : castest::TextFree(alg_unserialize(result.data()));
        do_free_all();
        return {status, value};
    }
    int Status(const std::string& text) { return Line(text).first; }
    // Runs intermediate code as written (for forms the converter refuses).
    static int RawStatus(std::string code) {
        code.push_back(0);
        const char* cursor = code.data();
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        const int status = SentenceMain(&cursor, result.data());
        do_free_all();
        return status;
    }
    std::string Value(const std::string& text) {
        const auto r = Line(text);
        EXPECT_EQ(r.first, 0) << text;
        return r.second;
    }

    // The CAS door of the Main application's entry line: the printed
    // result, or "error N".
    static std::string Entry(const std::string& text, int programs = 1) {
        // As the Main application does, programs may run from the line.
        g_cas.variables.CAS_Prog = programs;
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text.c_str(), &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        if (code) return "error " + std::to_string(code);
        int printed = 0;
        char* shown = extern_as_string(tree, std::malloc, 0, &printed);
        std::string out = shown ? shown : "";
        std::free(shown);
        extern_delete(tree, std::free);
        return out;
    }

    // Saves a program as the editor does (lines separated by "\r").
    static int Save(const char* name, const std::string& body, const std::string& parameters = "", int kind = 0,
                    const char* folder = "main", int* line = nullptr) {
        std::string b = body;
        const int bodyLength = body.empty() ? 0 : static_cast<int>(body.size()) + 1;
        const int parameterLength = body.empty() ? 0 : static_cast<int>(parameters.size()) + 1;
        return ClibProgDataSet(folder, name, kind, b.c_str(), parameters.c_str(), bodyLength, parameterLength, line);
    }

    static RunOutcome Run(const char* name, const std::string& arguments = "", const char* folder = "main",
                          int resume = 0) {
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        RunOutcome out;
        if (!resume) {
            const std::string code = arguments.empty() ? std::string() : Code(arguments);
            if (const int e = SentenceProgArgToFlat(code.data(), static_cast<int>(code.size()), result.data())) {
                out.code = e;
                return out;
            }
        }
        char f[9] = {}, n[9] = {};
        std::strncpy(f, folder, 8);
        std::strncpy(n, name, 8);
        int position = 0;
        out.code = SentenceProgram(f, n, result.data(), &position, &out.line, resume);
        out.folder = f;
        out.name = n;
        if (out.code == 0) out.value = castest::TextFree(alg_unserialize(result.data()));
        do_free_all();
        return out;
    }
    static RunOutcome Resume() { return Run("", "", "", 1); }

    static std::vector<unsigned char> Data(const char* folder, const char* name) {
        unsigned char type = 0;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size)) return {};
        return {data, data + size};
    }
    static bool Exists(const char* folder, const char* name) { return !Data(folder, name).empty(); }
    static uint32_t Word(const std::vector<unsigned char>& d, size_t offset) {
        uint32_t v = 0;
        if (d.size() >= offset + 4) std::memcpy(&v, d.data() + offset, 4);
        return v;
    }
    static int LocalLevel() {
        int level = 0;
        ClibGetActiveLocalFolder(nullptr, &level);
        return level;
    }
};

} // namespace progtest
