// Undo and redo of worksheet steps taken while a strip's application was
// open beside the worksheet: the strip that was open comes back together
// with its data, and no strip's data ends up in another strip.
#include <gtest/gtest.h>

#include <string>

#include "EZettelWindowFixture.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/Notes2DModuleWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace ezettel_undo_tests {

class UndoOpenStrip : public ezwin::EZettelWindowTest {
protected:
    // A notes strip as the Insert menu makes it (it opens at once), holding
    // the text typed into its editor.
    EZettelContainer* InsertNotes(const char* text) {
        auto* strip = static_cast<EZettelContainer*>(window->InsertNewObject(237, true, nullptr));
        Flush();
        auto* notes = Notes();
        EXPECT_NE(notes, nullptr);
        if (notes)
            for (const char* c = text; *c; ++c)
                Post(KitMessage(MsgKeyDown, notes->GetMathWindow(), nullptr, static_cast<unsigned char>(*c)));
        return strip;
    }
    void Tap(EZettelContainer* strip) {
        Post(KitMessage(EZettelContainer::MsgOpen, strip, strip, EZettelContainer::ModuleButtonId));
    }
    Notes2DModuleWindow* Notes() const { return dynamic_cast<Notes2DModuleWindow*>(frame->OtherWindow(window)); }
    std::string NotesText() const {
        Notes2DModuleWindow* notes = Notes();
        return notes ? notes->GetMathWindow()->GetRawText(false).Text() : "<closed>";
    }
    // What the strip holds, read by opening it alone and closing it again.
    std::string Stored(EZettelContainer* strip) {
        if (window->OpenStrip()) Tap(window->OpenStrip());
        Tap(strip);
        const std::string text = NotesText();
        Tap(strip);
        return text;
    }
    void Undo() { Post(KitMessage(3846, frame, nullptr)); }
};

TEST_F(UndoOpenStrip, UndoReopensTheStripOpenBeforeTheStepAndRedoTheOneOpenAfterIt) {
    EZettelContainer* first = InsertNotes("alpha");
    EZettelContainer* second = InsertNotes("beta");
    Tap(first);
    ASSERT_EQ(NotesText(), "alpha");
    const std::string kinds = Kinds();

    // A worksheet step with the first strip open, then the second opened.
    Command(EZettelModuleWindow::MsgInsertMathRow);
    ASSERT_NE(Kinds(), kinds);
    Tap(second);
    ASSERT_EQ(window->OpenStrip(), second);
    ASSERT_EQ(NotesText(), "beta");

    Undo();
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_EQ(window->OpenStrip(), first);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(NotesText(), "alpha");
    EXPECT_EQ(frame->ActiveWindow(), window);

    Undo();
    EXPECT_NE(Kinds(), kinds);
    EXPECT_EQ(window->OpenStrip(), second);
    EXPECT_EQ(NotesText(), "beta");

    // Each strip kept its own text through the swaps.
    EXPECT_EQ(Stored(first), "alpha");
    EXPECT_EQ(Stored(second), "beta");
    EXPECT_TRUE(ezwin::Errors().empty()) << ezwin::Errors().front();
}

TEST_F(UndoOpenStrip, EditsMadeAfterTheUndoGoToTheStripThatIsOpen) {
    EZettelContainer* first = InsertNotes("alpha");
    EZettelContainer* second = InsertNotes("beta");
    Tap(first);
    Command(EZettelModuleWindow::MsgInsertMathRow);
    Tap(second);
    Undo();
    ASSERT_EQ(window->OpenStrip(), first);
    frame->ShowWindow(Notes(), true);
    Post(KitMessage(MsgKeyDown, Notes()->GetMathWindow(), nullptr, '2'));
    ASSERT_EQ(NotesText(), "2alpha");
    // Closing by a tap saves what the open editor holds into its own strip.
    Tap(first);
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_EQ(Stored(first), "2alpha");
    EXPECT_EQ(Stored(second), "beta");
}

TEST_F(UndoOpenStrip, UndoOfDeletingTheOpenStripsRowPutsItBackOpen) {
    InsertNotes("alpha");
    EZettelContainer* strip = InsertNotes("beta");
    ASSERT_EQ(window->OpenStrip(), strip);
    window->MoveFocusTree(strip->GetMathWindow());
    Flush();
    Command(EZettelModuleWindow::MsgDeleteLine);
    ASSERT_EQ(strip->parent, nullptr);
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_EQ(Notes(), nullptr);

    Undo();
    EXPECT_EQ(strip->parent, window);
    EXPECT_EQ(window->OpenStrip(), strip);
    EXPECT_EQ(NotesText(), "beta");
    // Redone, the row goes again and nothing is left open.
    Undo();
    EXPECT_EQ(strip->parent, nullptr);
    EXPECT_EQ(window->OpenStrip(), nullptr);
    EXPECT_EQ(Notes(), nullptr);
}

} // namespace ezettel_undo_tests
