// Editing across rows: Enter splits a text row, Backspace and Delete at a
// row's edge join rows, Delete Line, turning rows into text or math, and the
// arrow keys moving between rows; each edit is one undo step.
#include "EZettelWindowFixture.h"

#include "apps/main/EZettelMathWindowQD.h"

namespace ezettel_editing_tests {

using ezwin::EZettelWindowTest;

class Editing : public EZettelWindowTest {
protected:
    // Rows as kind and text: 'R' input, '=' result, '[' text.
    void Sheet(std::vector<std::pair<char, const char*>> rows) {
        window->DeleteAllMathWindow(true);
        KitThing* after = nullptr;
        for (auto [kind, text] : rows) {
            KitThing* row = kind == '[' ? window->NewTextWindow(QDString(text))
                                        : window->NewMathWindow(QDString(text), kind == '=' ? 1 : 0);
            ASSERT_NE(row, nullptr);
            window->InsertAfter(after, row, true, false);
            after = row;
        }
        Flush();
    }
    std::string Shape() const {
        std::string out;
        for (KitThing* r : Rows()) out += EZettelModuleWindow::IsOutputMathWindow(r) ? '=' : static_cast<char>(r->type);
        return out;
    }
    // The cursor in the row at the text index.
    MathWindowQD* Cursor(KitThing* row, int index) {
        MathWindowQD* w = EZettelModuleWindow::GetMathWindow(row);
        window->MoveFocusTree(w);
        Flush();
        w->SetCursorLocationToTextIndex(static_cast<short>(index), true);
        return w;
    }
    // A key as the keyboard gives it to the focused math window.
    void Key(unsigned short code) {
        KitMessage key(MsgKeyDown, kit->pm->inputThing, nullptr);
        key.SetKeyMessage(code);
        Post(key);
    }
    void Undo() { frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame)); }
    int CursorIndex() const {
        auto* w = static_cast<MathWindowQD*>(kit->pm->inputThing);
        return w->cursor.m_index;
    }
};

// Guards Enter in a text row: what follows the cursor goes to a new text
// row below, which takes the cursor at its start; at the end the new row is
// empty. One Undo puts the row back whole.
TEST_F(Editing, EnterSplitsATextRowAtTheCursor) {
    struct Case {
        int index;
        std::vector<std::string> rows;
    };
    const Case cases[] = {{5, {"hello", "world"}}, {10, {"helloworld", ""}}, {0, {"", "helloworld"}}};
    for (const Case& c : cases) {
        Sheet({{'[', "helloworld"}});
        Cursor(Rows()[0], c.index);
        Key(13);
        EXPECT_EQ(Texts(), c.rows) << c.index;
        EXPECT_EQ(Kinds(), "[[");
        EXPECT_EQ(FocusedRow(), Rows()[1]);
        EXPECT_EQ(CursorIndex(), 0);
        Undo();
        EXPECT_EQ(Texts(), std::vector<std::string>({"helloworld"})) << c.index;
    }
}

// Guards the joins: Backspace at the start of a text row after an input row
// joins them with the math first and the result row gone, as text; Delete
// at the end of an input row joins the next input row into it; the row
// after an input row's result is not joined. Undo restores both rows.
TEST_F(Editing, BackspaceAndDeleteJoinRowsAtTheirEdges) {
    Sheet({{'R', "x+1"}, {'=', "x+1"}, {'[', "note"}});
    Cursor(Rows()[2], 0);
    Key(8);
    EXPECT_EQ(Shape(), "R=[") << "a result row stands between: nothing to join";

    Sheet({{'R', "x+1"}, {'[', "note"}});
    Cursor(Rows()[1], 0);
    Key(8);
    ASSERT_EQ(Shape(), "[");
    EXPECT_EQ(Text(Rows()[0]), "x+1note");
    EXPECT_EQ(FocusedRow(), Rows()[0]);
    Undo();
    EXPECT_EQ(Shape(), "R[");
    EXPECT_EQ(Texts(), std::vector<std::string>({"x+1", "note"}));

    Sheet({{'R', "a"}, {'R', "b"}, {'=', "b"}, {'[', ""}});
    Cursor(Rows()[0], 1);
    Key(600);
    EXPECT_EQ(Shape(), "R[");
    EXPECT_EQ(Text(Rows()[0]), "ab");
    Undo();
    EXPECT_EQ(Shape(), "RR=[");
}

// Guards Delete Line on a one-line text row, and that turning an input row
// with a result into text drops the result, while text turns into a math
// row.
TEST_F(Editing, DeleteLineAndConversionBetweenTextAndMath) {
    Sheet({{'R', "1"}, {'[', "gone"}, {'[', "stays"}});
    Cursor(Rows()[1], 2);
    Command(EZettelModuleWindow::MsgDeleteLine);
    EXPECT_EQ(Texts(), std::vector<std::string>({"1", "stays"}));
    Undo();
    EXPECT_EQ(Texts(), std::vector<std::string>({"1", "gone", "stays"}));

    Sheet({{'R', "y^2"}, {'=', "y^2"}, {'[', "t"}});
    Cursor(Rows()[0], 1);
    KitMessage toText(EZettelModuleWindow::MsgTextMathButton, window, frame);
    toText.data = EZettelDocument::KindText;
    Post(toText);
    EXPECT_EQ(Shape(), "[[");
    EXPECT_EQ(FocusedRow(), Rows()[0]);
    Undo();
    EXPECT_EQ(Shape(), "R=[");

    Sheet({{'[', "2+3"}});
    Cursor(Rows()[0], 1);
    KitMessage toMath(EZettelModuleWindow::MsgTextMathButton, window, frame);
    toMath.data = EZettelDocument::KindMath;
    Post(toMath);
    EXPECT_EQ(Shape(), "R");
    EXPECT_EQ(Text(Rows()[0]), "2+3");
    EXPECT_EQ(FocusedRow(), Rows()[0]);
}

// Guards moving between rows: Up into a math row selects its whole content,
// Down into a text row keeps the cursor's horizontal place, Left at a row's
// start goes to the end of the row before.
TEST_F(Editing, ArrowKeysMoveBetweenRows) {
    Sheet({{'R', "12345"}, {'[', "abcdefgh"}, {'[', "abcdefgh"}});
    Cursor(Rows()[1], 0);
    Key(606);
    EXPECT_EQ(FocusedRow(), Rows()[0]);
    EXPECT_TRUE(EZettelModuleWindow::GetMathWindow(Rows()[0])->IsSelectAll());

    Cursor(Rows()[1], 4);
    const short x = EZettelModuleWindow::GetMathWindow(Rows()[1])->GetCursorRect().left;
    Key(607);
    EXPECT_EQ(FocusedRow(), Rows()[2]);
    EXPECT_EQ(CursorIndex(), 4);
    EXPECT_EQ(EZettelModuleWindow::GetMathWindow(Rows()[2])->GetCursorRect().left, x);

    Cursor(Rows()[2], 0);
    Key(608);
    EXPECT_EQ(FocusedRow(), Rows()[1]);
    EXPECT_EQ(CursorIndex(), 8);
}

// Guards Insert > Calculation Row in a text row: in the middle of its text
// the row is split around the new row, at its start the new row goes
// before it, at its end after it.
TEST_F(Editing, ANewRowInATextRowGoesWhereTheCursorIs) {
    struct Case {
        int index;
        std::string shape;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {3, "[[R[", {"top", "one", "", "two"}},
        {0, "[R[", {"top", "", "onetwo"}},
        {6, "[[R", {"top", "onetwo", ""}},
    };
    for (const Case& c : cases) {
        Sheet({{'[', "top"}, {'[', "onetwo"}});
        Cursor(Rows()[1], c.index);
        Command(EZettelModuleWindow::MsgInsertMathRow);
        EXPECT_EQ(Shape(), c.shape) << c.index;
        EXPECT_EQ(Texts(), c.texts) << c.index;
        EXPECT_TRUE(EZettelModuleWindow::IsInputMathWindow(FocusedRow())) << c.index;
        Undo();
        EXPECT_EQ(Texts(), std::vector<std::string>({"top", "onetwo"})) << c.index;
    }
}

// Guards the page keys: Page Down moves the cursor one window height down
// to the row there, brought on screen; Page Up comes back to the first row.
TEST_F(Editing, PageKeysMoveByAWindowHeight) {
    std::vector<std::pair<char, const char*>> rows(60, {'[', "line"});
    Sheet(rows);
    Cursor(Rows()[0], 2);
    const int height = window->clientRect.bottom - window->clientRect.top + 1;
    const int rowHeight = Rows()[1]->fullRect.top - Rows()[0]->fullRect.top;
    Key(605);
    KitThing* to = FocusedRow();
    ASSERT_NE(to, Rows()[0]);
    const std::vector<KitThing*> all = Rows();
    const int index = static_cast<int>(std::find(all.begin(), all.end(), to) - all.begin());
    EXPECT_NEAR(index * rowHeight, height, rowHeight) << "one window height further down";
    const KitRect cursor = EZettelModuleWindow::GetMathWindow(to)->GetCursorRect();
    EXPECT_GE(cursor.top, window->clientRect.top);
    EXPECT_LE(cursor.bottom, window->clientRect.bottom + 1) << "on screen, to the pixel";
    Key(604);
    EXPECT_EQ(FocusedRow(), Rows()[0]);
}

// Guards bold text: the selection of a text row turns bold and back, each
// one undo step; a math row is left alone.
TEST_F(Editing, BoldTogglesInTextRowsOnly) {
    Sheet({{'[', "word"}, {'R', "x"}});
    MathWindowQD* w = Cursor(Rows()[0], 0);
    w->SelectAll();
    window->BeginUndo();
    window->ToggleFont(Rows()[0]);
    window->EndUndo();
    EXPECT_TRUE(w->HasBoldFont());
    Undo();
    EXPECT_FALSE(EZettelModuleWindow::GetMathWindow(Rows()[0])->HasBoldFont());

    MathWindowQD* math = Cursor(Rows()[1], 0);
    math->SelectAll();
    window->ToggleFont(Rows()[1]);
    EXPECT_FALSE(math->HasBoldFont());
}

} // namespace ezettel_editing_tests
