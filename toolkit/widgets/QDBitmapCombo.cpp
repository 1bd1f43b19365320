/*
 * Keeps a null-ended copy of the picture array beside the drop-down's texts and draws the picture
 * of the selected index into the parent. Message notices a new selection by comparing the index
 * before and after the base class has handled the message.
 */
#include "toolkit/widgets/QDBitmapCombo.h"

#include <new>

#include "toolkit/kit/KitScreen.h"

QDBitmapCombo::QDBitmapCombo(const KitRect& rect, unsigned short idValue, unsigned short styleValue)
    : KitComboBox(rect, idValue, styleValue) {}

QDBitmapCombo::~QDBitmapCombo() { delete[] bitmaps; }

void QDBitmapCombo::LoadPromptsAndBitmaps(const unsigned short* textIds, KitBitmap** pictures) {
    LoadPrompts(textIds);
    CopyBitmapArray(pictures);
}

void QDBitmapCombo::LoadPromptsAndBitmaps(const char** texts, KitBitmap** pictures) {
    LoadPrompts(texts);
    CopyBitmapArray(pictures);
}

// The old array is freed first, so pictures must not be this object's own bitmaps. A null argument
// just clears the list.
void QDBitmapCombo::CopyBitmapArray(KitBitmap** pictures) {
    delete[] bitmaps;
    bitmaps = nullptr;
    bitmapCount = 0;
    if (!pictures) return;
    int n = 0;
    while (pictures[n]) ++n;
    // One entry more than the pictures holds the closing null: three pictures take four entries.
    bitmaps = new (std::nothrow) KitBitmap*[n + 1];
    if (!bitmaps) return;
    for (int i = 0; i < n; ++i) bitmaps[i] = pictures[i];
    bitmaps[n] = nullptr;
    bitmapCount = n;
}

KitBitmap* QDBitmapCombo::CurrentBitmap() {
    if (!bitmaps) return nullptr;
    const short i = GetSelectedIndex();
    // An array shorter than the items is read only within its length.
    return i >= 0 && i < bitmapCount ? bitmaps[i] : nullptr;
}

unsigned short QDBitmapCombo::Message(const KitMessage& m) {
    const short before = GetSelectedIndex();
    const unsigned short answer = KitComboBox::Message(m);
    if (bitmaps && parent && GetSelectedIndex() != before) {
        if (KitScreen* scr = Screen()) {
            // The picture lies in the parent's area, so the parent is repainted as a whole, which
            // also covers a change to an item without a picture.
            scr->Invalidate(parent->clientRect);
            scr->BeginDraw(parent);
            parent->Draw();
            scr->EndDraw();
        }
    }
    return answer;
}

void QDBitmapCombo::Draw() {
    KitComboBox::Draw();
    KitBitmap* picture = CurrentBitmap();
    KitScreen* scr = Screen();
    if (!picture || !parent || !scr || !IsVisible()) return;
    scr->BeginDraw(parent);
    scr->Bitmap(parent, bitmapPos, picture, 0, 4);
    scr->EndDraw();
}
