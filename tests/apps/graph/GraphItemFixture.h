// Graph item tests: a started CAS over a fresh main memory (radians, real
// results), texts converted into intermediate code with the real converter,
// and readers of the published system reals and matrices.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cas/support/NumericFixture.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "support/BcdText.h"
#include "system/SystemReals.h"

namespace graphtest {

inline constexpr char kTheta[] = "\xED\x6E";

class GraphItemTest : public castest::NumericTest {
protected:
    // Calculator text as intermediate code, zero-ended.
    static std::string Code(const std::string& text) {
        std::vector<char> out(INTERMEDIATE_LINE_SIZE, 0);
        int length = 0, position = 0;
        const int e = InterMediate_ConvertLine(text.c_str(), out.data(), &length, &position);
        EXPECT_EQ(e, 0) << text;
        return std::string(out.data(), static_cast<size_t>(length));
    }
    // A system real as text ("missing" when absent).
    static std::string Published(const char* name) {
        obcd v;
        if (ReadSystemRealData(name, &v) != 0) return "missing";
        return bcdtest::T(v);
    }
    // A real matrix in "system" from rows of number texts.
    static void MakeMatrix(const char* name, const std::vector<std::vector<std::string>>& rows) {
        char folder[9] = "system";
        char n[9] = {};
        std::strncpy(n, name, 8);
        const uint32_t columns = static_cast<uint32_t>(rows[0].size());
        ASSERT_EQ(ClibCreateMatrix(folder, n, 12, static_cast<uint32_t>(rows.size()), columns, MCS_TYPE_REAL), 0);
        for (uint32_t r = 0; r < rows.size(); ++r)
            for (uint32_t c = 0; c < columns; ++c) {
                const obcd v = bcdtest::X(rows[r][c]);
                ASSERT_EQ(ClibSetMatData(folder, n, 12, r, c, MCS_TYPE_REAL, &v), 0);
            }
    }
};

} // namespace graphtest
