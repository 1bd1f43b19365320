#include "toolkit/widgets/KitSpinButton.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/QDStringFunctions.h"
#include "toolkit/kit/KitBitmapButton.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/widgets/KitArrowSpinButton.h"
#include "toolkit/widgets/KitScrollBar.h"
#include "toolkit/widgets/KitSpinArt.h"

namespace {
// The number a 32-bit C library would read: saturated at the 32-bit limits.
int64_t libraryLong(const char* s) {
    if (!s) return 0;
    const long long v = std::strtoll(s, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return v;
}
} // namespace

KitSpinBase::KitSpinBase(const KitRect& rect, KitTextThing* s, int lo, int hi, short st, unsigned short idValue,
                         unsigned short styleValue)
    : KitThing(rect, idValue, styleValue), slave(s), minimum(lo), maximum(hi), step(st) {
    // The slave's text is rewritten with every step, so it keeps a copy.
    if (slave) slave->SetCopyMode();
}

void KitSpinBase::SetLimits(int lo, int hi, short st) {
    minimum = lo;
    maximum = hi;
    step = st;
}

void KitSpinBase::UpdateSlave(unsigned short signal) {
    if (!slave) return;
    const char* text = slave->GetText();
    int64_t v = productParse ? QD_StringToLong(text) : libraryLong(text);
    v += signal == 9 ? -step : step;
    if (v < minimum) v = minimum;
    if (v > maximum) v = maximum;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%lld", (long long)v);
    char out[24];
    const int len = (int)std::strlen(digits);
    const int width = padWidth > 15 ? 15 : padWidth;
    if (width > 0 && len < width) {
        std::memset(out, '0', (size_t)(width - len));
        std::memcpy(out + (width - len), digits, (size_t)len + 1);
    } else {
        std::memcpy(out, digits, (size_t)len + 1);
    }
    // The slave's own DataSet, so that an editable field places its cursor
    // and selection for the new text. A slave that had no text to copy is
    // not in copy mode yet: it is first given a buffer of its own, so that
    // it never borrows this one.
    if (!slave->IsCopyMode()) slave->DataSetOwned(out, std::strlen(out));
    slave->DataSet(slave->IsCopyMode() ? out : slave->GetText());
    if (auto* w = dynamic_cast<KitThing*>(slave); w && w->IsVisible()) {
        if (w->Screen()) w->Screen()->Invalidate(w->clipRect);
        w->Draw();
    }
}

void KitSpinBase::BeginArrows() {
    type = TypeSpinButton;
    clientRect = fullRect;
}

void KitSpinBase::SignalIfAllowed(unsigned char n) {
    if (parent && id && (signalMask & (1u << n)) && parent->IsVisible()) SendSignal(n);
}

unsigned short KitSpinBase::ArrowStyle() const {
    return (unsigned short)((style & 0x8000) | (IsVertical() ? 0x001A : 0x0003));
}

bool KitSpinBase::CountClick(const KitMessage& m) {
    unsigned char n;
    if (m.type == MsgUpClicked || m.type == MsgRightClicked) n = 8;
    else if (m.type == MsgDownClicked || m.type == MsgLeftClicked) n = 9;
    else return false;
    if (slave) UpdateSlave(n);
    SignalIfAllowed(n);
    return true;
}

KitSpinButton::KitSpinButton(short x, short y, unsigned short idValue, unsigned short styleValue)
    : KitSpinButton(x, y, nullptr, 0, 0, 0, idValue, styleValue) {}

KitSpinButton::KitSpinButton(short x, short y, KitTextThing* s, int lo, int hi, short st, unsigned short idValue,
                             unsigned short styleValue)
    : KitSpinButton((styleValue & StyleVertical) ? KitRect(x, y, (short)(x + 24), (short)(y + 49))
                                                 : KitRect(x, y, (short)(x + 49), (short)(y + 24)),
                    s, lo, hi, st, idValue, styleValue) {}

KitSpinButton::KitSpinButton(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitSpinButton(rect, nullptr, 0, 0, 0, idValue, styleValue) {}

KitSpinButton::KitSpinButton(const KitRect& rect, KitTextThing* s, int lo, int hi, short st, unsigned short idValue,
                             unsigned short styleValue)
    : KitSpinBase(rect, s, lo, hi, st, idValue, styleValue) {
    AddSpinButtons();
}

void KitSpinButton::AddSpinButtons() {
    BeginArrows();
    const KitRect f = fullRect;
    const unsigned short arrowStyle = ArrowStyle();
    if (IsVertical()) {
        const short mid = (short)(f.top + f.Height() / 2);
        KitRect up(f.left, f.top, f.right, mid), down(f.left, (short)(mid + 1), f.right, f.bottom);
        Add(new KitBitmapButton(up, &gbUpArrowBitmap, IdUp, arrowStyle, KitBitmapButton::TypeBitmapButton, 1), 0);
        Add(new KitBitmapButton(down, &gbDownArrowBitmap, IdDown, arrowStyle, KitBitmapButton::TypeBitmapButton, 1),
            0);
    } else {
        const short edge = (short)(f.left + gbSpinArrowLeftBitmap.width - 1);
        KitRect left(f.left, f.top, edge, f.bottom);
        KitRect right(edge, f.top, (short)(edge + gbSpinArrowRightBitmap.width - 1), f.bottom);
        Add(new KitBitmapButton(left, &gbSpinArrowLeftBitmap, IdLeft, arrowStyle, KitBitmapButton::TypeBitmapButton,
                                1),
            0);
        Add(new KitBitmapButton(right, &gbSpinArrowRightBitmap, IdRight, arrowStyle,
                                KitBitmapButton::TypeBitmapButton, 1),
            0);
    }
    signalMask = 0x0300;
}

unsigned short KitSpinButton::Message(const KitMessage& m) {
    if (CountClick(m)) return 0;
    return KitThing::Message(m);
}

KitTabSpinButton::KitTabSpinButton(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitSpinBase(rect, nullptr, 0, 0, 0, idValue, styleValue) {
    AddSpinButtons();
}

void KitTabSpinButton::AddSpinButtons() {
    BeginArrows();
    const KitRect f = fullRect;
    const unsigned short arrowStyle = ArrowStyle();
    if (IsVertical()) {
        const short split = (short)(f.top + (f.Height() + 1) / 2 - 1);
        KitRect up(f.left, f.top, f.right, split), down(f.left, (short)(split + 1), f.right, f.bottom);
        Add(new KitArrowSpinButton(up, &gbArrowUp, IdUp, arrowStyle, KitBitmapButton::TypeBitmapButton, 1, 0), 0);
        Add(new KitArrowSpinButton(down, &gbArrowDown, IdDown, arrowStyle, KitBitmapButton::TypeBitmapButton, 1, 0),
            0);
    } else {
        const short split = (short)(f.left + (f.Width() + 1) / 2 - 1);
        KitRect left(f.left, f.top, split, f.bottom), right(split, f.top, f.right, f.bottom);
        Add(new KitArrowSpinButton(left, &gbArrowLeft, IdLeft, arrowStyle, KitBitmapButton::TypeBitmapButton, 1, 0),
            0);
        Add(new KitArrowSpinButton(right, &gbArrowRight, IdRight, arrowStyle, KitBitmapButton::TypeBitmapButton, 1,
                                   0),
            0);
    }
    signalMask = 0x0300;
}

unsigned short KitTabSpinButton::Message(const KitMessage& m) {
    if (CountClick(m)) return 0;
    return KitThing::Message(m);
}
