/*
 * Walks a tool list up to its null-bitmap end entry; the lookup and the index check both rest on
 * the one bounded count, so neither goes past the limit.
 */
#include "toolkit/widgets/QDMultiButtonDescription.h"

int QDMultiButtonCount(const QDMultiButtonDescription* items) {
    int n = 0;
    while (items && n < kQDMultiButtonItemLimit && items[n].bitmap) ++n;
    return n;
}

int QDMultiButtonIndexOf(const QDMultiButtonDescription* items, unsigned short id) {
    const int n = QDMultiButtonCount(items);
    for (int i = 0; i < n; ++i)
        if (items[i].id == id) return i;
    return -1;
}

bool QDMultiButtonValid(const QDMultiButtonDescription* items, int index) {
    return index >= 0 && index < QDMultiButtonCount(items);
}

KitBitmap* QDMultiButtonFirstBitmap(const QDMultiButtonDescription* items) { return items ? items[0].bitmap : nullptr; }

unsigned short QDMultiButtonFirstId(const QDMultiButtonDescription* items) {
    // An empty list answers 0 even when its end entry carries an id.
    return items && items[0].bitmap ? items[0].id : 0;
}
