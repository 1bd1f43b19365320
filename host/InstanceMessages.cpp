/*
 * Writes and reads a chain of length-prefixed texts in a fixed block of bytes. Appending and
 * reading both step from record to record through instanceRecordEnd, which does the bounds checks,
 * and stop at the zero byte that closes the chain.
 */
#include "host/InstanceMessages.h"

#include <cstring>

namespace {
// Longest digit count that still fits the length in an int.
constexpr int kMaxLengthDigits = 9;

// Offset just past the record at pos, or 0 when the record is malformed or
// runs past size. *text receives its bytes when given.
size_t instanceRecordEnd(const unsigned char* s, size_t size, size_t pos, QByteArray* text) {
    const size_t n = s[pos];
    // The digit count is checked against the block before a digit is read, which also keeps start
    // within size below.
    if (n == 0 || n > kMaxLengthDigits || pos + 1 + n > size) return 0;
    size_t length = 0;
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = s[pos + 1 + i];
        if (c < '0' || c > '9') return 0;
        length = length * 10 + (c - '0');
    }
    const size_t start = pos + 1 + n;
    // Comparing with the space left, rather than adding length to start, keeps the sum from
    // wrapping.
    if (length > size - start) return 0;
    if (text) *text = QByteArray(reinterpret_cast<const char*>(s + start), static_cast<int>(length));
    return start + length;
}
}

QByteArray QdEncodeInstanceRecord(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // A 12-byte text becomes the byte 2, the characters "12", then the 12 bytes.
    const QByteArray digits = QByteArray::number(utf8.size());
    QByteArray record;
    record.append(static_cast<char>(digits.size()));
    record.append(digits);
    record.append(utf8);
    return record;
}

bool QdAppendInstanceRecord(char* segment, size_t size, const QString& text) {
    if (!segment || size == 0) return false;
    const auto* s = reinterpret_cast<const unsigned char*>(segment);
    size_t pos = 0;
    while (pos < size && s[pos] != 0) {
        pos = instanceRecordEnd(s, size, pos, nullptr);
        if (pos == 0) return false;
    }
    if (pos >= size) return false;
    const QByteArray record = QdEncodeInstanceRecord(text);
    // The extra byte is the closing zero. The record overwrites the old one, so the chain needs a
    // new end.
    if (static_cast<size_t>(record.size()) + 1 > size - pos) return false;
    std::memcpy(segment + pos, record.constData(), static_cast<size_t>(record.size()));
    segment[pos + static_cast<size_t>(record.size())] = 0;
    return true;
}

QStringList QdReadInstanceRecords(const char* segment, size_t size) {
    QStringList texts;
    if (!segment) return texts;
    const auto* s = reinterpret_cast<const unsigned char*>(segment);
    size_t pos = 0;
    while (pos < size && s[pos] != 0) {
        QByteArray bytes;
        const size_t next = instanceRecordEnd(s, size, pos, &bytes);
        if (next == 0) break;
        const int zero = bytes.indexOf('\0');
        // The text is cut at an embedded zero, but the walk still moves on by the full stated
        // length.
        if (zero >= 0) bytes.truncate(zero);
        texts.append(QString::fromUtf8(bytes));
        pos = next;
    }
    return texts;
}
