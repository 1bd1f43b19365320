// Sinks of the linear CAS text that math objects write. Each piece carries
// the cursor location it came from, so that an index into the text (the
// place of a CAS error, say) can be mapped back to a cursor location.
#pragma once

#include <cstdint>
#include <string>

#include "core/QDString.h"
#include "mathedit/CursorLocation.h"

class MathTextStream {
public:
    // Structural text (names, parentheses, commas), tagged with the place
    // the cursor belongs when an index falls inside it.
    virtual void Write(const CursorLocation& location, const char* text) = 0;
    // Text whose characters are the cursor steps of location's object, the
    // first one at location's index.
    virtual void WriteFlat(const CursorLocation& location, const char* text);
    // Takes back the last piece written, given as the same text.
    virtual void Rewind(const char* text) = 0;
};

// Collects the text. Pieces go into a growing buffer (appending each to a
// string of its own would copy the whole text per piece); like a string, it
// holds at most QDString::kMaxBytes bytes, and a piece that would not fit is
// left out.
class MathTextStringStream : public MathTextStream {
public:
    void Write(const CursorLocation& location, const char* text) override;
    void WriteFlat(const CursorLocation& location, const char* text) override;
    void Rewind(const char* text) override;
    QDString Text() const { return QDString(m_text.c_str()); }

private:
    void Append(const char* text);

    std::string m_text;
};

// Finds the location whose piece holds the text index m_target.
class MathTextIndexStream : public MathTextStream {
public:
    MathTextIndexStream(int32_t target, bool byteMode) : m_target(target), m_byteMode(byteMode) {}
    void Write(const CursorLocation& location, const char* text) override { Write(location, text, false); }
    void WriteFlat(const CursorLocation& location, const char* text) override { Write(location, text, true); }
    void Rewind(const char* text) override;
    bool Found() const { return m_location.m_object.Get() != nullptr; }

    int32_t m_target;
    int32_t m_position = 0;
    bool m_byteMode;
    CursorLocation m_location;

private:
    void Write(const CursorLocation& location, const char* text, bool flat);
    int32_t Length(const char* text) const;
};

// Passes everything on to another stream and keeps the balance of the
// parentheses written through it ("(" less ")", two-byte characters
// skipped), so that a slot's missing ")" are known once its text is out.
// Nested objects share the outermost tally (Of), so a deep tree is counted
// once, not once per level.
class MathTextParenTally : public MathTextStream {
public:
    explicit MathTextParenTally(MathTextStream& out) : m_out(out) {}
    void Write(const CursorLocation& location, const char* text) override;
    void WriteFlat(const CursorLocation& location, const char* text) override;
    void Rewind(const char* text) override;
    long Balance() const { return m_balance; }
    // The tally to write through: stream itself when it is one, else own
    // (a tally over stream that the caller keeps).
    static MathTextParenTally& Of(MathTextStream& stream, MathTextParenTally& own);

private:
    static long BalanceOf(const char* text);

    MathTextStream& m_out;
    long m_balance = 0;
};
