/*
 * Splits a typed pair into two texts and, if asked, evaluates them to a vector. The split makes
 * two passes, first finding the brackets and then the separating comma. All positions are byte
 * offsets into one copy of the text, so the parts can be cut out directly.
 */
#include "apps/geometry-objects/GeometrySelectionText.h"

#include <string>

#include "apps/geometry-objects/GeometrySelection.h"
#include "apps/graphics/SVector.h"

bool StringAsPoint(QDString* text, QDString& x, QDString& y) {
    if (!text || text->IsEmpty()) return false;
    const QDString copy(*text);
    const char* start = copy.Text();
    // Walked by whole characters, so that the second byte of a two-byte
    // character is never taken for a bracket or a comma.
    int opening = -1; // byte offset of the opening bracket
    int first_round = -1;
    int last_offset = -1;
    unsigned short last_char = 0;
    for (const char* p = start; *p;) {
        const unsigned short c = copy.GetChar(p);
        const int at = static_cast<int>(p - start);
        if (c == '[' && opening < 0) opening = at;
        if (c == '(' && first_round < 0) first_round = at;
        last_offset = at;
        last_char = c;
        const char* next = QDString::GetIteratorFromCharOffset(p, 1);
        // Ends the walk if the iterator cannot advance, which would otherwise loop for ever.
        if (!next || next == p) break;
        p = next;
    }
    // A square bracket anywhere takes precedence over a round one. With neither, the text must
    // still end in ']', so "3,4]" splits into "3" and "4".
    if (opening < 0) opening = first_round;
    const unsigned short opened = opening >= 0 ? copy.GetChar(start + opening) : 0;
    if (last_char != (opened == '(' ? ')' : ']')) return false;

    // The first comma at the outer level after the opening bracket.
    const int x_from = opening >= 0 ? opening + 1 : 0;
    int comma = -1;
    int depth = 0;
    // Commas inside nested brackets are passed over. In "(f(1,2),3)" the one at offset 4 is at
    // depth 1 and the one at 7 at depth 0, giving "f(1,2)" and "3". Stopping before last_offset
    // leaves the closing bracket out of the count.
    for (const char* p = start + x_from; *p && p - start < last_offset;) {
        const unsigned short c = copy.GetChar(p);
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
        else if (c == ',' && depth == 0) {
            comma = static_cast<int>(p - start);
            break;
        }
        const char* next = QDString::GetIteratorFromCharOffset(p, 1);
        if (!next || next == p) break;
        p = next;
    }
    if (comma < 0) return false;
    const std::string all(start);
    x = QDString(all.substr(x_from, comma - x_from).c_str());
    y = QDString(all.substr(comma + 1, last_offset - comma - 1).c_str());
    return true;
}

bool StringAsPoint(QDString* text, s_vector& v) {
    QDString x_text;
    QDString y_text;
    if (!StringAsPoint(text, x_text, y_text)) return false;
    SCReal x;
    SCReal y;
    const bool x_ok = GeometrySelection::AsScalar(&x_text, x);
    const bool y_ok = GeometrySelection::AsScalar(&y_text, y);
    if (!x_ok || !y_ok) return false;
    v = s_vector(x, y);
    return true;
}
