#include "toolkit/widgets/KitComboBox.h"

#include "toolkit/kit/KitScreen.h"

KitComboBox::KitComboBox(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitVertList(rect, idValue, styleValue) {
    type = TypeComboBox;
}

void KitComboBox::Close() {
    if (!open) return;
    open = 0;
    KitRect r = fullRect;
    r.bottom = (short)(r.bottom - dropHeight);
    Resize(r);
}

namespace {
short itemWidth(const char* text, KitFont* font) {
    return KitTextThing::TextWidth(text, font ? font : KitTextThing::GetDefaultFont(6));
}
}

KitComboBoxItemPrompt::KitComboBoxItemPrompt(short x, short y, const char* s, unsigned short idValue,
                                             unsigned short styleValue, KitFont* f)
    : KitPrompt(KitRect(x, y, (short)(x + itemWidth(s, f) + 2), (short)(y + Height - 1)), s, idValue, styleValue) {
    if (f) font = f;
}
