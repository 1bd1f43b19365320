/*
 * Serves the commands that name a stored graph function by number, and DrawShade, which takes two
 * expressions as text. The Com_ entries pass their code to GraphCom_GraphInfoSet; it sends
 * selection and style codes to GraphFlagsSet and reads the arguments of Inverse, TangentLine and
 * NormalLine itself. Flag changes go through ChangeForms, which rewrites the stored flag blocks,
 * and are announced by one GraphFunctionChanged after the last write. Arguments are read in order,
 * since each read moves the holder.
 */
#include "apps/program/GraphComFunction.h"

#include <cstdint>
#include <string>

#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/GraphSheetFlags.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "numbers/CalRelations.h"
#include "numbers/obcd.h"

namespace {

constexpr unsigned short kInverseCode = 0xE83E;
constexpr unsigned short kNormalCode = 0xE840;
constexpr unsigned short kTangentCode = 0xE85A;
constexpr unsigned short kBlue = 0x633F;

// A trailing colour word, the only argument allowed after the others.
int ColourArgument(void* holder, unsigned short& colour) {
    // The colour is written on success alone, so the caller's default survives an error.
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    const int word = GetColorFromCommand(text, length);
    if (word < 0 || !(flags & SENTENCE_ARG_LAST))
        return 8;
    colour = static_cast<unsigned short>(word);
    return 0;
}

constexpr unsigned short kGTSelOff = 0xE83B;
constexpr unsigned short kGTSelOn = 0xE83C;
constexpr unsigned short kSmryTSelOn = 0xE85F;

// The line style each style command gives; -1 for the other codes.
int StyleOf(unsigned short code) {
    // LINE_ values and -1 share the result: IsFlagCode uses the -1 to tell style commands from the
    // rest, so a new style code needs an entry here and nothing there.
    switch (code) {
    case 0xE844: // PTCross
    case 0xE846: // PTNormal
    case 0xE847: return LINE_NORMAL; // PTSquare
    case 0xE845: return LINE_DOTTED;
    case 0xE848: return LINE_BROKEN;
    case 0xE849: return LINE_THICK;
    case 0xE935: return LINE_THIN;
    default: return -1;
    }
}

bool IsFlagCode(unsigned short code) {
    return code == kGTSelOff || code == kGTSelOn || code == kSmryTSelOn || StyleOf(code) >= 0;
}

// The 2D forms a function may be stored under.
constexpr const char* kForms[] = {"x", "y", "r", "xt", "yt"};

// Changes the flag block of every stored form of function n; true when
// one exists.
template <typename Change>
bool ChangeForms(int n, Change change) {
    bool found = false;
    for (const char* prefix : kForms) {
        unsigned char name[12] = {};
        GraphFunctionName(prefix, n, name);
        _GRAPHTYPE record;
        // A nonzero result means that this form is not stored, which is normal: a number usually
        // has one form, or the pair xt and yt.
        if (ReadGraphFlags(name, &record) != 0)
            continue;
        found = true;
        // The block is read, changed and written back whole, so fields that the change does not
        // touch keep their values.
        change(record);
        WriteGraphFlags(name, record);
    }
    return found;
}

// GTSelOff, GTSelOn, the style commands and SmryTSelOn: one function
// number (GTSelOff and GTSelOn may leave it out: every function of the
// current sheet) and nothing more.
int GraphFlagsSet(void* holder, unsigned short code) {
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd number{};
    int type = 0, flags = 0;
    if (int e = SentenceArgInEval(holder, &number, buffer, &type, &flags, 1))
        return e;
    const bool selection = code == kGTSelOff || code == kGTSelOn;
    int first = 0, last = 0;
    // A given number makes a range of one function. Without one, the selection commands take the
    // twenty of the current sheet: sheet index 2 gives 41 to 60. The style commands and SmryTSelOn
    // need the number and answer 2.
    if (flags & SENTENCE_ARG_PRESENT) {
        if (type != 1)
            return 32;
        uint32_t n = 0;
        if (GraphCom_GraphNoGet(&number.re, &n) != 0)
            return 16;
        first = last = static_cast<int>(n);
    } else if (selection) {
        first = Sheet() * 20 + 1;
        last = first + 19;
    } else {
        return 2;
    }
    if (!(flags & SENTENCE_ARG_LAST)) {
        // The comma is stepped over before the error is returned, so the holder stands at the
        // surplus argument.
        SentenceIncPC(holder);
        return 8;
    }
    if (code == kSmryTSelOn) {
        // n becomes the only selected function of its sheet.
        const int sheet = (first - 1) / 20;
        // Taken from the round for n itself; whether its neighbours exist does not matter. For n =
        // 25 the sheet index is 1, the loop runs from 21 to 40, and 25 alone gets checked = 1.
        bool exists = false;
        for (int m = sheet * 20 + 1; m <= sheet * 20 + 20; ++m) {
            const bool found = ChangeForms(m, [&](_GRAPHTYPE& r) { r.checked = m == first ? 1 : 0; });
            if (m == first)
                exists = found;
        }
        Sheet(sheet);
        if (!exists)
            return 16;
        GraphFunctionChanged(0);
        return 0;
    }
    // For GTSelOn and GTSelOff this is -1 and stays unused, as the change below then writes
    // checked instead of lineType.
    const int style = StyleOf(code);
    for (int m = first; m <= last; ++m) {
        ChangeForms(m, [&](_GRAPHTYPE& r) {
            if (selection)
                r.checked = code == kGTSelOn ? 1 : 0;
            else
                r.lineType = static_cast<uint8_t>(style);
        });
    }
    GraphFunctionChanged(0);
    return 0;
}

} // namespace

int GraphCom_GraphInfoSet(void* holder, unsigned short code) {
    // These codes go first because their number may be missing, whereas the reading below requires
    // one.
    if (IsFlagCode(code))
        return GraphFlagsSet(holder, code);
    if (code != kInverseCode && code != kNormalCode && code != kTangentCode)
        return 104;
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd number{};
    int flags = 0;
    if (int e = SentenceArgInEvalOBCD(holder, &number, buffer, &flags))
        return e;
    uint32_t n = 0;
    if (GraphCom_GraphNoGet(&number.re, &n) != 0)
        return 16;
    unsigned short colour = GraphDraw::GetSketchColor();
    obcd x{};
    // Inverse has no x value, so its second argument can be a colour word alone. The other two
    // need x: a statement that ends after the function number gives 8.
    if (code != kInverseCode) {
        if (flags & SENTENCE_ARG_LAST)
            return 8;
        SentenceIncPC(holder);
        cbcd value{};
        if (int e = SentenceArgInEvalOBCD(holder, &value, buffer, &flags))
            return e;
        x = value.re;
    }
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        if (int e = ColourArgument(holder, colour))
            return e;
    }
    // The drawing functions answer 16 themselves for a number with no
    // stored function.
    const int function = static_cast<int>(n);
    switch (code) {
    case kInverseCode: return Inverse(function, colour);
    case kTangentCode: return TangentLine(function, x, colour);
    // NormalLine; the test at the top has let no other code through.
    default: return NormalLine(function, x, colour);
    }
}

int Com_Inverse(void* h) { return GraphCom_GraphInfoSet(h, kInverseCode); }
int Com_TangentLine(void* h) { return GraphCom_GraphInfoSet(h, kTangentCode); }
int Com_NormalLine(void* h) { return GraphCom_GraphInfoSet(h, kNormalCode); }
int Com_GTSelOff(void* h) { return GraphCom_GraphInfoSet(h, kGTSelOff); }
int Com_GTSelOn(void* h) { return GraphCom_GraphInfoSet(h, kGTSelOn); }
int Com_PTCross(void* h) { return GraphCom_GraphInfoSet(h, 0xE844); }
int Com_PTDot(void* h) { return GraphCom_GraphInfoSet(h, 0xE845); }
int Com_PTNormal(void* h) { return GraphCom_GraphInfoSet(h, 0xE846); }
int Com_PTSquare(void* h) { return GraphCom_GraphInfoSet(h, 0xE847); }
int Com_PTWideBroken(void* h) { return GraphCom_GraphInfoSet(h, 0xE848); }
int Com_PTWideLine(void* h) { return GraphCom_GraphInfoSet(h, 0xE849); }
int Com_PTThin(void* h) { return GraphCom_GraphInfoSet(h, 0xE935); }
int Com_SmryTSelOn(void* h) { return GraphCom_GraphInfoSet(h, kSmryTSelOn); }

// read counts the arguments taken so far and thereby gives the meaning of the next one: 0 and 1
// are the expressions, 2 and 3 the bounds, 4 the style, 5 a last colour word.
int Com_DrawShade(void* holder) {
    std::string expressions[2];
    int flags = 0;
    int read = 0;
    for (std::string& e : expressions) {
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        e.assign(text, static_cast<size_t>(length));
        ++read;
        // A statement with a single expression leaves here with the second one empty, skips the
        // loop below and ends in the 45 after it.
        if (flags & SENTENCE_ARG_LAST)
            break;
        SentenceIncPC(holder);
    }
    unsigned short colour = kBlue;
    // Passed on as it is when no style digit was read.
    int style = -1;
    obcd bounds[2]{};
    bool boundGiven[2] = {false, false};
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    while (!(flags & SENTENCE_ARG_LAST)) {
        if (read >= 6)
            return 45;
        // Needed to go back: the argument is looked at as text first, and evaluated from here if
        // it is no colour word.
        const char* start = SentencePCText(holder);
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        const int word = GetColorFromCommand(text, length);
        if (read < 4) {
            // x from and x to: a colour word or a real number.
            if (word >= 0) {
                // A colour word uses up the place of the bound it stands in for: as third argument
                // it leaves x from ungiven, and the next argument is still x to.
                colour = static_cast<unsigned short>(word);
            } else {
                SentenceSetPC(holder, start);
                cbcd v{};
                int type = 0;
                if (int e = SentenceArgInEval(holder, &v, buffer, &type, &flags, 1))
                    return e;
                // An argument left out keeps its bound ungiven and is no error; its place is
                // counted all the same.
                if (flags & SENTENCE_ARG_PRESENT) {
                    if (type != 1)
                        return 8;
                    bounds[read - 2] = v.re;
                    boundGiven[read - 2] = true;
                }
            }
        } else if (read == 4) {
            // The style is one digit 1-5; other texts are passed over.
            if (word >= 0)
                colour = static_cast<unsigned short>(word);
            else if (length == 1 && text[0] >= '1' && text[0] <= '5')
                style = text[0] - '0';
        } else {
            if (word < 0)
                return 8;
            colour = static_cast<unsigned short>(word);
        }
        ++read;
        if (!(flags & SENTENCE_ARG_LAST))
            SentenceIncPC(holder);
    }
    if (read < 2 || expressions[0].empty() || expressions[1].empty())
        return 45;
    // Both expressions travel as one list text: x and x+1 become {x,x+1}.
    const std::string text = "{" + expressions[0] + "," + expressions[1] + "}";
    // Without x from no range is passed: an upper bound alone has nothing
    // to bound from.
    obcd* from = boundGiven[0] ? &bounds[0] : nullptr;
    obcd* to = from && boundGiven[1] ? &bounds[1] : nullptr;
    // Equal bounds are let through.
    if (from && to && Cal_relat(from, to) == RGT)
        return 8;
    return DrawShade(text.c_str(), from, to, style, colour, true, 0);
}
