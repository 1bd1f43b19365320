// This project's own button artwork, painted at compile time from a few
// shapes (discs, rounded boxes, thick strokes).
#include "toolkit/kit/KitButtonArt.h"

#include "toolkit/kit/KitArtCanvas.h"

namespace kit_button_art {
using kit_art::Canvas;
constexpr unsigned short kClear = kit_art::kClear;

// The colours of one look, shared by the radio buttons and the check boxes: ring is the outline,
// face the inside and dot the mark that is painted when the button is on.
struct RadioLook {
    unsigned short ring, face, dot;
};

constexpr Canvas<24, 24> radio(RadioLook k, bool on) {
    Canvas<24, 24> a;
    // The order matters: a later disc paints over the earlier ones, so the ring colour stays
    // visible just between radii 16 and 19. Pixels that no disc reaches keep the canvas's initial
    // value.
    a.Disc(24, 24, 19, k.ring);
    a.Disc(24, 24, 16, k.face);
    if (on) a.Disc(24, 24, 9, k.dot);
    return a;
}

constexpr Canvas<24, 24> checkBox(RadioLook k, bool on) {
    Canvas<24, 24> a;
    a.Box(3, 3, 20, 20, k.ring);
    // Corners are inclusive: 3 to 20 outside and 5 to 18 inside leave an outline two pixels wide.
    a.Box(5, 5, 18, 18, k.face);
    if (on) {
        // The two strokes of the tick join at (10.5, 15.5); moving that corner means changing both
        // calls.
        a.Stroke(7, 12, 10.5, 15.5, 1.3, k.dot);
        a.Stroke(10.5, 15.5, 16.5, 7.5, 1.3, k.dot);
    }
    return a;
}

constexpr Canvas<24, 24> closeButton(unsigned short face, unsigned short edge) {
    Canvas<24, 24> a;
    a.RoundBox(0, 0, 23, 23, edge);
    a.RoundBox(1, 1, 22, 22, face);
    // The strokes cross at (11.5, 11.5), the middle of pixels 0 to 23.
    a.Stroke(7, 7, 16, 16, 1.4, 0xFFFF);
    a.Stroke(16, 7, 7, 16, 1.4, 0xFFFF);
    return a;
}

constexpr Canvas<17, 17> sysIcon() {
    Canvas<17, 17> a;
    a.Frame(1, 2, 15, 14, 0x2945);
    // Rows 3 to 5 continue the frame's top line at row 2, which gives the little window a solid
    // title strip.
    a.Box(2, 3, 14, 5, 0x2945);
    a.Box(4, 8, 12, 9, 0x2945);
    a.Box(4, 11, 10, 12, 0x2945);
    return a;
}

constexpr Canvas<17, 17> maxIcon() {
    Canvas<17, 17> a;
    a.Frame(2, 2, 14, 14, 0x2945);
    a.Box(3, 3, 13, 4, 0x2945);
    return a;
}

constexpr Canvas<17, 17> minIcon() {
    Canvas<17, 17> a;
    a.Box(3, 11, 13, 13, 0x2945);
    return a;
}

constexpr RadioLook kEnabled{0x52AA, 0xFFFF, 0x235B};
// In 5-6-5 these are all greys (0xC618 is red 24, green 48, blue 24), so a disabled mark loses its
// colour as well as its contrast.
constexpr RadioLook kDisabled{0xC618, 0xEF7D, 0xAD55};

constexpr auto kRadioOn = radio(kEnabled, true);
constexpr auto kRadioOff = radio(kEnabled, false);
constexpr auto kRadioOnDis = radio(kDisabled, true);
constexpr auto kRadioOffDis = radio(kDisabled, false);
constexpr auto kCheckOn = checkBox(kEnabled, true);
constexpr auto kCheckOff = checkBox(kEnabled, false);
constexpr auto kCheckOnDis = checkBox(kDisabled, true);
constexpr auto kCheckOffDis = checkBox(kDisabled, false);
constexpr auto kClose = closeButton(0xD186, 0x8000);
// The same drawing made darker: the red of the face falls from 26 in 0xD186 to 18 in 0x9000.
constexpr auto kClosePushed = closeButton(0x9000, 0x4000);
constexpr auto kToolbar = kit_art::ButtonFace<41, 36>(kit_art::kFaceUp);
constexpr auto kToolbarSelect = kit_art::ButtonFace<41, 36>(kit_art::kFaceDown);
constexpr auto kSys = sysIcon();
constexpr auto kMax = maxIcon();
constexpr auto kMin = minIcon();

} // namespace kit_button_art

namespace kba = kit_button_art;

// The width and height given here repeat the canvas's template arguments and have to be changed
// together with them.
KitBitmap gbRadioButtonOnBitmap = KitConstBitmap16(kba::kRadioOn.px, 24, 24);
KitBitmap gbRadioButtonOffBitmap = KitConstBitmap16(kba::kRadioOff.px, 24, 24);
KitBitmap gbRadioButtonOnDisBitmap = KitConstBitmap16(kba::kRadioOnDis.px, 24, 24);
KitBitmap gbRadioButtonOffDisBitmap = KitConstBitmap16(kba::kRadioOffDis.px, 24, 24);
KitBitmap gbCheckBoxOnBitmap = KitConstBitmap16(kba::kCheckOn.px, 24, 24);
KitBitmap gbCheckBoxOffBitmap = KitConstBitmap16(kba::kCheckOff.px, 24, 24);
KitBitmap gbCheckBoxOnDisBitmap = KitConstBitmap16(kba::kCheckOnDis.px, 24, 24);
KitBitmap gbCheckBoxOffDisBitmap = KitConstBitmap16(kba::kCheckOffDis.px, 24, 24);
KitBitmap gbSmallCloseButtonBitmap = KitConstBitmap16(kba::kClose.px, 24, 24);
KitBitmap gbSmallClosePushButtonBitmap = KitConstBitmap16(kba::kClosePushed.px, 24, 24);
KitBitmap gbToolbarButton = KitConstBitmap16(kba::kToolbar.px, 41, 36);
KitBitmap gbToolbarButton_select = KitConstBitmap16(kba::kToolbarSelect.px, 41, 36);
KitBitmap gbSysButtonBitmap = KitConstBitmap16(kba::kSys.px, 17, 17);
KitBitmap gbMaxButtonBitmap = KitConstBitmap16(kba::kMax.px, 17, 17);
KitBitmap gbMinButtonBitmap = KitConstBitmap16(kba::kMin.px, 17, 17);
