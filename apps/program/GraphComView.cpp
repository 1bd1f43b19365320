/*
 * Reads the arguments of the graph display commands at the running program's position and carries
 * the results into system variables, stored memories, set-up flags and function records. The
 * handlers share one protocol: a Sentence call reads an argument and reports through flags whether
 * it was present and whether it was the last, and SentenceIncPC has to step on before the next one
 * is read. The four memory commands meet in GraphCom_Mem. The view-window command gathers its
 * numbers before storing them, then derives the dot sizes from the bounds. A successful recall,
 * window change or function colour ends in GraphFunctionChanged.
 */
#include "apps/program/GraphComView.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "apps/graph-app/GraphMemory.h"
#include "apps/graph-app/ViewWindowDialogVariables.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphFunctionChanged.h"
#include "apps/graph/GraphFunctionRecords.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/program/GraphComDraw.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/kit/KitGlobals.h"

namespace {

constexpr unsigned short kRclGMem = 0xE84D;
constexpr unsigned short kRclVWin = 0xE84F;
constexpr unsigned short kStoGMem = 0xE856;
constexpr unsigned short kStoVWin = 0xE858;
constexpr unsigned short kCallUndef = 0xE82D;
constexpr unsigned short kLogP = 0xE85D;

// Joins two bytes into a command code, high byte first: E8 and 4D give 0xE84D. The casts matter
// because a plain char may be signed, and a byte of 0x80 or more would then spread its sign bits
// over the result. The caller must have at least two bytes.
unsigned short CodeAt(const char* text) {
    return static_cast<unsigned short>(static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1]));
}

// The view-window field of each ViewWindow position.
constexpr int kViewFields[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};

// The sketch colour of each colour word (set-up flag 52).
int SketchColourIndex(unsigned short rgb) {
    // Only these seven exact words have an index, 0 to 6; there is no nearest match.
    switch (rgb) {
    case 0x0000: return 0;
    case 0x633F: return 1;
    case 0x0660: return 2;
    case 0x07FF: return 3;
    case 0xF986: return 4;
    case 0xF99B: return 5;
    case 0xFFE0: return 6;
    default: return -1;
    }
}

// The size of one pixel in window units. The difference is rounded before the division and the
// quotient again after it, so both steps stay at the rounded precision. From -7.7 to 7.7 over 308
// pixels the result is 15.4 / 308 = 0.05.
obcd Dot(const obcd& low, const obcd& high, int pixels) {
    using namespace graphbcd;
    return Round(Div(Round(Sub(high, low)), Num(pixels)));
}

} // namespace

obcd GraphComXDot(const obcd& xmin, const obcd& xmax) {
    // The mask makes the width even: a screen 320 wide gives 309, then 308.
    const int w = (KIT_VIRTUAL_XSIZE - 11) & ~1;
    return Dot(xmin, xmax, w > 0 ? w : 1);
}

obcd GraphComYDot(const obcd& ymin, const obcd& ymax) {
    const int h = KIT_VIRTUAL_YSIZE;
    // For an even height the first term cancels against the last two, leaving the middle one. A
    // height of 528 gives 401 + 184 - 528 + 127 = 184. The test below keeps the divisor at 1 or
    // more on a very small screen.
    const int pixels = ((h - 128) | 1) + ((((h - 107) / 2) - 25) & ~1) - h + 127;
    return Dot(ymin, ymax, pixels > 0 ? pixels : 1);
}

// Works in three stages: read one name, settle its folder, then run the recall or store chosen by
// code. Nothing is stored or created until the argument has been fully checked.
int GraphCom_Mem(void* holder, unsigned short code) {
    if (code != kRclGMem && code != kRclVWin && code != kStoGMem && code != kStoVWin)
        return 104;
    SentenceTarget target{};
    int flags = 0;
    const char* end = nullptr;
    int e = SentenceArgNameEvalEx(holder, &target, &flags, SENTENCE_USAGE_VARIABLE, &end);
    // A folder that does not exist yet is no error here: a store makes it.
    if (e == 111)
        e = 0;
    if (e)
        return e;
    if (!(flags & SENTENCE_ARG_PRESENT))
        return 2;
    // Exactly one argument is allowed. With a second one the position is moved on to it before 8
    // is returned.
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 8;
    }
    const bool store = code == kStoGMem || code == kStoVWin;
    char folder[9] = {}, name[9] = {};
    // Eight bytes go into cleared buffers of nine, so a name that fills all eight still ends in a
    // zero.
    std::memcpy(folder, target.folder, 8);
    std::memcpy(name, target.name, 8);
    // With no folder written, a store and a recall look for one by different rules. A folder named
    // in the command is created only for a store; a recall leaves a missing one to the Rcl call,
    // which gives the error.
    if (!folder[0]) {
        const int r = store ? ClibSetFolderNameWrite(folder, name) : ClibSetFolderNameRead(folder, name);
        if (r)
            return SentenceMCSErrConv(r);
    } else if (store && BMCSSearchFolder(folder, nullptr, nullptr) != 0) {
        if (int r = BMCSCreateFolder(folder, nullptr))
            return SentenceMCSErrConv(r);
    }
    switch (code) {
    case kRclGMem:
        // The graph is told of a change only after a recall that succeeded.
        if ((e = RclGMEM(folder, name)) == 0)
            GraphFunctionChanged(1);
        return e;
    case kRclVWin:
        if ((e = RclVWin(folder, name)) == 0)
            GraphFunctionChanged(0);
        return e;
    case kStoGMem: {
        unsigned char type = 0;
        // An older graph memory of this name is removed before the new one is written. A variable
        // of another type is left in place, and StoGMEM decides what happens to it.
        if (BMCSSearchVariable(folder, name, &type, nullptr, nullptr, nullptr) == 0 && type == kGraphMemoryType)
            BMCSDeleteVariable(folder, name);
        return StoGMEM(folder, name);
    }
    default:
        return StoVWin(folder, name);
    }
}

int Com_RclGMEM(void* h) { return GraphCom_Mem(h, kRclGMem); }
int Com_RclVWin(void* h) { return GraphCom_Mem(h, kRclVWin); }
int Com_StoGMEM(void* h) { return GraphCom_Mem(h, kStoGMem); }
int Com_StoVWin(void* h) { return GraphCom_Mem(h, kStoVWin); }

int Com_ViewWindow(void* holder) {
    // Kept so that the first argument can be read twice: once as text to look for a keyword, and
    // again as an expression if it is none.
    const char* start = SentencePCText(holder);
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    _ViewWindow w{};
    if (!(flags & SENTENCE_ARG_PRESENT) && (flags & SENTENCE_ARG_LAST)) {
        // No argument: the initial window.
        LoadVWin(w);
        // These calls work on the copy in w; StoreVWin then puts the result in place.
        QuickZoom(w, kPresetInitial);
        InitRangeSub(w);
        StoreVWin(w);
        SetXLog(0);
        SetYLog(0);
        SetUndefined(0);
    } else {
        int xlog = 0, ylog = 0;
        // Text shorter than two bytes becomes 0, which matches no keyword, and CodeAt is not
        // called on it.
        const unsigned short keyword = length >= 2 ? CodeAt(text) : 0;
        if (keyword == kCallUndef && length == 2) {
            if (flags & SENTENCE_ARG_LAST) {
                SetXLog(0);
                SetYLog(0);
                SetUndefined(1);
            } else {
                // The automatic window takes no numbers: nothing changes.
                Com_DAMMY(holder);
                return 0;
            }
        } else if (keyword == kLogP) {
            // What follows the two code bytes names the logarithmic axes. Leading spaces are
            // dropped, then only "x", "y" or "xy" is accepted; an empty rest gives 2.
            std::string rest(text + 2, static_cast<size_t>(length - 2));
            const size_t first = rest.find_first_not_of(' ');
            rest = first == std::string::npos ? std::string() : rest.substr(first);
            if (rest == "x")
                xlog = 1;
            else if (rest == "y")
                ylog = 1;
            else if (rest == "xy")
                xlog = ylog = 1;
            else
                return 2;
        } else {
            // No keyword, so the position goes back and the loop below evaluates this argument as
            // the first number.
            SentenceSetPC(holder, start);
            flags = 0;
        }
        const bool keywordRead = keyword == kCallUndef || keyword == kLogP;
        // The numbers, gathered first so that a failure writes nothing.
        obcd values[9]{};
        bool given[9] = {};
        // Counts the arguments passed, empty ones included, whereas given marks those that held a
        // number.
        int reached = 0;
        std::string result(SENTENCE_RESULT_SIZE, '\0');
        auto* buffer = reinterpret_cast<unsigned char*>(result.data());
        if (!keywordRead || !(flags & SENTENCE_ARG_LAST)) {
            if (keywordRead)
                SentenceIncPC(holder);
            for (int i = 0;; ++i) {
                // Reached when the ninth number was not the last argument. The command fails here
                // before any system variable or axis flag has been written.
                if (i == 9) {
                    return 8;
                }
                cbcd v{};
                int type = 0;
                if (int e = SentenceArgInEval(holder, &v, buffer, &type, &flags, 1))
                    return e;
                ++reached;
                if (flags & SENTENCE_ARG_PRESENT) {
                    if (type != 1)
                        return 32;
                    if (int e = Check1e98(v.re))
                        return e;
                    values[i] = v.re;
                    given[i] = true;
                }
                if (flags & SENTENCE_ARG_LAST)
                    break;
                SentenceIncPC(holder);
            }
        }
        // Runs only once the numbers have been accepted. Without a keyword both values are still
        // 0, so a plain list of numbers also switches logarithmic axes off.
        if (keyword != kCallUndef) {
            SetXLog(xlog);
            SetYLog(ylog);
        }
        bool any = false;
        for (int i = 0; i < 9; ++i) {
            if (!given[i])
                continue;
            any = true;
            WriteSystemRealData(ViewWindowRealName(kViewFields[i]), &values[i]);
        }
        // One number is enough to end the undefined state. Empty arguments alone, or a logarithm
        // keyword alone, leave it as it was.
        if (any)
            SetUndefined(0);
        // The dots follow the bounds reached.
        auto bound = [&](int position) {
            // Takes a bound from this command if it was given and otherwise the stored one, so a
            // dot is right even when only one end changes.
            obcd v{};
            if (given[position])
                return values[position];
            ReadSystemRealData(ViewWindowRealName(kViewFields[position]), &v);
            return v;
        };
        if (reached >= 1) {
            const obcd dot = GraphComXDot(bound(0), bound(1));
            WriteSystemRealData(ViewWindowRealName(3), &dot);
        }
        // Position 3 is ymin, so three arguments or fewer leave the y dot alone. With 0,10,1,0 the
        // count is 4: ymin is the new 0 and ymax comes from storage.
        if (reached >= 4) {
            const obcd dot = GraphComYDot(bound(3), bound(4));
            WriteSystemRealData(ViewWindowRealName(7), &dot);
        }
    }
    // The numeric branch wrote the system variables directly and left w empty, so the window is
    // loaded again before it is recorded.
    LoadVWin(w);
    SetOrigVWin(w, 1);
    GraphFunctionChanged(0);
    return 0;
}

int Com_ZFactor(void* holder) {
    static const char* const kFactors[2] = {"\xE4\x24", "\xE4\x25"};
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    // Each factor is stored as soon as it is read. One argument changes the x factor only, and an
    // error in the second leaves the first already changed.
    for (int i = 0; i < 2; ++i) {
        cbcd v{};
        int type = 0, flags = 0;
        if (int e = SentenceArgInEval(holder, &v, buffer, &type, &flags, 1))
            return e;
        if (!(flags & SENTENCE_ARG_PRESENT))
            return 2;
        SentenceTarget target{};
        if (int e = SentenceLetedVar(kFactors[i], 2, &target, SENTENCE_USAGE_STORE, 0))
            return e;
        if (int e = SentenceLet(&v, buffer, &target, type))
            return e;
        if (flags & SENTENCE_ARG_LAST)
            return 0;
        SentenceIncPC(holder);
    }
    return 8;
}

int Com_SetPlotLineColor(void* holder) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    const int colour = GetColorFromCommand(text, length);
    if (colour < 0)
        return 8;
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 2;
    }
    SetGSETUP_FLAG(GSETUP_SKETCH_COLOR, SketchColourIndex(static_cast<unsigned short>(colour)));
    return 0;
}

int Com_SetIneqPlot(void* holder) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 2;
    }
    // The word must be exactly one two-byte code; any other length becomes 0 and is refused below.
    const unsigned short word = length == 2 ? CodeAt(text) : 0;
    if (word != 0xE942 && word != 0xE943)
        return 2;
    SetGSETUP_FLAG(GSETUP_INEQUALITY_PLOT, word == 0xE942 ? 0 : 1);
    return 0;
}

int Com_SetGraphColor(void* holder) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    SentenceStrGet(holder, &text, &length, &flags);
    if (!(flags & SENTENCE_ARG_PRESENT))
        return 2;
    const int colour = GetColorFromCommand(text, length);
    if (colour < 0)
        return 8;
    // Without a function number no function is meant.
    if (flags & SENTENCE_ARG_LAST)
        return 2;
    SentenceIncPC(holder);
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    cbcd number{};
    if (int e = SentenceArgInEvalOBCD(holder, &number, reinterpret_cast<unsigned char*>(result.data()), &flags))
        return e;
    uint32_t n = 0;
    if (GraphCom_GraphNoGet(&number.re, &n) != 0)
        return 16;
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return 2;
    }
    unsigned char name[16] = {};
    // When no expression type is found for this number there is nothing to colour, and the command
    // still succeeds.
    if (!GetGraphExpType(name, static_cast<int>(n)))
        return 0;
    // Both halves of a parametric pair: xt3, then yt3.
    for (int pass = 0; pass < 2; ++pass) {
        // A name whose flags cannot be read is skipped without an error. Reading the record first
        // keeps its other fields when the colour is written back.
        _GRAPHTYPE record;
        if (ReadGraphFlags(name, &record) == 0) {
            record.color = static_cast<uint16_t>(colour);
            if (int e = WriteGraphFlags(name, record))
                return SentenceMCSErrConv(e);
        }
        // Turns xt3 into yt3 for the second pass. A name that already starts with y stays the
        // same, and its record is simply written again with the same colour.
        name[0] = 'y';
    }
    GraphFunctionChanged(0);
    return 0;
}
