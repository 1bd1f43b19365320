/*
 * Stores a widget's text and finds its font. The text pointer leads to one of three places: a
 * private copy that the object deletes, the caller's bytes that it only borrows, or an own buffer
 * that stands in when a borrowing object is handed a cut or joined text. Whoever changes the
 * pointer must keep the length, the buffer size and the mode in step with it. Fonts go by role,
 * through a process-wide override table and then the system's font setting.
 */
#include "toolkit/kit/KitTextThing.h"

#include <cstring>
#include <string>

#include "core/SystemHooks.h"
#include "toolkit/kit/KitFontData.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"

namespace {

bool kitCounterLead(unsigned char c) { return c >= 0xEC; }

// The longest prefix of s (n bytes) of at most max bytes that ends on a
// character boundary.
std::size_t kitCutAtCharacter(const char* s, std::size_t n, std::size_t max) {
    if (n <= max) return n;
    std::size_t i = 0;
    // Walks from the front, since a byte alone does not tell whether it is the second half of a
    // character. One plain byte and two two-byte characters, cut at 4, give 3.
    while (i < n) {
        const std::size_t step = (KitTextThing::IsMBCSChar(s + i) && i + 1 < n) ? 2 : 1;
        if (i + step > max) break;
        i += step;
    }
    return i;
}

} // namespace

KitFont* (&KitTextThing::mDefaultFonts)[35] = gKit.defaultFonts;

KitTextThing::KitTextThing(unsigned short copy, unsigned char role)
    : font(GetDefaultFont(role)), copyMode(copy != 0) {}

KitTextThing::KitTextThing(const char* s, unsigned short copy, unsigned char role)
    : font(GetDefaultFont(role)), copyMode(copy != 0) {
    if (!s || !*s) return;
    const std::size_t n = std::strlen(s);
    if (copyMode) {
        const std::size_t keep = kitCutAtCharacter(s, n, MaxCopiedBytes);
        text = new char[keep + 17];
        std::memcpy(text, s, keep);
        text[keep] = 0;
        textLength = static_cast<unsigned short>(keep + 1);
        bufferSize = static_cast<unsigned short>(keep + 17);
    } else if (n <= MaxBorrowedBytes) {
        text = const_cast<char*>(s);
        textLength = static_cast<unsigned short>(n + 1);
    }
}

KitTextThing::~KitTextThing() {
    // A borrowed text is not this object's to delete; ownedText frees itself.
    if (copyMode) delete[] text;
}

void KitTextThing::DataSet(const char* s) {
    const std::size_t n = s ? std::strlen(s) : 0;
    if (!copyMode) {
        const bool keep = n > 0 && n <= MaxBorrowedBytes;
        text = keep ? const_cast<char*>(s) : nullptr;
        textLength = keep ? static_cast<unsigned short>(n + 1) : 0;
        // Must follow the new pointer, which may lie inside the own buffer; in that case the
        // buffer stays.
        DropOwnedText();
        return;
    }
    if (n == 0) {
        delete[] text;
        text = nullptr;
        textLength = 0;
        bufferSize = 0;
        return;
    }
    const std::size_t keep = kitCutAtCharacter(s, n, MaxCopiedBytes);
    const std::size_t length = keep + 1;
    // A buffer that is large enough is reused, and the 32 spare bytes let a text grow a little
    // without a new allocation. At the limit of 65502 bytes the size becomes 65535, the most the
    // field holds.
    if (length > bufferSize || !text) {
        // The source may lie in the old buffer: copy before freeing it.
        char* fresh = new char[length + 32];
        std::memcpy(fresh, s, keep);
        delete[] text;
        text = fresh;
        bufferSize = static_cast<unsigned short>(length + 32);
    } else {
        // memmove, because s may be a part of this same buffer.
        std::memmove(text, s, keep);
    }
    text[keep] = 0;
    textLength = static_cast<unsigned short>(length);
    ReplaceTabsWithSpace(text);
}

void KitTextThing::DataSetOwned(const char* s, std::size_t n) {
    if (copyMode) {
        KitTextThing::DataSet(s ? std::string(s, n).c_str() : nullptr);
        return;
    }
    if (!s || n == 0) {
        KitTextThing::DataSet(nullptr);
        return;
    }
    n = kitCutAtCharacter(s, n, MaxCopiedBytes);
    std::unique_ptr<char[]> copy(new char[n + 1]);
    std::memcpy(copy.get(), s, n);
    copy[n] = 0;
    // The pointer moves before the old buffer is released, and s was copied before that, so s may
    // itself be a part of the old buffer.
    text = copy.get();
    textLength = static_cast<unsigned short>(n + 1);
    ownedText = std::move(copy);
    ownedSize = n + 1;
}

void KitTextThing::DropOwnedText() {
    const char* own = ownedText.get();
    if (own && !(text >= own && text < own + ownedSize)) {
        ownedText.reset();
        ownedSize = 0;
    }
}

void KitTextThing::SetFont(KitFont* f) { font = f; }

KitFont* KitTextThing::GetFont() { return font; }

unsigned short KitTextThing::GetTextLength() { return textLength; }

void KitTextThing::SetCopyMode() {
    if (copyMode || !text) return;
    // Clearing the fields first keeps DataSet from deleting the borrowed bytes as if they were a
    // private copy. The own buffer goes last, since old may point into it.
    const char* old = text;
    text = nullptr;
    textLength = 0;
    bufferSize = 0;
    copyMode = 1;
    DataSet(old);
    DropOwnedText();
}

bool KitTextThing::IsMBCSCharAtIndex(unsigned short i) const {
    // textLength counts the terminator: for "AB" it is 3, so indices 0 and 1 pass the bound and 2
    // does not.
    return text && i + 1 < textLength && IsMBCSChar(static_cast<unsigned char>(text[i]));
}

short KitTextThing::MBCSStrLength(const char* s) { return CountCalculatorChars(s); }

int KitTextThing::GetMBCSCharOffset(const char* s, int n) {
    if (!s || n <= 0) return 0;
    const char* p = s;
    // For the bytes 0x41 0xEC 0x01 0x42 and n = 2 the steps are 1 and 2, so the answer is 3.
    for (int i = 0; i < n && *p; ++i)
        p += (kitCounterLead(static_cast<unsigned char>(*p)) && p[1]) ? 2 : 1;
    return static_cast<int>(p - s);
}

short KitTextThing::TextWidth(const char* s, KitFont* f) {
    return gKit.screen && s ? gKit.screen->TextWidth(s, f, -1) : 0;
}

short KitTextThing::TextHeight(const char* s, KitFont* f) {
    return gKit.screen && s ? gKit.screen->TextHeight(s, f) : 0;
}

// ---- fonts ----------------------------------------------------------------

KitFont* KitTextThing::GetBoldFont() { return systemHooks().GetFontInfo() == 2 ? &extra_bold : &bold_font; }
KitFont* KitTextThing::GetCompactNumberFont() { return systemHooks().GetFontInfo() == 0 ? &basic_font : &bold_font_Shadow; }

KitFont* KitTextThing::GetEditorFont() {
    switch (systemHooks().GetFontInfo()) {
    case 0: return &basic_font;
    case 1: return &bold_font;
    default: return &bold_font_Shadow;
    }
}

KitFont* KitTextThing::GetBasicFont() { return systemHooks().GetFontInfo() == 2 ? &extra_bold : &basic_font; }
KitFont* KitTextThing::GetExtraBoldFont() { return &extra_bold; }
KitFont* KitTextThing::GetGothicFont() { return &bold_font_Shadow; }
KitFont* KitTextThing::GetBasicMiniFont() { return &basic_font_mini; }

// Role 7 without an override gives basic_font under font setting 0 and bold_font_Shadow under the
// others.
KitFont* KitTextThing::GetDefaultFont(unsigned char role) {
    switch (role) {
    case 30: return &basic_font;
    case 31: return &bold_font;
    case 32: return &basic_font_mini;
    case 33: return &bold_font_Shadow;
    case 34: return &extra_bold;
    default: break;
    }
    if (role < kKitFontRoleCount && gKit.defaultFonts[role]) return gKit.defaultFonts[role];
    switch (role) {
    case 1:
    case 22: return GetBoldFont();
    case 7:
    case 21:
    case 24:
    case 27: return GetCompactNumberFont();
    case 18:
    case 19:
    case 25: return GetEditorFont();
    case 20:
    case 23: return GetBasicFont();
    case 26:
    case 28: return GetExtraBoldFont();
    default: return GetGothicFont();
    }
}

void KitTextThing::SetDefaultFont(unsigned char role, KitFont* f) {
    if (role < kKitFontRoleCount) gKit.defaultFonts[role] = f;
}

TemporaryFontOverride::TemporaryFontOverride(int r, int fromRole) {
    if (r < 0 || r >= kKitFontRoleCount || fromRole < 0 || fromRole >= kKitFontRoleCount) return;
    role = r;
    // The raw entry, null included, is kept, so that a role without an override has none again
    // afterwards. The font lent is the one fromRole has now; later changes to that role are not
    // followed.
    saved = gKit.defaultFonts[r];
    gKit.defaultFonts[r] = KitTextThing::GetDefaultFont(static_cast<unsigned char>(fromRole));
}

TemporaryFontOverride::~TemporaryFontOverride() {
    if (role >= 0) gKit.defaultFonts[role] = saved;
}

short KitStringTextHeight(unsigned char role) {
    return KitTextThing::TextHeight("A", KitTextThing::GetDefaultFont(role));
}
