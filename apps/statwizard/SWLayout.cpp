#include "apps/statwizard/SWLayout.h"

#include <algorithm>

#include "apps/statwizard/SWCaptions.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr int kNextCaption = 2;

} // namespace

int XAlign(const KitRect& r, const KitRect& outer, int align, int margin) {
    const int width = r.right - r.left + 1;
    switch (align & 3) {
    case 1: return outer.left + margin;
    case 3: return outer.right - margin - width;
    default: return outer.left + (outer.right - outer.left + 1) / 2 - width / 2;
    }
}

int YAlign(const KitRect& r, const KitRect& outer, int align, int margin) {
    const int height = r.bottom - r.top + 1;
    switch (align & 12) {
    case 4: return outer.top + margin;
    case 12: return outer.bottom - margin - height;
    default: return outer.top + (outer.bottom - outer.top + 1) / 2 - height / 2;
    }
}

void AlignTo(KitThing* thing, const KitRect& outer, int align, int xMargin, int yMargin) {
    if (!thing) return;
    const KitRect r = thing->fullRect;
    const int x = XAlign(r, outer, align & 3, xMargin);
    const int y = YAlign(r, outer, align & 12, yMargin);
    thing->Resize(KitRect(static_cast<short>(x), static_cast<short>(y), static_cast<short>(x + r.right - r.left),
                          static_cast<short>(y + r.bottom - r.top)));
}

KitTextButton* MakeTextButton(int caption) {
    const char* text = GetCaptionText(caption);
    const bool next = caption == kNextCaption;
    // 98 pixels wide, or as wide as a translation needs ("Siguiente >>"
    // lost its ">>" past the edge): the face takes 13 pixels beside the text.
    const int width = std::max(98, KitTextThing::TextWidth(text ? text : "", KitTextThing::GetDefaultFont(3)) + 13);
    return new KitTextButton(KitRect(0, 0, static_cast<short>(width - 1), 34), text ? text : "",
                             static_cast<unsigned short>(kSWCaptionIdBase + caption), next ? 0x8020 : 0x8040, 0xFFFF);
}

KitThing* MakeScrollSpacer(const KitRect& page, int y) {
    // A plain thing, not an empty prompt: nothing a user could take for a
    // label without text.
    return new KitThing(KitRect(page.left, static_cast<short>(y), page.left, static_cast<short>(y)), 0, 0);
}
