/*
 * Implements the sinks for linear CAS text: one gathers it, one counts along until the piece
 * holding a wanted index turns up, and one passes pieces on while tallying parentheses. Writers
 * may take back their last piece, so Rewind has to undo what the matching write did to the sink's
 * state.
 */
#include "mathedit/MathTextStream.h"

#include <cstring>

#include "mathedit/LinearMathObject.h"
#include "toolkit/kit/KitTextThing.h"

void MathTextStream::WriteFlat(const CursorLocation& location, const char* text) { Write(location, text); }

void MathTextStringStream::Append(const char* text) {
    const size_t length = text ? std::strlen(text) : 0;
    if (length > 0 && m_text.size() + length <= static_cast<size_t>(QDString::kMaxBytes))
        m_text.append(text, length);
}

void MathTextStringStream::Write(const CursorLocation&, const char* text) { Append(text); }

void MathTextStringStream::WriteFlat(const CursorLocation&, const char* text) { Append(text); }

void MathTextStringStream::Rewind(const char* text) {
    const int count = LinearMathObject::CharacterCount(m_text.c_str());
    const int n = LinearMathObject::CharacterCount(text);
    // Counted in characters, not bytes, and capped at what is held: with 3 characters held and 5
    // to take back, keep is 0 and the buffer is emptied.
    const int keep = count - (n < count ? n : count);
    const char* start = m_text.c_str();
    m_text.resize(static_cast<size_t>(QDString::GetIteratorFromCharOffset(start, keep) - start));
}

int32_t MathTextIndexStream::Length(const char* text) const {
    if (!text)
        return 0;
    return m_byteMode ? static_cast<int32_t>(std::strlen(text)) : LinearMathObject::CharacterCount(text);
}

void MathTextIndexStream::Write(const CursorLocation& location, const char* text, bool flat) {
    const int32_t length = Length(text);
    // The first hit is kept. With target 7, position 5 and a piece of length 4, 7 < 9 holds, and a
    // flat piece moves the index on by 7 - 5 = 2.
    if (!Found() && m_target < m_position + length) {
        if (flat) {
            int32_t k = m_target - m_position;
            // In byte mode k is a byte offset, while cursor steps are characters, so it must be
            // converted before it is added to the index.
            if (m_byteMode)
                k = QDString::ByteIndexToIndex(text, k);
            m_location = CursorLocation(location.m_object, static_cast<short>(location.m_index + k));
        } else {
            m_location = location;
        }
    }
    m_position += length;
}

void MathTextIndexStream::Rewind(const char* text) {
    const int32_t length = Length(text);
    m_position -= length < m_position ? length : m_position;
    // A location found in the piece just taken back no longer exists in the text; clearing it lets
    // a later piece claim the target.
    if (Found() && m_target >= m_position)
        m_location = CursorLocation();
}

long MathTextParenTally::BalanceOf(const char* text) {
    long balance = 0;
    for (const char* p = text; p && *p; ++p) {
        // Both bytes are passed over together, so a second byte that equals a parenthesis code is
        // not counted.
        if (KitTextThing::IsMBCSChar(p) && p[1])
            ++p;
        else if (*p == '(')
            ++balance;
        else if (*p == ')')
            --balance;
    }
    return balance;
}

void MathTextParenTally::Write(const CursorLocation& location, const char* text) {
    m_balance += BalanceOf(text);
    m_out.Write(location, text);
}

void MathTextParenTally::WriteFlat(const CursorLocation& location, const char* text) {
    m_balance += BalanceOf(text);
    m_out.WriteFlat(location, text);
}

void MathTextParenTally::Rewind(const char* text) {
    m_balance -= BalanceOf(text);
    m_out.Rewind(text);
}

MathTextParenTally& MathTextParenTally::Of(MathTextStream& stream, MathTextParenTally& own) {
    auto* shared = dynamic_cast<MathTextParenTally*>(&stream);
    return shared ? *shared : own;
}
