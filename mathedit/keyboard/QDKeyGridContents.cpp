/*
 * Answers for a cell index with a caption, font and picture, and sends the cell's value to the
 * sender as a string, an id or a whole layout record. Each class checks the index itself: outside
 * its data there is no caption or picture and nothing is sent. Text changed in case is built in a
 * scratch string inside the contents, which is why a returned caption lasts only until the next
 * call.
 */
#include "mathedit/keyboard/QDKeyGridContents.h"

#include "mathedit/keyboard/SoftkeyGlyphs.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

constexpr unsigned char kGridKeyFontRole = 20;
constexpr char kBoldMark = 8;
constexpr unsigned short kDoubleKeyMark = 9;

// Yields one code per cell, so a two-byte character fills one cell: bytes 0x81 0x40 become 0x8140
// if 0x81 counts as a lead byte. A lead byte that ends the text is kept as a single code, so p
// cannot step past the terminator. Null gives an empty list.
std::vector<unsigned short> decode(const char* text) {
    std::vector<unsigned short> codes;
    for (const char* p = text; p && *p;) {
        const auto lead = static_cast<unsigned char>(p[0]);
        if (KitTextThing::IsMBCSChar(lead) && p[1]) {
            codes.push_back(static_cast<unsigned short>(lead << 8 | static_cast<unsigned char>(p[1])));
            p += 2;
        } else {
            codes.push_back(lead);
            ++p;
        }
    }
    return codes;
}

// The mark only selects the font, so it is dropped from text to be shown. Null passes through.
const char* skipBoldMark(const char* text) { return text && *text == kBoldMark ? text + 1 : text; }

// The text, case-toggled in the scratch string when asked.
const char* maybeToggled(const char* text, int toggleCase, QDString& scratch) {
    if (!text || !toggleCase)
        return text;
    scratch.Init(text);
    scratch.ToggleCase();
    return scratch.Text();
}

} // namespace

KitFont* SoftKeyFont() { return KitTextThing::GetDefaultFont(kGridKeyFontRole); }
KitFont* SoftKeyBoldFont() { return KitTextThing::GetBoldFont(); }

// String and layout-table contents override this and choose by the bold mark, without reading
// font.
KitFont* QDKeyGridContents::GetFont(int) { return font ? font : SoftKeyFont(); }

// ---- characters ------------------------------------------------------------

QDKeyGridCharContents::QDKeyGridCharContents(const char* captionText, const char* valueText)
    : captions(decode(captionText)), values(decode(valueText)) {}

// Zero means no key here. Captions and values may differ in length: with three captions and two
// values, cell 2 shows a caption but sends nothing.
unsigned short QDKeyGridCharContents::CodeAt(const std::vector<unsigned short>& codes, int index) const {
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(index)] : 0;
}

const char* QDKeyGridCharContents::GetCaption(int index, int toggleCase) {
    const unsigned short code = CodeAt(captions, index);
    if (!code)
        return nullptr;
    scratch = code;
    if (toggleCase)
        scratch.ToggleCase();
    return scratch.Text();
}

void QDKeyGridCharContents::SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) {
    const unsigned short code = CodeAt(values, index);
    if (!code || !sender)
        return;
    // A local string leaves scratch alone, so a caption returned earlier keeps its text.
    QDSingleCharacterString one(code);
    if (toggleCase)
        one.ToggleCase();
    sender->SendContentsString(one.Text());
}

// Looks in the captions, not the values: for a, tab, b, cell 1 is the left half and cell 2 the
// right.
bool QDKeyGridCharContents::IsFirstOfDoubleKey(int index) { return CodeAt(captions, index) == kDoubleKeyMark; }

// ---- strings ---------------------------------------------------------------

QDKeyGridStringContents::QDKeyGridStringContents(const char* const* captionArray, const char* const* valueArray,
                                                 int n)
    : captions(captionArray), values(valueArray ? valueArray : captionArray), count(n) {}

// The arrays are held by pointer, so they must outlive these contents and have at least count
// entries each.
const char* QDKeyGridStringContents::GetCaption(int index, int toggleCase) {
    if (index < 0 || index >= count)
        return nullptr;
    return maybeToggled(skipBoldMark(captions[index]), toggleCase, scratch);
}

void QDKeyGridStringContents::SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) {
    if (!sender || index < 0 || index >= count || !values[index])
        return;
    // Captions serve as values when none were given, so the mark is skipped here too: byte 8
    // followed by sin sends sin.
    sender->SendContentsString(maybeToggled(skipBoldMark(values[index]), toggleCase, scratch));
}

KitFont* QDKeyGridStringContents::GetFont(int index) {
    if (index >= 0 && index < count && captions[index] && captions[index][0] == kBoldMark)
        return SoftKeyBoldFont();
    return SoftKeyFont();
}

// ---- button and picture records ----------------------------------------------

const char* QDKeyGridButtonKeyContents::GetCaption(int index, int toggleCase) {
    if (index < 0 || index >= count || !keys[index].character)
        return nullptr;
    // Where the field is a signed char, the cast prevents sign extension: 0xE9 stays 0x00E9 and
    // does not become 0xFFE9.
    scratch = static_cast<unsigned char>(keys[index].character);
    if (toggleCase)
        scratch.ToggleCase();
    return scratch.Text();
}

// The case toggle is ignored because an id has no case. A cell without a caption still sends its
// id.
void QDKeyGridButtonKeyContents::SendContentsValue(QDKeyGridContentsSender* sender, int index, int) {
    if (sender && index >= 0 && index < count)
        sender->SendContentsIdClicked(keys[index].id);
}

KitBitmap* QDKeyGridBitmapKeyContents::GetBitmap(int index) {
    return index >= 0 && index < count ? keys[index].bitmap : nullptr;
}

void QDKeyGridBitmapKeyContents::SendContentsValue(QDKeyGridContentsSender* sender, int index, int) {
    if (sender && index >= 0 && index < count)
        sender->SendContentsIdClicked(keys[index].id);
}

// ---- layout tables ----------------------------------------------------------

const char* QDKeyGridInfoContents::GetCaption(int index, int toggleCase) {
    const SOFTKEY_INFO* key = At(index);
    if (!key)
        return nullptr;
    switch (key->kind) {
    case SOFTKEY_CHARACTER:
        if (!key->character)
            return nullptr;
        glyphCaption[0] = key->character;
        return maybeToggled(glyphCaption, toggleCase, scratch);
    case SOFTKEY_TEXT:
    case SOFTKEY_TEMPLATE:
        // A glyph takes precedence over the caption field, and its text is returned without any
        // case change.
        if (key->glyph) {
            if (const char* text = SoftkeyGlyphText(key->glyph))
                return text;
            // Drawn as the glyph's picture; the code stands for the caption.
            glyphCaption[0] = static_cast<char>(key->glyph);
            return glyphCaption;
        }
        return key->kind == SOFTKEY_TEXT ? maybeToggled(skipBoldMark(key->caption), toggleCase, scratch) : nullptr;
    default: return nullptr;
    }
}

KitBitmap* QDKeyGridInfoContents::GetBitmap(int index) {
    const SOFTKEY_INFO* key = At(index);
    if (!key)
        return nullptr;
    if (key->kind == SOFTKEY_BITMAP)
        return key->bitmap;
    if ((key->kind == SOFTKEY_TEXT || key->kind == SOFTKEY_TEMPLATE) && key->glyph)
        return SoftkeyGlyph(key->glyph);
    return nullptr;
}

void QDKeyGridInfoContents::SendContentsValue(QDKeyGridContentsSender* sender, int index, int toggleCase) {
    const SOFTKEY_INFO* key = At(index);
    if (!key || !sender)
        return;
    switch (key->kind) {
    case SOFTKEY_CHARACTER:
        if (key->inlineText[0]) {
            // The inline text may fill its whole array with no terminator. The zeroed buffer is
            // one byte longer, so the copy always ends in 0.
            char text[sizeof key->inlineText + 1] = {};
            for (size_t i = 0; i < sizeof key->inlineText; ++i)
                text[i] = key->inlineText[i];
            sender->SendContentsString(maybeToggled(text, toggleCase, scratch));
        }
        return;
    case SOFTKEY_TEXT:
        if (key->text)
            sender->SendContentsString(maybeToggled(key->text, toggleCase, scratch));
        return;
    // The sender gets the record itself, not a copy, and the case toggle plays no part.
    case SOFTKEY_TEMPLATE: sender->SendContentsButtonClicked(key); return;
    case SOFTKEY_BITMAP: sender->SendContentsIdClicked(key->id); return;
    default: return;
    }
}

// Bold applies only where GetCaption shows the caption field, so a glyph hides the mark along with
// the caption.
KitFont* QDKeyGridInfoContents::GetFont(int index) {
    const SOFTKEY_INFO* key = At(index);
    if (key && key->kind == SOFTKEY_TEXT && !key->glyph && key->caption && key->caption[0] == kBoldMark)
        return SoftKeyBoldFont();
    return SoftKeyFont();
}
