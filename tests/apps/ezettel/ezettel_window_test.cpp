// The worksheet window: its start from the application table, the layout of
// its rows, inserting and removing rows within the limits, and one undo step
// per command.
#include "EZettelWindowFixture.h"

#include "apps/ezettel/EZettelUndo.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "toolkit/kit/KitWindow.h"
#include "toolkit/widgets/KitMenuDescription.h"
#include "toolkit/widgets/QDUndo.h"

namespace ezettel_window_tests {

using ezwin::EZettelWindowTest;

// A strip as far as the window is concerned: a row of the strip kind.
class FakeStrip : public KitWindow {
public:
    explicit FakeStrip(short height = 34) : KitWindow(KitRect(6, 0, 300, static_cast<short>(height - 1)), 0) {
        type = EZettelDocument::KindStrip;
    }
};

using Window = EZettelWindowTest;

// Guards the start: the launcher's icon must open the worksheet, not a
// plain window, ready for typing.
TEST_F(Window, StartsWithOneEmptyTextRowHoldingTheFocus) {
    EXPECT_EQ(gAppTable[2], &KitAppInitialize_EZET);
    EXPECT_EQ(window->ModuleType(), 201);
    EXPECT_EQ(window->fullRect, QDMainFrame::FullAppRectangle());
    EXPECT_EQ(Kinds(), "[");
    EXPECT_EQ(Texts(), std::vector<std::string>({""}));
    EXPECT_TRUE(window->IsEmptyDocument());
    EXPECT_EQ(FocusedRow(), window->GetFirst());
    EXPECT_EQ(kit->pm->inputThing, EZettelModuleWindow::GetMathWindow(window->GetFirst()));
    EXPECT_FALSE(window->IsModified()) << "a fresh worksheet has nothing to save";

    Type(window->GetFirst(), "hello");
    EXPECT_FALSE(window->IsEmptyDocument());
    EXPECT_TRUE(window->IsModified());

    // The frame's command 1913 is File > New on the worksheet: asked, then
    // one empty row again.
    ezwin::IdleSteps().push_back(Press(1002));
    Post(KitMessage(EZettelApp::MsgClearCommand, frame, frame));
    EXPECT_EQ(Texts(), std::vector<std::string>({""}));
}

// Guards the application menu's layout: Close, Keyboard, the name entry,
// the formats and the variable tools, in that order.
TEST_F(Window, ApplicationMenu) {
    const KitMenuDescriptionML* menu = frame->GetMenuDescriptionML();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu[0].textNumber, 39u);
    EXPECT_EQ(KitMenuRecordId(menu[0].idStyle), 1900);
    std::vector<unsigned> ids;
    for (const KitMenuDescriptionML* e = menu[0].subMenu; e && e->idStyle; ++e)
        ids.push_back(KitMenuRecordStyle(e->idStyle) == 0x0100 ? 0u : KitMenuRecordId(e->idStyle));
    EXPECT_EQ(ids, std::vector<unsigned>({3845, 0, 46, 0, 3884, 0, 1907, 1950, 1952, 1953, 1910, 1911, 0, 1905,
                                          1904}));
    EXPECT_EQ(EZettelApp::DestroySlider(nullptr), 0);
}

// Guards the stacking: rows follow each other one pixel apart, two strips
// share their border line, and a strip followed by text does not.
TEST_F(Window, RowsStackAndAdjacentStripsShareABorder) {
    EZettelDocument* doc = window->Document();
    window->DeleteAllMathWindow(true);
    doc->Append(new FakeStrip());
    doc->Append(new FakeStrip());
    doc->Append(window->NewTextWindow(QDString("")));
    window->InitWindowFromDoc();
    const short top = window->clientRect.top;
    std::vector<int> tops;
    for (KitThing* r : Rows()) tops.push_back(r->fullRect.top - top);
    EXPECT_EQ(tops, std::vector<int>({1, 34, 68}));
    EXPECT_EQ(Rows()[1]->fullRect.bottom - Rows()[1]->fullRect.top + 1, 34);
    for (KitThing* r : Rows()) EXPECT_EQ(r->fullRect.right, window->clientRect.right - 2);
    EXPECT_EQ(EZettelModuleWindow::QDKitThingListHeight(window->GetExpressionList()), window->RowsHeight());
    // A lookup by point finds the row at or above it; above all rows the
    // first.
    EXPECT_EQ(window->FindDocumentObject(KitPoint(10, static_cast<short>(top + 40))), Rows()[1]);
    EXPECT_EQ(window->FindDocumentObject(KitPoint(10, static_cast<short>(top - 50))), Rows()[0]);
}

// Guards the strip's frame on screen: a strip inserted from the strip
// drop-down stands in the column of the other rows, so the black line of its
// left edge is drawn from its top to its bottom and not hidden under the
// window's border.
TEST_F(Window, AnInsertedStripStandsInTheRowsColumnWithItsWholeLeftEdgeDrawn) {
    KitThing* text = window->GetFirst();
    Post(KitMessage(EZettelModuleWindow::MsgInsertStripOfType, window, frame, 237));
    KitThing* strip = nullptr;
    for (KitThing* r : Rows())
        if (r->type == EZettelDocument::KindStrip) strip = r;
    ASSERT_NE(strip, nullptr);
    const KitRect r = strip->fullRect;
    EXPECT_EQ(r.left, text->fullRect.left);
    EXPECT_EQ(r.left, window->clientRect.left + 3);
    EXPECT_EQ(r.right, window->clientRect.right - 2);
    window->Draw();
    int edge = 0;
    int outside = 0;
    for (int y = r.top; y <= r.bottom; ++y) {
        edge += kit->At(r.left, y) == 0x0000;
        outside += kit->At(r.left - 1, y) == 0x0000;
    }
    EXPECT_EQ(edge, r.bottom - r.top + 1) << "the left edge, top to bottom";
    EXPECT_EQ(outside, 0) << "the window's white margin beside it";
    EXPECT_EQ(kit->At(r.left + 1, r.top), 0x0000) << "the top edge";
    EXPECT_EQ(kit->At(r.left + 1, r.bottom), 0x0000) << "the bottom edge";
}

// Guards the 16-bit coordinates: rows past the limit are parked left of the
// window and do not move the running position on.
TEST_F(Window, RowsPastTheCoordinateLimitAreParked) {
    EZettelDocument* doc = window->Document();
    window->DeleteAllMathWindow(true);
    for (int i = 0; i < 100; ++i) doc->Append(new FakeStrip());
    window->InitWindowFromDoc();
    for (KitThing* r : Rows()) {
        KitRect tall = r->fullRect;
        tall.bottom = static_cast<short>(tall.top + 399);
        r->Resize(tall);
    }
    window->PositionChildren(false, true, 0);
    std::vector<KitThing*> rows = Rows();
    // 400 high, one shared line each: 80 rows fit below 32268.
    int shown = 0;
    for (KitThing* r : rows) shown += r->fullRect.right >= window->fullRect.left;
    EXPECT_EQ(shown, 80);
    KitThing* lastShown = rows[79];
    for (size_t i = 80; i < rows.size(); ++i) {
        EXPECT_LT(rows[i]->fullRect.right, window->fullRect.left) << i;
        EXPECT_EQ(rows[i]->fullRect.bottom, lastShown->fullRect.bottom) << i;
    }
}

// Guards that an input row and its result stay together, and that an
// insertion is one undo step that undoes and redoes at the same place.
TEST_F(Window, InsertionGoesAfterAResultAndUndoesAsOneStep) {
    window->DeleteAllMathWindow(true);
    KitThing* input = window->NewMathWindow(QDString("1+1"), 0);
    KitThing* result = window->NewMathWindow(QDString("2"), 1);
    KitThing* text = window->NewTextWindow(QDString("note"));
    window->InsertAfter(nullptr, input, true, false);
    window->InsertAfter(input, result, true, false);
    window->InsertAfter(result, text, true, false);
    ASSERT_EQ(Kinds(), "RR[");
    EXPECT_TRUE(EZettelModuleWindow::IsOutputMathWindow(result));
    EXPECT_EQ(window->GetMatchingMathWindow(input), result);
    EXPECT_EQ(window->GetMatchingMathWindow(result), input);

    window->SetFocus(input, false);
    EXPECT_EQ(window->GetSelectedInput(), input);
    KitThing* added = window->UndoableInsertNewObject(EZettelDocument::KindMath, false);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Rows(), std::vector<KitThing*>({input, result, added, text}));
    EXPECT_EQ(FocusedRow(), added);
    ASSERT_NE(frame->UndoThing(), nullptr);

    // Undo through the frame's command takes it out; again puts it back;
    // a third time takes it out again.
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Rows(), std::vector<KitThing*>({input, result, text}));
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Rows(), std::vector<KitThing*>({input, result, added, text}));
    EXPECT_EQ(added->parent, window);
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Rows(), std::vector<KitThing*>({input, result, text}));
    EXPECT_EQ(window->RowCount(), 3);
    // Dropping the step frees the row it holds out of the worksheet.
    frame->SetUndoThing(nullptr);
}

// Guards removal: deleting the only row leaves an editable row, a deleted
// input row takes its result along, and undoing a removed first row puts
// it back at the head.
TEST_F(Window, RemovalKeepsAnEditableRowAndUndoesToTheSamePlace) {
    window->DeleteObject(window->GetFirst(), 1, 1, 0);
    EXPECT_EQ(Kinds(), "[");
    EXPECT_EQ(FocusedRow(), window->GetFirst());

    window->DeleteAllMathWindow(true);
    KitThing* input = window->NewMathWindow(QDString("x"), 0);
    KitThing* result = window->NewMathWindow(QDString("x"), 1);
    window->InsertAfter(nullptr, input, true, false);
    window->InsertAfter(input, result, true, false);
    window->AddTextWindow(QDString("after"));
    ASSERT_EQ(Kinds(), "RR[");

    window->BeginUndo();
    window->Delete(result, 1, 1);
    window->EndUndo();
    EXPECT_EQ(Texts(), std::vector<std::string>({"after"}));
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Rows()[0], input);
    EXPECT_EQ(Rows()[1], result);
    EXPECT_EQ(Kinds(), "RR[");
    // Redo removes both again; releasing the step then frees them.
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Kinds(), "[");
    frame->SetUndoThing(nullptr);
    EXPECT_EQ(window->RowCount(), 1);
}

// Guards the row limit: a worksheet of 1000 rows refuses the next one with
// the memory message and stays as it was.
TEST_F(Window, TheThousandFirstRowIsRefused) {
    EZettelDocument* doc = window->Document();
    while (doc->RowCount() < EZettelModuleWindow::kMaxRows) {
        auto* row = new FakeStrip();
        doc->Append(row);
        window->Add(row, 0);
    }
    kit->Drain();
    EXPECT_EQ(window->InsertNewObject(EZettelDocument::KindText, false, nullptr), nullptr);
    EXPECT_EQ(window->UndoableInsertNewObject(EZettelDocument::KindMath, false), nullptr);
    EXPECT_EQ(doc->RowCount(), 1000);
    int memoryMessages = 0;
    for (const KitMessage& m : kit->Drain()) memoryMessages += m.type == 3886;
    EXPECT_GE(memoryMessages, 1);
}

// Guards the undo grouping: nested steps are one, a step that recorded
// nothing leaves the frame without an undo object, and a row's own edit
// recorded meanwhile joins the step.
TEST_F(Window, UndoGrouping) {
    window->BeginUndo();
    window->EndUndo();
    EXPECT_EQ(frame->UndoThing(), nullptr);
    EXPECT_EQ(window->UndoGroup(), nullptr);

    window->BeginUndo();
    window->BeginUndo();
    window->InsertNewObject(EZettelDocument::KindText, false, nullptr);
    window->EndUndo();
    EXPECT_NE(window->UndoGroup(), nullptr) << "the inner end keeps the step open";
    window->InsertNewObject(EZettelDocument::KindText, false, nullptr);
    window->EndUndo();
    EXPECT_EQ(window->UndoGroup(), nullptr);
    ASSERT_NE(frame->UndoThing(), nullptr);
    EXPECT_EQ(Kinds(), "[[[");
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Kinds(), "[");

    // A math window's snapshot swaps with the content, both ways.
    MathWindowQD* w = EZettelModuleWindow::GetMathWindow(window->GetFirst());
    w->SetMathObject(QDString("before"), true);
    window->AddUndo(new EZettelUndoMathState(w));
    w->SetMathObject(QDString("after"), true);
    window->EndUndo();
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Text(window->GetFirst()), "before");
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    EXPECT_EQ(Text(window->GetFirst()), "after");
}

} // namespace ezettel_window_tests
