// Undo and redo of worksheet steps taken while a strip's application was
// open beside the worksheet: the strip that was open comes back together
// with its data, and no strip's data ends up in another strip.
#include <gtest/gtest.h>

#include <string>

#include "EZettelWindowFixture.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/Notes2DModuleWindow.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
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

// The first strip's text changed while it was open: Undo brings that strip
// back with the changed text, and the other strip keeps its own.
TEST_F(UndoOpenStrip, UndoBringsBackTheChangedStripThatWasOpenWithItsText) {
    EZettelContainer* first = InsertNotes("alpha");
    EZettelContainer* second = InsertNotes("beta");
    Tap(first);
    ASSERT_EQ(NotesText(), "alpha");
    for (const char* c = "ish"; *c; ++c)
        Post(KitMessage(MsgKeyDown, Notes()->GetMathWindow(), nullptr, static_cast<unsigned char>(*c)));
    // The caret of a reopened strip stands at its start.
    const std::string changed = NotesText();
    ASSERT_EQ(changed, "ishalpha");
    const std::string kinds = Kinds();

    Command(EZettelModuleWindow::MsgInsertMathRow);
    ASSERT_NE(Kinds(), kinds);
    Tap(second);
    ASSERT_EQ(window->OpenStrip(), second);
    ASSERT_EQ(NotesText(), "beta");

    Undo();
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_EQ(window->OpenStrip(), first);
    EXPECT_EQ(NotesText(), changed);

    EXPECT_EQ(Stored(second), "beta");
    EXPECT_EQ(Stored(first), changed);
    EXPECT_TRUE(ezwin::Errors().empty()) << ezwin::Errors().front();
}

// Main's strips carry a snapshot of the "system" folder, which the open
// strip's application changes and which goes back into the open strip when
// it closes: a snapshot put back under another strip's application would be
// saved into the wrong strip, and that application's work lost.
TEST_F(UndoOpenStrip, SnapshotsStayWithTheirStripsAcrossUndoAndLaterChanges) {
    // Main memory keeps items in whole words.
    auto setState = [](std::string text) {
        text.resize((text.size() + 4) / 4 * 4, '\0');
        const auto size = static_cast<uint32_t>(text.size());
        ASSERT_EQ(BMCSCreateVariable("system", "ZSTATE", MCS_TYPE_STRING, size, text.data()), 0);
    };
    auto state = []() -> std::string {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        if (BMCSSearchVariable("system", "ZSTATE", nullptr, nullptr, &data, &size) != 0) return "<none>";
        return std::string(reinterpret_cast<char*>(data));
    };
    auto insertMain = [&](const std::string& text) {
        auto* strip = static_cast<EZettelContainer*>(window->InsertNewObject(203, true, nullptr));
        Flush();
        EXPECT_EQ(window->OpenStrip(), strip);
        setState(text);
        return strip;
    };
    auto stored = [&](EZettelContainer* strip) {
        if (window->OpenStrip()) Tap(window->OpenStrip());
        Tap(strip);
        const std::string text = state();
        Tap(strip);
        return text;
    };
    EZettelContainer* first = insertMain("one");
    EZettelContainer* second = insertMain("two");
    Tap(first);
    ASSERT_EQ(state(), "one");
    Command(EZettelModuleWindow::MsgInsertMathRow);
    Tap(second);
    ASSERT_EQ(state(), "two");
    setState("two, later");

    Undo();
    EXPECT_EQ(window->OpenStrip(), first);
    EXPECT_EQ(state(), "one");
    // Changes now belong to the strip that is open.
    setState("one, later");

    EXPECT_EQ(stored(first), "one, later");
    EXPECT_EQ(stored(second), "two, later");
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
