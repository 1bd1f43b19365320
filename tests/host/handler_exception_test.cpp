// A message handler that throws, in the running program: the whole program
// offscreen with the Spreadsheet open and numbers typed into it, and a
// message for a widget that throws put into the calculator's queue, at the
// main loop and while a dialog runs its own. The program shows the system's
// error for it, takes the next input as before, and the sheet keeps what was
// typed.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "OffscreenProgram.h"
#include "SheetProbe.h"
#include "WidgetProbe.h"
#include "apps/spreadsheet/SheetDialogs.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace handler_exception_test {

using hosttest::WaitWithEvents;
using namespace widgetprobe;
using sheetprobe::CellRect;
using sheetprobe::Cursor;

// The one type Thrower reacts to. Its value only has to be the same here and in Post, which builds
// the message with it.
constexpr unsigned short kThrowMessage = 0x7F31;

// A widget whose handler throws what it was given.
class Thrower : public KitThing {
public:
    explicit Thrower(std::function<void()> t) : KitThing(0, 0), toss(std::move(t)) {}
    // For kThrowMessage, toss leaves by an exception, so the base call is not reached and the
    // exception passes to whoever delivered the message. Other types go straight to KitThing, so
    // the widget is an ordinary one until Post's message arrives.
    unsigned short Message(const KitMessage& m) override {
        if (m.type == kThrowMessage) toss();
        return KitThing::Message(m);
    }

private:
    std::function<void()> toss;
};

// One way of throwing and what must follow from it. shown is compared with the box's whole text,
// and inDialog decides whether the Goto Cell dialog is opened before the message is posted.
struct Case {
    const char* name;
    std::function<void()> toss;
    const char* shown;
    bool inDialog;
};

// The error box on the screen: its text and where it is drawn.
struct Box {
    bool open = false;
    std::string text;
    KitRect textRect;
    KitFont* font = nullptr;
};

// Copies the text and rectangle out while the calculator is parked, so the test can compare them
// once it runs again; the font stays a pointer. A missing or hidden box, or one without a second
// text, leaves open false.
Box ReadBox() {
    Box b;
    Parked([&] {
        auto* box = FindThing<KitMessageWindow>();
        if (!box || !box->IsVisible() || !box->text2Box) return;
        b.open = true;
        // A std::string must not be made from a null pointer, so a box without text reads as
        // empty.
        b.text = box->text2Box->GetText() ? box->text2Box->GetText() : "";
        b.textRect = box->text2Box->fullRect;
        b.font = box->text2Box->font;
    });
    return b;
}

class HandlerException : public host_test::OffscreenProgram {
protected:
    // Stays false when no dialog is found or it is hidden, so it serves both to wait for opening
    // and for closing.
    static bool DialogOpen() {
        bool open = false;
        Parked([&] {
            auto* d = FindThing<SheetGotoCellDialog>();
            open = d && d->IsVisible();
        });
        return open;
    }
    // Takes digits only: '7' becomes Qt::Key_0 + 7, which is Qt::Key_7. The cursor is read before
    // typing, because Return is known to have been taken when it stands one row lower in the same
    // column.
    void Enter(const std::string& text) {
        const QDCellReference at = Cursor();
        for (char ch : text) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (ch - '0'), std::string(1, ch).c_str()));
        ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Return, "\r"));
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && Cursor() == QDCellReference(at.row + 1, at.col); }))
            << text;
    }
    // Compares the drawn pixels, not the stored value, and keeps trying until the cell is
    // repainted or the wait runs out.
    bool CellShows(const QDCellReference& cell, const char* text) {
        return WaitWithEvents([&] {
            return settled() && LcdShowsText(lcd(), CellRect(cell), text, KitTextThing::GetDefaultFont(27));
        });
    }
    // Only a KitMenuButton whose whole text matches is tapped, so the same words in a cell or
    // title are passed over.
    void Pick(const char* text) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] {
            return settled() && VisibleCentre(
                                    [&](KitThing* t) {
                                        auto* item = dynamic_cast<KitMenuButton*>(t);
                                        return item && item->GetText() && std::string(item->GetText()) == text;
                                    },
                                    &p);
        })) << text;
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    void TapId(unsigned short id) {
        KitPoint p;
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && CentreOf(id, &p); })) << id;
        ASSERT_NO_FATAL_FAILURE(tap(p));
    }
    // A thrower made on the calculator's side, with its message in the
    // calculator's queue.
    static Thrower* Post(const std::function<void()>& toss) {
        Thrower* thrower = nullptr;
        Parked([&] {
            // The new widget belongs to the caller, who hands it to Dispose. If parking fails the
            // pointer stays null, which the test checks.
            thrower = new Thrower(toss);
            KitMessage m(kThrowMessage, thrower);
            KitThing::MessageQueue()->Push(&m);
        });
        return thrower;
    }
    // Call this only after the error box has shown up: until then the queued message may still
    // name the widget as its target. The deletion also runs while the calculator is parked, so it
    // cannot meet a walk over the widgets.
    static void Dispose(Thrower* thrower) {
        ASSERT_TRUE(Parked([&] { delete thrower; }));
    }
};

TEST_F(HandlerException, TheMessageIsDroppedWithTheSystemsErrorAndTheProgramGoesOn) {
    const Case cases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, "Insufficient Memory", false},
        {"a list that cannot grow",
         [] {
             std::vector<int> v;
             // Asking for more than max_size() throws std::length_error, which is not a
             // std::bad_alloc, yet the same memory text is expected.
             v.reserve(v.max_size() + 1);
         },
         "Insufficient Memory", false},
        {"an index past the end", [] { (void)std::vector<int>().at(3); }, "Exception Error Occurred.", false},
        {"no standard exception", [] { throw 7; }, "Exception Error Occurred.", false},
        {"no standard exception in a dialog", [] { throw 7; }, "Exception Error Occurred.", true},
        {"out of memory in a dialog", [] { throw std::bad_alloc(); }, "Insufficient Memory", true},
    };
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(OpenFromLauncher("SHEET", 4, [&](KitPoint p) { tap(p); }));
    ASSERT_TRUE(WaitWithEvents([] { return settled() && Cursor().row == 1; }));
    // Rows 1 to 3 of the first column now hold their own row number, and the cursor rests on row
    // 4.
    for (const char* v : {"1", "2", "3"}) ASSERT_NO_FATAL_FAILURE(Enter(v));

    // Follows the cursor's row: each round ends with one Enter, which moves down by one. The six
    // cases therefore use rows 4 to 9.
    int row = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inDialog) {
            ASSERT_NO_FATAL_FAILURE(Pick("Edit"));
            ASSERT_NO_FATAL_FAILURE(Pick("Select"));
            ASSERT_NO_FATAL_FAILURE(Pick("Goto Cell"));
            ASSERT_TRUE(WaitWithEvents([] { return settled() && DialogOpen(); })) << "the Goto Cell dialog";
        }
        Thrower* thrower = Post(c.toss);
        ASSERT_NE(thrower, nullptr);
        Box box;
        // The assignment inside the condition keeps the last reading, so box describes the open
        // error box when the wait ends.
        ASSERT_TRUE(WaitWithEvents([&] { return settled() && (box = ReadBox()).open; })) << "no error shown";
        EXPECT_EQ(box.text, c.shown);
        EXPECT_TRUE(WaitWithEvents([&] { return LcdShowsText(lcd(), box.textRect, c.shown, box.font); }))
            << "the box does not show its text";
        // The same id is tapped further down to confirm the dialog, so the error box must be gone
        // before that second tap.
        ASSERT_NO_FATAL_FAILURE(TapId(1002));
        ASSERT_TRUE(WaitWithEvents([] { return settled() && !ReadBox().open; })) << "the box stays";
        ASSERT_NO_FATAL_FAILURE(Dispose(thrower));
        if (c.inDialog) {
            // The dialog runs on: a cell typed into it and OK go there.
            ASSERT_TRUE(DialogOpen());
            // In the fifth case row is 8, so C8 is typed and the cursor must land on row 8, column
            // 3.
            const QDCellReference target(static_cast<short>(row), 3);
            // Up to six characters already in the field are removed, so they cannot stand in front
            // of the new reference.
            for (int i = 0; i < 6; ++i) ASSERT_NO_FATAL_FAILURE(type(Qt::Key_Backspace, "\b"));
            ASSERT_NO_FATAL_FAILURE(type(Qt::Key_C, "C"));
            for (char ch : std::to_string(row))
                ASSERT_NO_FATAL_FAILURE(type(Qt::Key_0 + (ch - '0'), std::string(1, ch).c_str()));
            ASSERT_NO_FATAL_FAILURE(TapId(1002));
            ASSERT_TRUE(WaitWithEvents([] { return settled() && !DialogOpen(); })) << "the dialog stays";
            EXPECT_EQ(Cursor(), target);
        }
        // The sheet takes typing as before and has lost nothing.
        const QDCellReference at = Cursor();
        // Gives 44 for row 4 up to 99 for row 9, so no value repeats or equals the 1, 2 and 3
        // typed at the start.
        const std::string next = std::to_string(row * 11);
        ASSERT_NO_FATAL_FAILURE(Enter(next));
        EXPECT_TRUE(CellShows(at, next.c_str()));
        for (short r = 1; r <= 3; ++r) EXPECT_TRUE(CellShows(QDCellReference(r, 1), std::to_string(r).c_str()));
        ++row;
    }
}

} // namespace handler_exception_test
