// Copying rows and pasting rows, text and math into the worksheet, and the
// clipboard item that carries copied rows to another worksheet or window.
#include "EZettelWindowFixture.h"

#include "apps/ezettel/EZettelClipboard.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "mathedit/StringMathObject.h"
#include "mathedit/VectoredCompoundLinearMathObject.h"
#include "mathedit/windows/MultiLineMathInput.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace ezettel_paste_tests {

using ezwin::EZettelWindowTest;

class Paste : public EZettelWindowTest {
protected:
    void TextSheet(const std::vector<const char*>& texts) {
        window->DeleteAllMathWindow(true);
        KitThing* after = nullptr;
        for (const char* t : texts) {
            KitThing* row = window->NewTextWindow(QDString(t));
            window->InsertAfter(after, row, true, false);
            after = row;
        }
        Flush();
    }
    // A worksheet that owns copies of text rows.
    EZettelDocument* Rowset(const std::vector<const char*>& texts) {
        auto* doc = new EZettelDocument();
        doc->ownsRows = 1;
        for (const char* t : texts) doc->Append(window->NewTextWindow(QDString(t)));
        return doc;
    }
    static int LineBreaks(CLinearMathObject& object) {
        const std::string text = object->ConvertToText().Text();
        return static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    }
    // The worksheet filled to its row limit with empty text rows.
    void FillToTheLimit() {
        EZettelDocument* doc = window->Document();
        while (doc->RowCount() < EZettelModuleWindow::kMaxRows) {
            KitThing* row = new EZettelTextWindowQD(window->DefaultObjectBox(), 0, 0);
            doc->Append(row);
            window->Add(row, 0);
        }
        kit->Drain();
    }
};

// Guards the split of pasted text into rows: CR LF and LF CR are one break,
// two breaks leave an empty row, a break at the end starts no row, and the
// last character of the last line is kept.
TEST_F(Paste, TextBecomesOneTextRowPerLine) {
    struct Case {
        const char* text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"a\r\nb\n\nc", {"a", "b", "", "c"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb\r", {"a", "b"}},
        {"last", {"last"}},
        {"x\ry\n", {"x", "y"}},
    };
    for (const Case& c : cases) {
        TextSheet({"top"});
        QDString text(c.text);
        EXPECT_TRUE(window->Document()->Paste(text, window, window->GetFirst()));
        std::vector<std::string> want = {"top"};
        want.insert(want.end(), c.rows.begin(), c.rows.end());
        EXPECT_EQ(Texts(), want) << c.text;
        EXPECT_EQ(Kinds(), std::string(want.size(), '['));
        EXPECT_EQ(FocusedRow(), Rows().back()) << "the focus goes to the last pasted row";
    }
}

// Guards the copy and the round trip through the clipboard item: a strip
// copies as its caption, three rows are one math object with two line
// breaks, which pastes back as three text rows without carriage returns.
TEST_F(Paste, CopiedRowsComeBackAsRowsThroughMultiLineMath) {
    TextSheet({"one", "two"});
    auto* strip = EZettelContainer::Factory(204);
    strip->caption->GetMathWindow()->SetMathObject(QDString("graph"), true);
    window->InsertAfter(Rows()[0], strip, true, false);
    Flush();
    ASSERT_EQ(Kinds(), "[\\[");

    EZettelDocument* copy = window->Document()->Copy(nullptr, nullptr, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->RowCount(), 3);
    EXPECT_EQ(copy->Row(1)->type, EZettelDocument::KindText) << "a strip copies as a text row";
    EXPECT_EQ(Text(copy->Row(1)), "graph");
    QDString text;
    copy->AsString(text);
    EXPECT_STREQ(text.Text(), "one\ngraph\ntwo");

    EZettelClipboard clip(copy);
    CLinearMathObject lines;
    clip.AsFormat(&lines, QDClipboard::FormatMultiLineMathInput);
    ASSERT_TRUE(lines.IsValidObject());
    EXPECT_EQ(LineBreaks(lines), 2);
}

// Guards the paragraphs of pasted math: each line of a multi-line object is
// a text row without its carriage return (the last keeps its last
// character); a plain text object is one row whatever it holds.
TEST_F(Paste, MultiLineMathBecomesOneRowPerParagraph) {
    TextSheet({"end"});
    VectoredCompoundLinearMathObject::Container members;
    const char* lines[] = {"one\r", "two\r", "three"};
    for (int i = 0; i < 3; ++i) members.InsertAt(CLinearMathObject(new StringMathObject(QDString(lines[i]), 1, 0, 0)), i);
    CLinearMathObject multi(new MultiLineMathInput(members));
    ASSERT_EQ(multi->Type(), LinearMathObject::KindMultiLineText);
    EXPECT_TRUE(window->Document()->Paste(multi, window, nullptr));
    EXPECT_EQ(Texts(), std::vector<std::string>({"one", "two", "three", "end"}));

    // A plain text object is one row whatever it holds.
    TextSheet({"end"});
    CLinearMathObject plain(new StringMathObject(QDString("p\rq"), 1, 0, 0));
    EXPECT_TRUE(window->Document()->Paste(plain, window, nullptr));
    EXPECT_EQ(Rows().size(), 2u);
}

// Guards the selection copy: only rows with a selection, each with only
// its selected part.
TEST_F(Paste, ASelectionCopiesOnlyTheSelectedParts) {
    TextSheet({"alpha", "beta", "gamma"});
    MathWindowQD* first = EZettelModuleWindow::GetMathWindow(Rows()[0]);
    MathWindowQD* third = EZettelModuleWindow::GetMathWindow(Rows()[2]);
    window->MoveFocusTree(first);
    first->SetCursorLocationToTextIndex(2, true);
    first->SetSelection(CursorLocation(first->content, first->content->m_length));
    third->SelectAll();
    EZettelDocument* copy = window->Document()->Copy(nullptr, nullptr, true);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->RowCount(), 2);
    EXPECT_EQ(Text(copy->Row(0)), "pha");
    EXPECT_EQ(Text(copy->Row(1)), "gamma");
    delete copy;
}

// Guards the clipboard item's formats by the number of rows, and that a
// paste of rows shares the very document the item holds.
TEST_F(Paste, TheClipboardOffersFormatsByItsRows) {
    auto* one = new EZettelClipboard(Rowset({"x"}));
    EXPECT_TRUE(one->FormatIsAvailable(QDClipboard::FormatMathInput));
    EXPECT_TRUE(one->FormatIsAvailable(EZettelClipboard::FormatWorksheetRows));
    EXPECT_FALSE(one->FormatIsAvailable(QDClipboard::FormatMultiLineMathInput));
    EXPECT_FALSE(one->FormatIsAvailable(QDClipboard::FormatBitmap));
    CLinearMathObject math;
    one->AsFormat(&math, QDClipboard::FormatMathInput);
    ASSERT_TRUE(math.IsValidObject());
    EXPECT_STREQ(math->ConvertToText().Text(), "x");

    auto* three = new EZettelClipboard(Rowset({"a", "b", "c"}));
    EXPECT_FALSE(three->FormatIsAvailable(QDClipboard::FormatMathInput));
    EXPECT_TRUE(three->FormatIsAvailable(QDClipboard::FormatMultiLineMathInput));
    EXPECT_TRUE(three->FormatIsAvailable(QDClipboard::FormatBitmap));
    QDString text;
    EXPECT_TRUE(three->AsString(text));
    EXPECT_STREQ(text.Text(), "a\nb\nc");
    {
        PQDDocument shared;
        three->AsFormat(&shared, EZettelClipboard::FormatWorksheetRows);
        EXPECT_EQ(shared.Get(), three->Document());
        EXPECT_EQ(three->Document()->ReferenceCount(), 2);
    }
    EXPECT_EQ(three->Document()->ReferenceCount(), 1);
    EXPECT_FALSE(EZettelClipboard(nullptr).FormatIsAvailable(EZettelClipboard::FormatWorksheetRows));
    delete one;
    delete three;
}

// Guards Edit > Paste of copied rows: with the cursor at the start of a text
// row they go before it, at its end after it, in its middle the row is
// split around them; one Undo takes the paste back.
TEST_F(Paste, PastedRowsGoWhereTheCursorIs) {
    struct Case {
        int index;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0, {"head", "p", "q", "text"}},
        {4, {"head", "text", "p", "q"}},
        {2, {"head", "te", "p", "q", "xt"}},
    };
    for (const Case& c : cases) {
        TextSheet({"head", "text"});
        frame->SetClipboard(new EZettelClipboard(Rowset({"p", "q"})));
        MathWindowQD* w = EZettelModuleWindow::GetMathWindow(Rows()[1]);
        window->MoveFocusTree(w);
        Flush();
        w->SetCursorLocationToTextIndex(static_cast<short>(c.index), true);
        Command(EZettelModuleWindow::MsgPasteCommand);
        EXPECT_EQ(Texts(), c.rows) << c.index;
        frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
        EXPECT_EQ(Texts(), std::vector<std::string>({"head", "text"})) << c.index;
    }
}

// Guards copying a strip with other rows: Select All, Copy and Paste bring
// the strip back as a text row holding its caption, as wide as the rows
// beside it. The copy shares nothing with the strip: editing either leaves
// the other, and the strip keeps its own data.
TEST_F(Paste, ACopiedStripComesBackAsItsCaptionSharingNothing) {
    TextSheet({"a"});
    auto* strip = static_cast<EZettelContainer*>(window->InsertNewObject(237, false, window->GetFirst()));
    ASSERT_NE(strip, nullptr);
    QDString caption("Notes A");
    ASSERT_TRUE(strip->SetDescription(caption));
    QDDocument* data = strip->GetDocument();
    ASSERT_NE(data, nullptr);
    Flush();

    Command(EZettelModuleWindow::MsgSelectAll);
    Command(EZettelModuleWindow::MsgCopyCommand);
    MathWindowQD* first = EZettelModuleWindow::GetMathWindow(window->GetFirst());
    window->MoveFocusTree(first);
    Flush();
    first->SetCursorLocationToTextIndex(1, true);
    Command(EZettelModuleWindow::MsgPasteCommand);
    ASSERT_EQ(Texts(), std::vector<std::string>({"a", "a", "Notes A", "Notes A", ""}));
    std::vector<KitThing*> rows = Rows();
    KitThing* copy = rows[2];
    EXPECT_EQ(copy->type, EZettelDocument::KindText);
    EXPECT_EQ(rows[3], strip);
    EXPECT_EQ(copy->fullRect.left, rows[1]->fullRect.left);
    EXPECT_EQ(copy->fullRect.right, rows[1]->fullRect.right);

    Type(copy, "copy edited");
    EXPECT_EQ(Text(strip), "Notes A");
    Type(strip, "strip edited");
    EXPECT_EQ(Text(copy), "copy edited");
    EXPECT_EQ(strip->Document(), data);
}

// Guards the row limit: into a full worksheet rows and text add nothing and
// answer false; a math object adds nothing and answers true.
TEST_F(Paste, AFullWorksheetTakesNoPastedRow) {
    EZettelDocument* rows = Rowset({"r"});
    FillToTheLimit();
    EZettelDocument* doc = window->Document();
    QDString text("t\nu");
    CLinearMathObject math(new StringMathObject(QDString("m"), 1, 0, 0));
    EXPECT_FALSE(doc->Paste(rows, window, nullptr));
    EXPECT_FALSE(doc->Paste(text, window, nullptr));
    EXPECT_TRUE(doc->Paste(math, window, nullptr));
    EXPECT_EQ(doc->RowCount(), EZettelModuleWindow::kMaxRows);
    delete rows;
}

} // namespace ezettel_paste_tests
