// A drop-down list whose items each have a picture: the current item's
// picture is drawn into the parent at a place the parent chooses (a line
// style beside its name, say) and redrawn whenever the current item
// changes. The pictures belong to the caller; only the array is owned.
#pragma once

#include "toolkit/widgets/KitComboBox.h"

struct KitBitmap;

class QDBitmapCombo : public KitComboBox {
public:
    QDBitmapCombo(const KitRect& rect, unsigned short id, unsigned short style);
    ~QDBitmapCombo() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;

    void SetBitmapPos(short x, short y) { bitmapPos = KitPoint(x, y); }
    // Zero-ended message numbers, or null-ended texts, and the pictures in
    // item order, null-ended.
    void LoadPromptsAndBitmaps(const unsigned short* textIds, KitBitmap** pictures);
    void LoadPromptsAndBitmaps(const char** texts, KitBitmap** pictures);
    // Copies the null-ended array; on failure no pictures are drawn.
    void CopyBitmapArray(KitBitmap** pictures);

    // The current item's picture; null without one for that item.
    KitBitmap* CurrentBitmap();

    KitBitmap** bitmaps = nullptr;
    KitPoint bitmapPos;

private:
    // Entries before the null: an item past them has no picture.
    int bitmapCount = 0;
};
