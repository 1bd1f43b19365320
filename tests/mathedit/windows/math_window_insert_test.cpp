#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/streams/MemoryFileSystem.h"
#include "core/streams/QDReadFile.h"
#include "mathedit/DivideMathObject.h"
#include "mathedit/MathObjectStorage.h"
#include "mathedit/MathTemplates.h"
#include "mathedit/windows/MathWindowTestSupport.h"

namespace math_window_insert_tests {

using namespace mathwindowtest;

// Guards the template commands: each command builds its object at the
// caret, the cursor waits in the new object and the parent is shown it.
TEST(MathWindowInsert, TemplateCommands) {
    struct Case {
        unsigned short command;
        const char* text;
    };
    const Case cases[] = {
        {3863, "(()/())"}, {3875, "\xEEP()"}, {3869, "()"}, {3867, "[[,],[,]]"},
        {3868, "[[],[]]"}, {3877, "[[,]]"}, {3879, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EditScreen s;
        s.Focus();
        s.parent->types.clear();
        s.Command(c.command);
        EXPECT_EQ(s.Text(), c.text);
        EXPECT_NE(s.window->cursor.m_object.Get(), s.window->content.Get());
        EXPECT_EQ(s.parent->Count(MathMsgTemplateInserted), 1);
        EXPECT_TRUE(s.window->undoState.flags & MathStateQD::HoldsState);
    }
    // Other commands are not the window's.
    EditScreen s;
    s.Focus();
    s.Type("12");
    for (unsigned short command : {3885, 3881, 3900, 3917}) {
        SCEvent e;
        e.type = SCEvent::Command;
        e.code = command;
        EXPECT_EQ(s.window->OnCommandEvent(e), 0);
    }
    EXPECT_EQ(s.Text(), "12");
}

// Guards a template around the selection: the selection becomes the
// argument, the window ends in the select mode with the cursor in the
// other slot, and typing goes there.
TEST(MathWindowInsert, TemplateAroundTheSelection) {
    EditScreen s;
    s.Focus();
    s.Type("a12");
    s.Key(608, 3);
    s.Key(608, 3);
    ASSERT_EQ(s.Selected(), "12");
    s.Command(3863);
    EXPECT_EQ(s.window->hasSelection, 0);
    EXPECT_EQ(s.ModeId(), 0);
    EXPECT_EQ(s.Text(), "a((12)/())");
    s.Type("7");
    EXPECT_EQ(s.Text(), "a((12)/(7))");
}

// Guards the edge cases of templates: no cursor and no selection changes
// nothing (the undo state is saved all the same); an insertion over the
// object limit leaves the window as it was, old cursor included.
TEST(MathWindowInsert, TemplateWithoutPlaceOrOverTheLimit) {
    {
        EditScreen s;
        ASSERT_TRUE(s.window->SetMathObject(QDString("ab"), false));
        s.window->InsertTemplate(nullptr);
        DivideTemplate t(true);
        s.window->InsertTemplate(&t);
        EXPECT_EQ(s.Text(), "ab");
        EXPECT_TRUE(s.window->undoState.flags & MathStateQD::HoldsState);
    }
    {
        EditScreen s(MathWindowSingleLine, 4);
        s.Focus();
        s.Type("ab");
        s.Key(608);
        const LinearMathObject* before = s.window->cursor.m_object.Get();
        s.Command(3863);
        EXPECT_EQ(s.Text(), "ab");
        EXPECT_EQ(s.window->cursor.m_index, 1);
        EXPECT_EQ(s.window->cursor.m_object->ConvertToText(), QDString("ab"));
        (void)before;
        // Typing over the character limit is refused the same way.
        s.Type("cd");
        EXPECT_EQ(s.Text(), "acdb");
        s.Type("e");
        EXPECT_EQ(s.Text(), "acdb");
        EXPECT_EQ(s.window->cursor.m_index, 3);
    }
}

// Guards wrapping text around the selection, also around a whole matrix
// when only part of it is selected.
TEST(MathWindowInsert, TextAroundSelection) {
    EditScreen s;
    s.Focus();
    s.Type("x+1");
    s.window->SelectAll();
    s.window->InsertTextAroundSelection(QDString("abs("), QDString(")"));
    EXPECT_EQ(s.Text(), "abs(x+1)");
    EXPECT_EQ(s.window->hasSelection, 0);
    // Nothing selected: nothing happens.
    s.window->InsertTextAroundSelection(QDString("f("), QDString(")"));
    EXPECT_EQ(s.Text(), "abs(x+1)");

    EditScreen m;
    m.Focus();
    m.Command(3867);
    m.Type("1");
    m.Key(609);
    m.Type("2");
    ASSERT_EQ(m.Text(), "[[1,2],[,]]");
    m.Key(608, 3);
    m.Key(608, 3);
    m.Key(608, 3);
    ASSERT_EQ(m.window->hasSelection, 1);
    m.window->InsertTextAroundSelection(QDString("det("), QDString(")"));
    EXPECT_EQ(m.Text(), "det([[1,2],[,]])");
}

// Guards the insertion of objects: the cursor stays at its object and
// index when asked, else goes after the object; empty objects do nothing.
TEST(MathWindowInsert, InsertObjects) {
    EditScreen s;
    s.Focus();
    s.Type("ab");
    s.Key(608);
    s.window->InsertMathObject(Leaf(""));
    EXPECT_EQ(s.Text(), "ab");
    s.window->InsertMathObject(Leaf("xy"));
    EXPECT_EQ(s.Text(), "axyb");
    EXPECT_EQ(s.window->cursor.m_index, 3);
    s.window->InsertMathObjectMantainCursorLoc(Leaf("Q"));
    EXPECT_EQ(s.Text(), "axyQb");
    EXPECT_EQ(s.window->cursor.m_index, 3);
}

// Guards appending: text goes to the start or end; into a window without
// a caret it goes to the end and no caret is shown.
TEST(MathWindowInsert, Appending) {
    EditScreen s;
    ASSERT_TRUE(s.window->SetMathObject(QDString("mid"), false));
    s.window->AppendText(QDString("end"), false);
    EXPECT_EQ(s.Text(), "midend");
    EXPECT_EQ(s.window->cursorShown, 0);
    EXPECT_NE(KitInputCursor::GetCursorOwner(), s.window);
    s.window->AppendText(QDString("a\rb"), true);
    EXPECT_EQ(s.Text(), "abmidend");
    s.window->AppendText(QDString(""), true);
    EXPECT_EQ(s.Text(), "abmidend");
    s.window->AppendMathObject(Leaf("!"), false);
    EXPECT_EQ(s.Text(), "abmidend!");
    EXPECT_EQ(s.window->cursorShown, 1);
}

// Guards cutting off the end for evaluation: only from the top level.
TEST(MathWindowInsert, PopCursorToEnd) {
    EditScreen s;
    s.Focus();
    s.Type("12+34");
    s.Key(608);
    s.Key(608);
    CLinearMathObject tail = s.window->PopCursorToEnd();
    ASSERT_TRUE(tail.IsValidObject());
    EXPECT_EQ(Text(tail), "34");
    EXPECT_EQ(s.Text(), "12+");
    EXPECT_EQ(s.window->hasSelection, 0);

    s.Command(3863);
    s.Type("5");
    ASSERT_NE(s.window->cursor.m_object.Get(), s.window->content.Get());
    const std::string before = s.Text();
    CLinearMathObject none = s.window->PopCursorToEnd();
    EXPECT_FALSE(none.Get());
    EXPECT_EQ(s.Text(), before);
}

// Guards splitting for evaluation: a single line without selection gives
// the whole line; a selection gives the parts around it.
TEST(MathWindowInsert, SplitSelectionIntoLines) {
    EditScreen s;
    s.Focus();
    s.Type("1+2");
    CLinearMathObject before, selected, after;
    ASSERT_TRUE(s.window->SplitSelectionIntoLines(before, selected, after, false));
    EXPECT_FALSE(before.Get());
    EXPECT_FALSE(after.Get());
    EXPECT_EQ(Text(selected), "1+2");

    s.Key(608);
    s.Key(608, 3);
    ASSERT_EQ(s.Selected(), "+");
    ASSERT_TRUE(s.window->SplitSelectionIntoLines(before, selected, after, false));
    EXPECT_EQ(Text(before), "1");
    EXPECT_EQ(Text(selected), "+");
    EXPECT_EQ(Text(after), "2");
}

// Guards the editor against building what cannot be read back: the power
// key pressed 300 times nests only as deep as a stored tree may, each
// refused press is told as error 7 ("Stack") and changes nothing, typing
// goes on in the deepest slot, and the content written reads back whole.
TEST(MathWindowInsert, NestingStopsWhereStorageEnds) {
    static std::vector<int> refused;
    refused.clear();
    struct Hook {
        Hook() : saved(mathWindowHooks().refuseEdit) {
            mathWindowHooks().refuseEdit = [](int error) { refused.push_back(error); };
        }
        ~Hook() { mathWindowHooks().refuseEdit = saved; }
        void (*saved)(int);
    } hook;
    EditScreen s;
    s.Focus();
    std::string before;
    for (int i = 0; i < 300; ++i) {
        const size_t was = refused.size();
        before = s.Text();
        s.Command(3871);
        if (refused.size() > was) {
            EXPECT_EQ(s.Text(), before) << "press " << i;
        }
    }
    const int depth = StoredDepth(s.window->content.Get());
    EXPECT_LE(depth, kMaxStoredDepth);
    EXPECT_GE(depth, kMaxStoredDepth - 2);
    ASSERT_GE(refused.size(), 40u);
    for (int error : refused)
        EXPECT_EQ(error, kErrTreeTooDeep);
    s.Type("2");
    const std::string text = s.Text();
    EXPECT_NE(text.find("^(2)"), std::string::npos);
    const streamtest::Bytes bytes =
        streamtest::WriteTwoPass([&](QDWriteFile& f) { s.window->content->Write(f); });
    streamtest::Reader r(bytes);
    CLinearMathObject back(LinearMathObject::Read(r.file));
    ASSERT_TRUE(back.Get());
    EXPECT_TRUE(r.file.IsNotError());
    EXPECT_EQ(Text(back), text);
}

} // namespace math_window_insert_tests
