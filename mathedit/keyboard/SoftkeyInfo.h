// The records that soft-keyboard layouts are tables of. SOFTKEY_INFO keeps
// its field order and widths: a math window that receives a template key's
// click reads the record it is handed.
#pragma once

#include <cstdint>

struct KitBitmap;

enum : uint16_t {
    SOFTKEY_CHARACTER = 0, // caption `character`, types `inlineText`
    SOFTKEY_TEXT = 1,      // caption text or glyph, types `text`
    SOFTKEY_TEMPLATE = 2,  // glyph; a math window inserts template `id`
    SOFTKEY_BITMAP = 3,    // picture; clicks `id`
};

struct SOFTKEY_INFO {
    uint16_t kind;
    char character;
    char inlineText[5];
    const char* caption; // a leading byte 8 selects the bold font
    const char* text;
    unsigned char glyph; // 0: the caption text is shown
    KitBitmap* bitmap;
    uint16_t id;
};

struct BUTTON_KEY {
    char character;
    uint16_t id;
};

struct BITMAP_KEY {
    KitBitmap* bitmap;
    uint16_t id;
};
