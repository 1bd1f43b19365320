// The calculator side's string: an owned, NUL-terminated byte string in the
// calculator's character set, keeping its byte length and character count.
// Two-byte characters follow the toolkit's test (lead bytes 0xEC-0xEE); the
// character count follows the toolkit's counter (every byte from 0xEC up
// leads). A null buffer is the empty string and reads as "".
//
// Texts are limited to 0x7FFF bytes. An operation that refuses a longer
// text leaves the stored text as it was and sets Overflowed(), which the
// next operation that takes text clears again on success; operations that
// report through a result (Init, TakeBufferOwnership, Append) also return
// false.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

class QDReadFile;
class QDWriteFile;

class QDString {
public:
    static constexpr int kMaxBytes = 0x7FFF;

    QDString() = default;
    QDString(const QDString& other);
    explicit QDString(const char* text);
    // Norm 1 display text of the number; the int is not used.
    QDString(obcd value, int);
    QDString& operator=(const QDString& other);
    virtual ~QDString();

    void Init(const QDString& other);
    bool Init(const char* text);

    // Frees the old buffer and adopts a heap buffer allocated with new[]
    // (null gives the empty string). A buffer whose text is too long is
    // freed and refused; the old contents stay.
    bool TakeBufferOwnership(char* buffer);
    // Hands the buffer (new[]) to the caller and leaves the string empty.
    char* GiveBufferOwnership();
    // Lengths from the given text, leaving the buffer alone.
    void UpdateLengthsUsing(const char* text);

    // Buffer, or null for the empty string.
    char* Buffer() const { return m_buffer; }
    // Never null.
    const char* Text() const { return m_buffer ? m_buffer : ""; }
    int16_t ByteLength() const { return m_byteLength; }
    int16_t CharCount() const { return m_charCount; }
    bool IsEmpty() const { return m_byteLength == 0; }
    bool Overflowed() const { return m_overflowed; }

    // Code of the character at a position of the buffer (up to and including
    // the terminator); 0 outside it.
    unsigned short GetChar(const char* position) const;
    unsigned short GetLastChar() const;
    bool ContainsChar(unsigned short code) const;
    // Characters that start within the first bytes bytes of text.
    static int ByteIndexToIndex(const char* text, int bytes);
    // The position n characters after text (not past its terminator); null
    // for a negative n.
    static char* GetIteratorFromCharOffset(const char* text, int n);

    int Compare(const char* text) const;
    int Compare(const QDString& other) const;

    // Cuts at byte offsets move back to the start of a two-byte character.
    QDString MidUsingByteOffset(int n) const;
    QDString LeftUsingByteOffset(int n) const;
    QDString Mid(const char* position) const;
    QDString Left(const char* position) const;

    // Appending an empty text does nothing; a sum over the limit is refused.
    QDString& operator+=(const QDString& other);
    QDString& operator+=(const char* text);
    bool Append(const char* text, int bytes);

    // Replaces the character at a position; when the width changes the
    // string is rebuilt and position moves to the same offset in the new
    // buffer. Positions outside the text do nothing.
    void SetChar(char*& position, unsigned short code);
    void ReplaceCharacter(unsigned short from, unsigned short to);
    void StripChar(unsigned short code);
    void UpperCase();
    void LowerCase();
    void ToggleCase();
    // Tabs become blanks and the text ends at its first line break.
    void StripAfterCRLF();

    // Builds the string from a format: \" \% \' \? \\ as themselves, \n and
    // \r a line feed; %d %i %u (int, decimal), %x (int, eight hexadecimal
    // digits), %c (int, a character code), %s (const char*), %e (obcd, Norm
    // 2 text), %f %g (obcd, Norm 1 text), upper-case forms alike; %H and any
    // other conversion write nothing and take no argument.
    void Format(const char* format, ...);

    // Stream form: a 32-bit byte length and the bytes (defined with the
    // typed streams).
    void Write(QDWriteFile& file) const;
    void Read(QDReadFile& file);

    class RawIterator {
    public:
        RawIterator() = default;
        explicit RawIterator(char* position) : m_position(position && *position ? position : nullptr) {}
        explicit RawIterator(const QDString& s) : RawIterator(s.Buffer()) {}
        char* Position() const { return m_position; }
        unsigned short GetChar() const;
        void Next();
        // In place: a code below 256 writes one byte, a larger one two bytes
        // unless the next byte is the terminator.
        void SetChar(unsigned short code);

    private:
        char* m_position = nullptr;
    };

protected:
    bool IsInside(const char* position) const;
    // Gives a borrowed buffer a private copy before it is changed.
    void MakeOwned();
    void SetBuffer(char* buffer, bool owned);
    void RecountLengths();

    int16_t m_byteLength = 0;
    int16_t m_charCount = 0;
    char* m_buffer = nullptr;
    bool m_owned = true;
    bool m_overflowed = false;

    friend QDString operator+(const QDString& a, const QDString& b);
};

QDString operator+(const QDString& a, const QDString& b);
bool operator==(const QDString& a, const QDString& b);
bool operator!=(const QDString& a, const QDString& b);
bool operator==(const QDString& a, const char* b);
bool operator!=(const QDString& a, const char* b);

QDString IntToQDString(int value);

// A string over a caller's text, without a copy; the text must outlive it.
// A change to the string first makes a private copy.
class QDConstString : public QDString {
public:
    QDConstString() { m_owned = false; }
    explicit QDConstString(const char* text) { Init(text); }
    ~QDConstString() override;
    void Init(const char* text);
    QDConstString& operator=(const char* text);
};

// One character and its terminator, so the bytes are a C string.
class QDSingleCharacterString {
public:
    QDSingleCharacterString() = default;
    explicit QDSingleCharacterString(unsigned short code) { *this = code; }
    QDSingleCharacterString& operator=(unsigned short code);
    unsigned short GetChar() const;
    void ToggleCase();
    const char* Text() const { return m_bytes; }
    operator const char*() const { return m_bytes; }

private:
    char m_bytes[3] = {0, 0, 0};
};
