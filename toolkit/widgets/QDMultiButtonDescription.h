// One item of a tool list: the icon, the control id and a short name. Tool
// lists are arrays in static data that end with an entry whose bitmap is
// null; that end entry may carry an id of its own, with which a drop-down
// button then signals for every item.
#pragma once

struct KitBitmap;

struct QDMultiButtonDescription {
    KitBitmap* bitmap;
    unsigned short id;
    const char* label;
};

// Items are looked at up to the end entry, and never more than this many.
constexpr int kQDMultiButtonItemLimit = 257;

// The number of items before the end entry (0 for null).
int QDMultiButtonCount(const QDMultiButtonDescription* items);
// The first of the first 257 items with the id, or -1.
int QDMultiButtonIndexOf(const QDMultiButtonDescription* items, unsigned short id);
// Whether index names an item of the list.
bool QDMultiButtonValid(const QDMultiButtonDescription* items, int index);
// The first item's bitmap and id, which a button is made with; null and 0
// for a null or empty list.
KitBitmap* QDMultiButtonFirstBitmap(const QDMultiButtonDescription* items);
unsigned short QDMultiButtonFirstId(const QDMultiButtonDescription* items);
