// The text mix-in of the toolkit's widgets, the font roles and the tests of
// the calculator's character set. A character is one byte, or a lead byte
// 0xEC-0xEE followed by one more byte; as a 16-bit code a two-byte
// character is lead * 256 + second byte. Calculator thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "core/CalculatorCharset.h"

struct KitFont;

class KitTextThing {
public:
    // The longest text an object keeps: its length, and the buffer of a
    // private copy (length + 32), must fit the 16-bit fields.
    static constexpr std::size_t MaxCopiedBytes = 0xFFFF - 33;
    static constexpr std::size_t MaxBorrowedBytes = 0xFFFF - 1;

    KitTextThing(unsigned short copy, unsigned char role);
    KitTextThing(const char* text, unsigned short copy, unsigned char role);
    virtual ~KitTextThing();
    KitTextThing(const KitTextThing&) = delete;
    KitTextThing& operator=(const KitTextThing&) = delete;

    // Copy mode keeps a private copy (tabs turned into blanks); otherwise
    // the caller's bytes are shown as they are and must stay alive. A copy
    // longer than MaxCopiedBytes is cut at a character boundary; a borrowed
    // text longer than MaxBorrowedBytes is refused (no text).
    virtual void DataSet(const char* text);
    virtual void SetFont(KitFont* f);
    virtual KitFont* GetFont();
    // Byte length plus the terminator; 0 without text.
    virtual unsigned short GetTextLength();

    // Keeps the first n bytes of s. In copy mode that is a copy as DataSet
    // makes it; a borrowing object keeps a buffer of its own, since a cut or
    // joined text has no other owner.
    void DataSetOwned(const char* s, std::size_t n);
    // Turns a borrowed text into a private copy through DataSet.
    void SetCopyMode();
    const char* GetText() const { return text; }
    bool IsCopyMode() const { return copyMode != 0; }
    // False outside the text.
    bool IsMBCSCharAtIndex(unsigned short i) const;

    // Lead bytes of two-byte characters.
    static bool IsMBCSChar(unsigned char c) { return IsLeadByte(c); }
    static bool IsMBCSChar(const char* p) { return IsMBCSChar(static_cast<unsigned char>(*p)); }
    // Codes of two-byte characters.
    static bool IsMBCSChar(unsigned short code) { return IsTwoByteCode(code); }

    static bool IsANSIDrawable(unsigned char c) { return c >= 32 && c <= 126; }
    static bool IsANSIDrawable(unsigned short c) { return c >= 32 && c <= 126; }
    // A two-byte code whose second byte is 0 is none: written out it would
    // end the text.
    static bool IsDrawableChar(unsigned short code) {
        return IsANSIDrawable(code) || (IsMBCSChar(code) && (code & 0xFF) != 0);
    }

    // The counters take every byte from 0xEC up as a lead byte, unlike the
    // tests above; a lead byte directly before the terminator counts as one
    // character of its own.
    static short MBCSStrLength(const char* s);
    // Byte length of the first n characters (of all of them when the text
    // ends first); 0 for null or n <= 0.
    static int GetMBCSCharOffset(const char* s, int n);

    // Measures of a text in a font on the screen (0 without a screen or
    // text); the count of TextWidth is the whole text.
    static short TextWidth(const char* s, KitFont* f);
    static short TextHeight(const char* s, KitFont* f);

    // Font roles 0-34: the role's override when set (never for the fixed
    // roles 30-34), else its default under the font setting.
    static KitFont* GetDefaultFont(unsigned char role);
    // Null removes the override; roles past 34 are ignored.
    static void SetDefaultFont(unsigned char role, KitFont* f);
    static KitFont* GetBoldFont();
    static KitFont* GetCompactNumberFont();
    static KitFont* GetEditorFont();
    static KitFont* GetBasicFont();
    static KitFont* GetExtraBoldFont();
    static KitFont* GetGothicFont();
    static KitFont* GetBasicMiniFont();
    // The override table, kept with the toolkit's other process-wide state.
    static KitFont* (&mDefaultFonts)[35];

    KitFont* font = nullptr;
    char* text = nullptr;
    unsigned short textLength = 0;
    unsigned short bufferSize = 0;
    unsigned char copyMode = 0;

private:
    std::unique_ptr<char[]> ownedText;
    std::size_t ownedSize = 0;
    // Forgets the own buffer unless the text lies in it.
    void DropOwnedText();
};

// Lends one role's font to another role for a scope and puts back exactly
// the entry it found. Roles outside 0-34 leave it inactive.
class TemporaryFontOverride {
public:
    TemporaryFontOverride(int role, int fromRole);
    ~TemporaryFontOverride();
    TemporaryFontOverride(const TemporaryFontOverride&) = delete;
    TemporaryFontOverride& operator=(const TemporaryFontOverride&) = delete;

    KitFont* saved = nullptr;
    int role = -1;
};

// The height of the text "A" in the default font of a font role: the line
// height that dialogs size their items by.
short KitStringTextHeight(unsigned char role);
