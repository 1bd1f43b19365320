// Formula text before the parser sees it: ranges written A1:B3 become calls
// (range(cell(1,1),cell(2,3))), and "$" becomes the two-byte absolute marker
// that the parser takes as part of a name. The readers here scan the typed
// text one reference at a time.
#pragma once

#include "apps/spreadsheet/QDCellReference.h"

// The absolute marker inside parser text.
constexpr unsigned char kAbsMarkerLead = 0xED;
constexpr unsigned char kAbsMarkerTrail = 0xEB;

// A reference as read from text: row then column, the sign the absolute mark.
class QDLongCellReference {
public:
    QDLongCellReference() = default;
    QDLongCellReference(int r, int c) : row(r), col(c) {}

    // Reads one reference at text (B12, $b$3; in a picture-plot sheet x5,
    // $y$12, t3). Answers the position after it and the spaces that follow;
    // state 0 when it failed, else what follows: 1 the end, 2 a ":", 3 any
    // other character.
    char* FromString(char* text, int& state);
    // cell(column,row) with signed numbers.
    void AsCASString(QDString& out) const;
    operator QDString() const;

    int row = 0;
    int col = 0;
};

class QDLongCellRange {
public:
    // A reference and, when a ":" follows it, a second one; state 0 when
    // there was no ":".
    char* FromString(char* text, int& state);
    // (range(cell(c,r),cell(c,r)))
    void AsCASString(QDString& out) const;

    QDLongCellReference first;
    QDLongCellReference second;
};

// From end, the last character of a reference, back to where the reference
// starts (spaces, digits, a mark, letters, a mark), never before begin.
char* CellReferenceBackTrack(char* end, char* begin);
// Takes the first range reference ":" reference off text: before receives
// the text ahead of it and text keeps what follows it.
bool PopRange(QDString& text, QDString& before, QDLongCellRange& range);
// Appends add, with a "*" first when s ends in a digit or a letter (2A1:B3
// is 2 times the range).
void AppendCASString(QDString& s, const QDString& add);
// Every range in text rewritten as its call; false (text unchanged) when the
// result would be too long for a text.
bool PreParseRange(QDString& text);
// PreParseRange, then every "$" turned into the absolute marker.
bool PreParse(QDString& text);
bool SubstituteTempAbsRef(QDString& text);
bool RemoveTempAbsRef(QDString& text);
// Byte offset of the first one- or two-byte character ch, or -1.
int StringByteOffset(const char* text, unsigned short ch);
bool IsAlphaNumeric(short ch);
