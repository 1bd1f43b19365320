// Rich-text output of a worksheet and confirming hot links: each display
// line of a text row is its own block, calculations are pictures at their
// alignment, strips are their title as text on the clipboard and a picture
// in a printout; an invalid link is never confirmed.
#include "EZettelWindowFixture.h"

#include "apps/ezettel/EZettelContainer.h"
#include "apps/main/EZettelMathWindowQD.h"
#include "apps/main/LinkableMathWindow.h"
#include "mathedit/StringMathObject.h"
#include "toolkit/widgets/RTFHandler.h"

namespace ezettel_rtf_tests {

using Output = ezwin::EZettelWindowTest;

// Records the blocks: "L:" or "R:" for the alignment, then "picture " and
// the pictured row's text, or "text " and the text.
class RecordingHandler : public RTFHandler {
public:
    explicit RecordingHandler(bool pictures) : pictures(pictures) {}
    void AddLeftAlignment() override { alignment = "L:"; }
    void AddRightAlignment() override { alignment = "R:"; }
    void AddKitThing(KitThing* thing) override {
        MathWindowQD* w = EZettelModuleWindow::GetMathWindow(thing);
        blocks.push_back(alignment + "picture " + (w ? w->GetRawText(false).Text() : "?"));
        pictureKinds.push_back(static_cast<char>(thing->type));
        if (auto* strip = dynamic_cast<EZettelContainer*>(thing)) stripShownSelected = strip->IsSelected();
        delete thing;
    }
    void ResizeToPrintableWidth(KitThing*) override {}
    int PrintableWidth() const override { return 0; }
    int PrintableHeight() const override { return 0; }
    bool StripsAsPictures() const override { return pictures; }
    void AddFormattedText(const std::string& text) override { blocks.push_back(alignment + "text " + text); }

    bool pictures;
    std::string alignment = "?:";
    std::vector<std::string> blocks;
    std::string pictureKinds;
    bool stripShownSelected = false;
};

class OutputTest : public Output {
protected:
    // A text row of three lines, a calculation with its result, a strip
    // titled "Graph 1" and the empty text row that ends every worksheet.
    void MakeWorksheet() {
        // Rows of this window are single-line; a row of three lines comes
        // from the multi-line kind of text row.
        auto* text = new EZettelTextWindowQD(window->DefaultObjectBox(), 0, 0, MathWindowMultiLine);
        text->GetMathWindow()->id = EZettelDocument::TextRowMathId;
        text->GetMathWindow()->SetMathObject(CLinearMathObject(new StringMathObject(QDString("one\rtwo\rthree"), 1, 0, 0)), true);
        text->ResizeToFit();
        window->DeleteAllMathWindow(true);
        window->InsertAfter(nullptr, text, true, false);
        window->InsertAfter(window->GetLast(), window->NewMathWindow(QDString("1+1"), 0), true, false);
        window->InsertAfter(window->GetLast(), window->NewMathWindow(QDString("2"), 1), true, false);
        EZettelContainer* strip = EZettelContainer::Factory(204);
        ASSERT_NE(strip, nullptr);
        strip->SetMathObject(CLinearMathObject(new StringMathObject(QDString("Graph 1"), 1, 0, 0)));
        window->InsertAfter(window->GetLast(), strip, true, false);
        Flush();
        ASSERT_EQ(Kinds(), "[RR\\[");
    }
};

TEST_F(OutputTest, ClipboardCopyWritesLinesPicturesAndTheStripsTitle) {
    MakeWorksheet();
    RecordingHandler handler(false);
    EXPECT_EQ(window->OutputToRTF(handler), 1);
    EXPECT_EQ(handler.blocks, std::vector<std::string>({"L:text one", "L:text two", "L:text three", "L:picture 1+1",
                                                        "R:picture 2", "L:text <Container>Graph 1", "L:text "}));
    EXPECT_EQ(Kinds(), "[RR\\[") << "the rows stay in the worksheet";
    for (KitThing* row : Rows()) EXPECT_EQ(row->parent, window);
}

TEST_F(OutputTest, PrintoutDrawsTextLinesAndStripsAsPictures) {
    MakeWorksheet();
    auto* strip = static_cast<EZettelContainer*>(Rows()[3]);
    strip->SetSelected(true);
    RecordingHandler handler(true);
    EXPECT_EQ(window->OutputToRTF(handler), 1);
    EXPECT_EQ(handler.blocks, std::vector<std::string>({"L:picture one", "L:picture two", "L:picture three",
                                                        "L:picture 1+1", "R:picture 2", "L:picture Graph 1",
                                                        "L:picture "}));
    EXPECT_EQ(handler.pictureKinds, "[[[RR\\[") << "the strip is drawn as a strip";
    EXPECT_FALSE(handler.stripShownSelected) << "an open strip prints without its pressed button";
    EXPECT_TRUE(strip->IsSelected());
}

TEST_F(OutputTest, EmptyWorksheetWritesNothing) {
    window->DeleteAllMathWindow(true);
    RecordingHandler handler(false);
    EXPECT_EQ(window->OutputToRTF(handler), 1);
    EXPECT_TRUE(handler.blocks.empty());
}

// Guards confirming a link: an invalid one changes nothing and records no
// undo; a valid one takes the row's content as its link, and Undo puts the
// previous link text back.
TEST_F(Output, ConfirmingAHotLink) {
    Command(EZettelModuleWindow::MsgInsertGeometryLink);
    KitThing* row = FocusedRow();
    ASSERT_TRUE(row && row->type == EZettelDocument::KindHotLink);
    auto* link = dynamic_cast<LinkableMathWindow*>(EZettelModuleWindow::GetMathWindow(row));
    ASSERT_NE(link, nullptr);
    auto linkText = [&] { return std::string(link->LinkedString() ? link->LinkedString()->GetString().Text() : ""); };

    Type(row, "3+4");
    window->BeginUndo();
    window->UpdateHotlink(row, true);
    window->EndUndo();
    EXPECT_EQ(linkText(), "3+4");

    Type(row, "3+");
    frame->SetUndoThing(nullptr);
    window->BeginUndo();
    window->UpdateHotlink(row, true);
    window->EndUndo();
    EXPECT_EQ(linkText(), "3+4") << "an invalid link is not confirmed";
    EXPECT_EQ(frame->UndoThing(), nullptr) << "and leaves nothing to undo";

    Type(row, "5");
    window->BeginUndo();
    window->UpdateHotlink(row, true);
    window->EndUndo();
    EXPECT_EQ(linkText(), "5");
    frame->Message(KitMessage(EZettelApp::MsgUndo, frame, frame));
    Flush();
    EXPECT_EQ(linkText(), "3+4");
    EXPECT_EQ(Text(row), "3+4");
}

} // namespace ezettel_rtf_tests
