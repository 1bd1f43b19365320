// Statistics tests over a fresh main memory: "STATSYS" made as the
// statistics group makes it, lists of reals in "system", StatGraph entries
// set as the settings dialog sets them, and errors recorded instead of
// shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "apps/graph/GraphBcd.h"
#include "apps/shared/CalculatorTextConversions.h"
#include "apps/program/ProgramVariables.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentenceProgram.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/kernel/CasHeap.h"
#include "cas/support/NumericFixture.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace statlisttest {

inline std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
}

inline int RecordShown(const char*, const char* text, bool) {
    Shown().push_back(text ? text : "");
    return 1002;
}

inline double ToDouble(const obcd& v) {
    char text[64] = {};
    Cal_toascii_OBC_(&v, text);
    return std::atof(text);
}

inline std::vector<double> ToDoubles(const std::vector<obcd>& v) {
    std::vector<double> out;
    for (const obcd& x : v) out.push_back(ToDouble(x));
    return out;
}

// The store arrow as typed.
inline const std::string kArrow = "\xEE\x0F";

// The two-byte name of list n (1-6) of "system".
inline std::string ListName(int n) { return std::string{'\xE4', static_cast<char>(0x5C + n)}; }

class StatListTest : public castest::NumericTest {
protected:
    void SetUp() override {
        NumericTest::SetUp();
        ASSERT_EQ(StatMCSSystemData::ReMakeMCS(10), 0);
        Shown().clear();
        previousPresenter = SetErrorWindowPresenter(RecordShown);
        savedWindowMode = GetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO);
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, 0);
    }
    void TearDown() override {
        SetGSETUP_FLAG(GSETUP_STAT_WIN_AUTO, savedWindowMode);
        SetErrorWindowPresenter(previousPresenter);
        NumericTest::TearDown();
    }

    // A list of reals in "system" holding the values, written as texts.
    static void MakeList(const std::string& name, const std::vector<const char*>& values) {
        char folder[9] = "system";
        char list[9] = {};
        std::memcpy(list, name.data(), name.size());
        BMCSDeleteVariable("system", list);
        ASSERT_EQ(ClibCreateList(folder, list, 12, static_cast<uint32_t>(values.size()), MCS_TYPE_REAL), 0);
        for (size_t i = 0; i < values.size(); ++i) {
            const obcd v = graphbcd::Text(values[i]);
            ASSERT_EQ(ClibSetListData(folder, list, 12, static_cast<uint32_t>(i), MCS_TYPE_REAL, &v), 0);
        }
    }
    // StatGraph n drawn as type over list x against list y, frequencies
    // from list f (0: none).
    static void Graph(int n, int type, int x = 1, int y = 2, int f = 0, bool on = true) {
        StatMCSSystemData e;
        ASSERT_EQ(e.ReadMCS(n), 0);
        e.draw = on ? 1 : 0;
        e.type = type;
        std::strcpy(e.xName, ListName(x).c_str());
        std::strcpy(e.yName, ListName(y).c_str());
        if (f)
            std::strcpy(e.fName, ListName(f).c_str());
        else
            e.fName[0] = 0;
        ASSERT_EQ(e.SaveMCS(n), 0);
    }
    static void Off(int n) {
        StatMCSSystemData e;
        ASSERT_EQ(e.ReadMCS(n), 0);
        e.draw = 0;
        ASSERT_EQ(e.SaveMCS(n), 0);
    }
    // Runs one statement of the program language as an entry line does:
    // its status, with 106 (a value left) counted as success.
    static int RunLine(const std::string& text) {
        std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0, position = 0;
        if (int e = InterMediate_ConvertLine(text.c_str(), code.data(), &length, &position))
            return e;
        code.resize(static_cast<size_t>(length));
        return RunCode(code);
    }
    // The same for intermediate code as written (stored programs may hold
    // what the converter refuses).
    static int RunCode(std::string code) {
        code.push_back(0);
        const char* cursor = code.data();
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        const int status = SentenceMain(&cursor, result.data());
        do_free_all();
        return status == 106 ? 0 : status;
    }
    static int RunCode(const std::vector<char>& code) { return RunCode(std::string(code.begin(), code.end())); }
    // Runs the lines (separated by "\r") as a stored program, for the
    // commands that only programs may use: its status.
    static int RunProgram(const std::string& body) {
        std::string b = body;
        const int length = static_cast<int>(b.size()) + 1;
        if (int e = ClibProgDataSet("main", "stattest", 0, b.c_str(), "", length, 1, nullptr))
            return e;
        std::vector<unsigned char> result(SENTENCE_RUN_RESULT_SIZE, 0);
        char folder[9] = "main", name[9] = "stattest";
        int position = 0, line = 0;
        const int status = SentenceProgram(folder, name, result.data(), &position, &line, 0);
        do_free_all();
        BMCSDeleteVariable("main", "stattest");
        return status == 106 ? 0 : status;
    }
    static std::vector<unsigned char> StatSysBytes() {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("system", "STATSYS", nullptr, nullptr, &data, &size) != 0) return {};
        return std::vector<unsigned char>(data, data + size);
    }

private:
    ErrorWindowPresenter previousPresenter = nullptr;
    int savedWindowMode = 0;
};

} // namespace statlisttest
