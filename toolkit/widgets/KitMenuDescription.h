// The static description records that menu bars and menus are built from,
// and the style bits of their entries. A table is an array of records that
// ends with a record whose id and style are both 0; a separator (id 0,
// style 0x0100) does not end it. Tables list the entries in the reverse of
// their display order: each new entry is put in front of its siblings.
#pragma once

#include <cstdint>

// idStyle: the id in the low half, the style in the high half.
struct KitMenuDescription {
    const char* text;
    uint32_t idStyle;
    KitMenuDescription* subMenu;
};

// textNumber 0xFFFFFFFF, or a number without a message, shows text.
struct KitMenuDescriptionML {
    const char* text;
    uint32_t textNumber;
    uint32_t idStyle;
    KitMenuDescriptionML* subMenu;
};

constexpr uint32_t KitMenuIdStyle(unsigned short id, unsigned short style) {
    return (uint32_t)id | ((uint32_t)style << 16);
}

enum : unsigned short {
    // The close button at the right end of a bar.
    kMenuCloseId = 55,
    // On a bar built from a multilingual table: an entry whose pull-down is
    // built only while it is open.
    kMenuThinId = 1,
    // The largest id whose signals (up to 128 + id x 16 + 12) fit 16 bits.
    kMenuMaxCommandId = 4087,
};

inline bool KitMenuIsEndRecord(uint32_t idStyle) { return idStyle == 0; }
inline unsigned short KitMenuRecordId(uint32_t idStyle) { return (unsigned short)(idStyle & 0xFFFF); }
inline unsigned short KitMenuRecordStyle(uint32_t idStyle) { return (unsigned short)(idStyle >> 16); }

// The text a multilingual record shows.
const char* KitMenuRecordText(const KitMenuDescriptionML* record);
// A command whose signals would not fit 16 bits is never built: it would
// post a wrapped, different message.
bool KitMenuRecordRefused(uint32_t idStyle, bool hasSubMenu);
