#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "mathedit/keyboard/QDKey.h"
#include "mathedit/keyboard/QDKeyboard.h"
#include "mathedit/keyboard/QDKeyboardInstance.h"
#include "mathedit/keyboard/QDTextKey.h"
#include "mathedit/keyboard/SoftkeyArt.h"
#include "toolkit/kit/KitTestSupport.h"
#include "toolkit/kit/KitSignal.h"

namespace key_tests {

// The widget with the input focus: records what reaches it, and the
// clipboard's text at the moment of a paste.
class FocusTarget : public kittest::Recorder {
public:
    explicit FocusTarget(const KitRect& r) : Recorder(r, 0, KitThing::StatusAcceptsFocus | KitThing::StatusVisible) {}
    unsigned short Message(const KitMessage& m) override {
        if (m.type == MsgPaste)
            if (QDClipboard* c = Presentation()->GetClipboard()) {
                QDString text;
                c->AsString(text);
                pasted.push_back(text.Text());
                keyboardItem.push_back(c->FormatIsAvailable(QDClipboard::FormatKeyboard));
            }
        return Recorder::Message(m);
    }
    std::vector<std::string> pasted;
    std::vector<bool> keyboardItem;
};

// A visible window holding keys, and a focused target beside it.
struct KeyScreen {
    KeyScreen() {
        board = new ShiftKeyboard(KitRect(0, 100, 319, 299));
        kit.pm->Add(board, 0);
        target = new FocusTarget(KitRect(0, 0, 100, 40));
        kit.pm->Add(target, 0);
        kit.pm->MoveFocusTree(target);
        kit.Drain();
    }
    template <class K, class... A>
    K* AddKey(A&&... args) {
        auto* key = new K(std::forward<A>(args)...);
        board->Add(key, 0);
        return key;
    }
    void Click(KitThing* key) {
        const KitPoint p(static_cast<short>(key->fullRect.left + 2), static_cast<short>(key->fullRect.top + 2));
        key->Message(kittest::Pen(MsgPointerDown, p.x, p.y));
        key->Message(kittest::Pen(MsgPointerUp, p.x, p.y));
    }
    uint16_t At(int x, int y) { return kit.At(x, y); }
    void Paint(KitThing* key) {
        kit.Begin();
        key->Draw();
        kit.End();
    }
    kittest::Toolkit kit;
    ShiftKeyboard* board;
    FocusTarget* target;
};

// Guards the raised bevel of keys without a background picture, pixel by
// pixel across the middle row and down the middle column.
TEST(SoftKeys, BevelOfOddSizes) {
    KeyScreen s;
    auto* key = s.AddKey<QDKey>(KitRect(10, 110, 58, 142), "", 1, 0x8000); // 49 x 33
    key->SetCaption(".");
    s.Paint(key);
    const struct {
        int x, y;
        uint16_t colour;
    } pixels[] = {{0, 16, 0x8410},  {1, 16, 0xE73C},  {2, 16, 0xEF7D},  {3, 16, 0xF7BE}, {4, 16, 0xFFDF},
                  {5, 16, 0xFFFF},  {44, 16, 0xFFDF}, {45, 16, 0xF7BE}, {46, 16, 0xEF7D}, {47, 16, 0xDEDB},
                  {48, 16, 0x8410}, {10, 0, 0x8410},  {10, 1, 0xCE59},  {10, 2, 0xDEDB},  {10, 3, 0xFFFF},  {10, 4, 0xF7BE},
                  {10, 7, 0xF79E},  {10, 31, 0xD69A}, {10, 32, 0x8410}, {10, 20, 0xFFFF}};
    for (const auto& p : pixels)
        EXPECT_EQ(s.At(10 + p.x, 110 + p.y), p.colour) << p.x << "," << p.y;
}

// Guards the pictures of the common sizes: a 50 x 34 key shows its
// background picture, clear pixels left alone.
TEST(SoftKeys, BackgroundPictureOfCommonSizes) {
    KeyScreen s;
    const struct {
        KitRect rect;
        KitBitmap* picture;
    } sizes[] = {{KitRect(10, 110, 59, 143), &gbSoftkeyBtn_50_34bk},
                 {KitRect(70, 110, 111, 143), &gbSoftkeyBtn_42_34bk},
                 {KitRect(120, 110, 148, 143), &gbSoftkeyBtn_29_34bk},
                 {KitRect(160, 110, 189, 139), &gbSoftkeyBtn_30_30bk}};
    for (const auto& size : sizes) {
        auto* key = s.AddKey<QDKey>(size.rect, "", 1, 0x8000);
        key->SetCaption(".");
        s.Paint(key);
        const auto* px = static_cast<const uint16_t*>(size.picture->data);
        for (const KitPoint p : {KitPoint(0, 0), KitPoint(1, 0), KitPoint(3, 2), KitPoint(5, 25), KitPoint(2, 27)}) {
            const uint16_t art = px[p.y * size.picture->width + p.x];
            const uint16_t expected = art == 0x0410 ? 0xFFFF : art;
            EXPECT_EQ(s.At(size.rect.left + p.x, size.rect.top + p.y), expected) << size.rect.left << " " << p.x;
        }
    }
}

// Guards the blank key and the pressed background: no caption draws a
// grey key; pressed shows the screen's pressed-key background, which a
// disabled key never shows.
TEST(SoftKeys, BlankPressedAndDisabled) {
    KeyScreen s;
    auto* blank = s.AddKey<QDKey>(KitRect(10, 110, 40, 130), "", 1, 0x8000);
    s.Paint(blank);
    EXPECT_EQ(s.At(10, 115), 0x8410);
    EXPECT_EQ(s.At(20, 120), 0xC618);

    auto* key = s.AddKey<QDKey>(KitRect(50, 110, 69, 129), "", 2, 0x8000); // 20 x 20
    key->SetBitmap(&gbScrollRArrowBitmap);
    s.Paint(key);
    // The arrow's first column sits at (7, 5); its last row ends at y 13,
    // so (7, 15) holds only the shadow drawn 2 rows lower.
    EXPECT_EQ(s.At(57, 115), 0x5ACB);
    EXPECT_EQ(s.At(57, 125), 0xE71C);

    key->ShowKeyDown();
    EXPECT_EQ(key->keyDownShown, 1);
    EXPECT_EQ(s.At(57, 115), 0x0000);
    auto* reference = s.AddKey<QDKey>(KitRect(80, 110, 99, 129), "", 3, 0x8000);
    s.kit.Begin();
    s.kit.screen->InversionBkQD(reference, reference->clientRect);
    s.kit.End();
    for (int y : {0, 3, 10, 19})
        EXPECT_EQ(s.At(50, 110 + y), s.At(80, 110 + y)) << y;
    key->ShowKeyUp();
    EXPECT_EQ(key->keyDownShown, 0);
    EXPECT_EQ(s.At(57, 115), 0x5ACB);

    key->disabled = 1;
    s.Paint(key);
    EXPECT_EQ(s.At(57, 115), 0xE71C);
    EXPECT_EQ(s.At(57, 125), 0xFFDF); // no shadow
    key->ShowKeyDown();
    EXPECT_EQ(s.At(51, 120), 0xE73C); // still the raised bevel
    EXPECT_EQ(s.At(57, 115), 0xE71C);
}

// Guards the flat list key: its colours swap while it shows pressed or is
// latched, and a picture sits at the left edge.
TEST(SoftKeys, ListKeyDrawsFlat) {
    KeyScreen s;
    auto* key = s.AddKey<QDListKey>(KitRect(10, 110, 99, 129), "item", nullptr, 5, 0x8000);
    s.Paint(key);
    EXPECT_EQ(s.At(98, 111), key->colors[0]);
    key->keyDownShown = 1;
    s.Paint(key);
    EXPECT_EQ(s.At(98, 111), key->colors[1]);
    EXPECT_NE(key->colors[0], key->colors[1]);

    auto* picture = s.AddKey<QDListKey>(KitRect(10, 140, 99, 159), "", nullptr, 6, 0x8000);
    picture->SetBitmap(&gbScrollLArrowBitmap);
    s.Paint(picture);
    // The arrow's widest row (5 pixels) is the middle one, at y 145 + 4.
    EXPECT_EQ(s.At(10, 145 + 4), 0x0000);
    EXPECT_EQ(s.At(14, 145 + 4), 0x0000);
}

// Guards the click: release on the key sends its signal to the focused
// widget through the queue; sliding off first sends nothing; an empty key
// ignores the pen; without a focus nothing is sent.
TEST(SoftKeys, ClickSignalsTheFocus) {
    KeyScreen s;
    auto* key = s.AddKey<QDKey>(KitRect(10, 110, 59, 143), "F", 21, 0x8000);
    EXPECT_FALSE(key->status & KitThing::StatusAcceptsFocus);
    EXPECT_TRUE(key->status & KitThing::StatusInFront);
    s.Click(key);
    std::vector<KitMessage> sent = s.kit.Drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, SignalType(21));
    EXPECT_EQ(sent[0].data, 21);
    EXPECT_EQ(sent[0].target, s.target);
    EXPECT_EQ(sent[0].source, key);
    EXPECT_EQ(s.kit.pm->inputThing, s.target);

    key->Message(kittest::Pen(MsgPointerDown, 12, 112));
    EXPECT_EQ(key->keyDownShown, 1);
    key->Message(kittest::Pen(MsgPointerExit, 80, 112));
    EXPECT_EQ(key->keyDownShown, 0);
    EXPECT_TRUE(s.kit.Drain().empty());

    auto* empty = s.AddKey<QDKey>(KitRect(70, 110, 99, 143), nullptr, 22, 0x8000);
    EXPECT_TRUE(empty->style & QDKey::StyleEmptyKey);
    s.Click(empty);
    EXPECT_TRUE(s.kit.Drain().empty());

    auto* toParent = s.AddKey<QDCKey>(KitRect(110, 110, 139, 143), "P", 23, 0x8000);
    s.Click(toParent);
    sent = s.kit.Drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].target, s.board);

    s.kit.pm->KillFocus(s.target);
    s.kit.pm->inputThing = nullptr;
    s.Click(key);
    EXPECT_TRUE(s.kit.Drain().empty());
}

// Guards what text keys send: one character as a queued key message (the
// negative sign as the minus key), longer texts pasted through a keyboard
// clipboard item that leaves the user's clipboard as it was.
TEST(SoftKeys, TextKeysTypeIntoTheFocus) {
    KeyScreen s;
    QDClipboard* users = new QDTextClipboard("kept");
    s.kit.pm->SetClipboard(users, false);
    const struct {
        const char* text;
        unsigned short data;
        int32_t number;
    } characters[] = {{"x", 'x', 'x'}, {"\xEE\x32", 45, 3 + 45 * 65536}, {"\xEC\x41", 0xEC41, static_cast<int16_t>(0xEC41)}};
    for (const auto& c : characters) {
        auto* key = s.AddKey<QDTextKey>(KitRect(10, 110, 59, 143), "k", c.text, 30, 0x8000);
        s.Click(key);
        std::vector<KitMessage> sent = s.kit.Drain();
        ASSERT_EQ(sent.size(), 1u) << c.text;
        EXPECT_EQ(sent[0].type, MsgKeyDown);
        EXPECT_EQ(sent[0].data, c.data);
        EXPECT_EQ(sent[0].number, c.number);
        EXPECT_EQ(sent[0].source, key);
        EXPECT_EQ(sent[0].target, nullptr);
        s.board->Delete(key, 0);
    }

    auto* sine = s.AddKey<QDTextKey>(KitRect(10, 110, 59, 143), "sin", "sin(", 31, 0x8000);
    s.Click(sine);
    EXPECT_TRUE(s.kit.Drain().empty());
    ASSERT_EQ(s.target->pasted.size(), 1u);
    EXPECT_EQ(s.target->pasted[0], "sin(");
    EXPECT_TRUE(s.target->keyboardItem[0]);
    EXPECT_EQ(s.kit.pm->GetClipboard(), users);

    auto* captionOnly = s.AddKey<QDTextKey>(KitRect(70, 110, 99, 143), "ab", nullptr, 32, 0x8000);
    s.Click(captionOnly);
    ASSERT_EQ(s.target->pasted.size(), 2u);
    EXPECT_EQ(s.target->pasted[1], "ab");

    // To the parent directly when the key does not send to the focus.
    captionOnly->sendToFocus = 0;
    captionOnly->SendCharacter('q');
    EXPECT_TRUE(s.kit.Drain().empty());
}

// Guards the latches: shift holds for one text and is released (and the
// caption follows it), caps lock stays, the Line latch is shared but only
// keyboards that follow it report it, and a keyboard taken off the screen
// drops shift only.
TEST(SoftKeys, ShiftCapsLockAndLine) {
    KeyScreen s;
    auto* letter = s.AddKey<QDShiftTextKey>(s.board, KitRect(10, 110, 59, 143), "a", "A", 40, 0x8000);
    auto* shift = s.AddKey<QDShiftKey>(s.board, KitRect(70, 110, 119, 143), 41, 0x8000);
    auto* caps = s.AddKey<QDCapsLockKey>(s.board, KitRect(130, 110, 179, 143), 42, 0x8000);
    auto* lineKey = s.AddKey<QDLineKey>(s.board, KitRect(190, 110, 239, 143), 43, 0x8000);
    EXPECT_STREQ(shift->GetCaption(), "\xEE\x9D");
    EXPECT_STREQ(caps->GetCaption(), "\xEE\x9C");
    EXPECT_STREQ(lineKey->GetCaption(), "Line");

    s.Click(shift);
    EXPECT_EQ(s.board->shift, 1);
    EXPECT_TRUE(shift->IsStuckDown());
    EXPECT_EQ(shift->keyDownShown, 1); // a latched key stays pressed
    EXPECT_STREQ(letter->GetCaption(), "A");
    s.Click(caps);
    EXPECT_EQ(s.board->capsLock, 1);
    s.Click(letter);
    std::vector<KitMessage> sent = s.kit.Drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, 'A');
    EXPECT_EQ(s.board->shift, 0);
    EXPECT_EQ(s.board->capsLock, 1);
    EXPECT_STREQ(letter->GetCaption(), "a");
    s.Click(letter);
    EXPECT_EQ(s.kit.Drain()[0].data, 'a');

    s.Click(shift);
    s.Click(shift);
    EXPECT_EQ(s.board->shift, 0);
    EXPECT_EQ(shift->keyDownShown, 0);

    ASSERT_EQ(QDKeyboardInstance::m_lineMode, 0);
    s.Click(lineKey);
    EXPECT_EQ(QDKeyboardInstance::m_lineMode, 1);
    EXPECT_EQ(s.board->GetLine(), 0); // this keyboard does not follow it
    EXPECT_FALSE(lineKey->IsStuckDown());
    s.board->lineEnabled = 1;
    EXPECT_EQ(s.board->GetLine(), 1);
    EXPECT_TRUE(lineKey->IsStuckDown());
    s.Click(lineKey);
    EXPECT_EQ(QDKeyboardInstance::m_lineMode, 0);

    s.Click(shift);
    s.board->Message(KitMessage(MsgHide, s.board));
    EXPECT_EQ(s.board->shift, 0);
    EXPECT_EQ(s.board->capsLock, 1);
}

// Guards the keyboard's placement helpers: added things never take the
// focus, and keys placed one after another share their border line.
TEST(SoftKeys, KeyboardPlacesKeys) {
    KeyScreen s;
    auto* thing = new kittest::Recorder(KitRect(0, 0, 9, 9), 0, KitThing::StatusAcceptsFocus);
    s.board->Add(thing, 0);
    EXPECT_FALSE(thing->status & KitThing::StatusAcceptsFocus);
    EXPECT_TRUE(thing->status & KitThing::StatusInFront);

    s.board->nextPosition = KitRect(10, 110, 40, 130);
    auto* a = s.AddKey<QDKey>(KitRect(0, 0, 30, 20), "a", 1, 0x8000);
    s.board->SetToNextPosition(a);
    s.board->NextPositionRight();
    auto* b = s.AddKey<QDKey>(KitRect(0, 0, 30, 20), "b", 2, 0x8000);
    s.board->SetToNextPosition(b);
    s.board->NextPositionUnder();
    auto* c = s.AddKey<QDKey>(KitRect(0, 0, 30, 20), "c", 3, 0x8000);
    s.board->SetToNextPosition(c);
    EXPECT_EQ(a->fullRect, KitRect(10, 110, 40, 130));
    EXPECT_EQ(b->fullRect, KitRect(40, 110, 70, 130));
    EXPECT_EQ(c->fullRect, KitRect(40, 130, 70, 150));

    a->FitWidthToText();
    EXPECT_EQ(a->fullRect.right, 10 + KitTextThing::TextWidth("a", a->font) + 5);
    a->keyFlags |= QDKey::FlagFitNarrower;
    a->FitWidthToText();
    EXPECT_EQ(a->fullRect.right, 10 + KitTextThing::TextWidth("a", a->font) + 4);
}

} // namespace key_tests
