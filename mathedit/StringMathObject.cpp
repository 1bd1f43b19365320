/*
 * Keeps a run of text as bytes in which a character takes one or two, while cursor positions and
 * m_length count characters. Indices are therefore turned into byte positions before text is cut
 * or measured, and OnResetString has to follow a change of m_text. Carets, selections and the
 * clamping of offsets rest on TextWidth, which leaves out a hidden last character. Edits either
 * change the leaf and answer it, or answer another object built from pieces, so a caller must go
 * on with the returned object.
 */
#include "mathedit/StringMathObject.h"

#include <cstring>
#include <string>

#include "core/SystemHooks.h"
#include "core/streams/QDWriteFile.h"
#include "mathedit/MathFonts.h"
#include "mathedit/MathTextStream.h"
#include "mathedit/windows/SCWindow.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitTextThing.h"
#include "toolkit/kit/KitThing.h"

namespace {

// Zero at the terminator, and one for a lead byte with nothing after it, so a loop stepping by
// this width cannot jump over the end of the text.
int byteWidth(const char* p) { return *p ? (KitTextThing::IsMBCSChar(p) && p[1] ? 2 : 1) : 0; }

// A two-byte character has its lead byte in the high half, so 0x81 0x40 gives 0x8140. Reading
// through unsigned char keeps a single byte such as 0xE9 at 233 instead of a negative number.
unsigned short codeAt(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return byteWidth(p) == 2 ? static_cast<unsigned short>(u[0] << 8 | u[1]) : u[0];
}

int clampIndex(int i, int length) { return i < 0 ? 0 : i > length ? length : i; }

} // namespace

// ------------------------------------------------------------ construction

void StringMathObject::Init(const QDString& text, int emptyStyle, bool hideLastChar) {
    m_text = text;
    if (char* buffer = m_text.Buffer())
        ReplaceTabsWithSpace(buffer);
    m_emptyStyle = static_cast<unsigned char>(emptyStyle);
    m_hideLastChar = hideLastChar;
    // A new leaf starts bold exactly when the math role currently holds the same font as the bold
    // text role. Code that wants a particular weight must set it after construction.
    m_bold = MathFontOfRole(MathFontRole) == MathFontOfRole(BoldTextFontRole) ? 1 : 0;
    OnResetString();
}

StringMathObject::StringMathObject(const QDString& text) { Init(text, EmptyShowsBox, false); }

StringMathObject::StringMathObject(const QDString& text, FontSize, unsigned char emptyStyle) {
    Init(text, emptyStyle, false);
}

StringMathObject::StringMathObject(const QDString& text, int, int emptyStyle, int hideLastChar) {
    Init(text, emptyStyle, hideLastChar != 0);
}

StringMathObject::StringMathObject(const QDString& text, int, int emptyStyle, int hideLastChar,
                                   const QDString& title) {
    Init(text, emptyStyle, hideLastChar != 0);
    m_title = title;
}

StringMathObject::StringMathObject(const QDString& text, const QDString& title) {
    Init(text, EmptyShowsBox, false);
    m_title = title;
}

// ---------------------------------------------------------- own operations

void StringMathObject::ResetText(const QDString& text) {
    m_text = text;
    OnResetString();
}

// The count includes a hidden last character; the Visible... methods take it off again. A stale
// m_length would let indices run past the text or cut it short.
void StringMathObject::OnResetString() { m_length = static_cast<short>(CharacterCount(m_text.Text())); }

short StringMathObject::VisibleByteLength() const {
    const short bytes = m_text.ByteLength();
    if (!m_hideLastChar || bytes == 0)
        return bytes;
    // The hidden character is measured in bytes here: five bytes ending in a two-byte character
    // leave three, while VisibleLength takes off one character in either case.
    return static_cast<short>(bytes - (m_text.GetLastChar() < 256 ? 1 : 2));
}

short StringMathObject::VisibleLength() const {
    return m_hideLastChar && m_length > 0 ? static_cast<short>(m_length - 1) : m_length;
}

// Only the weight is stored and the font is looked up by role on each call, so a leaf follows a
// change of the role's font. Measurements made earlier do not.
KitFont* StringMathObject::GetFont() const {
    return MathFontOfRole(m_bold ? BoldTextFontRole : RegularTextFontRole);
}

bool StringMathObject::SetFont(KitFont* font) {
    // A font other than the bold text font makes the leaf regular, whichever font it is. The
    // answer is the resulting weight, not success or failure.
    m_bold = font == MathFontOfRole(BoldTextFontRole) ? 1 : 0;
    return m_bold != 0;
}

void StringMathObject::HideLastChar(bool hide) {
    if (hide == m_hideLastChar)
        return;
    m_hideLastChar = hide;
    OnResetString();
}

// Measures the first n characters as one run. The clamp gives the position after a hidden
// character the same x as the one before it: with "ab" and a hidden break, offsets 2 and 3 are
// equal.
short StringMathObject::TextWidth(int n) const {
    const int visible = VisibleLength();
    if (n > visible)
        n = visible;
    if (n <= 0)
        return 0;
    const char* end = QDString::GetIteratorFromCharOffset(m_text.Text(), n);
    return TextSize(m_text.Text(), static_cast<short>(end - m_text.Text()), GetFont()).x;
}

short StringMathObject::CharacterWidth(const char* position) const {
    return CharacterSize(codeAt(position), GetFont()).x;
}

QDRect StringMathObject::TextBox() const {
    QDRect box(m_boundingBox);
    box.top = static_cast<short>(box.top + 5);
    box.bottom = static_cast<short>(box.bottom - 5);
    return box;
}

QDRect StringMathObject::EmptyBox() const {
    QDRect box(m_boundingBox);
    box.left = static_cast<short>(box.left + 2);
    box.top = static_cast<short>(box.top + 6);
    box.right = static_cast<short>(box.right - 1);
    box.bottom = static_cast<short>(box.bottom - 8);
    return box;
}

bool StringMathObject::IsBreakCharacter(unsigned short character) {
    return character < 256 && (character == ' ' || character == kLineBreak);
}

CLinearMathObject StringMathObject::CreateStringObjectSameFormat(const QDString& text, bool hideLastChar) const {
    // The constructor derives the weight from the font roles, so it is overwritten with this
    // leaf's weight afterwards. The title is not passed on.
    auto* leaf = new StringMathObject(text, FontNormal, m_emptyStyle);
    leaf->m_bold = m_bold;
    leaf->HideLastChar(hideLastChar);
    return CLinearMathObject(leaf);
}

// The range is half open and clamped, so 1 to 3 of "abcd" is "bc" and a reversed range is empty. A
// hidden last character is included when the range reaches it.
QDString StringMathObject::Characters(int from, int to) const {
    from = clampIndex(from, m_length);
    to = clampIndex(to, m_length);
    if (to <= from)
        return QDString();
    const char* text = m_text.Text();
    const char* start = QDString::GetIteratorFromCharOffset(text, from);
    const char* end = QDString::GetIteratorFromCharOffset(text, to);
    QDString piece;
    piece.Append(start, static_cast<int>(end - start));
    return piece;
}

// ------------------------------------------------------------------ layout

void StringMathObject::ComputeBoundingBox(SCWindow*) {
    QDPoint size;
    // The test is on all bytes, not the visible ones: a leaf holding only a hidden character is
    // measured as a run of zero bytes and does not take the placeholder's size. The window is not
    // used, so GetSubObject can measure with a null one.
    if (m_text.ByteLength() > 0)
        size = TextSize(m_text.Text(), VisibleByteLength(), GetFont());
    else if (m_emptyStyle != EmptyHasNoWidth)
        size = TextSize(nullptr, -1, GetFont());
    m_boundingBox.SetRight(m_boundingBox.left + size.x);
    // The extra 10 pixels are the 5 above and 5 below the text that TextBox takes off again and
    // Draw skips at the top.
    m_boundingBox.SetBottom(m_boundingBox.top + size.y + 10);
}

void StringMathObject::Draw(SCWindow* window, short) {
    if (!window)
        return;
    // Here the visible bytes decide, so a leaf whose only character is hidden is treated as empty
    // and can show the box.
    if (VisibleByteLength() < 1) {
        if (m_emptyStyle != EmptyShowsBox)
            return;
        if (m_hasColorAndTitle)
            window->DrawShape(EmptyBox(), m_color);
        else
            window->DrawShape(EmptyBox());
        return;
    }
    if (m_hasColorAndTitle) {
        DrawAnnotation(window);
        return;
    }
    window->DrawText(KitPoint(m_boundingBox.left, static_cast<short>(m_boundingBox.top + 5)), m_text, GetFont(),
                     VisibleByteLength(), 0, 0);
}

// A measurement shows its unit after the number: the title names the
// measurement (alone or followed by ": "), the set-up the unit.
void StringMathObject::DrawAnnotation(SCWindow* window) {
    // An empty first name means the table has not been filled yet, so Get_Title runs before the
    // comparison.
    if (m_measureNames[0].IsEmpty())
        Get_Title();
    int matched = -1;
    for (int i = 0; i < 6 && matched < 0; ++i) {
        if (m_title == m_measureNames[i] || m_title == m_measureNames[i] + QDString(": "))
            matched = i;
    }
    // The unit is added to a copy. The stored text, the text output and the measured width stay
    // without it.
    QDString shown = m_text;
    if (matched >= 0)
        shown += window->GetUnit(systemHooks().GetGeometrySETUP_FLAG(1) - 1, matched == 5);
    window->DrawText2(KitPoint(m_boundingBox.left, static_cast<short>(m_boundingBox.top + 5)), shown,
                      MathFontOfRole(MathFontRole), -1, 0, 0, m_color);
}

short StringMathObject::GetWidthIncludingHidden() const {
    short width = static_cast<short>(m_boundingBox.right - m_boundingBox.left);
    if (m_hideLastChar && m_text.ByteLength() > 0) {
        // The box covers the visible part only, and the byte just after that part is where the
        // hidden character starts.
        const char* last = m_text.Text() + VisibleByteLength();
        width = static_cast<short>(width + CharacterWidth(last));
    }
    return width;
}

// ------------------------------------------------------------- text output

void StringMathObject::ConvertToText(MathTextStream& stream, CursorSelection* selection) {
    // Only a selection on this very leaf narrows the output. With none, or with one on another
    // object, the whole text goes out, a hidden last character included.
    if (selection && selection->m_object.Get() == this) {
        ConvertToTextRangeSelected(stream, selection->m_start, selection->m_end);
        return;
    }
    stream.WriteFlat(CursorLocation(CLinearMathObject(this), 0), m_text.Text());
}

void StringMathObject::ConvertToText(MathTextStream& stream, int from, int to) {
    // The reported location uses the clamped start, so it names the same character that Characters
    // begins with.
    stream.WriteFlat(CursorLocation(CLinearMathObject(this), static_cast<short>(clampIndex(from, m_length))),
                     Characters(from, to).Text());
}

QDString StringMathObject::ConvertToRTF() {
    QDString text = LinearMathObject::ConvertToText();
    if (!m_bold)
        return text;
    QDString rtf("\xEF\x01");
    rtf += text;
    rtf += "\xEF\x02";
    return rtf;
}

// ---------------------------------------------------------- cursor and hits

QDLine StringMathObject::CursorLine(short index) {
    short x = static_cast<short>(TextBox().left + CursorOffset(index));
    // The glyphs keep their blank columns before the ink, so after the last
    // letter the bar would touch it ("c" and the caret read "d"): with no
    // letter following, the bar stands one blank column further on.
    const short visible = VisibleLength();
    if (visible > 0 && index >= visible)
        ++x;
    return QDLine(QDPoint(x, m_boundingBox.top), QDPoint(x, m_boundingBox.bottom));
}

QDPoint StringMathObject::GetCursorLocation(short index) {
    const QDLine bar = CursorLine(index);
    return MidPoint(bar.start, bar.end);
}

QDRect StringMathObject::SelectionBox(short from, short to) {
    // Without text both offsets would be zero and the selection would have no width, so the
    // placeholder's outline, one pixel larger, stands in for it.
    if (m_text.IsEmpty()) {
        QDRect box = EmptyBox();
        box.Expand(1);
        return box;
    }
    const short left = TextBox().left;
    QDRect box;
    box.left = static_cast<short>(left + CursorOffset(from));
    box.top = m_boundingBox.top;
    box.right = static_cast<short>(left + CursorOffset(to));
    box.bottom = m_boundingBox.bottom;
    return box;
}

short StringMathObject::ClosestCursorIndex(const QDPoint& point) {
    const int visible = VisibleLength();
    // A leaf without width offers no cursor position and answers -1. The exception is a text
    // consisting only of a hidden character, which still answers position 0.
    if (m_boundingBox.right == m_boundingBox.left && !(m_text.ByteLength() > 0 && visible == 0))
        return -1;
    if (visible <= 0 || m_text.IsEmpty())
        return static_cast<short>(visible);
    int x = point.x - TextBox().left;
    const char* p = m_text.Text();
    for (int i = 0; i < visible; ++i, p += byteWidth(p)) {
        const int w = CharacterWidth(p);
        // The left half of a character belongs to the position before it and the rest to a later
        // one. With characters 6 wide, x = 8 fails 8 <= 3, becomes 2, and passes 2 <= 3 at index
        // 1.
        if (x <= w / 2)
            return static_cast<short>(i);
        x -= w;
    }
    return static_cast<short>(visible);
}

short StringMathObject::LeftCursorIndex(const QDPoint& point) {
    if (!m_boundingBox.IsInside(point))
        return -1;
    const int visible = VisibleLength();
    int x = point.x - TextBox().left;
    const char* p = m_text.Text();
    for (int i = 0; i < visible; ++i, p += byteWidth(p)) {
        const int w = CharacterWidth(p);
        // This finds the character under the point, not the nearest gap: with characters 6 wide, x
        // = 5 answers 0 here but 1 in ClosestCursorIndex.
        if (x < w)
            return static_cast<short>(i);
        x -= w;
    }
    return static_cast<short>(visible < 0 ? 0 : visible);
}

short StringMathObject::RightCursorIndex(const QDPoint& point) {
    const short left = LeftCursorIndex(point);
    return left < VisibleLength() ? static_cast<short>(left + 1) : left;
}

CursorLocation StringMathObject::ClosestCursorLocation(const QDPoint& point) {
    return CursorLocation(CLinearMathObject(this), ClosestCursorIndex(point));
}

int StringMathObject::MoveCursorLocation(CursorLocation& location, CursorDirection direction, bool) {
    if (location.m_object.Get() != this)
        return CursorNotHere;
    // The limit is the full m_length, so the hidden character counts as a position here, unlike in
    // the hit tests.
    return StepIndex(location, direction, m_length);
}

// ----------------------------------------------------------------- editing

LinearMathObject* StringMathObject::Clone() {
    auto* copy = new StringMathObject(m_text, FontNormal, m_emptyStyle);
    // Weight, title and hidden flag are set after construction, since the constructor used here
    // takes none of them.
    copy->m_bold = m_bold;
    copy->m_title = m_title;
    copy->HideLastChar(m_hideLastChar);
    return copy;
}

CLinearMathObject StringMathObject::GetSubObject(SCInterval interval) {
    const int s = clampIndex(interval.start, m_length);
    // An interval whose end lies before its start becomes empty at the start. This leaf is not
    // changed; the piece is a new one.
    const int e = clampIndex(interval.end, m_length) < s ? s : clampIndex(interval.end, m_length);
    // Only a piece that reaches the end contains the hidden character. Passing the flag to another
    // piece would hide an ordinary letter.
    CLinearMathObject piece = CreateStringObjectSameFormat(Characters(s, e), m_hideLastChar && e == m_length);
    piece->ComputeBoundingBox(nullptr);
    return piece;
}

// Works in place and answers the leaf itself even when nothing is left, so an emptied leaf remains
// as an empty one.
CLinearMathObject StringMathObject::Delete(SCInterval interval) {
    const int s = clampIndex(interval.start, m_length);
    const int e = clampIndex(interval.end, m_length);
    if (e > s) {
        QDString kept = Characters(0, s);
        kept += Characters(e, m_length);
        m_text = kept;
        OnResetString();
    }
    return CLinearMathObject(this);
}

CLinearMathObject StringMathObject::InsertText(const char* text, short index, CursorLocation& cursor) {
    if (!text || !*text)
        return CLinearMathObject(this);
    const QDString inserted(text);
    const int at = clampIndex(index, m_length);
    QDString joined = Characters(0, at);
    joined += inserted;
    joined += Characters(at, m_length);
    // A text too long for the string type is refused whole.
    if (joined.ByteLength() != m_text.ByteLength() + inserted.ByteLength())
        return CLinearMathObject(this);
    m_text = joined;
    OnResetString();
    // The cursor moves on from where it already stood, in characters and not bytes, so a two-byte
    // letter moves it by one. The caller must have it at the insertion index beforehand; its
    // object is not set here.
    cursor.m_index = static_cast<short>(cursor.m_index + CharacterCount(inserted.Text()));
    return CLinearMathObject(this);
}

CLinearMathObject StringMathObject::Insert(CLinearMathObject& object, short index, CursorLocation& cursor) {
    if (!object.Get())
        return CLinearMathObject(this);
    const int kind = object->Type();
    // Text of the same font is merged into this leaf, which avoids a row of neighbouring leaves
    // that look alike. The cast relies on number objects being string leaves too.
    if ((kind == KindText || kind == KindNumber) &&
        static_cast<StringMathObject*>(object.Object())->GetFont() == GetFont())
        return InsertText(object->ConvertToText().Text(), index, cursor);

    const int length = m_length;
    // The length is read before anything is joined, because the cursor positions below need the
    // object's own length. Lengths are shorts, so an insertion that would pass 32767 is refused
    // and leaves the cursor alone.
    const short added = object->m_length;
    if (length + added > 0x7FFF)
        return CLinearMathObject(this);
    // An empty leaf is replaced by the inserted object instead of being kept beside it.
    if (length == 0) {
        cursor = CursorLocation(object, added);
        return object;
    }
    const CLinearMathObject self(this);
    if (index <= 0) {
        CLinearMathObject result = Concatenate(object, self, nullptr);
        cursor = CursorLocation(result, added);
        return result;
    }
    if (index < length) {
        // The hidden flag stays with the piece that ends where the leaf ends.
        CLinearMathObject left = CreateStringObjectSameFormat(Characters(0, index), false);
        CLinearMathObject right = CreateStringObjectSameFormat(Characters(index, length), m_hideLastChar);
        // Inserting an object of length 2 at index 1 of "abcd" gives "a", the object and "bcd",
        // with the cursor at 2 + 1 = 3, just behind the object.
        CLinearMathObject result = Concatenate(Concatenate(left, object, nullptr), right, nullptr);
        cursor = CursorLocation(result, static_cast<short>(added + index));
        return result;
    }
    CLinearMathObject result = Concatenate(self, object, nullptr);
    cursor = CursorLocation(result, result->m_length);
    return result;
}

void StringMathObject::GatherStatistics(MathObjectStatistics& statistics) {
    ++statistics.m_objects;
    statistics.m_characters += m_length;
}

// The font flag is the leaf's weight, so a leaf reads back as it was.
void StringMathObject::WriteData(QDWriteFile& file) {
    // The order is a constant 1, the weight, then the text. A reader depends on this sequence, so
    // both sides must change together.
    file.WriteByte(1);
    file.WriteByte(m_bold ? 1 : 0);
    m_text.Write(file);
}

// ------------------------------------------------------------- line breaks

CursorLocation StringMathObject::LineBreakLocationBefore(short limit, bool& found, int& breakChar) {
    // Answers the position just after a break character, so the break stays at the end of its
    // line. With characters 6 wide and a limit of 20, "ab cd" remembers 3 at the space; "c" brings
    // x to 24 and 3 is returned.
    breakChar = 0;
    found = false;
    int x = 0;
    int remembered = -1;
    const char* p = m_text.Text();
    for (int i = 0; *p; ++i, p += byteWidth(p)) {
        const unsigned short c = codeAt(p);
        if (IsBreakCharacter(c)) {
            breakChar = c;
            if (x > limit) {
                found = false;
                return CursorLocation(CLinearMathObject(this), static_cast<short>(i + 1));
            }
            found = true;
            // A line break ends the search at once, whereas a space is only remembered because a
            // later one may still fit.
            if (c == kLineBreak)
                return CursorLocation(CLinearMathObject(this), static_cast<short>(i + 1));
            remembered = i + 1;
        }
        x += CharacterWidth(p);
        if (remembered >= 0 && x > limit)
            return CursorLocation(CLinearMathObject(this), static_cast<short>(remembered));
    }
    // The text ran out within the limit, so the last space is answered. With no break character at
    // all the location is empty and breakChar stays 0.
    if (remembered >= 0)
        return CursorLocation(CLinearMathObject(this), static_cast<short>(remembered));
    return CursorLocation();
}

CLinearMathObject StringMathObject::ConvertLineBreaksToSpaces(CursorLocation& cursor, int flags) {
    const char* text = m_text.Text();
    const int length = m_length;
    int leading = 0;
    int trailing = 0;
    // Bit 1 drops line breaks at the start and bit 2 those at the end; the others become spaces.
    // With B for a break and flags 3, "BaBbB" becomes "a b".
    if (flags & 1) {
        for (const char* p = text; *p && codeAt(p) == kLineBreak; p += byteWidth(p))
            ++leading;
    }
    // A text made only of breaks has been counted as leading already. Counting it again as
    // trailing would make the two sums exceed the length.
    if ((flags & 2) && leading < length) {
        for (int i = length - 1; i >= leading; --i) {
            if (codeAt(QDString::GetIteratorFromCharOffset(text, i)) != kLineBreak)
                break;
            ++trailing;
        }
    }
    if (cursor.m_object.Get() == this) {
        int index = cursor.m_index;
        // The end is clamped first, while the index still refers to the old text, and only then
        // are the leading breaks taken off. In "BaBbB" a cursor at 5 becomes 4 and then 3, the end
        // of "a b".
        if (index > length - trailing)
            index = length - trailing;
        index -= leading;
        cursor.m_index = static_cast<short>(index < 0 ? 0 : index);
    }
    // Built in one buffer: a text appended to character by character took a
    // new copy of itself per character, and every row made or copied comes
    // through here.
    QDString kept = Characters(leading, length - trailing);
    std::string spaced;
    spaced.reserve(static_cast<size_t>(kept.ByteLength()));
    for (const char* p = kept.Text(); *p; p += byteWidth(p)) {
        if (codeAt(p) == kLineBreak)
            spaced += ' ';
        else
            spaced.append(p, static_cast<size_t>(byteWidth(p)));
    }
    m_text = QDString(spaced.c_str());
    OnResetString();
    return CLinearMathObject(this);
}

CLinearMathObject StringMathObject::ConvertToSingleLine(CursorLocation& cursor) {
    CLinearMathObject result = ConvertLineBreaksToSpaces(cursor, 3);
    // The flag is cleared after the conversion, because a hidden break at the end has been dropped
    // by then and the flag would hide the last real letter.
    if (m_hideLastChar) {
        m_hideLastChar = false;
        OnResetString();
    }
    return result;
}

// -------------------------------------------------------------- formatting

CLinearMathObject StringMathObject::FormatSelection(CursorSelection* selection, const Format& format) {
    // A null selection means the whole leaf. A selection on another object, a null format or the
    // font already in use changes nothing.
    if ((selection && selection->m_object.Get() != this) || format.IsNull() || format.m_font == GetFont())
        return CLinearMathObject(this);
    if (selection && (selection->m_start > 0 || selection->m_end < m_length)) {
        if (selection->m_start == selection->m_end)
            return CLinearMathObject(this);
        const short start = selection->m_start;
        const short end = selection->m_end;
        // A partly selected leaf is split, because one leaf has one weight. Selecting 1 to 3 of
        // five characters gives pieces of 1, 2 and 2, and only the middle one is reformatted.
        CLinearMathObject middle = GetSubObject(SCInterval{start, end});
        static_cast<StringMathObject*>(middle.Get())->FormatSelection(nullptr, format);
        CLinearMathObject result = middle;
        if (start > 0)
            result = Concatenate(GetSubObject(SCInterval{0, start}), result, nullptr);
        // The split keeps the number of characters, so the same start and end are valid in the
        // joined result, and the selection is moved onto it.
        if (end < m_length)
            result = Concatenate(result, GetSubObject(SCInterval{end, m_length}), nullptr);
        *selection = CursorSelection(result, start, end);
        return result;
    }
    SetFont(format.m_font);
    return CLinearMathObject(this);
}

// The format is written only when the answer is true; otherwise the caller's value is left as it
// was.
bool StringMathObject::GetFormatAt(const CursorLocation& location, Format& format) const {
    if (location.m_object.Get() != this)
        return false;
    GetFormat(format);
    return true;
}

bool StringMathObject::GetFormatOfSelection(const CursorSelection& selection, Format& format) const {
    if (selection.m_object.Get() != this)
        return false;
    GetFormat(format);
    return true;
}
