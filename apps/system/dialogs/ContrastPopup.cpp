/*
 * Lets the user step the backlight and see each change at once, because every press goes straight
 * to the display. The constructor notes the level it finds and builds the controls; Message reads
 * the level anew, changes it and has ShowLevel put it in the value box. Set keeps what the display
 * already has, while the other ways out first write the noted level back. The bar's pictures are
 * built in memory on first use and drawn by Draw around the position that BarLeft gives.
 */
#include "apps/system/dialogs/ContrastPopup.h"

#include <array>
#include <cstdio>
#include <string>

#include "apps/system/dialogs/PopupPlacement.h"
#include "core/KitBitmap.h"
#include "core/storage/SystemServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitSignal.h"

namespace {

// A grey frame with a lighter inside.
template <int W, int H>
const KitBitmap* frameBitmap(unsigned short edge, unsigned short inside) {
    // The pixels are filled once for each pair of sizes, so the colours of the first call stay for
    // good. Two frames of equal size but different colours would need separate storage.
    static std::array<unsigned short, W * H> pixels = [&] {
        std::array<unsigned short, W * H> p{};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                p[static_cast<size_t>(y * W + x)] = (x == 0 || y == 0 || x == W - 1 || y == H - 1) ? edge : inside;
        return p;
    }();
    static KitBitmap b = KitConstBitmap16(pixels.data(), W, H, 0x0001);
    return &b;
}

// A solid triangle pointing left or right, 17 x 22, three bytes a row.
const KitBitmap* arrowBitmap(bool right) {
    static std::array<unsigned char, 3 * 22> bits[2];
    static KitBitmap b[2];
    static bool made = false;
    if (!made) {
        for (int k = 0; k < 2; ++k) {
            for (int y = 0; y < 22; ++y) {
                // The reach climbs from 0 in row 0 to 10 in row 10, stays 10 in row 11 and falls
                // back to 0 in row 21, so the lower half mirrors the upper.
                const int reach = y < 11 ? y : 21 - y; // 0..10
                for (int x = 0; x < 17; ++x) {
                    // Picture 1 is picture 0 with its columns reversed: its column 16 counts as 0
                    // and its column 0 as 16.
                    const int fromTip = k ? 16 - x : x;
                    if (fromTip >= 3 && fromTip - 3 <= reach + 3 && fromTip <= 14)
                        bits[k][static_cast<size_t>(y * 3 + x / 8)] |= static_cast<unsigned char>(0x80 >> (x % 8));
                }
            }
            b[k] = KitConstBitmap1(bits[k].data(), 17, 22, 0x0000);
        }
        made = true;
    }
    return &b[right ? 1 : 0];
}

std::string levelText(int level) { return std::to_string(level) + "/13"; }

} // namespace

const KitBitmap* gbContrastBarBackBitmap() { return frameBitmap<216, 32>(0x8410, 0xC618); }
const KitBitmap* gbContrastBarBitmap() { return frameBitmap<164, 28>(0x0000, 0x7BEF); }
const KitBitmap* gbleftBitmap() { return arrowBitmap(false); }
const KitBitmap* gbrightBitmap() { return arrowBitmap(true); }

ContrastPopup::ContrastPopup(bool start)
    : KitDialog(popupplace::FixedRect(258), GetLang(2595), nullptr, 0), startSequence(start) {
    // Must be read before an arrow can change the level, since leaving without Set restores this
    // value.
    brightnessAtStart = Bdisp_get_brightness();
    const KitRect c = clientRect;
    Add(new KitTextBox(KitRect(static_cast<short>(c.left + 4), static_cast<short>(c.top + 10),
                               static_cast<short>(c.right - 4), static_cast<short>(c.top + 70)),
                       0, 0x441, const_cast<char*>(GetLangText(2592)), 1000),
        0);
    Add(new KitPrompt(KitRect(static_cast<short>(c.left + 12), static_cast<short>(c.top + 90),
                              static_cast<short>(c.left + 120), static_cast<short>(c.top + 110)),
                      GetLangText(2601), 0, 0x4041, nullptr, nullptr, 1, 0xE71C, static_cast<SHADOW_TYPE>(1)),
        0);
    Add(new KitPrompt(KitRect(static_cast<short>(c.left + 120), static_cast<short>(c.top + 90),
                              static_cast<short>(c.right - 12), static_cast<short>(c.top + 110)),
                      GetLangText(2600), 0, 0x4021, nullptr, nullptr, 1, 0xE71C, static_cast<SHADOW_TYPE>(1)),
        0);
    // Starts empty; the level appears when the popup gains the focus and Message calls ShowLevel.
    valueBox = new KitTextBox(KitRect(static_cast<short>(c.left + 120), static_cast<short>(c.top + 89),
                                      static_cast<short>(c.right - 120), static_cast<short>(c.top + 111)),
                              0, 0x4081, const_cast<char*>(""), 1000);
    Add(valueBox, 0);
    // The arrows hang on the bar's left edge: the left one ends at x0, the right one begins at x0
    // + 163, the last column of the 164-pixel bar. A change of the bar's width has to be carried
    // into these offsets, into BarLeft and into Draw.
    const short x0 = BarLeft();
    KitRect left(static_cast<short>(x0 - 24), static_cast<short>(c.top + 114), x0, static_cast<short>(c.top + 141));
    auto* dimmer = new KitBitmapButton(left, const_cast<KitBitmap*>(gbleftBitmap()), DimmerId, 0x8002,
                                       KitBitmapButton::TypeBitmapButton, 0);
    dimmer->SetShadow(0);
    Add(dimmer, 0);
    KitRect right(static_cast<short>(x0 + 163), static_cast<short>(c.top + 114), static_cast<short>(x0 + 187),
                  static_cast<short>(c.top + 140));
    auto* brighter = new KitBitmapButton(right, const_cast<KitBitmap*>(gbrightBitmap()), BrighterId, 0x8002,
                                         KitBitmapButton::TypeBitmapButton, 0);
    brighter->SetShadow(0);
    Add(brighter, 0);
    Add(new KitTextButton(popupplace::LeftButton(c), GetLangText(100), SetId, 0x8080, 0xFFFF), 0);
    Add(new KitTextButton(popupplace::RightButton(c), GetLangText(975), InitialId, 0x8080, 0xFFFF), 0);
}

short ContrastPopup::BarLeft() const {
    // Both edges belong to the client area, hence the + 1. With left 10 and right 309 the width is
    // 300, the margin (300 - 164) / 2 = 68 and the bar starts at 78.
    return static_cast<short>(clientRect.left + (clientRect.right - clientRect.left + 1 - 164) / 2);
}

void ContrastPopup::ShowLevel(int level) {
    if (!valueBox)
        return;
    // The box shows the text in place: it lives in the popup.
    const std::string text = levelText(level);
    std::snprintf(levelShown, sizeof levelShown, "%s", text.c_str());
    valueBox->DataSet(levelShown);
    valueBox->Draw();
}

void ContrastPopup::Draw() {
    KitScreen* screen = Screen();
    if (screen)
        screen->BeginDraw(this);
    KitDialog::Draw();
    if (screen) {
        const short x0 = BarLeft();
        // The back is 216 x 32 and the bar 164 x 28, so the offsets of 26 and 2 leave an equal
        // margin on opposite sides. The back comes first because its area includes the whole bar.
        screen->Bitmap(this, KitPoint(static_cast<short>(x0 - 26), static_cast<short>(clientRect.top + 112)),
                       gbContrastBarBackBitmap(), 0, 0);
        screen->Bitmap(this, KitPoint(x0, static_cast<short>(clientRect.top + 114)), gbContrastBarBitmap(), 0, 0);
        screen->EndDraw();
    }
}

void ContrastPopup::SetContrast(int contrast) {
    if (contrast >= 26 && contrast <= 50)
        Bdisp_ContrastSet_DD(contrast);
}

unsigned short ContrastPopup::Message(const KitMessage& m) {
    // Asked from the display for each message; the popup keeps no current level of its own, only
    // the one from its opening.
    const int b = Bdisp_get_brightness();
    switch (m.type) {
    case MsgGainFocus:
        ShowLevel(b);
        return KitDialog::Message(m);
    case MsgBrighter:
        // Level 12 still steps up to 13; at 13 the press is taken without effect. The box gets b +
        // 1 directly and does not read the display back.
        if (b <= 12) {
            Bdisp_set_brightness(b + 1);
            ShowLevel(b + 1);
        }
        return 0;
    case MsgDimmer:
        // The lower end works the same way: level 2 steps down to 1, and at 1 nothing happens.
        if (b >= 2) {
            Bdisp_set_brightness(b - 1);
            ShowLevel(b - 1);
        }
        return 0;
    case MsgInitial:
        // Takes effect at once like the arrows, but is still undone when the popup is left without
        // Set.
        Bdisp_set_brightness(7);
        ShowLevel(7);
        return 0;
    case MsgClose:
    case SignalType(1000):
    case SignalType(1004):
    case SignalType(1005):
        // Opened at 5 and stepped to 8, the display goes back to 5 here. Set enters below this
        // line and so leaves the 8 in place.
        Bdisp_set_brightness(brightnessAtStart);
        [[fallthrough]];
    case SignalType(SetId):
        // Reached on every way out, with Set or without, so the start sequence hears of the
        // popup's end in both cases; the notice goes out before KitDialog handles the message.
        if (startSequence)
            popupplace::SendStartSequenceNotice(this);
        return KitDialog::Message(m);
    default:
        return KitDialog::Message(m);
    }
}
