#include <gtest/gtest.h>

#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "apps/spreadsheet/SheetDataCell.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/QDFrameMessages.h"

namespace {

using frametest::FrameKit;
using frametest::TestWindow;

SheetDataCell* Text(const char* text) {
    auto* c = new SheetDataCell;
    c->SetDisplay(text);
    return c;
}

// A sheet whose only cell is empty is nothing to save, though a store
// marked it modified; in the picture plot only values outside its last
// column count, and asking clears the mark.
TEST(SheetDocumentFrame, IsModifiedByWhatTheSheetHolds) {
    QDSpreadSheetDocument loose(1, 1);
    loose.SetAtCell(1, 1, new SheetDataCell);
    EXPECT_TRUE(loose.IsModified());  // no main frame: anything marked counts

    FrameKit kit;
    QDSpreadSheetDocument doc(1, 1);
    EXPECT_FALSE(doc.IsModified());
    doc.SetAtCell(1, 1, new SheetDataCell);
    EXPECT_TRUE(doc.modified);
    EXPECT_FALSE(doc.IsModified());
    doc.SetAtCell(1, 1, Text("a"));
    EXPECT_TRUE(doc.IsModified());
    doc.SetAtCell(2, 1, new SheetDataCell);
    EXPECT_TRUE(doc.IsModified());

    TestWindow* plot = kit.Accompany(244);
    kit.frame->ShowWindow(plot, true);
    ASSERT_EQ(kit.frame->ActiveWindow(), plot);
    QDSpreadSheetDocument sheet(1, 3);
    sheet.SetAtCell(1, 3, Text("t only"));
    EXPECT_FALSE(sheet.IsModified());
    EXPECT_FALSE(sheet.modified);
}

// The changed-data step reaches the frame once however often it is taken
// before the frame runs, and shows the pending warning.
TEST(SheetDocumentFrame, ChangedDataIsFoldedForTheFrame) {
    FrameKit kit;
    QDSpreadSheetDocument doc(1, 1);
    KitMessageQueue* queue = KitThing::MessageQueue();
    const int before = queue->QueuedCount();
    doc.SendChangedData();
    doc.SendChangedData();
    EXPECT_EQ(queue->QueuedCount(), before + 1);
    KitMessage* last = queue->PeekLast();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type, MsgDocumentChanged);
    EXPECT_EQ(last->pointer, static_cast<QDDocument*>(&doc));

    doc.SetAtCell(1, 70, Text("x"));
    EXPECT_EQ(doc.warning, 1504);
    doc.SendChangedData();
    EXPECT_EQ(queue->QueuedCount(), before + 2);
    EXPECT_EQ(queue->PeekLast()->type, 3889);
    kit.Drain();
}

} // namespace
