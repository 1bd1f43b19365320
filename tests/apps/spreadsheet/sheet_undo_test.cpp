// Guards the one-step undo (lost or half-restored sheets, redo), the
// private copies of selections, and the options record against damaged
// or newer versions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "apps/spreadsheet/QDSheetFillVisitor.h"
#include "apps/spreadsheet/QDSpreadSheetSelection.h"
#include "apps/spreadsheet/QDSpreadSheetUndoThing.h"
#include "apps/spreadsheet/SpreadSheetOptions.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "SheetFixture.h"

namespace {

using SheetUndo = SheetTest;
using SheetSelection = SheetTest;
using SheetOptions = SheetTest;

// The frame keeps the newest record: undo brings the sheet back, undo
// again redoes; a new record replaces the old one.
TEST_F(SheetUndo, FrameUndoSwapsWithTheSnapshot) {
    Put("A1", "1");
    Put("A2", "=A1+1");
    ASSERT_TRUE(doc->SetUndo());
    QDUndoThing* first = kit->frame->UndoThing();
    ASSERT_NE(first, nullptr);
    QDSheetClearVisitor clear(doc);
    clear.VisitRange(Range("A1", "A2"));
    EXPECT_EQ(Column('A', 1, 2), ",");
    kit->frame->UndoThing()->Undo();
    EXPECT_EQ(Column('A', 1, 2), "1,2");
    EXPECT_EQ(Edit("A2"), "=A1+1");
    kit->frame->UndoThing()->Undo();
    EXPECT_EQ(Column('A', 1, 2), ",");
    kit->frame->UndoThing()->Undo();

    // Writing the live sheet never reaches the snapshot it shares cells
    // with.
    ASSERT_TRUE(doc->SetUndo());
    EXPECT_NE(kit->frame->UndoThing(), first);
    Cell("A1")->SetBold(true);
    Put("A1", "9");
    kit->frame->UndoThing()->Undo();
    EXPECT_EQ(Column('A', 1, 2), "1,2");
}

TEST_F(SheetUndo, NoFrameNoRecord) {
    kit.reset();
    EXPECT_FALSE(doc->SetUndo());
    QDSpreadSheetUndoThing empty(nullptr);
    EXPECT_FALSE(empty.HasSnapshot());
    empty.Undo();
}

// OwnContents turns a live selection into a copy that still knows where
// it came from; later edits of the sheet do not reach it.
TEST_F(SheetSelection, OwnContentsKeepsTheRange) {
    Put("B2", "7");
    Put("C3", "\"t\"");
    QDSpreadSheetSelection s(doc, Range("B2", "C3"));
    ASSERT_TRUE(s.OwnContents());
    ASSERT_NE(s.Document(), doc);
    EXPECT_EQ(s.SourceHeight(), 2);
    EXPECT_EQ(s.SourceWidth(), 2);
    EXPECT_EQ(s.range, Range("B2", "C3"));
    EXPECT_EQ(s.Document()->GetAtCell(1, 1), doc->GetAtCell(2, 2)) << "shared until written";
    Put("B2", "8");
    QDString edit;
    s.Document()->GetDataCell(1, 1)->GetEditString(edit);
    EXPECT_STREQ(edit.Text(), "7");
    EXPECT_EQ(s.GetRelativeRange(), Range("A1", "B2"));
    struct Case {
        int asked, height;
    };
    for (const Case& c : std::vector<Case>{{1, 2}, {2, 2}, {5, 2}}) EXPECT_EQ(s.PasteHeight(c.asked), c.height) << c.asked;
    QDSpreadSheetSelection none;
    EXPECT_TRUE(none.OwnContents());
    EXPECT_EQ(none.SourceHeight(), 0);
}

// The record as stored: header, version word, the scroll-bar byte and the
// advance direction.
// Replaces the stored record (the spreadsheet leaves its variable locked).
int Replace(const char* folder, const char* name, const std::vector<unsigned char>& record, size_t size) {
    BMCSVariableLockOff(folder, name);
    BMCSDeleteVariable(folder, name);
    return BMCSCreateVariable(folder, name, 78, static_cast<uint32_t>(size), record.data());
}

std::vector<unsigned char> Stored(const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable("system", name, nullptr, nullptr, &data, &size) != 0) return {};
    return std::vector<unsigned char>(data, data + size);
}

TEST_F(SheetOptions, SavedRecordsReadBackAndNewerOnesReset) {
    for (bool picturePlot : {false, true}) {
        const char* name = picturePlot ? "PPOpts" : "SSOpts";
        SpreadSheetOptions o;
        o.scrollBarsShown = 0;
        o.advanceDirection = 2;
        ASSERT_TRUE(o.Save(picturePlot));
        SpreadSheetOptions back;
        back.Open(picturePlot);
        EXPECT_EQ(back.scrollBarsShown, 0) << name;
        EXPECT_EQ(back.advanceDirection, 2) << name;

        std::vector<unsigned char> record = Stored(name);
        ASSERT_GE(record.size(), 33u) << name;
        // Version 2 of the record is not understood: both options 1.
        record[27] = 2;
        ASSERT_EQ(Replace("system", name, record, record.size()), 0);
        SpreadSheetOptions newer;
        newer.scrollBarsShown = newer.advanceDirection = 7;
        newer.Open(picturePlot);
        EXPECT_EQ(newer.scrollBarsShown, 1) << name;
        EXPECT_EQ(newer.advanceDirection, 1) << name;
        // A record cut short is damaged: both options 1.
        record[27] = 1;
        ASSERT_EQ(Replace("system", name, record, 28), 0);
        SpreadSheetOptions cut;
        cut.advanceDirection = 7;
        cut.Open(picturePlot);
        EXPECT_EQ(cut.advanceDirection, 1) << name;
    }
}

// Options left in the old folder move to "system", and the old folder
// goes.
TEST_F(SheetOptions, OldFolderMoves) {
    SpreadSheetOptions o;
    o.advanceDirection = 2;
    ASSERT_TRUE(o.Save(false));
    std::vector<unsigned char> record = Stored("SSOpts");
    BMCSVariableLockOff("system", "SSOpts");
    ASSERT_EQ(BMCSDeleteVariable("system", "SSOpts"), 0);
    ASSERT_EQ(BMCSCreateFolder("SheetSys", nullptr), 0);
    ASSERT_EQ(Replace("SheetSys", "SSOpts", record, record.size()), 0);
    SpreadSheetOptions back;
    back.Open(false);
    EXPECT_EQ(back.advanceDirection, 2);
    EXPECT_FALSE(Stored("SSOpts").empty());
    EXPECT_NE(BMCSSearchFolder("SheetSys", nullptr, nullptr), 0);
}

} // namespace
