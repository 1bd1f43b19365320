// The tutor's own boxes as they open from its commands, run for real (no
// scripted answers): the help page, the confirmation and the message box
// each show their text on the screen, and the pen's tap on OK closes them.
// Guards against a box whose text box holds a text that is gone by the
// time it is drawn.
#include <functional>
#include <string>

#include "VexoFixture.h"
#include "support/ScreenText.h"
#include "toolkit/kit/KitDialog.h"
#include "toolkit/kit/KitTextBox.h"

namespace {

using vexotest::VexoTest;

struct Seen {
    bool open = false;
    std::string text;
    bool shown = false;
    int ink = 0;
};

KitThing* FindChild(KitThing* t, const std::function<bool(KitThing*)>& want) {
    for (KitThing* c = t ? t->first : nullptr; c; c = c->next) {
        if (want(c)) return c;
        if (KitThing* f = FindChild(c, want)) return f;
    }
    return nullptr;
}

class VexoBoxes : public VexoTest {
protected:
    // Runs the command; when its box is up and the queue runs dry, reads
    // the box (its first line on the screen) and taps its OK.
    Seen Open(unsigned short command, const std::string& firstLine) {
        CUserInterface::boxAnswer = nullptr;
        current = this;
        line = firstLine;
        seen = Seen{};
        SetKitIdleHandler(&VexoBoxes::Answer);
        try {
            Command(command);
        } catch (...) {
        }
        SetKitIdleHandler(kittest::failOnIdle);
        current = nullptr;
        return seen;
    }

    static void Answer() {
        VexoBoxes* self = current;
        KitThing* dialog = nullptr;
        for (KitThing* c = KitThing::Presentation()->first; c && !dialog; c = c->next)
            if (c->type == KitThing::TypeDialog) dialog = c;
        if (!dialog || self->seen.open) kittest::failOnIdle();
        self->seen.open = true;
        auto* box = dynamic_cast<KitTextBox*>(FindChild(dialog, [](KitThing* t) { return dynamic_cast<KitTextBox*>(t); }));
        KitThing* ok = FindChild(dialog, [](KitThing* t) { return t->id == 1002; });
        if (!box || !ok) kittest::failOnIdle();
        self->seen.text = box->GetText() ? box->GetText() : "";
        self->seen.shown = screentext::Shows(*self->kit->screen, box->clientRect, self->line.c_str(), box->GetFont());
        self->seen.ink = screentext::Ink(*self->kit->screen, box->clientRect);
        kittest::QueueTap(ok);
    }

    static inline VexoBoxes* current = nullptr;
    std::string line;
    Seen seen;
};

TEST_F(VexoBoxes, HelpConfirmationAndMessageShowTheirTexts) {
    struct Case {
        const char* what;
        unsigned short command;
        bool dropFocus;  // "No work area" needs a worksheet without a focused line
        const char* text;
        const char* firstLine;
    } cases[] = {
        {"help", VexoModule::CmdHelp, false, nullptr, "8x+2=-2x+5"},
        {"confirmation", VexoModule::CmdClearVariables, false, "Are you sure you want\nto clear all variables?",
         "Are you sure you want"},
        {"message", VexoModule::CmdVsTop, true, "No work area is selected", "No work area is selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dropFocus) {
            kit->pm->MoveFocusTree(module);
            Deliver();
            ASSERT_LT(Sheet().rows.GetIndexOfCurrentFocusRow(), 0);
        }
        const Seen s = Open(c.command, c.firstLine);
        ASSERT_TRUE(s.open);
        if (c.text)
            EXPECT_EQ(s.text, c.text);
        else
            EXPECT_EQ(s.text, CUserInterface::HelpText());
        EXPECT_TRUE(s.shown) << "the box's first line is not on the screen";
        EXPECT_GT(s.ink, 0);
        // OK closed it: no dialog is left.
        for (KitThing* t = kit->pm->first; t; t = t->next)
            EXPECT_NE(t->type, KitThing::TypeDialog);
    }
}

} // namespace
