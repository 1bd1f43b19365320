#include <gtest/gtest.h>

#include "apps/spreadsheet/QDCellReference.h"
#include "cas/support/StartedCasFixture.h"
#include "core/QDString.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"

namespace {

using PicturePlotVariable = StartedCasTest;

// Without a window answering, the picture plot's variable alone tells that
// it runs: references then name x, y and t with 50 rows.
TEST_F(PicturePlotVariable, MarksPicturePlotMode) {
    char folder[] = "@APLWORK";
    char name[] = "@PPMODE";
    EXPECT_EQ(PicturePlotRowLimit(), -1);
    EXPECT_EQ(static_cast<QDString>(QDCellReference(999, 1)), QDString("A999"));
    ASSERT_EQ(ClibWriteValINT(folder, name, 0), 0);
    EXPECT_EQ(PicturePlotRowLimit(), 50);
    EXPECT_STREQ(static_cast<QDString>(QDCellReference(999, 1)).Text(), "x50");
    BMCSDeleteVariable(folder, name);
    EXPECT_EQ(PicturePlotRowLimit(), -1);
}

} // namespace
