/*
 * Carries out the list commands of the program language: statistics calculations, display of
 * stored results, StatGraph settings and drawing, sorting, and opening the list editor. Commands
 * with arguments read the one at the current position, look at the returned flags, and step on
 * with SentenceIncPC only if it was not the last. The calculation commands all end in
 * Com_RegressionS, which collects its arguments in slCalcArgs and then drives one StatCalculation.
 * Com_StatGraph and Com_StatSPSel load numbered StatGraph entries, change them and save them back.
 * The list editor is told of changes through hooks, each tested before it is called because it may
 * be unset.
 */
#include "apps/program/StatComLists.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/StatGraphDraw.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentenceMain.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "apps/program/StatComArgs.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatListEditorHooks.h"
#include "apps/stat-engine/StatRecords.h"
#include "kernel/statistics/SortLists.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "runtime/SystemState.h"
#include "system/SetupFlags.h"

namespace {

constexpr unsigned char kSlListEditorType = 212;
constexpr char kSlResidualList[] = "\xE4\x63";

// The lengths must agree first, so a mere beginning of word does not match, and text needs no
// terminating zero.
bool slSameText(const char* text, int length, const char* word) {
    return length == static_cast<int>(std::strlen(word)) && std::memcmp(text, word, static_cast<size_t>(length)) == 0;
}

bool slSameTextNoCase(const char* text, int length, const char* word) {
    if (length != static_cast<int>(std::strlen(word)))
        return false;
    for (int i = 0; i < length; ++i) {
        // Only bytes below 0x80 are compared without regard to case; higher ones must be
        // identical. The unsigned type matters, since std::tolower is undefined for negative
        // values.
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(word[i]);
        if (a != b && !(a < 0x80 && b < 0x80 && std::tolower(a) == std::tolower(b)))
            return false;
    }
    return true;
}

bool slLast(int flags) { return (flags & SENTENCE_ARG_LAST) != 0; }
bool slPresent(int flags) { return (flags & SENTENCE_ARG_PRESENT) != 0; }

// Moves to the end of the statement without evaluating what stands in between.
void slToStatementEnd(void* holder) {
    int count = 0;
    SentenceCountToDelimCode(SentencePCText(holder), 0, &count);
    SentenceIncNPC(holder, count);
}

// The arguments of one calculation command.
struct slCalcArgs {
    StatListName x, y, freq;
    // Needed beside y because the reader fills in list2 for an absent argument, so the name alone
    // cannot tell whether one was given.
    bool yGiven = false;
    StatFormulaArg formula;
    int residuals = 0;
    int count = 0; // arguments read
};

bool slTakesFrequency(int type) { return type != StatCalculation::kSinusoidal && type != StatCalculation::kLogistic; }

// Argument 3 onwards of a regression: [Freq [, yN [, On/Off]]], or for the
// sinusoidal and logistic ones [yN [, On/Off]].
int slReadCalcArgs(void* holder, int type, slCalcArgs& a) {
    int flags = 0;
    if (int e = statCom_ListReadSet(STAT_LIST_X, holder, &a.x, &flags))
        return e;
    a.count = slPresent(flags) ? 1 : 0;
    // The position and the type together decide what an argument means. For a linear regression 2
    // is Y, 3 the frequency, 4 the formula, 5 On/Off, and 6 gives 45. The sinusoidal and logistic
    // types have no frequency, so the formula moves to 3, On/Off to 4, and 5 gives 45.
    for (int position = 2; !slLast(flags); ++position) {
        SentenceIncPC(holder);
        flags = 0;
        int e = 0;
        // Types below 3 take neither a formula nor the On/Off word; an argument after their
        // frequency falls through to 45.
        const bool regression = type >= 3;
        const bool withFrequency = slTakesFrequency(type);
        if (position == 2 && type == StatCalculation::kOneVariable) {
            e = statCom_ListReadSet(STAT_LIST_FREQUENCY, holder, &a.freq, &flags);
        } else if (position == 2) {
            e = statCom_ListReadSet(STAT_LIST_Y, holder, &a.y, &flags);
            a.yGiven = slPresent(flags);
        } else if (position == 3 && type != StatCalculation::kOneVariable && withFrequency) {
            e = statCom_ListReadSet(STAT_LIST_FREQUENCY, holder, &a.freq, &flags);
        } else if ((position == 3 && regression && !withFrequency) || (position == 4 && regression && withFrequency)) {
            e = statCom_ListRead(5, &a.formula, nullptr, holder, &flags);
        } else if ((position == 4 && regression && !withFrequency) || (position == 5 && regression && withFrequency)) {
            e = statCom_ListRead(4, nullptr, &a.residuals, holder, &flags);
        } else {
            return 45;
        }
        if (e)
            return e;
        a.count = position;
    }
    // A Y list must be written out, even though the reader has a default for it: a regression
    // given just its X list, or with an empty second argument, ends here.
    if (type != StatCalculation::kOneVariable && !a.yGiven)
        return 45;
    return 0;
}

// Graph types of the StatGraph words: E8 79-E8 7E types 1-6, E8 80-E8 8C
// types 7-19 (E8 7F is no graph type of these commands).
int slGraphTypeOfWord(const char* text, int length) {
    if (length != 2 || static_cast<unsigned char>(text[0]) != 0xE8)
        return 0;
    const auto c = static_cast<unsigned char>(text[1]);
    if (c >= 0x79 && c <= 0x7E)
        return c - 0x79 + 1;
    if (c >= 0x80 && c <= 0x8C)
        return c - 0x80 + 7;
    return 0;
}

// The arguments after the graph type, by the type's pattern.
enum slStatGraphArg { kSlArgX, kSlArgY, kSlArgFreq, kSlArgMark, kSlArgEnd };

// The pattern carries no length: the caller must stop at kSlArgEnd. The arrays are static, so the
// returned pointer stays valid. Types not listed, such as 9 to 17, get the regression pattern.
const slStatGraphArg* slPatternOf(int graphType) {
    static const slStatGraphArg scatter[] = {kSlArgX, kSlArgY, kSlArgFreq, kSlArgMark, kSlArgEnd};
    static const slStatGraphArg regression[] = {kSlArgX, kSlArgY, kSlArgFreq, kSlArgEnd};
    static const slStatGraphArg twoLists[] = {kSlArgX, kSlArgY, kSlArgEnd};
    static const slStatGraphArg oneList[] = {kSlArgX, kSlArgFreq, kSlArgEnd};
    static const slStatGraphArg probability[] = {kSlArgX, kSlArgMark, kSlArgEnd};
    switch (graphType) {
    case 1:
    case 2: return scatter;
    case 3: return probability;
    case 18:
    case 19: return twoLists;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: return oneList;
    default: return regression;
    }
}

// to must have room for 9 bytes. At most 8 are copied over zeros, so the result is terminated and
// nothing of a longer former name remains.
void slCopy9(char* to, const char* from) {
    std::memset(to, 0, 9);
    std::memcpy(to, from, strnlen(from, 8));
}

} // namespace

// The low 15 bits of kind choose the reading: 4 is the On/Off word, 5 a formula name, and anything
// else gives 45. Either output pointer may be null.
int statCom_ListRead(int kind, StatFormulaArg* formula, int* onOff, void* holder, int* flags) {
    if ((kind & 0x7FFF) == 4) {
        int value = 0;
        const int e = ApStatCom_StrCmpOnOff(holder, flags, &value);
        if (onOff)
            *onOff = e ? 0 : value;
        return e;
    }
    if ((kind & 0x7FFF) != 5)
        return 45;
    StatFormulaArg read;
    read.given = 1;
    const char* text = nullptr;
    int length = 0;
    SentenceStrGet(holder, &text, &length, flags);
    int e = 0;
    // An absent formula is no error: the default record replaces the one marked as given.
    if (!slPresent(*flags)) {
        read = StatFormulaArg{};
    } else {
        const std::string name(text, static_cast<size_t>(length));
        const char* argument = nullptr;
        // Accepts y with one to three characters after it, except names starting "yt", and then
        // asks the name check. "y12" gives number 12; "y0" passes the length test but is refused
        // below because its number is not positive.
        if (length < 2 || length > 4 || name[0] != 'y' || name[1] == 't' ||
            !InterMediate_ReservedCheck2(name.c_str(), length, &argument)) {
            e = 2;
        } else {
            std::memcpy(read.name, name.data(), name.size());
            read.number = std::atoi(name.c_str() + 1);
            if (read.number <= 0)
                e = 2;
        }
    }
    // On an error the caller's record stays as it was.
    if (formula && !e)
        *formula = read;
    return e;
}

// An absent argument counts as mark 1 without error. Any other text returns 2 and leaves *mark
// unchanged.
int statCom_PlotRead(void* holder, int* flags, int* mark) {
    const char* text = nullptr;
    int length = 0;
    SentenceStrGet(holder, &text, &length, flags);
    if (!slPresent(*flags)) {
        *mark = 1;
        return 0;
    }
    static const char* const kMarks[] = {"\xE8\x8D", "\xE8\x8E", "\xE8\x8F", "\xE8\x90"};
    for (int i = 0; i < 4; ++i)
        if (slSameText(text, length, kMarks[i])) {
            *mark = i + 1;
            return 0;
        }
    return 2;
}

void ResetListModuleSwitchs() {
    if (const auto reset = statListEditorHooks().resetSwitches)
        reset();
}

int Com_RegressionS(void* holder, int type) {
    // The setting replaces the type before anything uses it, so argument reading and calculation
    // see the same one.
    if (type == StatCalculation::kLinear && GetGSETUP_FLAG(GSETUP_LINREG_FORM) == 1)
        type = StatCalculation::kLinearAB;
    // The previous results go first, and with them the previous
    // regression's StatGraph: a failure leaves neither.
    StatCalculation::ResetCalc();
    PreviousMae();
    StatWorkLists work; // the frequency's "stmp" goes with it
    slCalcArgs a;
    if (int e = slReadCalcArgs(holder, type, a))
        return e;
    StatCalculation calc;
    calc.SetFileNameX(a.x.folder, a.x.name, false);
    if (type != StatCalculation::kOneVariable)
        calc.SetFileNameY(a.y.folder, a.y.name, false);
    // An empty frequency name stands for frequency 1; then no list is passed and the third
    // argument of SetFileNameF is true instead.
    const bool freqList = slTakesFrequency(type) && a.freq.name[0];
    calc.SetFileNameF(freqList ? a.freq.folder : nullptr, freqList ? a.freq.name : nullptr, !freqList, false);
    calc.SetCalcType(static_cast<short>(type), true);
    int e = calc.Calculation(true);
    // Each later step depends on the ones before: the results are stored, then the residual list
    // is made, then the formula. The first error skips the rest.
    if (!e)
        e = calc.SetSystemMeomory();
    if (!e)
        e = a.residuals ? calc.MakeResidualList("system", kSlResidualList) : calc.MakeResidualList("", "");
    if (!e && a.formula.given && !calc.MakeFormula(a.formula.number, false))
        e = calc.FormulaError();
    // Stands before the error test so that the hidden copies go on success and failure alike.
    calc.DelAllOBCDfile();
    // A failure in the residual or formula step comes after the results were stored, so they are
    // cleared once more.
    if (e) {
        StatCalculation::ResetCalc();
        PreviousMae();
        return e;
    }
    // The previous-regression StatGraph names the user's lists, not the
    // hidden copies the calculation read.
    calc.SetFileNameX(a.x.folder, a.x.name, false);
    if (type != StatCalculation::kOneVariable)
        calc.SetFileNameY(a.y.folder, a.y.name, false);
    calc.SetFileNameF(freqList ? a.freq.folder : nullptr, freqList ? a.freq.name : nullptr, !freqList, false);
    PreviousAto(&calc);
    return 0;
}

int Com_LinearReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kLinear); }
int Com_MedMedLine(void* holder) { return Com_RegressionS(holder, StatCalculation::kMedMed); }
int Com_QuadReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kQuadratic); }
int Com_CubicReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kCubic); }
int Com_QuartReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kQuartic); }
int Com_LogReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kLogarithmic); }
int Com_ExpReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kExponential); }
int Com_bExpReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kPowerBase); }
int Com_PowerReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kPower); }
int Com_SinReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kSinusoidal); }
int Com_LogisticReg(void* holder) { return Com_RegressionS(holder, StatCalculation::kLogistic); }
int Com_OneVariable(void* holder) { return Com_RegressionS(holder, StatCalculation::kOneVariable); }
int Com_TwoVariable(void* holder) { return Com_RegressionS(holder, StatCalculation::kTwoVariable); }

int Com_DispStat(void* holder) {
    StatCalculation calc;
    const bool loaded = calc.GetSystemMeomory() == 0;
    // Done before the test so that the position is at the statement's end even when 33 is
    // returned.
    slToStatementEnd(holder);
    if (!loaded)
        return 33;
    if (const auto show = statListEditorHooks().showResults)
        show(&calc);
    return 0;
}

// Changes one stored entry: fields whose arguments are left out keep their stored values. Saving
// comes after the last argument is accepted, so a wrong argument leaves the stored entry as it
// was.
int Com_StatGraph(void* holder) {
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    cbcd v{};
    int type = 0, flags = 0;
    if (int e = SentenceArgInEval(holder, &v, reinterpret_cast<unsigned char*>(result.data()), &type, &flags, 1))
        return e;
    if (!slPresent(flags) || type != 1)
        return 2;
    uint32_t n = 0;
    // Entries 1 to 9 can be set here; entry 0 is the one Com_StatSPSel switches for "Reg".
    if (SentenceObcToDw(&v.re, &n) != 0 || n < 1 || n > 9)
        return 2;
    if (slLast(flags))
        return 45;
    SentenceIncPC(holder);
    int draw = 0;
    if (int e = ApStatCom_StrCmpOnOff(holder, &flags, &draw))
        return e;
    // An empty argument reads as Off without error, so its absence needs this separate test.
    if (!slPresent(flags))
        return 45;

    StatMCSSystemData entry;
    if (int e = entry.ReadMCS(static_cast<int>(n)))
        return e < 0 ? 2 : SentenceMCSErrConv(e);
    entry.draw = static_cast<unsigned>(draw);
    if (!slLast(flags)) {
        SentenceIncPC(holder);
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        if (slPresent(flags)) {
            const int graphType = slGraphTypeOfWord(text, length);
            if (!graphType)
                return 2;
            entry.type = graphType;
        }
        // The pattern follows entry.type after a new type has been put in; with an empty type
        // argument the stored type decides. Type 3, for instance, takes an X list and a mark, and
        // a third argument meets kSlArgEnd and gives 45. That return also keeps arg from running
        // past the pattern.
        for (const slStatGraphArg* arg = slPatternOf(entry.type); !slLast(flags); ++arg) {
            SentenceIncPC(holder);
            if (*arg == kSlArgEnd)
                return 45;
            StatListName list;
            int e = 0;
            if (*arg == kSlArgMark) {
                int mark = 1;
                e = statCom_PlotRead(holder, &flags, &mark);
                // The presence test keeps the stored mark when the argument is empty, although the
                // reader then reports 1.
                if (!e && slPresent(flags))
                    entry.mark = static_cast<unsigned>(mark);
            } else if (*arg == kSlArgFreq) {
                e = statCom_ListReadSet(STAT_LIST_FREQUENCY, holder, &list, &flags);
                // A frequency written as the number 1 is present but has empty names, so it
                // removes a stored frequency list; an empty argument leaves that list in place.
                if (!e && slPresent(flags)) {
                    slCopy9(entry.fFolder, list.folder);
                    slCopy9(entry.fName, list.name);
                }
            } else {
                e = statCom_ListReadSet(*arg == kSlArgX ? STAT_LIST_X : STAT_LIST_Y, holder, &list, &flags);
                if (!e && slPresent(flags)) {
                    slCopy9(*arg == kSlArgX ? entry.xFolder : entry.yFolder, list.folder);
                    slCopy9(*arg == kSlArgX ? entry.xName : entry.yName, list.name);
                }
            }
            if (e)
                return e;
        }
    }
    if (int e = entry.SaveMCS(static_cast<int>(n)))
        return e < 0 ? 2 : SentenceMCSErrConv(e);
    ResetListModuleSwitchs();
    return 0;
}

// The first argument switches on or off; an optional word picks the target. Without a word entries
// 1 to 9 are switched, with "Reg" entry 0, and with "Graph" the graph functions. Nothing is
// changed before all arguments are checked.
int Com_StatSPSel(void* holder) {
    int flags = 0, on = 0;
    if (int e = ApStatCom_StrCmpOnOff(holder, &flags, &on))
        return e;
    if (!slPresent(flags))
        return 2;
    enum { kAll, kReg, kGraph } target = kAll;
    if (!slLast(flags)) {
        SentenceIncPC(holder);
        const char* text = nullptr;
        int length = 0;
        SentenceStrGet(holder, &text, &length, &flags);
        if (slSameTextNoCase(text, length, "\"Reg\""))
            target = kReg;
        else if (slSameTextNoCase(text, length, "\"Graph\""))
            target = kGraph;
        else
            return 2;
        if (!slLast(flags)) {
            SentenceIncPC(holder);
            return 45;
        }
    }
    if (target == kGraph) {
        StatMCSSystemDataFlags::GraphFuncSelected(on != 0);
    } else {
        // The bounds are 0 to 0 for "Reg" and 1 to 9 otherwise.
        for (int entry = target == kReg ? 0 : 1; entry <= (target == kReg ? 0 : 9); ++entry) {
            StatMCSSystemData e;
            // An entry that cannot be read is passed over, so the others are still switched.
            if (e.ReadMCS(entry) != 0)
                continue;
            e.draw = static_cast<unsigned>(on);
            e.SaveMCS(entry);
        }
    }
    ResetListModuleSwitchs();
    return 0;
}

int Com_DrawStat(void* holder) {
    const int e = DrawStat();
    // The position moves on whether or not the drawing succeeded; its error is returned
    // afterwards.
    slToStatementEnd(holder);
    return e;
}

// The first list is the sort key and up to five more go along with it, in either direction.
int SortMain(void* holder, bool ascending) {
    StatListName lists[6];
    int count = 0, flags = 0;
    do {
        // Tested before the read, so a seventh argument gives 45 and lists[6] is not touched.
        if (count == 6) {
            SentenceIncPC(holder);
            return 45;
        }
        if (count > 0)
            SentenceIncPC(holder);
        if (int e = statCom_ListReadSet(STAT_LIST_REQUIRED, holder, &lists[count], &flags))
            return e;
        ++count;
    } while (!slLast(flags));
    CalListRef key{lists[0].folder, lists[0].name};
    CalListRef others[5] = {};
    for (int i = 1; i < count; ++i)
        others[i - 1] = CalListRef{lists[i].folder, lists[i].name};
    // The busy display is switched off again only if switching it on reported nonzero.
    const bool busy = CalcBusyDispON() != 0;
    // The loop reads at least one list, so count - 1 cannot wrap below zero; three lists give 2
    // further ones.
    const auto further = static_cast<uint32_t>(count - 1);
    const int e = ascending ? Cal_Sort_A(further, &key, others) : Cal_Sort_D(further, &key, others);
    if (busy)
        CalcBusyDispOFF();
    // Runs whatever the sort returned, so the editor is also told after a failed one.
    if (const auto changed = statListEditorHooks().listsChanged)
        changed();
    return e;
}

int Com_MultiSortA(void* holder) { return SortMain(holder, true); }
int Com_MultiSortD(void* holder) { return SortMain(holder, false); }

int Com_DispListEditor(void* holder) {
    ReplaceModuleWindow(kSlListEditorType, nullptr, 1, false);
    slToStatementEnd(holder);
    return 0;
}

// The cell width, the rebuilt display data and the move to the first cell come before the window
// is opened, so it opens with them in force.
int Com_DefaultListEditor(void* holder) {
    SetGSETUP_FLAG(GSETUP_CELL_WIDTH, 1);
    DispListData::ReMakeMCS();
    if (const auto first = statListEditorHooks().toFirstCell)
        first();
    return Com_DispListEditor(holder);
}
