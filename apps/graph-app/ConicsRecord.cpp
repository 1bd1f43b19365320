/*
 * Stores, reads back and checks one equation text in a main-memory record. Storing deletes the old
 * record before creating the new one, and reading stops at the first zero byte or at the record's
 * size. The comparison goes through the same reader, so padding never counts as text. Turning a
 * stored text into calculator text is a separate step that converts it, checks its brackets and
 * parses it.
 */
#include "apps/graph-app/ConicsRecord.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cas/kernel/QDExpression.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"

const char kConicsRecordName[] = "\xE4\x5C";

namespace {

constexpr const char* kSystem = "system";
constexpr int kTextType = 5;

// Leaves room for at least one zero byte: 3 text bytes take 4, and 4 text bytes take 8.
uint32_t RecordSize(int textBytes) { return static_cast<uint32_t>((textBytes + 4) & ~3); }

// Brackets of every kind balance and close in order, outside quoted text.
bool Balanced(const char* s) {
    std::vector<char> open;
    bool quoted = false;
    for (; *s; ++s) {
        const auto c = static_cast<unsigned char>(*s);
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        if (c == '(' || c == '[' || c == '{') {
            open.push_back(static_cast<char>(c));
        } else if (c == ')' || c == ']' || c == '}') {
            const char want = c == ')' ? '(' : c == ']' ? '[' : '{';
            // A closing bracket must match the innermost open one, so "(]" fails here, and so does
            // a leading ")".
            if (open.empty() || open.back() != want)
                return false;
            open.pop_back();
        } else if (c >= 0x80 && s[1]) {
            // Testing s[1] keeps the loop from stepping over the terminator when the text ends in
            // a single high byte.
            ++s; // the second byte of a two-byte character is no bracket
        }
    }
    return open.empty() && !quoted;
}

} // namespace

int ConicsRecordStore(const QDString& text) {
    BMCSDeleteVariable(kSystem, kConicsRecordName);
    if (text.IsEmpty())
        return 0;
    const int bytes = text.ByteLength();
    std::vector<char> data(RecordSize(bytes), 0);
    std::memcpy(data.data(), text.Text(), static_cast<size_t>(bytes));
    if (BMCSCreateVariable(kSystem, kConicsRecordName, kTextType, static_cast<uint32_t>(data.size()), data.data()) != 0)
        return 4;
    return 0;
}

bool ConicsRecordExists() {
    return BMCSSearchVariable(kSystem, kConicsRecordName, nullptr, nullptr, nullptr, nullptr) == 0;
}

bool ConicsRecordRead(QDString& out) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(kSystem, kConicsRecordName, nullptr, nullptr, &data, &size) != 0)
        return false;
    size_t n = 0;
    // The size is tested before the byte, so a record without a zero byte is not read past its
    // end.
    while (data && n < size && data[n])
        ++n;
    std::string text(reinterpret_cast<const char*>(data), n);
    out = QDString(text.c_str());
    return true;
}

bool ConicsRecordUnchanged(const QDString& text) {
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (text.IsEmpty() || BMCSSearchVariable(kSystem, kConicsRecordName, &type, nullptr, &data, &size) != 0)
        return false;
    // Type and padded size are the quick test. Texts of 4 and of 7 bytes both take 8, so the text
    // itself still has to be compared.
    if (type != kTextType || size != RecordSize(text.ByteLength()))
        return false;
    QDString stored;
    return ConicsRecordRead(stored) && stored.Compare(text) == 0;
}

int ConicsEquationText(const QDString& stored, QDString& out) {
    std::vector<char> buffer(kConicsTextSize, 0);
    int length = 0;
    if (InterMediate_ConvertReverse(stored.Text(), buffer.data(), &length, kConicsTextSize) != 0)
        return 2;
    if (!buffer[0] || !Balanced(buffer.data()))
        return 2;
    // Parsed for the error code alone: out receives the converted buffer, not a printed form of
    // the tree.
    int code = 0, position = 0;
    QDExpression parsed;
    parsed.SetExpression(ExpressionFromString(buffer.data(), &code, &position));
    if (code != 0)
        return 2;
    out = QDString(buffer.data());
    return 0;
}
