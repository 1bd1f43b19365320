// Picture file names get their extension once, whatever its letter case,
// and never past the 256-byte name buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/storage/CheckFileNameIsSetExtention.h"

TEST(CheckFileNameIsSetExtention, AppendsOnlyWhenMissingAndWhenItFits) {
    struct Case {
        std::string name;
        bool ok;
        std::string after;
    };
    const std::string long251(251, 'a'), long252(252, 'a');
    const Case cases[] = {
        {"PICT", true, "PICT.q2d"},
        {"PICT.q2d", true, "PICT.q2d"},
        {"PICT.Q2D", true, "PICT.Q2D"},
        {"PICTq2d", true, "PICTq2d.q2d"},  // the dot must be there
        {"", true, ".q2d"},
        {".q2d", true, ".q2d.q2d"},        // the extension alone is no name that has it
        {long251, true, long251 + ".q2d"},
        {long252, false, long252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size() > 20 ? std::to_string(c.name.size()) + " bytes" : c.name);
        char buffer[256] = {};
        std::memcpy(buffer, c.name.data(), c.name.size());
        EXPECT_EQ(CheckFileNameIsSetExtention(buffer, ".q2d"), c.ok);
        EXPECT_EQ(std::string(buffer), c.after);
    }
}
