#include <gtest/gtest.h>

#include <vector>

#include "KitTestSupport.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitButtonArt.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitRadioButton.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace kitbutton_tests {

using kittest::Pen;
using kittest::RecorderWindow;
using kittest::Toolkit;

constexpr unsigned short kFace = 0x001F;


// A visible parent window that records what its buttons send.
struct ButtonKit : Toolkit {
    ButtonKit() {
        window = new RecorderWindow(KitRect(0, 0, 319, 527));
        window->colors[0] = 0x07E0;
        window->status |= KitThing::StatusKeepsChildFocus;
        pm->Add(window, 0);
        Drain();
    }
    template <class T>
    T* Show(T* b) {
        window->Add(b, 0);
        Begin();
        window->Draw();
        End();
        window->types.clear();
        return b;
    }
    // Queues the messages and runs the queue dry, as the main loop would.
    void Run(std::initializer_list<KitMessage> messages) {
        for (KitMessage m : messages) queue->Push(&m);
        queue->Flush();
    }
    int Signals(unsigned short id, unsigned short n) { return window->Count(SignalType(id, n)); }
    RecorderWindow* window = nullptr;
};

// Guards the pen tracking of a button: a drag off and back shows the right
// look at each step and clicks once, on the release.
TEST(KitButton, TracksThePenAndClicksOnceOnRelease) {
    ButtonKit kit;
    auto* b = kit.Show(new KitButton(KitRect(20, 20, 79, 59), 5, 0x8000));
    b->colors[0] = kFace;
    kit.Begin();
    b->Draw();
    kit.End();
    auto pressedLook = [&] { return kit.At(21, 21) == 0x8410 && kit.At(79, 59) == 0xFFFF; };
    auto releasedLook = [&] { return kit.At(21, 21) == kFace && kit.At(79, 59) == 0x8410 && kit.At(20, 20) == 0xFFFF; };
    EXPECT_TRUE(releasedLook());
    kit.Run({Pen(MsgPointerDown, 40, 40)});
    EXPECT_TRUE(pressedLook());
    EXPECT_TRUE(b->status & KitThing::StatusOwnsPointer);
    kit.Run({Pen(MsgPointerMove, 150, 150)});
    EXPECT_TRUE(releasedLook());
    kit.Run({Pen(MsgPointerMove, 41, 41)});
    EXPECT_TRUE(pressedLook());
    EXPECT_EQ(kit.Signals(5, 8), 0);
    kit.Run({Pen(MsgPointerUp, 41, 41)});
    EXPECT_TRUE(releasedLook());
    EXPECT_EQ(kit.Signals(5, 8), 1);
    EXPECT_FALSE(b->status & KitThing::StatusOwnsPointer);
    // Dragged off and released outside: no click.
    kit.Run({Pen(MsgPointerDown, 40, 40), Pen(MsgPointerMove, 200, 40), Pen(MsgPointerUp, 200, 40)});
    EXPECT_EQ(kit.Signals(5, 8), 1);
    EXPECT_FALSE(b->IsShownPressed());
}

// Guards the click timing: an act-on-press button signals on the press only;
// an auto-repeat button signals at ticks 18, 27 and 36 and on the release.
TEST(KitButton, ActOnPressAndAutoRepeat) {
    ButtonKit kit;
    kit.Show(new KitButton(KitRect(20, 20, 79, 59), 6, 0x8008));
    kit.Run({Pen(MsgPointerDown, 30, 30)});
    EXPECT_EQ(kit.Signals(6, 8), 1);
    kit.Run({Pen(MsgPointerUp, 30, 30)});
    EXPECT_EQ(kit.Signals(6, 8), 1);

    kit.Show(new KitButton(KitRect(100, 20, 159, 59), 7, 0x8002));
    kit.Run({Pen(MsgPointerDown, 110, 30)});
    std::vector<int> at;
    for (int tick = 1; tick <= 40; ++tick) {
        const int before = kit.Signals(7, 8);
        kit.queue->TimerTick();
        kit.queue->Flush();
        if (kit.Signals(7, 8) > before) at.push_back(tick);
    }
    EXPECT_EQ(at, (std::vector<int>{18, 27, 36}));
    kit.Run({Pen(MsgPointerUp, 110, 30)});
    EXPECT_EQ(kit.Signals(7, 8), 4);
    EXPECT_EQ(kit.queue->TimerCount(), 0);
}

// Guards the conditions of a signal: no id, a cleared mask bit or a hidden
// parent keep the parent from being told.
TEST(KitButton, SignalsOnlyWhenTheParentMayBeTold) {
    ButtonKit kit;
    auto* noId = kit.Show(new KitButton(KitRect(0, 0, 29, 29), 0, 0x8000));
    auto* masked = kit.Show(new KitButton(KitRect(40, 0, 69, 29), 9, 0x8000));
    masked->signalMask = 0;
    kit.Run({Pen(MsgPointerDown, 10, 10), Pen(MsgPointerUp, 10, 10), Pen(MsgPointerDown, 50, 10),
             Pen(MsgPointerUp, 50, 10)});
    EXPECT_EQ(kit.Signals(9, 8), 0);
    EXPECT_EQ(noId->id, 0);
    masked->signalMask = 0x0100;
    kit.window->status &= (unsigned short)~KitThing::StatusVisible;
    masked->SignalIfAllowed(8);
    kit.window->status |= KitThing::StatusVisible;
    kit.queue->Flush();
    EXPECT_EQ(kit.Signals(9, 8), 0);
    masked->SignalIfAllowed(8);
    kit.queue->Flush();
    EXPECT_EQ(kit.Signals(9, 8), 1);
}

// Guards enabling: a disabled button is not reached by the pen and draws its
// text grey; enabling makes it reachable and repaints it later.
TEST(KitButton, DisabledButtonsAreNotHit) {
    ButtonKit kit;
    auto* b = kit.Show(new KitTextButton(KitRect(20, 20, 119, 59), "Go", 4, 0x0000, 0xFFFF));
    EXPECT_EQ(b->status & (KitThing::StatusSelectable | KitThing::StatusAcceptsFocus), 0);
    kit.Run({Pen(MsgPointerDown, 50, 40), Pen(MsgPointerUp, 50, 40)});
    EXPECT_EQ(kit.Signals(4, 8), 0);
    EXPECT_FALSE(b->IsShownPressed());
    bool grey = false;
    for (int y = 20; y <= 59; ++y)
        for (int x = 20; x <= 119; ++x) grey |= kit.At(x, y) == 0x8410;
    EXPECT_TRUE(grey);
    const int before = kit.screen->invalidCount;
    b->Enable();
    EXPECT_GT(kit.screen->invalidCount, before);
    EXPECT_EQ(b->status & KitThing::StatusSelectable, KitThing::StatusSelectable);
    kit.Run({Pen(MsgPointerDown, 50, 40), Pen(MsgPointerUp, 50, 40)});
    EXPECT_EQ(kit.Signals(4, 8), 1);
    b->Style(0x0000);
    EXPECT_EQ(b->status & KitThing::StatusSelectable, 0);
}

// Guards the sizes of the text button forms and the shadow's client insets.
TEST(KitTextButton, FormsAndShadowSizes) {
    ButtonKit kit;
    const short tw = kit.screen->TextWidth("OK", &bold_font_Shadow, -1);
    struct Case {
        KitTextButton button;
        KitRect full;
    };
    KitTextButton narrow(10, 20, 2, "OK", 1, 0x8000, 0xFFFF);
    EXPECT_EQ(narrow.fullRect, KitRect(10, 20, 27, 20 + 16 + 12));
    EXPECT_EQ(narrow.clientRect, KitRect(15, 25, 20, 40));
    KitTextButton wide(10, 20, 1000, "OK", 1, 0x8000, 0xFFFF);
    EXPECT_EQ(wide.fullRect.right, 10 + 311);
    KitTextButton byText(10, 20, "OK", 1, 0x8000, 0xFFFF);
    EXPECT_EQ(byText.fullRect.right, 10 + tw + 12 + 11);
    KitTextButton none(10, 20, nullptr, 1, 0x8000, 0xFFFF);
    EXPECT_EQ(none.fullRect, KitRect(10, 20, 13, 23));
    KitTextButton low(KitPoint(5, 6), 10, "OK", 1, 0x8000, 0xFFFF);
    EXPECT_EQ(low.fullRect, KitRect(5, 6, (short)(5 + tw + 12 + 11), 21));
    EXPECT_EQ(low.clientRect, KitRect(5, 6, (short)(low.fullRect.right - 2), 18));
    KitTextButton tall(KitPoint(5, 6), 500, "OK", 1, 0x8000, 0xFFFF);
    EXPECT_EQ(tall.fullRect.bottom, 6 + 200 - 1);
    EXPECT_EQ(narrow.type, 11);
    EXPECT_EQ(narrow.GetFont(), &bold_font_Shadow);
    EXPECT_EQ(narrow.colors[1], 0x07FF);
    const KitRect client = narrow.clientRect;
    narrow.SetButtonShadow(1);
    EXPECT_EQ(narrow.clientRect, client);
    narrow.SetButtonShadow(0);
    EXPECT_EQ(narrow.clientRect, KitRect(15, 25, 22, 43));
    narrow.SetButtonShadow(1);
    EXPECT_EQ(narrow.clientRect, client);
}

// Guards the gradient look: the frame, the palette of the face colour and
// state, and the shadow lines land on the stated pixels.
TEST(KitTextButton, GradientLookPixels) {
    ButtonKit kit;
    struct Case {
        unsigned short face;
        bool pressed;
        unsigned short w0, w2, w4, w5, w7, w10;
    };
    const Case cases[] = {
        {0xFFFF, false, 0x738E, 0xDEFB, 0xAD75, 0xFFDF, 0xEF5D, 0xF7BE},
        {0xFFFF, true, 0x738E, 0x5DDA, 0x84F5, 0xB77F, 0x4E7E, 0x5EBF},
        {0x633F, false, 0x1337, 0xCEFD, 0x857B, 0xFFDF, 0xEF5D, 0xF7BE},
        {0xF986, true, 0xB945, 0x6D79, 0xABF1, 0xB77F, 0x4E7E, 0x5EBF},
    };
    const short L = 20, T = 100, R = 139, B = 139;
    for (const Case& c : cases) {
        auto* b = kit.Show(new KitTextButton(KitRect(L, T, R, B), nullptr, 3, 0x8000, c.face));
        if (c.pressed) b->style |= KitButton::StylePressed;
        kit.Begin();
        b->Draw();
        kit.End();
        EXPECT_EQ(kit.At(L, T), 0xB596) << c.face;
        EXPECT_EQ(kit.At(L + 1, T + 1), c.w0);
        EXPECT_EQ(kit.At(L + 3, T + 4), c.w2);
        EXPECT_EQ(kit.At(L + 3, T + 2), c.w4);
        EXPECT_EQ(kit.At(L + 5, T + 3), c.w5);
        EXPECT_EQ(kit.At(L + 10, T + 5), c.w7);
        EXPECT_EQ(kit.At(L + 10, T + 8), c.w10);
        EXPECT_EQ(kit.At(L + 10, T + 20), c.pressed ? 0x5EDF : 0xFFFF);  // the inner fill
        EXPECT_EQ(kit.At(R, T + 5), 0xF7BE);
        EXPECT_EQ(kit.At(L + 5, B), c.pressed ? 0xF7BE : 0xEF5D);
        EXPECT_EQ(kit.At(R, T), 0xFFFF);
        kit.window->Delete(b, 0);
    }
}

// Guards the text placement and the pressed move of the client area.
TEST(KitTextButton, TextCentredAndMovedDownWhenPressed) {
    ButtonKit kit;
    auto* b = kit.Show(new KitTextButton(KitRect(20, 100, 139, 139), "Yes", 3, 0x8000, 0xFFFF));
    auto ink = [&](uint16_t colour) {
        KitRect box(32767, 32767, -1, -1);
        for (int y = 100; y <= 139; ++y)
            for (int x = 20; x <= 139; ++x)
                if (kit.At(x, y) == colour) {
                    box.left = std::min<short>(box.left, (short)x);
                    box.top = std::min<short>(box.top, (short)y);
                    box.right = std::max<short>(box.right, (short)x);
                    box.bottom = std::max<short>(box.bottom, (short)y);
                }
        return box;
    };
    const KitRect normal = ink(0x5ACB);
    const short tw = kit.screen->TextWidth("Yes", b->GetFont(), -1);
    const int cx = b->clientRect.left + (b->clientRect.Width() - tw) / 2;
    EXPECT_NEAR(normal.left, cx, 2);
    b->style |= KitButton::StylePressed;
    kit.Begin();
    b->Draw();
    kit.End();
    const KitRect pressed = ink(0x0000);
    EXPECT_EQ(pressed.left, normal.left);
    EXPECT_EQ(pressed.top, normal.top + 1);
    EXPECT_EQ(b->clientRect, KitRect(25, 105, 132, 131));
}

// Guards the radio group: one selected per parent, signals only for visible
// changes and only for the bits in the mask.
TEST(KitRadioButton, GroupsSelectOneAndSignal) {
    ButtonKit kit;
    auto* a = kit.Show(new KitRadioButton(10, 10, "Deg", 21, 0x8000));
    auto* b = kit.Show(new KitRadioButton(10, 50, "Rad", 22, 0x8000));
    auto* c = kit.Show(new KitRadioButton(10, 90, "Gra", 23, 0x8000));
    b->signalMask |= 0x1000;
    EXPECT_EQ(a->type, 14);
    EXPECT_EQ(a->fullRect.bottom, 10 + 24 + 4);
    EXPECT_EQ(a->GetFont(), &bold_font_Shadow);
    kit.Run({Pen(MsgPointerDown, 15, 20), Pen(MsgPointerUp, 15, 20)});
    EXPECT_EQ(a->IsSelected(), 1);
    EXPECT_EQ(kit.Signals(21, 11), 1);
    b->SetSelected(1);
    kit.queue->Flush();
    EXPECT_EQ(a->IsSelected(), 0);
    EXPECT_EQ(kit.Signals(21, 12), 0);  // not in a's mask
    EXPECT_EQ(kit.Signals(22, 11), 1);
    b->SetSelected(1);
    kit.queue->Flush();
    EXPECT_EQ(kit.Signals(22, 11), 1);
    KitMessage enter(MsgKeyDown, c, nullptr, 13);
    kit.Run({enter});
    EXPECT_EQ(c->IsSelected(), 1);
    EXPECT_EQ(kit.Signals(22, 12), 1);
    c->UnselectSiblings();
    EXPECT_EQ(c->IsSelected() + b->IsSelected() + a->IsSelected(), 0);
    // A release outside does not select.
    kit.Run({Pen(MsgPointerDown, 15, 60), Pen(MsgPointerUp, 300, 300)});
    EXPECT_EQ(b->IsSelected(), 0);
    // Hidden: changes silently.
    KitRadioButton hidden(KitRect(0, 0, 50, 30), "x", 30, 0x8000);
    hidden.SetSelected(1);
    EXPECT_EQ(hidden.IsSelected(), 1);
}

// Guards check boxes: toggled by pen and Enter with signals 9 and 10, and
// drawn with the picture of their state and the text beside it.
TEST(KitCheckBox, TogglesAndDrawsItsState) {
    ButtonKit kit;
    auto* box = kit.Show(new KitCheckBox(20, 200, "Auto", 31, 0x8000));
    EXPECT_EQ(box->fullRect.bottom, 200 + 28);
    EXPECT_EQ(box->signalMask, 0x0600);
    auto picture = [&](const KitBitmap& bm) {
        const auto* px = (const uint16_t*)bm.data;
        const int top = (200 + box->fullRect.bottom) / 2 - 12;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const uint16_t want = px[y * 24 + x] == 0x0410 ? 0x07E0 : px[y * 24 + x];
                if (kit.At(20 + x, top + y) != want) return false;
            }
        return true;
    };
    EXPECT_TRUE(picture(gbCheckBoxOffBitmap));
    kit.Run({Pen(MsgPointerDown, 25, 210), Pen(MsgPointerUp, 25, 210)});
    EXPECT_EQ(box->IsSelected(), 1);
    EXPECT_TRUE(picture(gbCheckBoxOnBitmap));
    KitMessage enter(MsgKeyDown, box, nullptr, 13);
    kit.Run({enter});
    EXPECT_EQ(box->IsSelected(), 0);
    EXPECT_EQ(kit.Signals(31, 9), 1);
    EXPECT_EQ(kit.Signals(31, 10), 1);
    box->Disable();
    kit.Begin();
    box->Draw();
    kit.End();
    EXPECT_TRUE(picture(gbCheckBoxOffDisBitmap));
    kit.Run({enter});
    EXPECT_EQ(box->IsSelected(), 0);
    KitCheckBox bare(5, 5, nullptr, 0, 0x8000);
    EXPECT_EQ(bare.fullRect, KitRect(5, 5, 8, 8));
}

// A one-bit 8 x 8 icon, a filled square.
const unsigned char kSquare[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Guards bitmap buttons: locking keeps them pressed, toolbar buttons draw
// their frame and tint their icon by state, and the shared icon is left as
// it was.
TEST(KitBitmapButton, LockedSelectedAndToolbarLooks) {
    ButtonKit kit;
    KitBitmap icon;
    icon.flags = KitBitmap::NotOwned;
    icon.bitsPerPixel = 1;
    icon.width = icon.height = 8;
    icon.colorWord = 0x1234;
    icon.data = (void*)kSquare;
    KitRect r(10, 300, 50, 335);
    auto* tool = kit.Show(new KitBitmapButton(r, &icon, 40, 0x8000, KitBitmapButton::TypeToolbarButton, 0));
    const int x = 10 + (41 - 8) / 2, y = 300 + (36 - 8) / 2;
    EXPECT_EQ(kit.At(x + 3, y - 1 + 3), 0x5ACB);
    EXPECT_EQ(kit.At(x + 3, y + 8), 0xE71C);  // the shadow copy's last row
    EXPECT_EQ(icon.colorWord, 0x1234);
    tool->SetLocked(1);
    EXPECT_TRUE(tool->IsShownPressed());
    EXPECT_EQ(kit.At(x + 3, y + 2), 0x0000);
    tool->SetSelected(0);
    EXPECT_TRUE(tool->IsShownPressed());
    tool->SetLocked(0);
    EXPECT_FALSE(tool->IsShownPressed());
    tool->Disable();
    kit.Begin();
    tool->Draw();
    kit.End();
    EXPECT_EQ(kit.At(x + 3, y + 2), 0xE71C);

    KitBitmapButton sized(100, 100, &gbMaxButtonBitmap, 41, 0x8000, 0);
    EXPECT_EQ(sized.fullRect, KitRect(100, 100, 120, 120));
    EXPECT_EQ(sized.type, 12);
}

// Guards the title-bar buttons: the system button acts at once without a
// pressed look; the close button draws its own pictures.
TEST(KitBitmapButton, SystemAndCloseButtons) {
    ButtonKit kit;
    KitRect r(10, 10, 32, 32);
    auto* sys = kit.Show(new KitSystemButton(r, &gbSysButtonBitmap, 44));
    kit.Run({Pen(MsgPointerDown, 20, 20)});
    EXPECT_EQ(kit.Signals(44, 8), 1);
    EXPECT_FALSE(sys->IsShownPressed());
    EXPECT_FALSE(sys->status & KitThing::StatusOwnsPointer);
    KitRect c(100, 10, 123, 33);
    auto* close = kit.Show(new KitDialogCloseButton(c, 45, 0x8000));
    const auto* normal = (const uint16_t*)gbSmallCloseButtonBitmap.data;
    const auto* pushed = (const uint16_t*)gbSmallClosePushButtonBitmap.data;
    EXPECT_EQ(kit.At(112, 22), normal[12 * 24 + 12]);
    kit.Run({Pen(MsgPointerDown, 105, 15)});
    EXPECT_EQ(kit.At(105, 15), pushed[5 * 24 + 5]);
    kit.Run({Pen(MsgPointerUp, 105, 15)});
    EXPECT_EQ(kit.Signals(45, 8), 1);
    EXPECT_EQ(kit.At(105, 15), normal[5 * 24 + 5]);
    EXPECT_NE(normal[5 * 24 + 5], pushed[5 * 24 + 5]);
    EXPECT_EQ(close->type, 12);
}

// Guards the standard buttons' table of texts and ids.
TEST(KitFixedWidthButton, TextsAndIds) {
    ButtonKit kit;
    struct Case {
        unsigned short message;
        const char* text;
        unsigned short id;
    };
    const Case cases[] = {{93, "OK", 1002},    {94, "Cancel", 1003}, {95, "EXE", 1002},   {96, "ESC", 1021},
                          {97, "INPUT", 1022}, {98, "Yes", 1006},    {99, "No", 1007},    {100, "Set", 1023},
                          {101, "Goto", 1024}, {102, "COPY", 1025},  {103, "Abort", 1005}, {104, "Retry", 1008}};
    for (const Case& c : cases) {
        KitFixedWidthButton b(10, 20, c.message);
        EXPECT_STREQ(b.GetText(), c.text);
        EXPECT_EQ(b.id, c.id);
        EXPECT_EQ(b.fullRect.right, 10 + 107);
        EXPECT_EQ(b.style, 0x8080);
    }
    EXPECT_EQ(GetFixedWidthButtonID(105), 1003);
    KitFixedWidthButton own(0, 0, 93, 1777);
    EXPECT_EQ(own.id, 1777);
}

} // namespace kitbutton_tests
