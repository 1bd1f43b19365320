// The launcher's pictures, drawn by this system at first use: an icon in a
// normal and a pressed look per application (318 x 65 for Main, 159 x 65
// for the others) and the page indicators (60 x 21 for two pages, 88 x 21
// for three; image i marks page i), and a warning sign.
#pragma once

#include "toolkit/widgets/QDMultiButtonDescription.h"

struct KitBitmap;

// One look of an icon button is a QDMultiButtonDescription: its picture and
// the application number it starts (no label).

// An icon-table entry: the normal and pressed looks and the short name; a
// null pair ends a table.
struct IconTableEntry {
    const QDMultiButtonDescription* pair;
    const char* shortName;
};

// gIconTables: every application 1..19 in display order; gIconTablesVexo:
// the same without the physics add-in.
const IconTableEntry* IconTables();
const IconTableEntry* IconTablesVexo();

// Look `look` (0 normal, 1 pressed) of an icon-table pair, drawn first
// when it is the pressed look's first use; the pair's own pressed bitmap
// holds no pixels before that.
KitBitmap* IconLook(const QDMultiButtonDescription* pair, int look);

// The warning sign of the link screens' warnings (16 x 15).
KitBitmap* WarningSignImage();

// The page-indicator image of `page` for two or three pages.
KitBitmap* PageIndicatorImage(int pages, int page);

