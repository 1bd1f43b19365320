// The geometry data table's window beside a test application in a main
// frame: its size from the columns, the pen toggling a column, a drag
// carrying the selected columns, and the Edit commands through the frame's
// clipboard.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "apps/geometry-engine/GeometryTestSupport.h"
#include "apps/geometry/GeomTableDocument.h"
#include "apps/geometry/GeomTableModuleWindow.h"
#include "apps/geometry/GeomTableWindow.h"
#include "apps/geometry/TableClipboard.h"
#include "apps/graphics/DataSets.h"
#include "apps/graphics/PlaneReals.h"
#include "core/QDClipboard.h"
#include "mathedit/windows/SCWindow.h"
#include "tests/toolkit/widgets/FrameTestSupport.h"

using namespace geomtest;

namespace {

// Runs the table's window inside a main frame and checks what the user's actions do to the
// document's columns. TableKit fills a document with columns a, b and c, opens the window on it
// and lays it out. Tap sends pen events straight to the table, and Command hands a command message
// to the module window. The outcome is read from the document's column list, the frame's clipboard
// or the object offered for a drag.
GeomTable* Column(const char* title, int n) {
    auto* data = new SimpleDataSet;
    data->name = QDString(title);
    data->values.Resize(n);
    for (int i = 0; i < n; ++i) data->values.AddDataPoint(SCReal(plane::Int(i + 1)));
    return new GeomTable(data);
}

std::string ColumnTitles(const GeomTableList& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i)
        s += (s.empty() ? "" : " ") + std::string(list.At(i)->data->name.Text()) + (list.At(i)->selected() ? "*" : "");
    return s;
}

struct TableKit : frametest::FrameKit {
    TableKit() {
        document = new GeomTableDocument;
        for (auto [title, n] : {std::pair{"a", 5}, std::pair{"b", 2}, std::pair{"c", 7}})
            document->tables.Append(Column(title, n));
        window = new GeomTableModuleWindow(QDMainFrame::FullAppRectangle(), nullptr, document, frame);
        // The columns are in the document before the window exists, so the window is told of the
        // data once to take its size from them.
        window->OnDataChanged();
    }
    // This body runs before the FrameKit base is torn down, so the frame is still there to destroy
    // the window.
    ~TableKit() { frame->Destroy(window); }
    // A pen press and release at x of the table window.
    void Tap(short x) {
        // Press and release share one event, so the pen does not move between them; x alone
        // decides which column is hit.
        SCEvent e;
        e.point = QDPoint(x, 20);
        window->table->OnLButtonDownEvent(e);
        window->table->OnLButtonUpEvent(e);
    }
    unsigned short Command(unsigned short type) {
        // The message goes directly to the window, so its effect can be checked as soon as Command
        // returns.
        KitMessage m(type, window, nullptr, 0);
        return window->Message(m);
    }
    GeomTableDocument* document;
    GeomTableModuleWindow* window;
};

} // namespace

TEST(DataTableWindow, SizeFollowsTheColumns) {
    TableKit kit;
    const KitRect& r = kit.window->table->fullRect;
    EXPECT_EQ(r.right - r.left, 309);
    // The height follows the longest column: 142 is 126 more than the empty table's 16, which is
    // 18 for each of c's seven values.
    EXPECT_EQ(r.bottom - r.top, 142);
    EXPECT_EQ(kit.window->table->TableFromPoint(QDPoint(150, 40)), kit.document->tables.At(1));
    // 320 lies beyond the 309 wide table, so no column is found there.
    EXPECT_EQ(kit.window->table->TableFromPoint(QDPoint(320, 40)), nullptr);
    // The command alone must bring the new size; the test does not call OnDataChanged after it.
    kit.Command(GeomTableModuleWindow::MsgClear);
    EXPECT_EQ(kit.document->tables.Count(), 0);
    const KitRect& empty = kit.window->table->fullRect;
    EXPECT_EQ(empty.right - empty.left, 0);
    EXPECT_EQ(empty.bottom - empty.top, 16);
}

TEST(DataTableWindow, PenTogglesAndDragCarriesTheSelection) {
    TableKit kit;
    QDDragAndDropObject nothing;
    kit.window->table->SetDragObject();
    KitMessage ask(GeomTableWindow::MsgGetDragObject, kit.window->table, nullptr, 0);
    // The table answers by filling in the object the message points to, so a clipboard that stays
    // null means there is nothing to drag.
    ask.pointer = &nothing;
    kit.window->table->Message(ask);
    EXPECT_EQ(nothing.clipboard, nullptr) << "nothing selected, nothing dragged";

    kit.Tap(150);
    kit.Tap(250);
    EXPECT_EQ(ColumnTitles(kit.document->tables), "a b* c*");
    // The second tap at 250 takes c out of the selection again, and b stays selected.
    kit.Tap(250);
    kit.Tap(400); // right of the last column: no change
    EXPECT_EQ(ColumnTitles(kit.document->tables), "a b* c");

    QDDragAndDropObject transfer;
    kit.window->table->SetDragObject();
    // The same message is sent again, now pointing to a fresh object so the earlier answer cannot
    // be mistaken for this one.
    ask.pointer = &transfer;
    kit.window->table->Message(ask);
    auto* item = dynamic_cast<TableClipboard*>(transfer.clipboard);
    ASSERT_NE(item, nullptr);
    // The drag carries the selected column alone, and there it is unselected.
    EXPECT_EQ(ColumnTitles(*item->tables), "b");
}

TEST(DataTableWindow, EditCommandsThroughTheClipboard) {
    TableKit kit;
    // c is tapped before a, yet moving to the front gives a c: table order counts, not the order
    // of the taps.
    kit.Tap(250);
    kit.Tap(10);
    kit.Command(GeomTableModuleWindow::MsgMoveToFront);
    EXPECT_EQ(ColumnTitles(kit.document->tables), "a* c* b");
    kit.Command(GeomTableModuleWindow::MsgCopy);
    auto* copied = dynamic_cast<TableClipboard*>(kit.frame->GetClipboard());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(ColumnTitles(*copied->tables), "a c");
    // Copying left a and c selected in the document, so Cut removes just these two.
    kit.Command(GeomTableModuleWindow::MsgCut);
    EXPECT_EQ(ColumnTitles(kit.document->tables), "b");
    kit.Command(GeomTableModuleWindow::MsgPaste);
    // Pasted columns go behind those already there and come unselected, so b stays in front.
    EXPECT_EQ(ColumnTitles(kit.document->tables), "b a c");
    // Nothing is selected after the paste, so Delete needs this step to empty the table.
    kit.Command(GeomTableModuleWindow::MsgSelectAll);
    kit.Command(GeomTableModuleWindow::MsgDelete);
    EXPECT_EQ(kit.document->tables.Count(), 0);
    EXPECT_EQ(kit.window->ModuleType(), GeomTableModuleWindow::kModuleType);
}
