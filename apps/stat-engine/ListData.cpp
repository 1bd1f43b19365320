/*
 * Holds one list element and makes its two texts on demand. Each reset first frees what the
 * element held, then stores a number in the value union or a heap copy of a text or tree in data,
 * with kind saying which is in use. ToCharCell rebuilds c_text, cut to a column's width, and
 * ToChar rebuilds m_text in full; the object owns both buffers, so callers must not free them.
 */
#include "apps/stat-engine/ListData.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/GraphEval.h"
#include "mathedit/windows/QDStrings.h"
#include "numbers/format/DisplayFormat.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitTextThing.h"

namespace {

char* CopyText(const char* text, size_t capacity) {
    char* out = static_cast<char*>(std::calloc(capacity, 1));
    // The buffer starts zeroed and at most capacity - 1 bytes are copied, so the result is
    // terminated; a null text gives an empty string.
    if (out && text) {
        std::memcpy(out, text, strnlen(text, capacity - 1));
    }
    return out;
}

// The longest leading part of text that fits the pixels, ending with the
// ellipsis when cut, in a new buffer of pixels + 1 bytes.
char* Shortened(const char* text, int pixels, KitFont* font) {
    QDStrings fit(reinterpret_cast<const unsigned char*>(text), font);
    return CopyText(fit.StringLengthConv(static_cast<short>(pixels), font), static_cast<size_t>(pixels) + 1);
}

// The display text of a flat tree; the break key must not cut it short.
char* TreeText(const unsigned char* flat) {
    BreakCheckDisableSet(1);
    char* text = FlatToDispCode(flat);
    BreakCheckDisableSet(0);
    return text;
}

}  // namespace

int ListData::CellPixels(int width) {
    switch (width) {
    case 2: return 108;
    case 3: return 72;
    default: return 48;
    }
}

int ListData::CellDigits(int width) {
    switch (width) {
    case 2: return 9;
    case 3: return 6;
    default: return 4;
    }
}

// Leaves the state of a new object, so it can run again without freeing twice.
void ListData::Free() {
    Delete_m_text();
    Delete_c_text();
    std::free(data);
    data = nullptr;
    kind = KindNone;
    value = {};
}

void ListData::Delete_m_text() {
    std::free(m_text);
    m_text = nullptr;
}

void ListData::Delete_c_text() {
    std::free(c_text);
    c_text = nullptr;
}

// v must not point at this object's own value, because Free clears that before the copy is made.
void ListData::ResetListData(const obcd* v) {
    Free();
    value.real = *v;
    kind = KindReal;
}

void ListData::ResetListData(const cbcd* v) {
    Free();
    value.complex = *v;
    kind = KindComplex;
}

// d must not be this object's own Data(), which Free releases first.
void ListData::ResetListData(const unsigned char* d, bool isTree) {
    Free();
    kind = isTree ? KindExpression : KindText;
    // A null text keeps its kind with data null; the other methods treat that as an empty text.
    if (!d) return;
    const size_t size = isTree ? alg_get_size_flat(d) : std::strlen(reinterpret_cast<const char*>(d)) + 1;
    data = static_cast<unsigned char*>(std::malloc(size));
    if (data) std::memcpy(data, d, size);
}

size_t ListData::Size() const {
    switch (kind) {
    case KindReal: return 12;
    case KindComplex: return 24;
    // The text's bytes plus 2: "abc" takes 5, an empty text 2.
    case KindText: return (data ? std::strlen(reinterpret_cast<const char*>(data)) : 0) + 2;
    case KindExpression: return data ? alg_get_size_flat(data) : 0;
    default: return 0;
    }
}

const char* ListData::ToCharCell(int width) {
    Delete_c_text();
    const int pixels = CellPixels(width);
    if (kind == KindReal || kind == KindComplex) {
        const int format = GetGSETUP_FLAG(GSETUP_NUMBER_FORMAT);
        const int digits = GetGSETUP_FLAG(GSETUP_NUMBER_DIGITS);
        // Formats 1 and 2 decide alone; for the others the digits setting picks the mode, 1 giving
        // NORM1 and the rest NORM2.
        const int mode = format == 1 ? QD_FORMAT_FIX
                         : format == 2 ? QD_FORMAT_SCI
                         : digits == 1 ? QD_FORMAT_NORM1
                                       : QD_FORMAT_NORM2;
        // Twice the digit count plus one for each width: 9 digits give 19 bytes, 6 give 13 and 4
        // give 9.
        const int size = width == 2 ? 19 : width == 3 ? 13 : 9;
        c_text = static_cast<char*>(std::calloc(static_cast<size_t>(size), 1));
        if (!c_text) return nullptr;
        if (kind == KindReal) {
            QD_digit_OBC(&value.real, c_text, CellDigits(width), mode, digits, size);
            // A sign or a word in front makes the text wider than its digit
            // count; the formatter's digits alone always fit.
            if (c_text[0] < '0' || c_text[0] > '9') {
                // Shortened reads the old c_text, so that buffer can be freed only after the cut
                // copy exists.
                char* fitted = Shortened(c_text, pixels, KitTextThing::GetBasicFont());
                std::free(c_text);
                c_text = fitted;
            }
        } else {
            QD_digit_CMP(&value.complex, c_text, CellDigits(width), mode, digits, size);
        }
        return c_text;
    }
    if (kind == KindExpression) {
        if (!data) return nullptr;
        char* text = TreeText(data);
        if (!text) return nullptr;
        c_text = Shortened(text, pixels, nullptr);
        do_free(text);
        return c_text;
    }
    if (kind == KindText) {
        // A null text shows as a blank cell without quotes, while a stored zero-length text goes
        // on below and shows as two quotes.
        if (!data) {
            c_text = static_cast<char*>(std::calloc(static_cast<size_t>(pixels) + 1, 1));
            return c_text;
        }
        std::string quoted = "\"";
        quoted += reinterpret_cast<const char*>(data);
        quoted += '"';
        c_text = Shortened(quoted.c_str(), pixels, nullptr);
        return c_text;
    }
    return nullptr;
}

const char* ListData::ToChar() {
    Delete_m_text();
    switch (kind) {
    case KindReal:
        m_text = static_cast<char*>(std::calloc(25, 1));
        if (m_text) QD_15digit_OBC(&value.real, m_text, 25);
        break;
    case KindComplex:
        m_text = static_cast<char*>(std::calloc(50, 1));
        if (m_text) QD_15digit_CMP(&value.complex, m_text, 50);
        break;
    case KindText: {
        const char* text = data ? reinterpret_cast<const char*>(data) : "";
        const size_t n = std::strlen(text);
        // Room for two quotes and the terminator: "abc" needs 6 bytes.
        m_text = static_cast<char*>(std::malloc(n + 3));
        if (m_text) {
            m_text[0] = '"';
            std::memcpy(m_text + 1, text, n);
            m_text[n + 1] = '"';
            m_text[n + 2] = 0;
        }
        break;
    }
    case KindExpression:
        if (data) {
            char* text = TreeText(data);
            if (text) {
                // The tree's text is released with do_free but m_text with std::free, so it is
                // copied into a buffer of the matching kind.
                m_text = CopyText(text, std::strlen(text) + 1);
                do_free(text);
            }
        }
        break;
    default:
        break;
    }
    return m_text;
}
