// What an entry's label promises, keyed by the entry, and the small
// verdicts on what the walk read before and after it: a zoom in shows less
// of the plane and a zoom out more, a sort leaves the list in its order, a
// delete takes the marked text away, a paste gives back what was copied, a
// clear all empties, a draw draws. The walk's other checks see only that the screen changed;
// these see which way.
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/walker/DataShown.h"
#include "host/walker/ViewSpans.h"

namespace application_walker_test {

enum class Effect { ZoomIn, ZoomOut, SortAscending, SortDescending, UndoRedo, Delete, DeleteRows, Paste, ClearAll, Draw, AddsFigures };

struct Promise {
    const char* icon;   // "" any application
    const char* entry;  // the end of the entry's name, or a toolbar button's whole name
    Effect effect;
};

const Promise kPromises[] = {
    {"", "> Zoom In", Effect::ZoomIn},
    {"", "> Zoom Out", Effect::ZoomOut},
    {"", "toolbar button 3037", Effect::ZoomIn},
    {"", "toolbar button 3038", Effect::ZoomOut},
    {"STAT", "> Sort > Ascending", Effect::SortAscending},
    {"STAT", "> Sort > Descending", Effect::SortDescending},
    {"STAT", "toolbar button 2005", Effect::SortAscending},
    {"STAT", "toolbar button 2006", Effect::SortDescending},
    // The sheet's Sort asks the order; OK takes its default, ascending.
    {"SHEET", "Sort/Search > Sort", Effect::SortAscending},
    // The cell, the table's row under the cursor.
    {"STAT", "Edit > Delete > Cell", Effect::Delete},
    {"GRAPHT", "T-Fact > Delete", Effect::Delete},
    {"SHEET", "Edit > Delete > Rows", Effect::DeleteRows},
    {"", "> Undo/Redo", Effect::UndoRedo},
    // The walk's needs type 12 first: marked for Delete, copied for Paste.
    {"", "Edit > Delete", Effect::Delete},
    {"", "Edit > Paste", Effect::Paste},
    {"", "Edit > Clear All", Effect::ClearAll},
    // The figures selected get their images.
    {"GEOMETRY", "Draw > Construct > Translation", Effect::AddsFigures},
    {"GEOMETRY", "Draw > Construct > General Transform", Effect::AddsFigures},
    {"GRAPHT", "toolbar button 3097", Effect::Draw},
    {"CONICS", "toolbar button 3098", Effect::Draw},
    {"TDPLOT", "toolbar button 3101", Effect::Draw},
    {"STAT", "toolbar button 2002", Effect::Draw},
};

inline bool EndsWith(const std::string& name, const std::string& end) {
    return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

inline const Promise* PromiseOf(const std::string& icon, const std::string& entry) {
    for (const Promise& p : kPromises) {
        if (*p.icon && icon != p.icon) continue;
        const std::string key = p.entry;
        if (key.compare(0, 7, "toolbar") == 0 ? entry == key : EndsWith(entry, key)) return &p;
    }
    return nullptr;
}

// What the walk reads around an entry with a promise.
struct EffectReading {
    viewspans::Spans spans;
    bool listShown = false;       // the list editor is in front
    std::vector<double> list;     // the cursor's column as its cells show it
    bool listReadable = true;     // every cell shown is a number
    int listLine = 0;             // the cursor's line in it (1 the first value)
    datashown::Data data;         // the drawing's figures, a table's rows, a sheet's column
    int colouredPixels = 0;       // in the window in front: drawn in colour
    bool editorFound = false;     // a math editor holds the keys
    std::string editorText;       // its text
};

inline int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

inline bool CellNumber(const std::string& text, double* value);

// ---- the verdicts: "" when the entry kept its promise

inline std::string Zoomed(const EffectReading& before, const EffectReading& after, bool in) {
    if (!before.spans.found || !after.spans.found) return "";
    const auto text = [](const viewspans::Spans& s) {
        return std::to_string(s.x) + " by " + std::to_string(s.y);
    };
    const bool smaller = after.spans.x < before.spans.x && after.spans.y <= before.spans.y;
    const bool larger = after.spans.x > before.spans.x && after.spans.y >= before.spans.y;
    if (in ? smaller : larger) return "";
    return std::string("the view's ranges went from ") + text(before.spans) + " to " + text(after.spans) + ", not " +
           (in ? "smaller" : "larger");
}

inline std::string Sorted(const EffectReading& after, bool ascending) {
    std::vector<double> values = after.list;
    if (after.data.sheet.found) {
        // The sheet's empty cells and texts stay out of the order.
        values.clear();
        for (const std::string& text : after.data.sheet.cells)
            if (double v = 0; CellNumber(text, &v)) values.push_back(v);
    } else if (!after.listShown || !after.listReadable) {
        return "";
    }
    if (values.size() < 2) return "";
    for (size_t i = 1; i < values.size(); ++i)
        if (ascending ? values[i] < values[i - 1] : values[i] > values[i - 1]) {
            std::string shown;
            for (double v : values) shown += (shown.empty() ? "" : ", ") + std::to_string(v);
            return std::string(after.data.sheet.found ? "the sheet's column" : "the list") + " reads " + shown +
                   ", not " + (ascending ? "ascending" : "descending");
        }
    return "";
}

// A graph's curve, a statistics plot, a surface: drawn in colour, where
// the axes, their numbers and the grid are black, white or grey.
inline std::string Drew(const EffectReading& after) {
    return after.colouredPixels >= 20 ? "" : "the window in front shows no curve, plot or surface in colour";
}

// The list's cell or the table's row under the cursor gone, the others in
// their order; else what the walk typed (12) gone from the editor that
// held it marked.
inline std::string Deleted(const EffectReading& before, const EffectReading& after) {
    if (before.listShown && after.listShown && before.listReadable && after.listReadable && before.listLine >= 1 &&
        before.listLine <= static_cast<int>(before.list.size())) {
        std::vector<double> want = before.list;
        want.erase(want.begin() + (before.listLine - 1));
        if (after.list == want) return "";
        std::string shown;
        for (double v : after.list) shown += (shown.empty() ? "" : ", ") + std::to_string(v);
        return "the list reads " + shown + " after the cell at line " + std::to_string(before.listLine) +
               " was deleted";
    }
    if (before.data.table.found) return datashown::RowDeleted(before.data.table, after.data.table);
    if (!before.editorFound || !after.editorFound || Occurrences(before.editorText, "12") == 0) return "";
    if (Occurrences(after.editorText, "12") < Occurrences(before.editorText, "12")) return "";
    return "the editor still reads \"" + after.editorText + "\"";
}

// The 12 copied before comes once more.
inline std::string Pasted(const EffectReading& before, const EffectReading& after) {
    if (!before.editorFound || !after.editorFound || Occurrences(before.editorText, "12") == 0) return "";
    if (Occurrences(after.editorText, "12") > Occurrences(before.editorText, "12")) return "";
    return "the editor reads \"" + after.editorText + "\" after the 12 copied was pasted into \"" + before.editorText +
           "\"";
}

// The drawing, the sheet, the list or the editor that held something holds
// nothing.
inline std::string Emptied(const EffectReading& before, const EffectReading& after) {
    if (before.data.figures > 0 && after.data.figures > 0)
        return "the drawing still holds " + std::to_string(after.data.figures) + " figures";
    if (before.data.sheet.found && after.data.sheet.found && before.data.sheet.filled > 0)
        return after.data.sheet.filled > 0
                   ? "the sheet still shows " + std::to_string(after.data.sheet.filled) + " cells"
                   : "";
    if (before.listShown && after.listShown && !before.list.empty())
        return after.list.empty() && after.listReadable ? "" : "the list still holds values";
    const auto filled = [](const std::vector<std::string>& lines) {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
    };
    if (filled(before.data.lines) && filled(after.data.lines)) {
        std::vector<std::string> left;
        for (const std::string& l : after.data.lines)
            if (!l.empty()) left.push_back(l);
        return "the editor's lines still read " + datashown::Joined(left);
    }
    if (before.editorFound && after.editorFound && !before.editorText.empty() && !after.editorText.empty())
        return "the editor still reads \"" + after.editorText + "\"";
    return "";
}

// A map confirmed over the figures selected adds their images; the map
// itself is filed among the figures as one more.
inline std::string Added(const EffectReading& before, const EffectReading& after) {
    if (before.data.figures < 1 || after.data.figures < 0 || after.data.figures > before.data.figures + 1) return "";
    return "the drawing held " + std::to_string(before.data.figures) + " figures and holds " +
           std::to_string(after.data.figures) + " after the map was confirmed";
}

inline std::string Verdict(Effect effect, const EffectReading& before, const EffectReading& after) {
    switch (effect) {
    case Effect::Delete: return Deleted(before, after);
    case Effect::DeleteRows: return datashown::SheetRowsDeleted(before.data.sheet, after.data.sheet);
    case Effect::Paste: return Pasted(before, after);
    case Effect::ClearAll: return Emptied(before, after);
    case Effect::ZoomIn: return Zoomed(before, after, true);
    case Effect::ZoomOut: return Zoomed(before, after, false);
    case Effect::SortAscending: return Sorted(after, true);
    case Effect::SortDescending: return Sorted(after, false);
    case Effect::Draw: return Drew(after);
    case Effect::AddsFigures: return Added(before, after);
    case Effect::UndoRedo: return "";  // the walk taps it twice and compares screens
    }
    return "";
}

// The pixels of the rectangle drawn in a colour, not black, white or grey,
// nor in the colour of a line across the whole rectangle (a grid's).
inline int ColouredPixels(const QImage& lcd, const QRect& r) {
    const QRect inside = r & lcd.rect();
    if (inside.isEmpty()) return 0;
    const auto coloured = [](QRgb p) {
        const int high = std::max({qRed(p), qGreen(p), qBlue(p)}), low = std::min({qRed(p), qGreen(p), qBlue(p)});
        return high - low > 48;
    };
    std::set<QRgb> lines;
    const auto lineColours = [&](bool rows) {
        const int across = rows ? inside.width() : inside.height();
        for (int a = rows ? inside.top() : inside.left(); a <= (rows ? inside.bottom() : inside.right()); ++a) {
            std::map<QRgb, int> counts;
            for (int b = rows ? inside.left() : inside.top(); b <= (rows ? inside.right() : inside.bottom()); ++b)
                ++counts[rows ? lcd.pixel(b, a) : lcd.pixel(a, b)];
            for (const auto& [colour, n] : counts)
                if (coloured(colour) && n * 10 >= across * 9) lines.insert(colour);
        }
    };
    lineColours(true);
    lineColours(false);
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = lcd.pixel(x, y);
            count += coloured(p) && !lines.count(p);
        }
    return count;
}

// The text of a list editor's cell as a number; false when it is none.
inline bool CellNumber(const std::string& text, double* value) {
    if (text.empty()) return false;
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c >= '0' && c <= '9') || c == '.' || c == '/' || c == 'E' || c == '-') plain += static_cast<char>(c);
        else if (c == 0x87 || c == 0x99) plain += '-';  // the calculator's minus signs
        else return false;
    }
    const size_t bar = plain.find('/');
    char* end = nullptr;
    const double top = std::strtod(plain.substr(0, bar).c_str(), &end);
    if (bar == std::string::npos) {
        *value = top;
        return true;
    }
    const double bottom = std::strtod(plain.substr(bar + 1).c_str(), &end);
    if (bottom == 0) return false;
    *value = top / bottom;
    return true;
}

}  // namespace application_walker_test
