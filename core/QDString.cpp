/*
 * Implements a string that either owns a heap buffer or borrows a caller's text, and walks it in
 * characters of one or two bytes. New contents go through SetBuffer, which frees the old owned
 * buffer and recounts the lengths; a text found empty there is dropped, leaving a null buffer. The
 * QDString methods that edit bytes in place call MakeOwned first, so a borrowed text is not
 * written to, while those that change the size build a second buffer and install it. Character
 * steps rely on qdWidth and qdCodeAt, which keep the second byte of a pair from being taken for a
 * character.
 */
#include "core/QDString.h"

#include <cstdarg>
#include <cstring>

#include "core/CalculatorCharset.h"
#include "numbers/QDStringFunctions.h"
#include "numbers/format/DisplayFormat.h"

namespace {

bool qdLead(const char* p) { return IsLeadByte(static_cast<unsigned char>(*p)); }

// Byte width of the character at p (0 at the terminator).
int qdWidth(const char* p) {
    if (!*p)
        return 0;
    // A lead byte directly before the terminator counts as one byte, so a walk cannot step over
    // the end of the text.
    return (qdLead(p) && p[1]) ? 2 : 1;
}

// The first byte becomes the high half of a two-byte code: the bytes EE 05 give 0xEE05. At the
// terminator the result is 0.
unsigned short qdCodeAt(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    if (qdLead(p) && u[1])
        return static_cast<unsigned short>(u[0] << 8 | u[1]);
    return u[0];
}

// Bytes of a character code: two for a two-byte code, else its low byte.
int qdEncode(unsigned short code, char* out) {
    if (IsTwoByteCode(code)) {
        out[0] = static_cast<char>(code >> 8);
        out[1] = static_cast<char>(code & 0xFF);
        return 2;
    }
    out[0] = static_cast<char>(code & 0xFF);
    return 1;
}

char* qdDuplicate(const char* text, int bytes) {
    char* b = new char[static_cast<size_t>(bytes) + 1];
    std::memcpy(b, text, static_cast<size_t>(bytes));
    b[bytes] = 0;
    return b;
}

// Positions are compared as integers because ordering pointers into different buffers with < has
// no specified result in C++.
uintptr_t qdAddr(const char* p) { return reinterpret_cast<uintptr_t>(p); }

} // namespace

QDString::QDString(const QDString& other) {
    if (other.m_byteLength > 0)
        SetBuffer(qdDuplicate(other.m_buffer, other.m_byteLength), true);
    m_overflowed = other.m_overflowed;
}

QDString::QDString(const char* text) { Init(text); }

QDString::QDString(obcd value, int) {
    char text[QD_TEXT_SIZE];
    QD_Norm_OBC(&value, text, 2);
    Init(text);
}

QDString& QDString::operator=(const QDString& other) {
    // Two strings over the same buffer already hold the same text, so nothing is copied or freed.
    if (this != &other && !(m_buffer && m_buffer == other.m_buffer))
        Init(other);
    return *this;
}

QDString::~QDString() {
    if (m_owned)
        delete[] m_buffer;
}

// Passing the current buffer again is allowed: it is kept and just recounted. Callers must read
// m_buffer afresh afterwards, since an empty text turns it into null.
void QDString::SetBuffer(char* buffer, bool owned) {
    if (m_owned && m_buffer != buffer)
        delete[] m_buffer;
    m_buffer = buffer;
    m_owned = owned;
    RecountLengths();
}

// Keeps the rule that an empty text has no buffer. An owned one is freed, a borrowed one is let
// go, and the string counts as owning from then on. The cast to 16 bits relies on callers having
// refused texts over kMaxBytes.
void QDString::RecountLengths() {
    if (m_buffer && !*m_buffer) {
        if (m_owned)
            delete[] m_buffer;
        m_buffer = nullptr;
        m_owned = true;
    }
    m_byteLength = static_cast<int16_t>(m_buffer ? std::strlen(m_buffer) : 0);
    m_charCount = CountCalculatorChars(m_buffer);
}

void QDString::MakeOwned() {
    if (!m_owned && m_buffer)
        SetBuffer(qdDuplicate(m_buffer, m_byteLength), true);
    m_owned = true;
}

bool QDString::IsInside(const char* position) const {
    // The terminator's position is outside here, whereas GetChar accepts it and answers 0.
    return m_buffer && qdAddr(position) >= qdAddr(m_buffer) && qdAddr(position) < qdAddr(m_buffer) + m_byteLength;
}

void QDString::Init(const QDString& other) {
    if (this == &other)
        return;
    // The copy is made before SetBuffer frees the old buffer.
    SetBuffer(other.m_byteLength > 0 ? qdDuplicate(other.m_buffer, other.m_byteLength) : nullptr, true);
    m_overflowed = other.m_overflowed;
}

// A text of 0x7FFF bytes is still accepted; one of 0x8000 leaves the string empty with the flag
// set. The text may lie in this string's own buffer, because it is copied before that buffer is
// freed.
bool QDString::Init(const char* text) {
    const size_t len = text ? std::strlen(text) : 0;
    m_overflowed = len > static_cast<size_t>(kMaxBytes);
    SetBuffer(len > 0 && !m_overflowed ? qdDuplicate(text, static_cast<int>(len)) : nullptr, true);
    return !m_overflowed;
}

bool QDString::TakeBufferOwnership(char* buffer) {
    if (buffer && std::strlen(buffer) > static_cast<size_t>(kMaxBytes)) {
        // The string's current buffer is not deleted on refusal, since m_buffer still points to
        // it.
        if (buffer != m_buffer)
            delete[] buffer;
        m_overflowed = true;
        return false;
    }
    m_overflowed = false;
    SetBuffer(buffer, true);
    return true;
}

char* QDString::GiveBufferOwnership() {
    // A borrowed text is copied first, so the caller gets memory it can release with delete[]. An
    // empty string hands out null.
    MakeOwned();
    char* b = m_buffer;
    m_buffer = nullptr;
    m_byteLength = 0;
    m_charCount = 0;
    return b;
}

void QDString::UpdateLengthsUsing(const char* text) {
    const size_t len = text ? std::strlen(text) : 0;
    m_overflowed = len > static_cast<size_t>(kMaxBytes);
    if (m_overflowed)
        return;
    m_byteLength = static_cast<int16_t>(len);
    m_charCount = CountCalculatorChars(text);
}

unsigned short QDString::GetChar(const char* position) const {
    if (!m_buffer || qdAddr(position) < qdAddr(m_buffer) || qdAddr(position) > qdAddr(m_buffer) + m_byteLength)
        return 0;
    return qdCodeAt(position);
}

unsigned short QDString::GetLastChar() const {
    if (m_byteLength <= 0)
        return 0;
    const auto* u = reinterpret_cast<const unsigned char*>(m_buffer);
    // The last character is found from the end without a walk: when the byte before the last one
    // is a lead byte, the two form a pair. For 41 EE 05 that byte is EE, so the answer is 0xEE05.
    if (m_byteLength > 1 && IsLeadByte(u[m_byteLength - 2]))
        return static_cast<unsigned short>(u[m_byteLength - 2] << 8 | u[m_byteLength - 1]);
    return u[m_byteLength - 1];
}

// Whole characters are compared, so searching for 0x05 does not match the second byte of EE 05.
bool QDString::ContainsChar(unsigned short code) const {
    if (!m_buffer || code == 0)
        return false;
    for (const char* p = m_buffer; *p; p += qdWidth(p))
        if (qdCodeAt(p) == code)
            return true;
    return false;
}

int QDString::ByteIndexToIndex(const char* text, int bytes) {
    if (!text || bytes <= 0)
        return 0;
    int count = 0;
    // A character that starts before the limit counts even if the limit cuts it: for 41 EE 05 and
    // 2 bytes the answer is 2.
    for (const char* p = text; *p && p - text < bytes; p += qdWidth(p))
        ++count;
    return count;
}

char* QDString::GetIteratorFromCharOffset(const char* text, int n) {
    if (!text || n < 0)
        return nullptr;
    const char* p = text;
    for (int i = 0; i < n && *p; ++i)
        p += qdWidth(p);
    return const_cast<char*>(p);
}

// The order is that of the raw bytes, and a null text compares equal to an empty string.
int QDString::Compare(const char* text) const { return std::strcmp(Text(), text ? text : ""); }

int QDString::Compare(const QDString& other) const { return std::strcmp(Text(), other.Text()); }

namespace {

// The start of the character that holds byte offset n of text (n inside).
int qdBoundaryAtOrBefore(const char* text, int n) {
    int start = 0;
    // Steps on while the next whole character still ends at or before n. For EE 05 41, n = 1 stays
    // at 0 and n = 2 moves to 2.
    for (int w; (w = qdWidth(text + start)) != 0 && start + w <= n;)
        start += w;
    return start;
}

} // namespace

// Uses the same boundary as LeftUsingByteOffset, so both parts for one n join up to the whole
// text. A two-byte character cut by n goes to this part.
QDString QDString::MidUsingByteOffset(int n) const {
    QDString s;
    if (n < 0)
        n = 0;
    if (n < m_byteLength) {
        const int start = qdBoundaryAtOrBefore(m_buffer, n);
        s.SetBuffer(qdDuplicate(m_buffer + start, m_byteLength - start), true);
    }
    return s;
}

QDString QDString::LeftUsingByteOffset(int n) const {
    QDString s;
    int m = n < m_byteLength ? n : m_byteLength;
    if (m < 1)
        return s;
    m = qdBoundaryAtOrBefore(m_buffer, m);
    if (m > 0)
        s.SetBuffer(qdDuplicate(m_buffer, m), true);
    return s;
}

// A position before the text gives the whole string and one at or past its end an empty one; Left
// answers the other way round.
QDString QDString::Mid(const char* position) const {
    if (!m_buffer || qdAddr(position) < qdAddr(m_buffer))
        return *this;
    if (qdAddr(position) >= qdAddr(m_buffer) + m_byteLength)
        return QDString();
    return MidUsingByteOffset(static_cast<int>(position - m_buffer));
}

QDString QDString::Left(const char* position) const {
    if (!m_buffer || qdAddr(position) <= qdAddr(m_buffer))
        return QDString();
    if (qdAddr(position) >= qdAddr(m_buffer) + m_byteLength)
        return *this;
    return LeftUsingByteOffset(static_cast<int>(position - m_buffer));
}

// The bytes need no terminator after them, which lets Format add pieces from the middle of its
// pattern. Success also clears an overflow left by an earlier call.
bool QDString::Append(const char* text, int bytes) {
    if (!text || bytes <= 0) {
        m_overflowed = false;
        return true;
    }
    if (m_byteLength + bytes > kMaxBytes) {
        m_overflowed = true;
        return false;
    }
    // text may lie in the old buffer: it stays alive until the copy is made.
    char* b = new char[static_cast<size_t>(m_byteLength + bytes) + 1];
    if (m_byteLength > 0)
        std::memcpy(b, m_buffer, static_cast<size_t>(m_byteLength));
    std::memcpy(b + m_byteLength, text, static_cast<size_t>(bytes));
    b[m_byteLength + bytes] = 0;
    m_overflowed = false;
    SetBuffer(b, true);
    return true;
}

QDString& QDString::operator+=(const QDString& other) {
    Append(other.m_buffer, other.m_byteLength);
    return *this;
}

QDString& QDString::operator+=(const char* text) {
    const size_t len = text ? std::strlen(text) : 0;
    // The length is checked while still a size_t, because narrowing a huge one to int could make
    // it look small or negative.
    if (len > static_cast<size_t>(kMaxBytes))
        m_overflowed = true;
    else
        Append(text, static_cast<int>(len));
    return *this;
}

// When the sum is too long the result holds just the text of a, with its overflow flag set.
QDString operator+(const QDString& a, const QDString& b) {
    QDString s(a);
    s.Append(b.m_buffer, b.m_byteLength);
    return s;
}

bool operator==(const QDString& a, const QDString& b) { return a.Compare(b) == 0; }
bool operator!=(const QDString& a, const QDString& b) { return a.Compare(b) != 0; }
bool operator==(const QDString& a, const char* b) { return a.Compare(b) == 0; }
bool operator!=(const QDString& a, const char* b) { return a.Compare(b) != 0; }

QDString IntToQDString(int value) {
    char text[16];
    return QDString(QD_IntToString(value, text));
}

void QDString::SetChar(char*& position, unsigned short code) {
    if (!IsInside(position))
        return;
    // Kept as an offset because MakeOwned or the rebuild may move the text to another buffer,
    // which would leave position pointing into the old one.
    const int offset = static_cast<int>(position - m_buffer);
    const int oldWidth = qdWidth(position);
    char bytes[2];
    const int newWidth = qdEncode(code, bytes);
    if (oldWidth == newWidth) {
        MakeOwned();
        position = m_buffer + offset;
        std::memcpy(position, bytes, static_cast<size_t>(newWidth));
        RecountLengths();
        // Writing code 0 over the first character empties the text, and RecountLengths has then
        // released the buffer.
        if (!m_buffer)
            position = nullptr;
        return;
    }
    // Replacing EE 05 in the 3 bytes 41 EE 05 by a one-byte code gives 3 - 2 + 1 = 2 bytes.
    const int newLength = m_byteLength - oldWidth + newWidth;
    if (newLength > kMaxBytes) {
        m_overflowed = true;
        return;
    }
    char* b = new char[static_cast<size_t>(newLength) + 1];
    std::memcpy(b, m_buffer, static_cast<size_t>(offset));
    std::memcpy(b + offset, bytes, static_cast<size_t>(newWidth));
    // The extra byte in the count carries the terminator along.
    std::memcpy(b + offset + newWidth, m_buffer + offset + oldWidth,
                static_cast<size_t>(m_byteLength - offset - oldWidth) + 1);
    SetBuffer(b, true);
    position = m_buffer ? m_buffer + offset : nullptr;
}

void QDString::ReplaceCharacter(unsigned short from, unsigned short to) {
    for (char* p = m_buffer; p && *p;) {
        if (qdCodeAt(p) == from) {
            // SetChar moves p into the new buffer when the width changes. The step below then
            // passes the character just written, so it is not examined again, even when to equals
            // from.
            SetChar(p, to);
            if (!p || !*p)
                break;
        }
        p += qdWidth(p);
    }
}

void QDString::StripChar(unsigned short code) {
    // Looking first spares a borrowed text a private copy when there is nothing to remove.
    if (!m_buffer || code == 0 || !ContainsChar(code))
        return;
    MakeOwned();
    // Kept characters slide down over the removed ones within the same buffer. The write position
    // cannot get ahead of the read position, so unread text is not overwritten.
    char* out = m_buffer;
    for (const char* p = m_buffer; *p;) {
        const int w = qdWidth(p);
        if (qdCodeAt(p) != code) {
            std::memmove(out, p, static_cast<size_t>(w));
            out += w;
        }
        p += w;
    }
    *out = 0;
    RecountLengths();
}

// The lengths are not recounted in the case methods, so a change of case must keep the width of
// the character.
void QDString::UpperCase() {
    MakeOwned();
    for (char* p = m_buffer; p && *p; p += qdWidth(p))
        QD_FCharacterUpper(p);
}

void QDString::LowerCase() {
    MakeOwned();
    for (char* p = m_buffer; p && *p; p += qdWidth(p))
        QD_FCharacterLower(p);
}

void QDString::ToggleCase() {
    MakeOwned();
    for (char* p = m_buffer; p && *p; p += qdWidth(p)) {
        const char before = *p;
        QD_FCharacterUpper(p);
        // If upper case left the first byte alone, the character was not lower case, so the
        // opposite change is tried. Without this test a letter just raised would be lowered again.
        if (*p == before)
            QD_FCharacterLower(p);
    }
}

void QDString::StripAfterCRLF() {
    if (!m_buffer)
        return;
    MakeOwned();
    ReplaceTabsWithSpace(m_buffer);
    m_buffer[strlen_CRLF(m_buffer)] = 0;
    RecountLengths();
}

void QDString::Format(const char* format, ...) {
    // The old buffer is released before the arguments are read, so a %s argument must not point
    // into this string's own buffer.
    SetBuffer(nullptr, true);
    m_overflowed = false;
    if (!format)
        return;
    // Append clears the flag on success, so a refusal is remembered here and stored at the end. A
    // refused piece is left out, and later pieces that fit are still added.
    bool refused = false;
    auto add = [&](const char* text, int bytes) { refused |= !Append(text, bytes); };
    va_list args;
    va_start(args, format);
    const char* run = format;
    const char* p = format;
    while (*p) {
        // Plain text is not copied character by character; run marks its start until a conversion
        // or the end is reached. For "x=%d;" with 5, "x=" is added, then "5", and the ";" by the
        // final add.
        if (*p != '\\' && *p != '%') {
            p += qdWidth(p);
            continue;
        }
        add(run, static_cast<int>(p - run));
        const char kind = *p++;
        const char c = *p;
        if (!c) {
            run = p;
            break;
        }
        p += qdWidth(p);
        run = p;
        char text[QD_TEXT_SIZE > 16 ? QD_TEXT_SIZE : 16];
        if (kind == '\\') {
            if (c == '"' || c == '%' || c == '\'' || c == '?' || c == '\\')
                add(&c, 1);
            else if (c == 'n' || c == 'r')
                add("\n", 1);
            continue;
        }
        switch (c) {
        case 'd': case 'i': case 'u': case 'D': case 'I': case 'U':
            QD_IntToString(va_arg(args, int), text);
            add(text, QD_StringByteLen(text));
            break;
        case 'x': case 'X':
            QD_IntToStringHex(va_arg(args, int), text);
            add(text, 8);
            break;
        case 'c': case 'C': {
            // Small integers arrive as int through the variable arguments. A code of 0 adds
            // nothing, since its first byte would end the text.
            const int n = qdEncode(static_cast<unsigned short>(va_arg(args, int)), text);
            if (text[0])
                add(text, n);
            break;
        }
        case 's': {
            const char* s = va_arg(args, const char*);
            add(s, QD_StringByteLen(s));
            break;
        }
        case 'e': case 'E': case 'f': case 'g': case 'F': case 'G': {
            obcd value = va_arg(args, obcd);
            QD_Norm_OBC(&value, text, (c == 'e' || c == 'E') ? 1 : 2);
            add(text, QD_StringByteLen(text));
            break;
        }
        default:
            break;
        }
    }
    add(run, static_cast<int>(p - run));
    va_end(args);
    m_overflowed = refused;
}

unsigned short QDString::RawIterator::GetChar() const { return m_position ? qdCodeAt(m_position) : 0; }

void QDString::RawIterator::Next() {
    if (!m_position)
        return;
    m_position += qdWidth(m_position);
    // At the end the position becomes null, so a loop can test Position() or GetChar() for the
    // end.
    if (!*m_position)
        m_position = nullptr;
}

void QDString::RawIterator::SetChar(unsigned short code) {
    if (!m_position || !*m_position)
        return;
    if (code < 256) {
        *m_position = static_cast<char>(code);
    } else if (m_position[1]) {
        m_position[0] = static_cast<char>(code >> 8);
        m_position[1] = static_cast<char>(code & 0xFF);
    }
}

QDConstString::~QDConstString() {
    // A private copy made by an earlier change is still owned and is left for the base destructor
    // to free.
    if (!m_owned) {
        m_buffer = nullptr;
        m_owned = true;
    }
}

void QDConstString::Init(const char* text) {
    if (m_owned)
        delete[] m_buffer;
    m_buffer = const_cast<char*>(text);
    // Must be set before RecountLengths, which would otherwise try to delete an empty caller's
    // text.
    m_owned = false;
    m_overflowed = false;
    const size_t len = text ? std::strlen(text) : 0;
    if (len > static_cast<size_t>(kMaxBytes)) {
        // A view cannot be shortened: refuse it as an empty string.
        m_buffer = nullptr;
        m_overflowed = true;
    }
    RecountLengths();
}

QDConstString& QDConstString::operator=(const char* text) {
    Init(text);
    return *this;
}

QDSingleCharacterString& QDSingleCharacterString::operator=(unsigned short code) {
    // Clearing the three bytes puts the terminator right behind the new character, even when a
    // one-byte code follows a two-byte one.
    m_bytes[0] = m_bytes[1] = m_bytes[2] = 0;
    qdEncode(code, m_bytes);
    return *this;
}

unsigned short QDSingleCharacterString::GetChar() const { return qdCodeAt(m_bytes); }

void QDSingleCharacterString::ToggleCase() {
    const char before = m_bytes[0];
    QD_FCharacterUpper(m_bytes);
    if (m_bytes[0] == before)
        QD_FCharacterLower(m_bytes);
}
