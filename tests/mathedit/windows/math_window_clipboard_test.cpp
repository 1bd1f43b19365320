#include <gtest/gtest.h>

#include "core/QDClipboard.h"
#include "mathedit/windows/QDMathInputClipboard.h"
#include "toolkit/widgets/QDBitmapClipboard.h"
#include "toolkit/widgets/QDUndo.h"
#include "mathedit/MathInputArray.h"
#include "mathedit/MatrixMathObject.h"
#include "mathedit/windows/MathWindowTestSupport.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace math_window_clipboard_tests {

using namespace mathwindowtest;

short xOf(MathWindowQD* w, short i) { return CursorLocation(w->content, i).CursorCenter().x; }

std::string ClipText(KitPresentationManager* pm) {
    QDClipboard* c = pm->GetClipboard();
    if (!c)
        return "<none>";
    QDString text;
    c->AsString(text);
    return text.Text() ? text.Text() : "";
}

CLinearMathObject Matrix(short rows, short columns, std::initializer_list<const char*> cells) {
    auto* array = new SMathInputArray(rows, columns);
    auto it = cells.begin();
    for (short r = 0; r < rows; ++r)
        for (short c = 0; c < columns; ++c)
            array->SetElement(r, c, Leaf(*it++));
    return CLinearMathObject(new MatrixMathObject(CLinearMathObject(array)));
}

void SelectChars(EditScreen& s, short from, short to) {
    s.window->MoveCursorLocation(CursorLocation(s.window->content, from));
    for (short i = from; i < to; ++i)
        s.Key(609, 3);
}

// Guards cut, copy and paste: the selection's math goes to the clipboard,
// a copy without selection keeps the clipboard, a paste replaces the
// selection or goes in at the caret, text items paste as text.
TEST(MathWindowClipboard, CutCopyPaste) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    s.Focus();
    s.kit.pm->SetClipboard(new QDTextClipboard("keep"), false);
    s.Send(MsgCopy);
    EXPECT_EQ(ClipText(s.kit.pm), "keep");
    SelectChars(s, 1, 3);
    s.Send(16568);
    EXPECT_EQ(ClipText(s.kit.pm), "bc");
    EXPECT_EQ(s.Text(), "abcd");
    s.Send(MsgCut);
    EXPECT_EQ(s.Text(), "ad");
    EXPECT_EQ(ClipText(s.kit.pm), "bc");
    s.Key(609);
    EXPECT_EQ(s.Send(MsgPaste), 0);
    EXPECT_EQ(s.Text(), "adbc");
    EXPECT_EQ(s.window->cursor.m_index, 4);
    SelectChars(s, 0, 2);
    s.kit.pm->SetClipboard(new QDTextClipboard("x+1"), false);
    s.Send(16584);
    EXPECT_EQ(s.Text(), "x+1bc");
    EXPECT_EQ(s.window->hasSelection, 0);
}

// Guards the read-only window: cut does nothing there, copy works.
TEST(MathWindowClipboard, ReadOnlyCopiesButNeverCuts) {
    EditScreen s(MathWindowSingleLine, 0x7800, KitRect(20, 30, 219, 59), true);
    ASSERT_TRUE(s.window->SetMathObject(QDString("1/2"), false));
    s.Focus();
    s.window->SelectAll();
    s.Send(MsgCut);
    EXPECT_EQ(s.Text(), "1/2");
    EXPECT_EQ(ClipText(s.kit.pm), "<none>");
    s.Send(MsgCopy);
    EXPECT_EQ(ClipText(s.kit.pm), "1/2");
    s.kit.pm->SetClipboard(new QDTextClipboard("9"), false);
    s.Send(MsgPaste);
    EXPECT_EQ(s.Text(), "1/2");
}

// Guards the mended paste without a caret: the selection is not deleted
// for a paste that cannot be placed; content and selection stay.
TEST(MathWindowClipboard, PasteWithoutCaretKeepsTheSelection) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    s.Focus();
    SelectChars(s, 1, 3);
    // As while the selection is being dragged.
    s.window->cursorShown = 0;
    s.kit.pm->SetClipboard(new QDTextClipboard("XY"), false);
    EXPECT_EQ(s.window->OnPaste(), 0);
    EXPECT_EQ(s.Text(), "abcd");
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.Selected(), "bc");
}

// Guards clipboard formats: an empty clipboard and formats the window does
// not take leave it unchanged; a multi-line window with the signal bit
// refuses multi-line items.
TEST(MathWindowClipboard, ClipboardFormats) {
    EditScreen s;
    s.Focus();
    s.Type("1");
    EXPECT_EQ(s.window->OnPaste(), 0);
    s.kit.pm->SetClipboard(new QDBitmapClipboard(), false);
    EXPECT_EQ(s.window->OnPaste(), 0);
    CLinearMathObject out;
    EXPECT_FALSE(s.window->GetClipboardContents(nullptr, out));
    QDMathInputClipboard empty(Leaf(""));
    EXPECT_FALSE(s.window->GetClipboardContents(&empty, out));
    VectoredCompoundLinearMathObject::Container two;
    two.InsertAt(Leaf("a\r"), -1);
    two.InsertAt(Leaf("b"), -1);
    QDMathInputClipboard lines(CLinearMathObject(new MultiLineMathInput(two)));
    EXPECT_TRUE(s.window->GetClipboardContents(&lines, out));
    EXPECT_EQ(s.Text(), "1");
    s.window->signalMask = 0;
    s.window->flags |= MathWindowQD::FlagMultiLine;
    EXPECT_TRUE(s.window->GetClipboardContents(&lines, out));
    s.window->signalMask = 0x0100;
    EXPECT_FALSE(s.window->GetClipboardContents(&lines, out));
}

// Guards pasting arrays: a 2 x 2 matrix pasted over a 1 x 2 part of a
// matrix fills the selected cells as far as both reach; pasted at the
// caret in text it becomes a new matrix.
TEST(MathWindowClipboard, PasteIntoAMatrix) {
    EditScreen s(MathWindowSingleLine, 0x7800, KitRect(20, 30, 299, 89));
    s.Focus();
    s.Command(3867);
    s.Type("1");
    s.Key(609);
    s.Type("2");
    s.Key(607);
    s.Type("4");
    s.Key(608);
    s.Key(608);
    s.Type("3");
    ASSERT_EQ(s.Text(), "[[1,2],[3,4]]");
    // Select the second row.
    s.Key(609, 3);
    ASSERT_EQ(s.window->hasSelection, 1);
    ASSERT_EQ(s.window->selection.m_object->Type(), LinearMathObject::KindSubarray);
    s.kit.pm->SetClipboard(new QDMathInputClipboard(Matrix(2, 2, {"a", "b", "c", "d"})), false);
    EXPECT_EQ(s.Send(MsgPaste), 0);
    EXPECT_EQ(s.Text(), "[[1,2],[a,b]]");
}

TEST(MathWindowClipboard, PasteAMatrixIntoText) {
    EditScreen t;
    t.Focus();
    t.Type("x*");
    t.kit.pm->SetClipboard(new QDMathInputClipboard(Matrix(1, 2, {"5", "6"})), false);
    t.Send(MsgPaste);
    EXPECT_EQ(t.Text(), "x*[[5,6]]");
}

struct FrameScreen : EditScreen {
    FrameScreen() {
        frame = new QDMainFrame(KitRect(0, 0, 9, 9), 0);
        kit.pm->Add(frame, 0);
        kit.screen->EndDraw();
    }
    QDMainFrame* frame;
};

// Guards the undo step: it registers with the main frame, swaps back and
// forth, and a window without a frame keeps its state but registers none.
TEST(MathWindowClipboard, UndoSwapsBackAndForth) {
    FrameScreen s;
    s.Focus();
    s.Type("12");
    EXPECT_EQ(s.frame->UndoThing(), static_cast<QDUndoThing*>(s.window));
    s.frame->UndoThing()->Undo();
    EXPECT_EQ(s.Text(), "1");
    EXPECT_EQ(s.window->cursor.m_index, 1);
    s.frame->UndoThing()->Undo();
    EXPECT_EQ(s.Text(), "12");
    EXPECT_EQ(s.window->cursor.m_index, 2);
    s.Type("3");
    s.window->Undo();
    EXPECT_EQ(s.Text(), "12");
    // A cut is undone whole, with its selection back.
    SelectChars(s, 0, 2);
    s.Send(MsgCut);
    EXPECT_EQ(s.Text(), "");
    s.window->Undo();
    EXPECT_EQ(s.Text(), "12");
    EXPECT_EQ(s.window->hasSelection, 1);
    EXPECT_EQ(s.Selected(), "12");
    // Giving the step up empties it.
    s.frame->SetUndoThing(nullptr);
    EXPECT_FALSE(s.window->undoState.flags & MathStateQD::HoldsState);
    s.window->Undo();
    EXPECT_EQ(s.Text(), "12");
}

TEST(MathWindowClipboard, UndoWithoutMainFrame) {
    EditScreen bare;
    bare.Focus();
    bare.Type("7");
    EXPECT_TRUE(bare.window->undoState.flags & MathStateQD::HoldsState);
    bare.window->Undo();
    EXPECT_EQ(bare.Text(), "");
}

// Guards drag and drop between windows: the target waiting for a drop
// asks the source for its selection, shows the drop caret, takes a copy at
// the pen-up point, and the source keeps its content.
TEST(MathWindowClipboard, DragAndDropBetweenWindows) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    KitRect r(20, 90, 219, 119);
    auto* target = new MathWindowQD(r, false, 8, false, MathWindowSingleLine, 0x7800, 0x7800, 0, 0, 0);
    s.parent->Add(target, 0);
    target->status |= KitThing::StatusVisible;
    ASSERT_TRUE(target->SetMathObject(QDString("xy"), false));
    s.Focus();
    SelectChars(s, 1, 3);
    s.Pen(MsgPointerDown, xOf(s.window, 2), 10);
    ASSERT_EQ(s.kit.pm->GetDragObject(), s.window);

    KitMessage enter(MsgPointerEnter, target);
    target->Message(enter);
    ASSERT_EQ(target->mode->Id(), 3);
    EXPECT_EQ(static_cast<MathWaitForDropModeQD*>(target->mode.Get())->dropPossible, 1);
    EXPECT_TRUE(target->IsCapturing());
    const short x = CursorLocation(target->content, 1).CursorCenter().x;
    KitMessage move(MsgPointerMove, target);
    move.point = KitPoint(static_cast<short>(x + target->clientRect.left), static_cast<short>(target->clientRect.top + 10));
    target->Message(move);
    EXPECT_EQ(target->cursorShown, 1);
    EXPECT_EQ(target->cursor.m_index, 1);
    KitMessage up = move;
    up.type = MsgPointerUp;
    target->Message(up);
    EXPECT_EQ(target->GetRawText(false), QDString("xbcy"));
    EXPECT_FALSE(target->IsCapturing());
    EXPECT_EQ(s.Text(), "abcd");
    EXPECT_EQ(target->nextMode ? target->nextMode->Id() : -1, 0);
    EXPECT_TRUE(target->undoState.flags & MathStateQD::HoldsState);

    // Without a drag source nothing can be dropped.
    s.Pen(MsgPointerUp, xOf(s.window, 2), 10);
    CLinearMathObject dropped;
    EXPECT_FALSE(target->GetDropObject(dropped));
}

// Guards dropping within a window: the selection is copied to the drop
// point; in a read-only window nothing is dropped.
TEST(MathWindowClipboard, DropWithinAWindow) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("abcd"), false));
    s.Focus();
    SelectChars(s, 0, 2);
    s.Pen(MsgPointerDown, xOf(s.window, 1), 10);
    s.Pen(MsgPointerMove, xOf(s.window, 4), 10);
    s.Pen(MsgPointerUp, xOf(s.window, 4), 10);
    EXPECT_EQ(s.Text(), "abcdab");
    EXPECT_EQ(s.window->hasSelection, 0);
}

// Guards the read-only drop: nothing is dropped, the selection ends.
TEST(MathWindowClipboard, NoDropIntoReadOnly) {
    EditScreen ro(MathWindowSingleLine, 0x7800, KitRect(20, 30, 219, 59), true);
    ASSERT_TRUE(ro.window->SetMathObject(QDString("abcd"), false));
    ro.Focus();
    ro.window->SelectAll();
    ro.window->SetDragObject();
    ro.window->SetMode(new MathDragAndDropModeQD(ro.window));
    ro.window->DragAndDrop(QDPoint(xOf(ro.window, 4), 10));
    EXPECT_EQ(ro.Text(), "abcd");
    EXPECT_EQ(ro.window->hasSelection, 0);
}

// Guards the drop rules: objects with matrices go only into a matrix cell,
// a block of cells copies, anything else moves.
TEST(MathWindowClipboard, CanDrop) {
    EditScreen s;
    s.Focus();
    s.Type("x");
    EXPECT_EQ(s.window->CanDrop(Leaf("1")), 2);
    EXPECT_EQ(s.window->CanDrop(Matrix(1, 1, {"1"})), 2);
    s.Command(3867);
    EXPECT_EQ(s.window->CanDrop(Matrix(1, 1, {"1"})), 1);
    EXPECT_EQ(s.window->CanDrop(Leaf("1")), 2);
    EXPECT_EQ(s.window->CanDrop(CLinearMathObject()), 0);
    QDDragAndDropObject d;
    EXPECT_EQ(s.window->GetSelection(&d), s.window);
    EXPECT_EQ(d.clipboard, nullptr);
}

} // namespace math_window_clipboard_tests
