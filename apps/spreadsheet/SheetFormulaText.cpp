/*
 * Turns typed formula text into what the parser takes, and references back into text. PreParse
 * first has PreParseRange take ranges off the front with PopRange and join the pieces again, then
 * replaces each "$" that is left. A range carries its marks as signs inside its call, so only
 * marks outside ranges reach the second step. The scans step over two-byte characters whole, so
 * that a second byte is not taken for a ":" or "$".
 */
#include "apps/spreadsheet/SheetFormulaText.h"

#include <cstdio>
#include <string>

#include "core/CalculatorCharset.h"

namespace {

bool IsMarker(const char* p) {
    // The casts matter where char is signed: 0xED would otherwise compare as a negative number.
    // p[1] is read only after p[0] matched, so a scan standing on the terminator does not look
    // past it.
    return static_cast<unsigned char>(p[0]) == kAbsMarkerLead && static_cast<unsigned char>(p[1]) == kAbsMarkerTrail;
}

bool IsLead(const char* p) { return IsLeadByte(static_cast<unsigned char>(*p)); }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Text ending so is multiplied by what is appended (2A1:B3).
bool NeedsTimes(char last) { return IsDigit(last) || IsAsciiLetter(last); }

// Replaces text by s unless s is too long for a text.
bool Store(QDString& text, const std::string& s) {
    // Tested before text is touched, so a result that is too long leaves the old text in place.
    if (s.size() > static_cast<size_t>(QDString::kMaxBytes)) return false;
    return text.Init(s.c_str());
}

} // namespace

char* QDLongCellReference::FromString(char* text, int& state) {
    // Set first, so that each early return below reports a failure.
    state = 0;
    const int rowLimit = PicturePlotRowLimit();
    const bool picturePlot = rowLimit >= 0;
    char* p = text;
    while (*p == ' ') ++p;
    int colSign = 1, rowSign = 1;
    p = ParseAbsChar(p, &colSign);
    int c = 0;
    // Letters count in base 26 from A = 1: "AB" gives 1 * 26 + 2 = 28. The limit is tested after
    // each letter, which also keeps a long word from overflowing c.
    for (int d; (d = ColumnDigit(*p)) > 0; ++p) {
        c = c * 26 + d;
        if (c > sheetgrid::kCols) return text;
    }
    if (c == 0) return text;
    // In a picture-plot sheet only the columns t (20), x (24) and y (25) exist.
    if (picturePlot && c != 20 && c != 24 && c != 25) return text;
    p = ParseAbsChar(p, &rowSign);
    int r = 0;
    for (int d; (d = RowDigit(*p)) >= 0; ++p) {
        r = r * 10 + d;
        if (r > sheetgrid::kRows) return text;
    }
    // Catches both a missing row number and a row written as 0.
    if (r == 0) return text;
    if (picturePlot && r > rowLimit) return text;
    // The members are written only here, so a failed read leaves the earlier reference intact.
    // "$b$3" gives row -3 and column -2.
    row = rowSign * r;
    col = colSign * c;
    while (*p == ' ') ++p;
    state = *p == '\0' ? 1 : (*p == ':' ? 2 : 3);
    return p;
}

void QDLongCellReference::AsCASString(QDString& out) const {
    char text[48];
    // The column comes first here, while the constructor takes the row first. Two ints of at most
    // 11 characters need 30 bytes with the terminator, so the buffer has room.
    std::snprintf(text, sizeof text, "cell(%d,%d)", col, row);
    out.Init(text);
}

// Row -3 with column 2 prints as "B$3"; a part that is 0 prints as "?".
QDLongCellReference::operator QDString() const {
    std::string s;
    if (col == 0) {
        s += '?';
    } else {
        if (col < 0) s += '$';
        char letters[8];
        const int c = col < 0 ? -col : col;
        // Letters only for a real column: a scanned value is within 1..64.
        if (c <= sheetgrid::kCols) {
            int_to_alpha(c, letters);
            s += letters;
        } else {
            s += '?';
        }
    }
    if (row == 0) {
        s += '?';
    } else {
        if (row < 0) s += '$';
        // Widened before the sign is turned, since the negative of the smallest int does not fit
        // an int.
        s += std::to_string(row < 0 ? -static_cast<long long>(row) : row);
    }
    return QDString(s.c_str());
}

char* QDLongCellRange::FromString(char* text, int& state) {
    char* p = first.FromString(text, state);
    // Only state 2 leaves p on a ":", which p + 1 then skips. If the second reference fails, first
    // has already been overwritten.
    if (state != 2) {
        state = 0;
        return p;
    }
    return second.FromString(p + 1, state);
}

void QDLongCellRange::AsCASString(QDString& out) const {
    QDString a, b;
    first.AsCASString(a);
    second.AsCASString(b);
    const std::string s = std::string("(range(") + a.Text() + "," + b.Text() + "))";
    out.Init(s.c_str());
}

// Steps backward over the parts of a reference in reverse order. For "2A1" with end on the "1" it
// passes "1" and "A" and stops at the "2", which stays outside as a factor. If nothing matches,
// the answer is the position after end.
char* CellReferenceBackTrack(char* end, char* begin) {
    char* p = end;
    auto mark = [&] {
        if (p >= begin && *p == '$')
            --p;
        else if (p - 1 >= begin && IsMarker(p - 1))
            p -= 2;
    };
    while (p >= begin && *p == ' ') --p;
    while (p >= begin && IsDigit(*p)) --p;
    // The mark before the row number; the same call after the letters takes the mark before the
    // column. p stands on the last byte of the marker, so both bytes are tested from p - 1.
    mark();
    while (p >= begin && IsAsciiLetter(*p)) --p;
    mark();
    char* start = p + 1;
    // A letter that is the second byte of a two-byte character is no part of
    // a reference.
    if (start > begin && start <= end && IsLead(start - 1)) ++start;
    return start;
}

// Tries each ":" in turn and accepts the first with a readable reference on both sides. When none
// qualifies, text, before and range stay as they were.
bool PopRange(QDString& text, QDString& before, QDLongCellRange& range) {
    char* s = text.Buffer();
    if (!s) return false;
    char* pos = s;
    for (;;) {
        char* colon = pos;
        while (*colon && *colon != ':') colon += IsLead(colon) && colon[1] ? 2 : 1;
        if (!*colon) return false;
        // Nothing stands between this ":" and the last one tried, so there is no first reference
        // to look for.
        if (colon == pos) {
            pos = colon + 1;
            continue;
        }
        // pos as the lower bound keeps the search from running back over a ":" already rejected.
        char* start = CellReferenceBackTrack(colon - 1, pos);
        QDLongCellRange found;
        int state = 0;
        found.first.FromString(start, state);
        if (state == 2) {
            char* rest = found.second.FromString(colon + 1, state);
            if (state != 0) {
                // start and rest point into text's own buffer, so both pieces are copied before
                // text is set anew.
                const std::string ahead(s, start);
                const std::string after(rest);
                range = found;
                before.Init(ahead.c_str());
                text.Init(after.c_str());
                return true;
            }
        }
        // This ":" belongs to no range. In "x:A1:B2" the first one fails because "x" has no row,
        // and the scan goes on to find A1:B2.
        pos = colon + 1;
    }
}

void AppendCASString(QDString& s, const QDString& add) {
    const int n = s.ByteLength();
    if (n > 0 && NeedsTimes(s.Text()[n - 1])) s += "*";
    s += add;
}

bool PreParseRange(QDString& text) {
    // The work is done on a copy, so text changes only in the final Store.
    QDString rest(text), before;
    QDLongCellRange range;
    std::string out;
    while (PopRange(rest, before, range)) {
        out += before.Text();
        QDString call;
        range.AsCASString(call);
        // "2A1:B3" becomes "2*(range(cell(1,1),cell(2,3)))", while after "sum(" no "*" is put in.
        if (!out.empty() && NeedsTimes(out.back())) out += '*';
        out += call.Text();
        if (out.size() > static_cast<size_t>(QDString::kMaxBytes)) return false;
    }
    out += rest.Text();
    return Store(text, out);
}

bool SubstituteTempAbsRef(QDString& text) {
    std::string out;
    for (const char* p = text.Text(); *p;) {
        // Copied as a pair, so a second byte equal to "$" is not replaced. The test of p[1] keeps
        // a lone lead byte at the end from carrying p past the terminator.
        if (IsLead(p) && p[1]) {
            out.append(p, 2);
            p += 2;
        } else if (*p == '$') {
            out += static_cast<char>(kAbsMarkerLead);
            out += static_cast<char>(kAbsMarkerTrail);
            ++p;
        } else {
            out += *p++;
        }
    }
    return Store(text, out);
}

bool RemoveTempAbsRef(QDString& text) {
    std::string out;
    for (const char* p = text.Text(); *p;) {
        // Tested before the two-byte branch, which would copy the marker through unchanged if its
        // first byte counts as a lead byte.
        if (IsMarker(p)) {
            out += '$';
            p += 2;
        } else if (IsLead(p) && p[1]) {
            out.append(p, 2);
            p += 2;
        } else {
            out += *p++;
        }
    }
    return Store(text, out);
}

bool PreParse(QDString& text) { return PreParseRange(text) && SubstituteTempAbsRef(text); }

int StringByteOffset(const char* text, unsigned short ch) {
    for (const char* p = text; *p;) {
        const bool two = IsLead(p) && p[1];
        // A two-byte character compares as first byte times 256 plus the second, so the marker is
        // 0xEDEB. A lead byte directly before the terminator counts as a one-byte character.
        const unsigned short code = two ? static_cast<unsigned short>(static_cast<unsigned char>(p[0]) << 8 |
                                                                      static_cast<unsigned char>(p[1]))
                                        : static_cast<unsigned char>(*p);
        if (code == ch) return static_cast<int>(p - text);
        p += two ? 2 : 1;
    }
    return -1;
}

bool IsAlphaNumeric(short ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
