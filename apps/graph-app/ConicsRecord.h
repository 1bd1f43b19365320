// The conic equation of the conics application in main memory: the record
// E4 5C of "system", text type, holding the editor's raw text, a zero byte
// and zero bytes up to a multiple of 4. No record stands for no equation.
// The record may come from a loaded document: every reader bounds it by its
// size and checks it before it goes into a CAS command.
#pragma once

#include "core/QDString.h"

extern const char kConicsRecordName[];  // "\xE4\x5C"
constexpr int kConicsTextSize = 30720;

// Replaces the record by text (deleted for an empty text): 0, or 4 when it
// cannot be created.
int ConicsRecordStore(const QDString& text);
// Whether the record exists (with its type and size when asked).
bool ConicsRecordExists();
// The record's text up to its first zero byte or its end: false when there
// is no record.
bool ConicsRecordRead(QDString& out);
// The record holds text with its size, type and bytes: nothing to store.
bool ConicsRecordUnchanged(const QDString& text);

// A stored equation as calculator text, ready for a CAS command: 0, or 2
// when it does not convert into kConicsTextSize bytes, does not parse alone
// or its brackets do not balance (it could close the command around it).
int ConicsEquationText(const QDString& stored, QDString& out);
