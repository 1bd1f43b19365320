#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "support/ScreenText.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/ConfirmationWindow.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/SmartKitWindow.h"
#include "toolkit/kit/KitSignal.h"

namespace kitmessagewindow_tests {

using widgettest::WidgetKit;

// The user of a modal run: when the queue runs empty it presses the button
// with gPress (pen down and up at its centre) on the open message window,
// or the key gKey.
unsigned short gPress = 0;
unsigned short gKey = 0;
int gIdleCalls = 0;

KitThing* OpenBox() {
    for (KitThing* c = KitThing::Presentation()->first; c; c = c->next)
        if (c->type == KitThing::TypeMessageWindow) return c;
    return nullptr;
}

void User() {
    if (++gIdleCalls > 4) kittest::failOnIdle();
    KitMessageQueue* q = KitThing::MessageQueue();
    if (gKey) {
        KitMessage k = widgettest::KeyMessage(gKey);
        gKey = 0;
        q->Push(&k);
        return;
    }
    KitThing* box = OpenBox();
    KitThing* button = box ? box->Find(gPress, 1) : nullptr;
    if (!button) kittest::failOnIdle();
    const KitPoint c = button->fullRect.Center();
    for (unsigned short type : {(unsigned short)MsgPointerDown, (unsigned short)MsgPointerUp}) {
        KitMessage m = kittest::Pen(type, c.x, c.y);
        q->Push(&m);
    }
}

struct BoxKit : WidgetKit {
    BoxKit() {
        gPress = gKey = 0;
        gIdleCalls = 0;
        SetKitIdleHandler(User);
    }
    // Nothing of a finished box is left on the screen or in the queue.
    void ExpectGone() {
        EXPECT_EQ(OpenBox(), nullptr);
        for (const KitMessage& m : Drain()) EXPECT_LT(m.type, 128) << "a signal is left";
    }
};

KitRect Design(short l, short t, short r, short b) { return KitRect(l, t, r, b); }

// Guards the error layout's geometry: the window and its text areas by
// which texts, icon and line counts it has, the scrolling box of six lines
// or more, and the two-section layout.
TEST(KitMessageWindow, ErrorAndTwoSectionLayouts) {
    WidgetKit kit;
    KitBitmap icon;
    icon.width = 20;
    icon.height = 20;
    struct Case {
        const char* name;
        const char* text1;
        const char* text2;
        bool icon;
        KitRect window;
        KitRect box1, box2;  // empty rectangles: no box
        bool scrolls;
    };
    const KitRect none(0, 0, -1, -1);
    const Case cases[] = {
        {"no texts", nullptr, nullptr, false, {3, 168, 316, 280}, none, none, false},
        {"one line", nullptr, "Not Found", false, {3, 150, 316, 280}, none, {9, 189, 288, 210}, false},
        {"two lines", nullptr, "A\rB", false, {3, 132, 316, 280}, none, {9, 171, 288, 210}, false},
        {"six lines", nullptr, "1\r2\r3\r4\r5\r6", false, {3, 71, 316, 280}, none, {8, 116, 287, 211}, true},
        {"first text", "Head", nullptr, false, {3, 150, 316, 280}, {9, 195, 246, 217}, none, false},
        {"both", "Head", "Body", false, {3, 120, 316, 280}, {9, 165, 246, 187}, {9, 197, 288, 218}, false},
        {"icon", "Head", "Body", true, {3, 103, 316, 280}, {55, 148, 267, 187}, {9, 212, 288, 233}, false},
    };
    for (const Case& c : cases) {
        KitMessageWindow box("T", c.text1, c.text2, 0x20, 0, c.icon ? &icon : nullptr, 0, MessageWindowError);
        EXPECT_EQ(box.fullRect, c.window) << c.name;
        EXPECT_EQ(box.type, KitThing::TypeMessageWindow);
        ASSERT_EQ(box.text1Box != nullptr, !c.box1.IsEmpty()) << c.name;
        ASSERT_EQ(box.text2Box != nullptr, !c.box2.IsEmpty()) << c.name;
        if (box.text1Box) {
            EXPECT_EQ(box.text1Box->fullRect, c.box1) << c.name;
        }
        if (box.text2Box) {
            EXPECT_EQ(box.text2Box->fullRect, c.box2) << c.name;
            EXPECT_EQ(box.text2Box->vScroll != nullptr, c.scrolls) << c.name;
            EXPECT_STREQ(box.text2Box->GetText(), c.text2);
        }
    }
    KitMessageWindow two("T", "ErrorCode = 0x10", "Exception Error Occurred.", 0x20, 0, nullptr, 0,
                         MessageWindowTwoSection);
    EXPECT_EQ(two.fullRect, KitRect(3, 130, 316, 280));
    ASSERT_TRUE(two.text1Box && two.text2Box);
    EXPECT_EQ(two.text1Box->fullRect, KitRect(13, 167, 287, 192));
    EXPECT_EQ(two.text2Box->fullRect, KitRect(13, 193, 287, 235));

    // A larger upright screen moves the whole layout by half the growth.
    KitSetVirtualSize(400, 600);
    KitMessageWindow moved("T", nullptr, "Not Found", 0x20, 0, nullptr, 0, MessageWindowError);
    EXPECT_EQ(moved.fullRect, KitRect(43, 186, 356, 316));
    ASSERT_NE(moved.text2Box, nullptr);
    EXPECT_EQ(moved.text2Box->fullRect, KitRect(49, 225, 328, 246));
    KitSetVirtualSize(320, 528);
}

// Guards the automatically sized window: 315 x 53 when empty, growing by
// the buttons' text, the title and the message; its bottom at 280 without
// an owner, centred on an owner that has it.
TEST(KitMessageWindow, AutomaticSize) {
    WidgetKit kit;
    KitMessageWindow empty(nullptr, nullptr, 0, 0, nullptr, nullptr);
    EXPECT_EQ(empty.fullRect.Width(), 315);
    EXPECT_EQ(empty.fullRect.Height(), 53);
    EXPECT_EQ(empty.fullRect.bottom, 280);
    EXPECT_EQ(empty.fullRect.left, 3);

    KitMessageWindow full("Title", "Saved", 0x20, 0, nullptr, nullptr);
    const short b = kit.screen->TextHeight(GetLang(93), KitTextThing::GetDefaultFont(3));
    const short th = kit.screen->TextHeight("Saved", full.font);
    EXPECT_EQ(full.fullRect.Height(), 53 + b + 31 + th + 8);
    EXPECT_EQ(full.fullRect.bottom, 280);
    EXPECT_EQ(full.messageWidth, kit.screen->TextWidth("Saved", full.font, -1) + 16);
    KitThing* ok = full.Find(1002, 0);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->fullRect.bottom, full.clientRect.bottom - 7);

    KitMessageWindow centred(nullptr, "x", 0x20, 0, nullptr, kit.frame);
    const KitPoint middle = centred.fullRect.Center();
    EXPECT_NEAR(middle.x, 160, 1);
    EXPECT_NEAR(middle.y, 264, 1);
}

// Guards the standard buttons: one is centred, two go to the ends, three
// to the ends and the centre, four or more give none; the extra word and
// the style word choose them in their fixed order.
TEST(KitMessageWindow, StandardButtonRows) {
    WidgetKit kit;
    struct Case {
        unsigned short style, buttons;
        std::vector<unsigned short> ids;  // left to right
    };
    const Case cases[] = {
        {0x20, 0, {1002}},
        {0x420, 0, {1002, 1003}},
        {0x20, KitMessageWindow::ButtonGoto, {1002, 1024}},
        {0xC0, KitMessageWindow::ButtonSet, {1023, 1006, 1007}},
        {0x4E0, 0, {}},
    };
    for (const Case& c : cases) {
        KitMessageWindow box("T", nullptr, "Text", c.style, c.buttons, nullptr, 0, MessageWindowError);
        std::vector<std::pair<short, unsigned short>> found;
        for (KitThing* t = box.first; t; t = t->next)
            if (t->id >= 1000) found.push_back({t->fullRect.left, t->id});
        std::sort(found.begin(), found.end());
        std::vector<unsigned short> ids;
        for (auto& f : found) ids.push_back(f.second);
        EXPECT_EQ(ids, c.ids) << c.style << "/" << c.buttons;
        if (c.ids.size() == 1) {
            const KitRect& r = box.Find(c.ids[0], 0)->fullRect;
            EXPECT_EQ(r.left, box.clientRect.left + box.clientRect.Width() / 2 - 48);
        }
    }
}

// Guards the look: the framed panel's lines in their colours below the
// title, and the message drawn centred at the client top + 8.
TEST(KitMessageWindow, DrawsItsFrameAndMessage) {
    WidgetKit kit;
    auto* box = new KitMessageWindow(nullptr, "Hello", 0, 0, nullptr, nullptr);
    kit.pm->Add(box, 0);
    kit.Paint(box);
    const KitRect& R = box->fullRect;
    struct Pixel {
        int x, y;
        uint16_t colour;
    };
    const Pixel pixels[] = {
        {R.left, R.top + 20, 0x5ACB},         {R.left + 1, R.top + 20, 0xBDD7},    {R.left + 4, R.top + 20, 0xF79E},
        {R.right, R.top + 20, 0x5ACB},        {R.right - 3, R.top + 20, 0xEF5D},   {R.left + 10, R.top, 0xBDD7},
        {R.left + 10, R.top + 1, 0xAD55},     {R.left + 10, R.top + 3, 0xE71C},    {R.left + 10, R.bottom - 6, 0xB596},
        {R.left + 10, R.bottom - 5, 0x5ACB},  {R.left, R.bottom - 4, 0x9492},      {R.left + 10, R.bottom, 0xF79E},
        {R.left + 2, R.top + 2, 0xCE59},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(kit.At(p.x, p.y), p.colour) << p.x - R.left << "," << p.y - R.top;
    const KitRect& c = box->clientRect;
    const short x = (short)(c.left + (c.Width() - box->messageWidth) / 2 + 8);
    const short tw = kit.screen->TextWidth("Hello", box->font, -1), th = kit.screen->TextHeight("Hello", box->font);
    EXPECT_GT(kit.Count(KitRect(x, (short)(c.top + 8), (short)(x + tw), (short)(c.top + 8 + th)), 0x5ACB), 0);
    EXPECT_EQ(kit.Count(KitRect((short)(c.left + 5), (short)(c.top + 5), (short)(x - 2), (short)(c.top + 8 + th)),
                        0x5ACB),
              0);
    kit.pm->Remove(box, 0);
    delete box;
}

// Guards the modal runs: each answers the id of the button that ended it,
// Enter presses the button the action keys chose, and afterwards nothing of
// the box is on the screen or in the queue.
TEST(KitMessageWindow, ModalRunsAnswerTheEndingButton) {
    BoxKit kit;
    struct Case {
        const char* name;
        int (*run)();
        unsigned short press, key;
        int answer;
    };
    const Case cases[] = {
        {"error OK", [] { return ErrorWindow("ERROR!", "Not Found", true); }, 1002, 0, 1002},
        {"message OK", [] { return ErrorWindow("ERROR!", "Not Found", false); }, 1002, 0, 1002},
        {"confirm OK", [] { return ConfirmationWindow("Delete", "Sure?"); }, 1002, 0, 1002},
        {"confirm Cancel", [] { return ConfirmationWindow("Delete", "Sure?"); }, 1003, 0, 1003},
        {"confirm Enter", [] { return ConfirmationWindow("Delete", "Sure?"); }, 0, 13, 1002},
        {"confirm Esc", [] { return ConfirmationWindow("Delete", "Sure?"); }, 0, 27, 1003},
    };
    for (const Case& c : cases) {
        gPress = c.press;
        gKey = c.key;
        gIdleCalls = 0;
        EXPECT_EQ(c.run(), c.answer) << c.name;
        kit.ExpectGone();
    }
    SmartKitWindow empty(nullptr);
    EXPECT_EQ(empty.DoModal(), 1005);
    gPress = 1002;
    gIdleCalls = 0;
    SmartKitWindow handle(new KitMessageWindow("T", nullptr, "x", 0x20, 0, nullptr, 0, MessageWindowError));
    EXPECT_EQ(handle.DoModal(), 1002);
    handle.Destroy();
    EXPECT_EQ(handle.window, nullptr);
    kit.ExpectGone();
}

// Guards the texts an error box shows: its own text, or the generic
// exception message for none, never an empty box.
TEST(ErrorWindow, NullTextShowsTheExceptionMessage) {
    BoxKit kit;
    gPress = 1002;
    static std::string shown;
    const ErrorWindowPresenter previous = SetErrorWindowPresenter([](const char* t, const char* text, bool) {
        shown = std::string(t) + "|" + text;
        return 1003;
    });
    EXPECT_EQ(ErrorWindow(nullptr, nullptr, true), 1003);
    EXPECT_EQ(shown, std::string("|") + GetLang(415));
    SetErrorWindowPresenter(previous);
    KitMessageWindow box("T", nullptr, ErrorWindowText(nullptr), 0x20, 0, nullptr, 0, MessageWindowError);
    ASSERT_NE(box.text2Box, nullptr);
    EXPECT_STREQ(box.text2Box->GetText(), "Exception Error Occurred.");
    EXPECT_STREQ(ErrorWindowText("Own"), "Own");
}

// Guards the modeless window: a button tells its owner (message 37 with the
// button's signal as data) and the window destroys itself; shown without
// an owner it reports to its parent.
TEST(KitMessageWindow, ModelessReportsAndDestroysItself) {
    WidgetKit kit;
    auto* box = new KitMessageWindow("T", nullptr, "Text", 0x420, 0, nullptr, 0, MessageWindowError);
    kit.frame->Add(box, 1);
    EXPECT_EQ(box->owner, kit.frame);
    kit.ClickAt(box->Find(1003, 0));
    ASSERT_EQ(kit.frame->seen.size(), 1u);
    EXPECT_EQ(kit.frame->seen[0].type, 37);
    EXPECT_EQ(kit.frame->seen[0].data, SignalType(1003));
    for (KitThing* c = kit.frame->first; c; c = c->next) EXPECT_NE(c->type, KitThing::TypeMessageWindow);
}

// Guards the long messages of the windows without a layout (sized to their
// message, or given their rectangle): each is wrapped into lines that stand
// whole on the screen inside the window, right of the icon and above the
// buttons; a message of one short line is drawn as before, and one too
// long for the room the window may take scrolls inside it.
TEST(KitMessageWindow, LongMessagesWrapInsideTheWindow) {
    WidgetKit kit;
    static const unsigned char iconBits[32] = {0xFF, 0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,
                                               0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,
                                               0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0xFF, 0xFF};
    static KitBitmap icon = KitConstBitmap1(iconBits, 16, 16, 0x0000);
    const std::string plots = "No more plots are possible because the maximum number of plots has been reached.";
    const std::string software = GetLang(472);
    std::string endless;
    for (int i = 0; i < 4; ++i) endless += software + " ";
    struct Case {
        const char* what;
        std::string text;
        KitBitmap* picture;
        bool given;     // the window is given its rectangle
        size_t lines;   // at least, 0 for the one line drawn by the window
        bool scrolls;
    };
    const Case cases[] = {
        {"a line as wide as the box", plots, nullptr, false, 3, false},
        {"the no-sheet message", GetLang(2788), nullptr, false, 2, false},
        {"the clear-all question", GetLang(1573), nullptr, false, 2, false},
        {"a line break and an icon", "Low Battery !\rBatteries are extremely low!", &icon, false, 2, false},
        {"a given rectangle with an icon", software, &icon, true, 5, false},
        {"more than the window may take", endless, nullptr, false, 10, true},
        {"one short line", "Saved", nullptr, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = c.given ? new KitMessageWindow(KitRect(3, 60, 316, 300), "Title", c.text.c_str(), 0x20, 0,
                                                   c.picture, nullptr)
                            : new KitMessageWindow("Title", c.text.c_str(), 0x24, 0, c.picture, nullptr);
        kit.pm->Add(box, 0);
        kit.Drain();
        kit.Paint(box);
        const KitRect& R = box->fullRect;
        EXPECT_GE(R.top, 0);
        if (!c.given) {
            EXPECT_EQ(R.bottom, 280);
        }
        KitTextBox* t = box->messageBox;
        if (c.lines == 0) {
            EXPECT_EQ(t, nullptr);
            kit.pm->Remove(box, 0);
            delete box;
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_GE(static_cast<size_t>(t->lineCount), c.lines);
        EXPECT_EQ(t->vScroll != nullptr, c.scrolls);
        EXPECT_TRUE(box->clientRect.Contains(t->fullRect));
        if (c.picture) {
            EXPECT_GT(t->clientRect.left + 2, box->clientRect.left + 3 + c.picture->width);
        }
        KitThing* ok = box->Find(1002, 0);
        ASSERT_NE(ok, nullptr);
        EXPECT_GT(ok->fullRect.top, t->fullRect.bottom);
        // Every line shown (those in view for the scrolling box), and
        // together they are the message.
        std::string joined;
        for (short line = 0; line < t->lineCount; ++line) {
            short length = 0;
            const char* start = t->GetLineStart(line, &length);
            ASSERT_NE(start, nullptr);
            const std::string text(start, static_cast<size_t>(length));
            joined += text + (text.empty() || text.back() == ' ' ? "" : "\r");
            if (line < t->visibleLines) {
                EXPECT_TRUE(screentext::Shows(*kit.screen, t->fullRect, text.c_str(), t->font)) << "[" << text << "]";
            }
        }
        EXPECT_EQ(joined.substr(0, c.text.size()), c.text);
        if (c.scrolls) {
            // The bar's down arrow brings the last line into view.
            auto* bar = static_cast<KitScrollBar*>(t->vScroll);
            for (short i = 0; i < t->lineCount; ++i) kit.ClickAt(bar->secondArrow);
            kit.Paint(box);
            short length = 0;
            const char* start = t->GetLineStart((short)(t->lineCount - 1), &length);
            ASSERT_NE(start, nullptr);
            const std::string last(start, static_cast<size_t>(length));
            EXPECT_TRUE(screentext::Shows(*kit.screen, t->fullRect, last.c_str(), t->font)) << "[" << last << "]";
        }
        kit.pm->Remove(box, 0);
        delete box;
    }
}

}  // namespace kitmessagewindow_tests
