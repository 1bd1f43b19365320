/*
 * Carries out set-up statements by turning their argument into flag values. Word commands go
 * through ReadWord, which matches the raw text with a small table given by the command, and
 * commands without an argument go through NoArgument. Both check the whole argument before a flag
 * is written, so a refused word or a surplus argument leaves the settings as they were. Commands
 * with a further effect, such as removing a plot or switching the decimal mode, apply it after
 * that check has passed. The table variable commands also resolve a list and keep its folder and
 * name in "StupList".
 */
#include "apps/program/SetupCommands.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "apps/graph-app/LineControl.h"
#include "apps/program/GraphComPicture.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "cas/kernel/GraphComFuncChange.h"
#include "cas/kernel/Modes.h"
#include "core/storage/ClibList.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSVariables.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "system/FinancialFormat.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kInvalidSyntax = 2;

// Argument words: two-byte command codes.
constexpr unsigned short kOn = 0xE8B9;
constexpr unsigned short kOff = 0xE8B8;
constexpr unsigned short kNumber = 0xE929;
constexpr unsigned short kLineType = 0xE939;
constexpr unsigned short kStepDisp = 0xE8E4;
constexpr unsigned short kTableInput = 0xE8E6;
constexpr unsigned short kVWin = 0xE896;
constexpr unsigned short kWordList1 = 0xE45D;
constexpr unsigned short kWordList6 = 0xE462;

// One row of a command's table: the argument as typed and the flag value it stands for. The two
// need not agree, as the cell width digits show.
struct Word {
    unsigned short code; // a two-byte word, or a digit character below 0x100
    int value;
};

unsigned short WordOf(const char* text, int length) {
    if (length == 1)
        return static_cast<unsigned char>(text[0]);
    // The first byte goes high: E8 then B9 gives 0xE8B9. The casts matter where char is signed,
    // since a byte above 0x7F would otherwise spread its sign over the upper bits. Other lengths
    // give 0, which is in none of the tables.
    if (length == 2)
        return static_cast<unsigned short>(static_cast<unsigned char>(text[0]) << 8 | static_cast<unsigned char>(text[1]));
    return 0;
}

// Reads the one argument of a word command: 0 with its text, or 2 for a
// missing or second argument (the holder then steps over the comma).
int ReadOneArgument(void* holder, const char** text, int* length) {
    int flags = 0;
    if (int e = SentenceStrGet(holder, text, length, &flags))
        return e;
    if (!(flags & SENTENCE_ARG_PRESENT)) {
        if (!(flags & SENTENCE_ARG_LAST))
            SentenceIncPC(holder);
        return kInvalidSyntax;
    }
    // The second argument is not read; the missing LAST flag is enough to refuse the statement,
    // even if the first word was valid.
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(holder);
        return kInvalidSyntax;
    }
    return 0;
}

// The word convention: the value of the word read, or 2. Digit words are
// one byte long, command words two.
int ReadWord(void* holder, std::initializer_list<Word> words, int* value) {
    const char* text = nullptr;
    int length = 0;
    if (int e = ReadOneArgument(holder, &text, &length))
        return e;
    const unsigned short code = WordOf(text, length);
    for (const Word& w : words) {
        // The length must agree as well as the code: the two bytes 00 31 also pack to 0x31 and
        // would otherwise pass for the digit "1".
        if (w.code == code && (w.code < 0x100) == (length == 1)) {
            *value = w.value;
            return 0;
        }
    }
    return kInvalidSyntax;
}

int WordFlag(void* holder, int flag, std::initializer_list<Word> words) {
    int value = 0;
    if (int e = ReadWord(holder, words, &value))
        return e;
    SetGSETUP_FLAG(flag, value);
    return 0;
}

int OnOffFlag(void* holder, int flag) { return WordFlag(holder, flag, {{kOn, 1}, {kOff, 0}}); }

// The no-argument convention: 0 when the statement ends here.
int NoArgument(void* holder) {
    const char* text = nullptr;
    int length = 0, flags = 0;
    if (int e = SentenceStrGet(holder, &text, &length, &flags))
        return e;
    if (flags & SENTENCE_ARG_PRESENT)
        return kInvalidSyntax;
    // An empty argument is accepted only at the end of the statement; a comma after it means that
    // more follows.
    if (flags & SENTENCE_ARG_LAST)
        return 0;
    SentenceIncPC(holder);
    return kInvalidSyntax;
}

// The argument check comes before the loop, so either all the pairs are written or none.
int FlagsWithoutArgument(void* holder, std::initializer_list<std::pair<int, int>> flags) {
    if (int e = NoArgument(holder))
        return e;
    for (const auto& [flag, value] : flags)
        SetGSETUP_FLAG(flag, value);
    return 0;
}

// Writes to the financial flags, which are numbered by position and kept apart from the GSETUP
// flags.
int FinancialWithoutArgument(void* holder, int position, int value) {
    if (int e = NoArgument(holder))
        return e;
    SetFinSETUP_FLAG(position, value);
    return 0;
}

// Format and digits are written together because the digit count is read in the light of the
// format: 1 for Fix, 2 for Sci, and 0 is left to Com_SetNormal.
int DigitFormat(void* holder, int format) {
    int digit = 0;
    // Only a single digit can match. "10" is two bytes, packs to 0x3130 and gives 2.
    const std::initializer_list<Word> digits = {{'0', 0}, {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4},
                                                {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}, {'9', 9}};
    if (int e = ReadWord(holder, digits, &digit))
        return e;
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, format);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, digit);
    return 0;
}

bool IsLocalFolder(const char* folder) {
    static const char kLocal[] = "@LOCAL";
    // sizeof counts the terminator, so 7 - 1 = 6 characters are compared. This is a prefix test:
    // "@LOCAL" with anything after it is local too.
    return std::strncmp(folder, kLocal, sizeof kLocal - 1) == 0;
}

// SetTVariable and SetSmryTable: a keyword sets flag to 0, list1..list6 to
// 1..6; a list variable is written as folder and name into elements
// first and first + 1 of "StupList" and sets flag to 7, listFlag to 1.
int TableVariable(void* holder, unsigned short keyword, int flag, int listFlag, int first) {
    const char* text = nullptr;
    int length = 0;
    if (int e = ReadOneArgument(holder, &text, &length))
        return e;
    // Only two bytes can be a keyword or list word. Any other length gives 0, which misses both
    // tests below and goes on to the name lookup.
    const unsigned short word = length == 2 ? WordOf(text, length) : 0;
    if (word == keyword) {
        SetGSETUP_FLAG(flag, 0);
        return 0;
    }
    // The six codes are consecutive, so the flag is the distance plus one: 0xE45F - 0xE45D + 1 = 3
    // for list3.
    if (word >= kWordList1 && word <= kWordList6) {
        SetGSETUP_FLAG(flag, word - kWordList1 + 1);
        return 0;
    }
    SentenceTarget target{};
    if (SentenceLetedVar(text, length, &target, SENTENCE_USAGE_FUNCTION, 1) != 0)
        return 38;
    // The ninth byte stays zero and ends a name that fills all 8 bytes.
    char folder[9] = {}, name[9] = {};
    std::memcpy(folder, target.folder, 8);
    std::memcpy(name, target.name, 8);
    // Fills in the folder of a bare name, so the search and the folder tests below see where the
    // variable really lies.
    if (ClibSetFolderNameRead(folder, name) != 0)
        return 8;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0 || type != 10)
        return 8;
    // Tested on the resolved folder, so a bare name that was found in a barred folder is refused
    // like one written with its path.
    if (std::strcmp(folder, "system") == 0 || IsLocalFolder(folder))
        return 8;
    char shown[INTERMEDIATE_LINE_SIZE] = {};
    int shownLength = 0;
    // The name is kept in its converted form. The conversion is done before the first flag is set,
    // so a name that cannot be converted changes nothing.
    if (InterMediate_ConvertReverse(name, shown, &shownLength, sizeof shown) != 0)
        return 8;
    // At most 8 and 11 bytes are copied into 12 zeroed ones, so both elements end in a zero.
    char elements[2][12] = {};
    std::memcpy(elements[0], folder, strnlen(folder, 8));
    std::memcpy(elements[1], shown, strnlen(shown, 11));
    SetGSETUP_FLAG(flag, 7);
    SetGSETUP_FLAG(listFlag, 1);
    // The two commands share the list without overlap: Com_SetTVariable passes first = 0 and uses
    // elements 0 and 1, Com_SetSmryTable passes 2 and uses 2 and 3.
    ClibSetListData("system", "StupList", 12, static_cast<uint32_t>(first), 5, elements[0]);
    return SentenceMCSErrConv(
        ClibSetListData("system", "StupList", 12, static_cast<uint32_t>(first + 1), 5, elements[1]));
}

} // namespace

void Com_DeleteTablePlot() { LineControl::DeleteTablePlot(); }
void Com_RecDeleteTablePlot() { DeleteRecTablePlot(); }

// Uses the same digits flag as Fix and Sci, but here it holds 1 or 2 as the choice of Normal form,
// so the format has to be reset to 0 with it.
int Com_SetNormal(void* h) {
    int digits = 0;
    if (int e = ReadWord(h, {{'1', 1}, {'2', 2}}, &digits))
        return e;
    SetGSETUP_FLAG(GSETUP_NUMBER_FORMAT, 0);
    SetGSETUP_FLAG(GSETUP_NUMBER_DIGITS, digits);
    return 0;
}
int Com_SetFix(void* h) { return DigitFormat(h, 1); }
int Com_SetSci(void* h) { return DigitFormat(h, 2); }
// The three angle commands write one flag, so the last one run decides.
int Com_SetDegree(void* h) { return FlagsWithoutArgument(h, {{GSETUP_ANGLE, 0}}); }
int Com_SetRadian(void* h) { return FlagsWithoutArgument(h, {{GSETUP_ANGLE, 1}}); }
int Com_SetGrad(void* h) { return FlagsWithoutArgument(h, {{GSETUP_ANGLE, 2}}); }
// Real and Complex share one flag with the values 1 and 2; neither of them writes 0.
int Com_SetReal(void* h) { return FlagsWithoutArgument(h, {{GSETUP_COMPLEX, 1}}); }
int Com_SetComplex(void* h) { return FlagsWithoutArgument(h, {{GSETUP_COMPLEX, 2}}); }

int Com_SetStandard(void* h) {
    if (int e = FlagsWithoutArgument(h, {{GSETUP_DECIMAL, 0}}))
        return e;
    // The decimal mode is held twice, in the set-up flag and in the force-to-decimal switch.
    // Com_SetStandard and Com_SetDecimal change both, and a change to one alone would leave them
    // at odds.
    set_force_to_decimal(0);
    return 0;
}

int Com_SetDecimal(void* h) {
    if (int e = FlagsWithoutArgument(h, {{GSETUP_DECIMAL, 1}}))
        return e;
    set_force_to_decimal(1);
    return 0;
}

// The flag holds the typed digit less 2, so "3" is stored as 1. Code that reads the flag must not
// take it for the width.
int Com_SetCellWidth(void* h) { return WordFlag(h, GSETUP_CELL_WIDTH, {{'2', 0}, {'3', 1}, {'4', 2}}); }

int Com_SetSigmadisp(void* h) {
    if (int e = OnOffFlag(h, GSETUP_SIGMA_DISPLAY))
        return e;
    // Reached only when the argument was accepted; a refused one leaves the plot in place.
    Com_RecDeleteTablePlot();
    return 0;
}

int Com_SetTVariable(void* h) {
    return TableVariable(h, kTableInput, GSETUP_TABLE_VARIABLE, GSETUP_TABLE_LIST_SET, 0);
}
int Com_SetSmryTable(void* h) { return TableVariable(h, kVWin, GSETUP_SUMMARY_TABLE, GSETUP_SUMMARY_LIST_SET, 2); }
int Com_SetSmryTableQD(void* h) { return OnOffFlag(h, GSETUP_SUMMARY_DERIVATIVE); }
int Com_SetFunc(void* h) { return OnOffFlag(h, GSETUP_GRAPH_FUNCTION); }
int Com_SetCoord(void* h) { return OnOffFlag(h, GSETUP_COORDINATES); }
// Has a third choice besides On and Off, stored as 2. Com_SetAxes and Com_SetSequence do the same,
// each with a word of its own, and one command's third word is refused by the others.
int Com_SetGrid(void* h) { return WordFlag(h, GSETUP_GRID, {{kOn, 1}, {kOff, 0}, {kLineType, 2}}); }
int Com_SetAxes(void* h) { return WordFlag(h, GSETUP_AXES, {{kOn, 1}, {kOff, 0}, {kNumber, 2}}); }
int Com_SetLabel(void* h) { return OnOffFlag(h, GSETUP_LABELS); }
int Com_SetLeadCursor(void* h) { return OnOffFlag(h, GSETUP_LEADING_CURSOR); }
int Com_SetSimulGraph(void* h) { return OnOffFlag(h, GSETUP_SIMUL_GRAPH); }

int Com_SetDeriv(void* h) {
    if (int e = OnOffFlag(h, GSETUP_DERIVATIVE))
        return e;
    Com_DeleteTablePlot();
    return 0;
}

int Com_SetDispGCon(void* h) { return OnOffFlag(h, GSETUP_G_CONTROLLER); }
// 0 is the automatic statistics window.
int Com_SetAutoWin(void* h) { return WordFlag(h, GSETUP_STAT_WIN_AUTO, {{kOn, 0}, {kOff, 1}}); }
int Com_SetDrawCon(void* h) { return FlagsWithoutArgument(h, {{GSETUP_DRAW_PLOT, 0}}); }
int Com_SetDrawPlt(void* h) { return FlagsWithoutArgument(h, {{GSETUP_DRAW_PLOT, 1}}); }
int Com_SetSequence(void* h) { return WordFlag(h, GSETUP_SKETCH_MODE, {{kOn, 1}, {kOff, 0}, {kStepDisp, 2}}); }

int Com_SetBG(void* h) {
    // Kept because reading the argument moves the holder, and Com_RclPict has to start from the
    // same place.
    const char* start = SentencePCText(h);
    const char* text = nullptr;
    int length = 0, flags = 0;
    if (int e = SentenceStrGet(h, &text, &length, &flags))
        return e;
    // Comes before the test for Off, so that Off with another argument behind it is refused and
    // the picture stays.
    if (!(flags & SENTENCE_ARG_LAST)) {
        SentenceIncPC(h);
        return kInvalidSyntax;
    }
    // The length test lets only the bare two-byte word count as Off; text of any other length is
    // taken as a path.
    if (!(flags & SENTENCE_ARG_PRESENT) || (length == 2 && WordOf(text, length) == kOff))
        return Com_ClearPict(h);
    // The picture path is the statement's rest, as RclPict reads it.
    SentenceSetPC(h, start);
    return Com_RclPict(h);
}

int Com_DefaultSetup(void* h) {
    if (int e = NoArgument(h))
        return e;
    Initial_GSYSTEM_FLAG();
    // Called after the reset, so whatever it reads of the flags is already the default set-up.
    GraphCom_FuncChange();
    return 0;
}

// These six commands form pairs on positions 0, 1 and 3. Both commands of a pair write the same
// position, one with 0 and one with 1, so each undoes the other.
int Com_PmtEnd(void* h) { return FinancialWithoutArgument(h, 0, 0); }
int Com_PmtBgn(void* h) { return FinancialWithoutArgument(h, 0, 1); }
int Com_DateMode365(void* h) { return FinancialWithoutArgument(h, 1, 0); }
int Com_DateMode360(void* h) { return FinancialWithoutArgument(h, 1, 1); }
int Com_PeriodsAnnual(void* h) { return FinancialWithoutArgument(h, 3, 0); }
int Com_PeriodsSemi(void* h) { return FinancialWithoutArgument(h, 3, 1); }

// The 3D graph keeps its own settings dialog; these words are refused.
int Com_SetAxes3D(void*) { return kInvalidSyntax; }
int Com_SetLabel3D(void*) { return kInvalidSyntax; }
int Com_SetCoordOff3D(void*) { return kInvalidSyntax; }
int Com_SetCoordPol3D(void*) { return kInvalidSyntax; }
int Com_SetCoordRect3D(void*) { return kInvalidSyntax; }
