// The record chain that a later instance leaves in the shared segment for the
// first one: per text, a byte n, then n decimal digits of the text's byte
// length L, then the L bytes of UTF-8; a zero byte where the next n would
// stand ends the chain. Both walks stay inside the segment: a record that
// would not fit is not written, and a malformed or overlong record ends the
// reading.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>

// The record of one text (without the closing zero byte).
QByteArray QdEncodeInstanceRecord(const QString& text);

// Appends text to the chain in segment[0, size); false (and the segment
// unchanged) when the chain is malformed or the record and its closing zero
// do not fit.
bool QdAppendInstanceRecord(char* segment, size_t size, const QString& text);

// The texts of the well-formed records at the start of segment[0, size).
QStringList QdReadInstanceRecords(const char* segment, size_t size);
