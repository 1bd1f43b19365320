// The walker's language passes: what a German, Finnish, French or Spanish
// user reads. A text shown is the language's own: the text of a message of
// its table (or of a message it keeps in English, a command or unit), a
// name, or a number or symbol; a text that is the English text of a message
// the table translates, or one no table holds, is a finding. A text a
// widget draws itself must not run past the widget's edge, where the screen
// cuts it.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/CalculatorCharset.h"
#include "mathedit/intermediate/Catalogue.h"
#include "system/Messages.h"
#include "toolkit/kit/KitEditBox.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitPrompt.h"
#include "toolkit/kit/KitTextBox.h"
#include "toolkit/kit/KitTextButton.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/KitTitle.h"
#include "toolkit/widgets/KitMenuButton.h"
#include "toolkit/widgets/KitNotebook.h"

namespace application_walker_test::languagetexts {

// The system's language numbers the walk sets (0 German, 2 Spanish,
// 3 French, 4 Finnish) and their tables.
inline const MessageTable* TableOf(int language) {
    switch (language) {
    case 0: return &GermanMessageData;
    case 2: return &SpanishMessageData;
    case 3: return &FranceMessageData;
    case 4: return &FinnishMessageData;
    default: return nullptr;
    }
}

// Names and words that are the same in every language and stand in no
// message: the program's name, the fixture's variables and lists, the
// folders, the arguments of the distributions and the sheet's functions
// the code composes, the Shift keys' EXP. (The commands and functions
// are names as the catalogue lists them.)
const char* const kNames[] = {
    "Quandrel", "Quandrel II", "list1", "list2", "list3", "list4", "list5", "list6", "Deg", "Rad", "Gra", "Cplx",
    "Real", "main", "library", "eZet", "pos", "df", "n:df", "d:df", "prob", "count", "col", "row", "cellIf", "xt1",
    "yt1", "tmin", "tmax", "EXP", "apply",
};

// Applications whose texts are written in English in every language: the
// algebra tutor add-in names its menus and boxes by their English texts,
// not by messages.
const char* const kEnglishApplications[] = {"VEXO2"};

inline bool InEnglishEverywhere(const std::string& icon) {
    return std::find(std::begin(kEnglishApplications), std::end(kEnglishApplications), icon) !=
           std::end(kEnglishApplications);
}

// The pieces of a text between its line breaks, blanks and the
// calculator's ellipsis trimmed from their ends.
inline std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            std::string piece = text.substr(from, i - from);
            for (;;) {
                if (!piece.empty() && (piece.back() == ' ' || piece.back() == ':' || piece.back() == '='))
                    piece.pop_back();
                else if (piece.size() >= 2 && piece.compare(piece.size() - 2, 2, "\xEE\x8F") == 0)
                    piece.erase(piece.size() - 2);
                else break;
            }
            while (!piece.empty() && piece.front() == ' ') piece.erase(0, 1);
            if (!piece.empty()) out.push_back(piece);
            from = i + 1;
        }
    return out;
}

// Whether a text holds a word: two letters one after the other (a number,
// a symbol, "x1" or "f(x)" holds none).
inline bool HoldsAWord(const std::string& text) {
    int run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        bool letter = std::isalpha(c) != 0;
        if (IsLeadByte(c) && i + 1 < text.size()) {
            // A two-byte letter: the accented and Greek letters of the
            // calculator's second page.
            letter = c == 0xED;
            ++i;
        }
        run = letter ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

// Whether a text matches a message with printf conversions: its fixed
// parts in order, anything between them.
inline bool MatchesFormat(const std::string& text, const std::string& format) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            size_t j = i + 1;
            while (j < format.size() && std::strchr("-+#0123456789.l", format[j])) ++j;
            if (j < format.size() && std::strchr("diufFeEgGxXsc", format[j])) {
                parts.emplace_back();
                i = j;
                continue;
            }
        }
        parts.back() += format[i];
    }
    if (parts.size() == 1) return false;
    size_t at = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string& p = parts[k];
        if (k == 0) {
            if (text.compare(0, p.size(), p) != 0) return false;
            at = p.size();
        } else if (k + 1 == parts.size()) {
            if (text.size() < at + p.size() || text.compare(text.size() - p.size(), p.size(), p) != 0) return false;
        } else {
            const size_t found = text.find(p, at);
            if (found == std::string::npos) return false;
            at = found + p.size();
        }
    }
    return true;
}

// Texts a table writes out the same as the English text of the message
// on purpose: words the language spells alike, the keys' and modes' names,
// units. Any other text a table holds that is the English text of its own
// message is a line left untranslated: the message sources keep English
// on purpose only by their "=" mark, which leaves the table's line empty.
const char* const kSameByDesign[] = {
    // Keys, buttons, file kinds, units and the angle's short names.
    "OK", "EXE", "INPUT", "CSV", "MM", "DD", "Var.", "Expr.", "Calc", "Calc(1)", "Calc(2)", "Normal 1", "Normal 2",
    "Link", "Version",
    // Words the languages spell as English does (German, French, Spanish).
    "Main", "System", "Start", "Variable", "Parameter", "Matrix", "Vector", "Format", "Test", "Polar", "Regression",
    "Polygon", "Ellipse", "Radius", "Minute", "Assistant", "Action", "fraction", "Axes", "Style", "Trace", "Options",
    "Notes", "Angle", "Triangle", "Rectangle", "Arc", "Radian", "Translation", "Perpendicular", "Form", "Communication",
    "Convergence",
};
// Messages written out alike for the same reason whose texts are
// formulas of the calculator's characters: the sequence types' names and
// the 3D view's angles.
const int kSameByDesignMessages[] = {803, 804, 805, 806, 819, 820};

// The texts of one language, read once.
struct Index {
    std::set<std::string> own;              // pieces of the language's texts
    std::map<std::string, int> english;     // English pieces only a translation replaces -> a message
    std::map<std::string, int> untranslated;  // pieces of table lines that are their English text -> the message
    std::vector<std::string> formats;       // the language's texts with conversions
};

inline const Index& IndexOf(int language) {
    static std::map<int, Index> indexes;
    auto it = indexes.find(language);
    if (it != indexes.end()) return it->second;
    Index& index = indexes[language];
    const MessageTable* table = TableOf(language);
    std::set<std::string> kept;
    for (int n = 0; n < kMessageCount; ++n) {
        const char* english = EnglishMessageData[n];
        if (!english) continue;
        const char* shown = table && (*table)[n] ? (*table)[n] : english;
        for (const std::string& p : Pieces(shown)) index.own.insert(p);
        if (std::strchr(shown, '%')) index.formats.push_back(shown);
        if (!table || !(*table)[n]) {
            for (const std::string& p : Pieces(english)) kept.insert(p);
        }
    }
    // The pieces the table translates: a line that differs from its
    // English text is the language's own.
    std::set<std::string> translated;
    for (int n = 0; table && n < kMessageCount; ++n) {
        const char* english = EnglishMessageData[n];
        if (!english || !(*table)[n]) continue;
        for (const std::string& p : Pieces(english))
            if (!index.own.count(p) && !kept.count(p) && HoldsAWord(p)) index.english.emplace(p, n);
        if (std::strcmp(english, (*table)[n]) != 0)
            for (const std::string& p : Pieces((*table)[n])) translated.insert(p);
    }
    const std::set<std::string> byDesign(std::begin(kSameByDesign), std::end(kSameByDesign));
    for (int n = 0; table && n < kMessageCount; ++n) {
        const char* english = EnglishMessageData[n];
        if (!english || !(*table)[n] || std::strcmp(english, (*table)[n]) != 0) continue;
        if (std::find(std::begin(kSameByDesignMessages), std::end(kSameByDesignMessages), n) !=
            std::end(kSameByDesignMessages))
            continue;
        for (const std::string& p : Pieces(english))
            if (HoldsAWord(p) && !translated.count(p) && !kept.count(p) && !byDesign.count(p))
                index.untranslated.emplace(p, n);
    }
    for (const char* name : kNames) index.own.insert(name);
    for (const CatalogueEntry& e : CatalogAll) index.own.insert(e.name);
    // A name is the same in every language.
    for (const char* name : kNames) index.untranslated.erase(name);
    for (const CatalogueEntry& e : CatalogAll) index.untranslated.erase(e.name);
    return index;
}

// Whether a piece is a formula whose words are all names: an equation or
// a call ("y=a·sin(b·x+c)+d") whose runs of letters are single letters or
// the catalogue's functions.
inline bool FormulaOfNames(const Index& index, const std::string& piece) {
    if (piece.find_first_of("=(") == std::string::npos) return false;
    std::string run;
    for (size_t i = 0; i <= piece.size(); ++i) {
        const auto c = i < piece.size() ? static_cast<unsigned char>(piece[i]) : 0;
        if (c && std::isalpha(c)) {
            run += static_cast<char>(c);
            continue;
        }
        if (run.size() >= 2 && !index.own.count(run)) return false;
        run.clear();
        if (c && IsLeadByte(c)) ++i;
    }
    return true;
}

// Whether a piece is the language's: a text of its table, a composition of
// such texts and names ("Assigned to: " and a command's label), a match
// of a message with conversions, a formula of names, or no word at all.
inline bool OwnPiece(const Index& index, const std::string& piece, int depth = 0) {
    if (index.own.count(piece) || !HoldsAWord(piece) || FormulaOfNames(index, piece)) return true;
    for (const std::string& f : index.formats)
        if (MatchesFormat(piece, f)) return true;
    if (depth >= 2) return false;
    // A table's text, then another after a blank or a colon.
    for (size_t i = 1; i + 1 < piece.size(); ++i) {
        if (piece[i] != ' ' && piece[i] != ':' && piece[i] != '=') continue;
        std::string head = piece.substr(0, i), tail = piece.substr(i + 1);
        while (!head.empty() && (head.back() == ' ' || head.back() == ':')) head.pop_back();
        while (!tail.empty() && (tail.front() == ' ' || tail.front() == ':')) tail.erase(0, 1);
        if (head.empty() || tail.empty()) continue;
        if (OwnPiece(index, head, depth + 1) && OwnPiece(index, tail, depth + 1)) return true;
    }
    return false;
}

// "" when a shown text is the language's, else what is wrong with it.
inline std::string Fault(int language, const std::string& text) {
    const Index& index = IndexOf(language);
    for (const std::string& piece : Pieces(text)) {
        const auto english = index.english.find(piece);
        if (english != index.english.end())
            return "\"" + piece + "\" is the English text of message " + std::to_string(english->second) +
                   ", which the language translates";
        const auto untranslated = index.untranslated.find(piece);
        if (untranslated != index.untranslated.end())
            return "\"" + piece + "\" is the English text of message " + std::to_string(untranslated->second) +
                   ", which the language's table holds as its translation";
        if (!OwnPiece(index, piece)) return "\"" + piece + "\" stands in no table";
    }
    return "";
}

// Texts shown the walk knows to stand in no table, each with its reason.
struct Spared {
    const char* text;
    const char* reason;
};
const Spared kSpared[] = {
    {"", ""},
};

inline bool IsSpared(const std::string& text) {
    for (const Spared& s : kSpared)
        if (*s.text && text.find(s.text) != std::string::npos) return true;
    return false;
}

// The faults of the texts a widget and its children show: its prompts,
// text boxes, buttons, menu entries and titles (fields that hold what the
// user typed are his). Call while parked.
inline void ShownTextFaults(int language, KitThing* t, std::vector<std::string>& faults) {
    if (!t->IsVisible()) return;
    const bool shown = dynamic_cast<KitPrompt*>(t) || dynamic_cast<KitTextButton*>(t) ||
                       dynamic_cast<KitMenuButton*>(t) || dynamic_cast<KitTitle*>(t) ||
                       (dynamic_cast<KitTextBox*>(t) && !dynamic_cast<KitEditBox*>(t));
    auto* text = dynamic_cast<KitTextThing*>(t);
    if (shown && text && text->GetText() && *text->GetText() && !IsSpared(text->GetText())) {
        const std::string fault = Fault(language, text->GetText());
        if (!fault.empty() && std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
    }
    for (KitThing* c = t->first; c; c = c->next) ShownTextFaults(language, c, faults);
}

// ---- texts a widget draws itself ----------------------------------------------

// Every text drawn through the screen while listening, with its widget.
struct Drawn {
    KitThing* thing;
    short rect[4];
    std::string text;
    KitRect at;  // the widget's rectangle as it drew
};

inline std::mutex& DrawnMutex() {
    static std::mutex m;
    return m;
}
inline std::vector<Drawn>& DrawnTexts() {
    static std::vector<Drawn> drawn;
    return drawn;
}
inline void Record(KitThing* thing, const short (&rect)[4], const char* text, short count) {
    std::lock_guard<std::mutex> lock(DrawnMutex());
    std::vector<Drawn>& all = DrawnTexts();
    if (all.size() > 4000) return;
    const size_t n = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
    all.push_back({thing, {rect[0], rect[1], rect[2], rect[3]}, std::string(text, std::min(n, std::strlen(text))),
                   thing->fullRect});
}

// Listens from now on, forgetting what was drawn before.
inline void Listen() {
    {
        std::lock_guard<std::mutex> lock(DrawnMutex());
        DrawnTexts().clear();
    }
    gKit.textDrawn = &Record;
}
inline void StopListening() { gKit.textDrawn = nullptr; }

// The texts of the language's table drawn since Listen that run past the
// right or left edge of their widget's place (a widget moved since it drew
// is left out) while lying inside it from
// top to bottom (a row scrolled half out of a list is cut on purpose).
// A text's width holds the blank columns after its last glyph: two pixels
// past the edge cut no ink. A notebook's strip of tabs shows its last tab
// in part on purpose (its scroller brings the rest), so its tab texts are
// left out. Call while parked: the widgets are read.
constexpr int kBlankAfterGlyph = 2;

template <class Alive>
std::vector<std::string> CutTexts(int language, const Alive& alive) {
    std::vector<Drawn> drawn;
    {
        std::lock_guard<std::mutex> lock(DrawnMutex());
        drawn.swap(DrawnTexts());
    }
    const Index& index = IndexOf(language);
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const Drawn& d : drawn) {
        if (!alive(d.thing) || !d.thing->IsVisible() || dynamic_cast<KitNotebook*>(d.thing)) continue;
        // A widget moved since (a layout that followed) drew elsewhere.
        if (d.thing->fullRect != d.at) continue;
        const KitRect& place = d.thing->clipRect;
        if (place.IsEmpty() || d.rect[1] < place.top || d.rect[3] > place.bottom) continue;
        if (d.rect[0] >= place.left && d.rect[2] <= place.right + kBlankAfterGlyph) continue;
        bool ofTheTable = false;
        for (const std::string& p : Pieces(d.text)) ofTheTable |= index.own.count(p) && HoldsAWord(p);
        if (!ofTheTable || !seen.insert(d.text).second) continue;
        faults.push_back("\"" + d.text + "\" runs " + std::to_string(std::max(d.rect[2] - place.right, place.left - d.rect[0])) +
                         " pixels past its place (" + std::to_string(place.left) + "-" + std::to_string(place.right) +
                         ")");
    }
    return faults;
}

// The checks of the language passes, which the walk in another language
// reports.
inline bool LooksAtTexts(const std::string& check) {
    return check == "TextInTheLanguage" || check == "DrawnTextInsideItsPlace";
}

}  // namespace application_walker_test::languagetexts
