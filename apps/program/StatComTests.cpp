/*
 * Runs the hypothesis tests, confidence intervals, chi-square tests and analyses of variance of
 * the program language. A command wraps its body in RunStatistics, which resets the stored
 * results, holds the work lists and records the calculation once the body answers 0. The body
 * reads its arguments through the holder, prepares lists in numbered work slots, fills a record
 * for a Cal_ function and writes that record's results with StoreAll. The one- and two-sample
 * commands share ReadSample, where a Layout gives the role of each position and the first data
 * argument settles whether lists or plain numbers are meant. Failures come back as nonzero
 * numbers, such as 45 for too few arguments and 32 for a wrong type.
 */
#include "apps/program/StatComTests.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceFuncLet.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "apps/program/StatComArgs.h"
#include "apps/stat-engine/StatCalculation.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "kernel/tests/Anova.h"
#include "kernel/tests/ChiSquareTests.h"
#include "kernel/tests/FTest.h"
#include "kernel/tests/HypothesisTests.h"
#include "kernel/tests/IntervalEstimates.h"
#include "mathedit/intermediate/InterMediateConvert.h"
#include "mathedit/intermediate/InterMediateNameCheck.h"
#include "numbers/format/DisplayFormat.h"
#include "system/SetupFlags.h"

namespace {

// Result names.
constexpr unsigned short kZ = 0xE49D, kP = 0xE49C, kT = 0xE4A8, kChi = 0xE4AB, kF = 0xE4AD, kDf = 0xE4A9;
// kSx and kSx2nd receive the same deviation. Where the first is stored with ifDefined set, an
// error value is left out of kSx but still goes to kSx2nd. The pairs kSx1/kSx1Second,
// kSx2/kSx2Second and kSp/kSpSecond work the same way.
constexpr unsigned short kMean = 0xE477, kSx = 0xE47B, kSx2nd = 0xE4E1, kN = 0xE476;
constexpr unsigned short kMean1 = 0xE49E, kMean2 = 0xE49F, kSx1 = 0xE4A0, kSx2 = 0xE4A1;
constexpr unsigned short kSx1Second = 0xE4E4, kSx2Second = 0xE4E5, kN1 = 0xE4A3, kN2 = 0xE4A4;
constexpr unsigned short kSp = 0xE4A2, kSpSecond = 0xE4E6, kPhat = 0xE4A5, kPhat1 = 0xE4A6, kPhat2 = 0xE4A7;
constexpr unsigned short kLower = 0xE4C0, kUpper = 0xE4C1;

// The two form bits exclude each other in a recorded flag word: FormFlags picks one of them, and a
// command with a single form names its bit directly.
constexpr int kNumberFormFlag = 0x01;
constexpr int kListFormFlag = 0x02;

// The roles of the argument positions of the sample commands.
enum Role {
    kRoleCondition, // the condition word
    kRoleLevel,     // the confidence level
    kRoleNumber,    // a plain number
    kRoleData,      // the first data argument: it decides the form
    kRoleSecond,    // the second data argument: a list in the list form, a number otherwise
    kRoleFreq,      // a frequency list in the list form, a number otherwise
    kRoleNumberOnly,// a number that only the number form has
    kRolePooled,    // the On/Off word
};

// The argument positions of a sample command in its two forms. Both must agree up to and including
// kRoleData, since ReadSample starts with numberForm and changes over only after reading that
// argument; a difference before it would misread the list form.
struct Layout {
    std::vector<Role> numberForm;
    std::vector<Role> listForm;
    // The commands index SampleInput::numbers without a check, so this count must cover the last
    // number they use. For kOneSampleZTest it is 5: the condition, then mu0, sigma, mean and n,
    // which become numbers[0] to numbers[3].
    int numberRequired;     // positions the number form must give
    // Takes effect only where the list form is the shorter one; with equal lengths ReadSample
    // answers 8 whatever stands here.
    int listExtra;          // the error for an argument past the list form's last
};

// What ReadSample gathers. The zero starts matter because optional arguments may be missing: a
// frequency not given keeps freqIsList 0, and a missing On/Off word keeps pooled 0. The arrays
// hold two entries and are written without a bounds check, so a layout may have at most two list
// roles and two kRoleFreq positions.
struct SampleInput {
    int condition = 0;
    obcd level{};
    bool listForm = false;
    // The condition, the level and the On/Off word take no index here, so the first plain number
    // is numbers[0] in tests and intervals alike.
    std::vector<obcd> numbers; // every number read, in order
    StatListName lists[2];
    int listCount = 0;
    StatListName freqs[2];
    uint16_t freqIsList[2] = {0, 0};
    int freqCount = 0;
    int pooled = 0;
};

// *condition changes only on success. value starts at 2, which stands if ApStatCom_StrCmp answers
// 0 without writing a code. The code later goes both to the record's alternative field and to
// StatComConditionFlags.
int ReadCondition(void* holder, int* condition, int* flags) {
    int value = 2;
    if (int e = ApStatCom_StrCmp(holder, &value, flags, 0))
        return e;
    *condition = value;
    return 0;
}

// Reads the arguments of a sample command by its layout.
int ReadSample(void* holder, const Layout& layout, SampleInput& in) {
    int read = 0;
    for (int i = 0;; ++i) {
        // Chosen afresh each round: kRoleData at position i can set listForm, and position i + 1
        // must then come from the list layout.
        const std::vector<Role>& roles = in.listForm ? layout.listForm : layout.numberForm;
        if (i >= static_cast<int>(roles.size())) {
            // An argument exists beyond the last position. In the list form of the two-sample
            // t-test a seventh argument arrives with i = 6, below the number form's 8 positions,
            // and gives listExtra, 2. In the one-sample z-test both forms have 5 positions, so a
            // sixth argument gives 8.
            SentenceIncPCToExtraArgument(holder);
            // Past the number form's last position every argument gives 8.
            return in.listForm && i < static_cast<int>(layout.numberForm.size()) ? layout.listExtra : 8;
        }
        // Cleared for each argument, so that SENTENCE_ARG_LAST, tested at the foot of the loop,
        // comes from this argument alone.
        int flags = 0;
        switch (roles[static_cast<size_t>(i)]) {
        case kRoleCondition:
            if (int e = ReadCondition(holder, &in.condition, &flags))
                return e;
            break;
        case kRoleLevel:
        case kRoleNumber: {
            obcd v{};
            int type = 0;
            if (int e = ApStatCom_ArgInEval(holder, &v, &type, &flags, STAT_ARG_NUMBER, nullptr, false))
                return e;
            // Both roles are read alike, but the level goes to its own field: pushing it into
            // numbers would shift the indices the interval commands use by one.
            if (roles[static_cast<size_t>(i)] == kRoleLevel)
                in.level = v;
            else
                in.numbers.push_back(v);
            break;
        }
        case kRoleData:
        case kRoleSecond: {
            obcd v{};
            int type = 0;
            StatListName list;
            if (int e = ApStatCom_ArgInEval(holder, &v, &type, &flags, STAT_ARG_NUMBER_OR_LIST, &list, false))
                return e;
            // Type 10 is a list; this is also what Com_ChiGOFTest tests for.
            const bool isList = type == 10;
            // The first data argument fixes the form, and kRoleSecond must match it. In the
            // two-sample z-test a list followed by a number has listForm true and isList false,
            // which gives 32.
            if (roles[static_cast<size_t>(i)] == kRoleData)
                in.listForm = isList;
            else if (isList != in.listForm)
                return 32;
            if (isList)
                in.lists[in.listCount++] = list;
            else
                in.numbers.push_back(v);
            break;
        }
        case kRoleFreq: {
            obcd v{};
            int isList = 0;
            StatListName freq;
            // The form is passed along because the position means two things. With lists it yields
            // a frequency list and a flag; with numbers v carries a summary, as in the last two
            // positions of kTwoSampleZTest, where mean2 and n2 arrive this way.
            if (int e = ApStatCom_FreqEvalTypeTwo(holder, &v, &freq, &flags, &isList, in.listForm))
                return e;
            if (in.listForm) {
                // Both arrays are written at the same index, so the count may advance only with
                // the second write.
                in.freqs[in.freqCount] = freq;
                in.freqIsList[in.freqCount++] = static_cast<uint16_t>(isList);
            } else {
                in.numbers.push_back(v);
            }
            break;
        }
        case kRoleNumberOnly: {
            // In the one-sample t commands this position is n. Lists bring their own size, so
            // there is nothing to read here and the argument gives 2, not the 8 of one past the
            // end.
            if (in.listForm) {
                SentenceIncPCToExtraArgument(holder);
                return 2;
            }
            obcd v{};
            int type = 0;
            if (int e = ApStatCom_ArgInEval(holder, &v, &type, &flags, STAT_ARG_NUMBER, nullptr, false))
                return e;
            in.numbers.push_back(v);
            break;
        }
        case kRolePooled:
            if (int e = ApStatCom_StrCmpOnOff(holder, &flags, &in.pooled))
                return e;
            break;
        }
        // Counted before the test for the last argument, so that the check after the loop includes
        // that argument.
        read = i + 1;
        if (flags & SENTENCE_ARG_LAST)
            break;
        // The holder moves on only when another argument follows; after the last one it stays
        // where the reading left it.
        SentenceIncPC(holder);
    }
    // Guards the unchecked indexing of numbers in the commands. A command that ends before its
    // kRoleData position also lands here, even if lists were intended, because listForm is still
    // false.
    if (!in.listForm && read < layout.numberRequired)
        return 45;
    if (in.listForm && in.listCount == 0)
        return 45;
    return 0;
}

// The list form's lists by their work slots: data first, then the
// frequency lists; a list never given names its absent slot.
int PrepareLists(SampleInput& in, int samples) {
    // With two samples the data go to slots 0 and 1 and the frequencies to 2 and 3; with one
    // sample the data go to slot 0 and the frequency to 1. This happens after all arguments are
    // read, so a bad argument is reported before a list is converted.
    for (int i = 0; i < samples; ++i) {
        // The slot's own name replaces the missing list, so the record built afterwards refers to
        // that slot. It then goes through the same conversion as a given list, and an error from
        // there ends the command.
        if (i >= in.listCount)
            in.lists[i] = StatWorkLists::Slot(i);
        if (int e = StatWorkLists::ApStatCom_ToOBCD(in.lists[i], i))
            return e;
    }
    for (int i = 0; i < samples; ++i) {
        // Without a frequency list the slot is not prepared, and the flag copied into the record
        // stays 0.
        if (!in.freqIsList[i])
            continue;
        if (int e = StatWorkLists::ApStatCom_ToOBCD(in.freqs[i], samples + i))
            return e;
    }
    return 0;
}

// Names a list to the calculations by folder and name. Take it after PrepareLists, which may have
// put a slot name in place of a missing list; taken earlier, it would refer to an empty name.
CalListRef Ref(const StatListName& name) { return CalListRef{name.folder, name.name}; }

// The set-up's angle unit. Each command here puts it into the reserved field of its record before
// calling the calculation.
int32_t TestAngleUnit() { return GetGSETUP_FLAG(GSETUP_ANGLE); }

// The list form's prepared lists into a one-sample record.
template <class Rec> int TakeOneList(SampleInput& in, Rec& r) {
    if (int e = PrepareLists(in, 1))
        return e;
    r.list = Ref(in.lists[0]);
    r.freq = Ref(in.freqs[0]);
    // The frequency reference is filled in even when no list was given, so this flag is what tells
    // the two cases apart in the record.
    r.freqFlag = in.freqIsList[0];
    return 0;
}

// The list form's prepared lists into a two-sample record.
template <class Rec> int TakeTwoLists(SampleInput& in, Rec& r) {
    if (int e = PrepareLists(in, 2))
        return e;
    r.list1 = Ref(in.lists[0]);
    r.list2 = Ref(in.lists[1]);
    r.freq1 = Ref(in.freqs[0]);
    r.freq2 = Ref(in.freqs[1]);
    r.freqFlag1 = in.freqIsList[0];
    r.freqFlag2 = in.freqIsList[1];
    return 0;
}

// The number form's mean, deviation and size of two samples, in that order.
template <class Rec> void TakeTwoSummaries(const SampleInput& in, Rec& r) {
    // Needs six numbers, which a numberRequired of 7 assures: one position for the condition or
    // level and six for these. The two-sample z commands read no deviation per sample, so their
    // indices differ and they cannot use this helper.
    r.mean1 = in.numbers[0];
    r.sx1 = in.numbers[1];
    r.n1 = in.numbers[2];
    r.mean2 = in.numbers[3];
    r.sx2 = in.numbers[4];
    r.n2 = in.numbers[5];
}

// The number form shows its given summaries as the results.
template <class Rec> void KeepTwoSummaries(Rec& r) {
    // Called after the calculation has succeeded, so that the store list can read the Out fields
    // whichever form was used.
    r.mean1Out = r.mean1;
    r.mean2Out = r.mean2;
    r.sx1Out = r.sx1;
    r.sx2Out = r.sx2;
    r.n1Out = r.n1;
    r.n2Out = r.n2;
}

// One result write in a list of them.
struct Store {
    unsigned short name;
    // Points into the command's record, so the stores must run while that record lives. The
    // commands build the list and pass it to StoreAll in one expression.
    const obcd* value;
    bool write = true;       // false: left out
    bool ifDefined = false;  // an error value is left out
};

// Writes in list order and stops at the first error. Entries already written are not undone here;
// the nonzero answer makes RunStatistics reset the results.
int StoreAll(std::initializer_list<Store> stores) {
    for (const Store& s : stores) {
        if (!s.write)
            continue;
        if (int e = s.ifDefined ? StatComStoreIfDefined(s.name, *s.value) : StatComStore(s.name, *s.value))
            return e;
    }
    return 0;
}

// Runs a statistics command: results cleared before and after a failure,
// the work lists deleted in every case, the calculation recorded on success.
int RunStatistics(const std::function<int(int* type, int* flags)>& body) {
    // Done before the arguments are read, so that a command failing on its first argument does not
    // leave an earlier calculation's results standing.
    StatCalculation::ResetCalc();
    // Lives until this function returns, so the slots filled by the body are still there for its
    // calculation, its stores and StatComRecord.
    StatWorkLists work;
    int type = 0, flags = 0;
    // A body must set type and flags before it answers 0, because they are recorded as they stand.
    // On an error they are dropped, and results stored before the failure are reset.
    if (int e = body(&type, &flags)) {
        StatCalculation::ResetCalc();
        return e;
    }
    StatComRecord(type, flags);
    return 0;
}

int FormFlags(const SampleInput& in) { return in.listForm ? kListFormFlag : kNumberFormFlag; }
// The form and pooling bits are joined by OR. A pooled command with lists has 0x02 | 0x08 = 0x0A,
// and one with numbers and no pooling has 0x01 | 0x04 = 0x05; a test adds its condition bits.
int PooledFlags(const SampleInput& in) { return in.pooled ? 0x08 : 0x04; }

// The forms list the same roles because the last two change their meaning: a mean and n as
// numbers, or a data list and its frequency.
const Layout kOneSampleZTest{{kRoleCondition, kRoleNumber, kRoleNumber, kRoleData, kRoleFreq}, {kRoleCondition, kRoleNumber, kRoleNumber, kRoleData, kRoleFreq}, 5, 8};
const Layout kTwoSampleZTest{{kRoleCondition, kRoleNumber, kRoleNumber, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq},
                             {kRoleCondition, kRoleNumber, kRoleNumber, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq}, 7, 8};
const Layout kOneSampleTTest{{kRoleCondition, kRoleNumber, kRoleData, kRoleFreq, kRoleNumberOnly},
                             {kRoleCondition, kRoleNumber, kRoleData, kRoleFreq, kRoleNumberOnly}, 5, 8};
// The forms part after kRoleData: six summaries for numbers, up to two lists and two frequencies
// for lists. Requiring 7 of the 8 number positions leaves the On/Off word optional, and without it
// pooled stays 0.
const Layout kTwoSampleTTest{{kRoleCondition, kRoleData, kRoleNumber, kRoleNumber, kRoleNumber, kRoleNumber, kRoleNumber, kRolePooled},
                             {kRoleCondition, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq, kRolePooled}, 7, 2};
const Layout kTwoSampleFTest{{kRoleCondition, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq}, {kRoleCondition, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq}, 5, 8};
const Layout kOneSampleZInt{{kRoleLevel, kRoleNumber, kRoleData, kRoleFreq}, {kRoleLevel, kRoleNumber, kRoleData, kRoleFreq}, 4, 8};
const Layout kTwoSampleZInt{{kRoleLevel, kRoleNumber, kRoleNumber, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq},
                            {kRoleLevel, kRoleNumber, kRoleNumber, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq}, 7, 8};
const Layout kOneSampleTInt{{kRoleLevel, kRoleData, kRoleFreq, kRoleNumberOnly}, {kRoleLevel, kRoleData, kRoleFreq, kRoleNumberOnly}, 4, 8};
const Layout kTwoSampleTInt{{kRoleLevel, kRoleData, kRoleNumber, kRoleNumber, kRoleNumber, kRoleNumber, kRoleNumber, kRolePooled},
                            {kRoleLevel, kRoleData, kRoleSecond, kRoleFreq, kRoleFreq, kRolePooled}, 7, 2};

// Plain numbers after an optional condition: count of them; fewer give
// 45, more give extra.
int ReadPlainNumbers(void* holder, bool condition, int* cond, obcd* values, int count, int extra) {
    int flags = 0;
    // cond is used only in this branch, so callers that pass condition false may give a null
    // pointer, as the proportion intervals do.
    if (condition) {
        if (int e = ReadCondition(holder, cond, &flags))
            return e;
        if (flags & SENTENCE_ARG_LAST)
            return 45;
        SentenceIncPC(holder);
    }
    for (int i = 0;; ++i) {
        // Reached when the last wanted number was not the final argument. The proportion tests
        // pass 8 as extra, while the proportion intervals pass 45, so there too many and too few
        // give the same error.
        if (i == count) {
            SentenceIncPCToExtraArgument(holder);
            return extra;
        }
        int type = 0;
        if (int e = ApStatCom_ArgInEval(holder, &values[i], &type, &flags, STAT_ARG_NUMBER, nullptr, false))
            return e;
        // With count 3, a last argument at i = 1 has 2 < 3 and gives 45; at i = 2 all three values
        // are filled and the answer is 0. values must therefore have room for count entries.
        if (flags & SENTENCE_ARG_LAST)
            return i + 1 < count ? 45 : 0;
        SentenceIncPC(holder);
    }
}

// Lists read in mode 2 (each must name a list variable); a further
// argument gives 8. *read the number given.
int ReadLists(void* holder, StatListName* lists, int count, int* read) {
    *read = 0;
    for (int i = 0;; ++i) {
        if (i == count) {
            SentenceIncPCToExtraArgument(holder);
            return 8;
        }
        int type = 0, flags = 0;
        obcd unused{};
        if (int e = ApStatCom_ArgInEval(holder, &unused, &type, &flags, STAT_ARG_LIST, &lists[i], false))
            return e;
        *read = i + 1;
        // Ending early is no error here. *read is at least 1 on success, and the caller fills the
        // remaining entries with slot names.
        if (flags & SENTENCE_ARG_LAST)
            return 0;
        SentenceIncPC(holder);
    }
}

} // namespace

// Reads the condition, mu0 and sigma, then a mean and n or a data list with its frequency. Sigma
// is given, so the sample deviation is not an input; it is a further result that only the list
// form has.
int Com_OneSampleZTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kOneSampleZTest, in))
            return e;
        CalZTest1sRec r{};
        r.reserved = TestAngleUnit();
        r.alternative = in.condition;
        r.mu0 = in.numbers[0];
        r.sigma = in.numbers[1];
        if (in.listForm) {
            if (int e = TakeOneList(in, r))
                return e;
        } else {
            r.mean = in.numbers[2];
            r.n = in.numbers[3];
        }
        // The first argument tells the calculation which fields were filled: 1 for the list
        // references, 0 for the summaries.
        if (int e = Cal_ZTest_1s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            // meanOut and nOut are stored in both forms. In the number form the given values are
            // copied there, as they are the results to show.
            r.meanOut = r.mean;
            r.nOut = r.n;
        }
        // Hands over the hypothesised value once the calculation has succeeded. The one-sample
        // t-test and the one-proportion test do the same; the two-sample tests have no such value.
        SystemStatOBCDdata::SetData(&r.mu0);
        *type = 100;
        *flags = FormFlags(in) | StatComConditionFlags(in.condition);
        // A z value does not depend on the sample deviation, so sx may be undefined, as for a
        // single datum, while the test itself succeeds. ifDefined then leaves kSx out instead of
        // storing an error value.
        return StoreAll({{kZ, &r.z}, {kP, &r.p}, {kMean, &r.meanOut}, {kSx, &r.sx, in.listForm, true},
                         {kN, &r.nOut}, {kSx2nd, &r.sx, in.listForm}});
    });
}

// In the number form numbers holds sigma1, sigma2, mean1, n1, mean2 and n2 in that order. Of
// these, n1 is read through kRoleSecond, so a list in its place gives 32.
int Com_TwoSampleZTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kTwoSampleZTest, in))
            return e;
        CalZTest2sRec r{};
        r.reserved = TestAngleUnit();
        r.alternative = in.condition;
        r.sigma1 = in.numbers[0];
        r.sigma2 = in.numbers[1];
        if (in.listForm) {
            if (int e = TakeTwoLists(in, r))
                return e;
        } else {
            r.mean1 = in.numbers[2];
            r.n1 = in.numbers[3];
            r.mean2 = in.numbers[4];
            r.n2 = in.numbers[5];
        }
        if (int e = Cal_ZTest_2s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            r.mean1Out = r.mean1;
            r.mean2Out = r.mean2;
            r.n1Out = r.n1;
            r.n2Out = r.n2;
        }
        *type = 101;
        *flags = FormFlags(in) | StatComConditionFlags(in.condition);
        // The number form is never given sample deviations, so the four deviation entries are
        // written for lists only.
        const bool l = in.listForm;
        return StoreAll({{kZ, &r.z}, {kP, &r.p}, {kMean1, &r.mean1Out}, {kMean2, &r.mean2Out},
                         {kSx1, &r.sx1, l, true}, {kSx2, &r.sx2, l, true}, {kN1, &r.n1Out}, {kN2, &r.n2Out},
                         {kSx1Second, &r.sx1, l}, {kSx2Second, &r.sx2, l}});
    });
}

// Here the sample deviation takes part in the test, so the number form must supply it. sxOut is
// therefore stored in both forms, and without the ifDefined check that the z-test uses.
int Com_OneSampleTTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kOneSampleTTest, in))
            return e;
        CalTTest1sRec r{};
        r.reserved = TestAngleUnit();
        r.alternative = in.condition;
        r.mu0 = in.numbers[0];
        if (in.listForm) {
            if (int e = TakeOneList(in, r))
                return e;
        } else {
            r.mean = in.numbers[1];
            r.sx = in.numbers[2];
            r.n = in.numbers[3];
        }
        if (int e = Cal_tTest_1s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            r.meanOut = r.mean;
            r.sxOut = r.sx;
            r.nOut = r.n;
        }
        SystemStatOBCDdata::SetData(&r.mu0);
        *type = 104;
        *flags = FormFlags(in) | StatComConditionFlags(in.condition);
        return StoreAll({{kT, &r.t}, {kP, &r.p}, {kMean, &r.meanOut}, {kSx, &r.sxOut}, {kN, &r.nOut},
                         {kSx2nd, &r.sxOut}});
    });
}

// Takes the means, deviations and sizes of two samples, or their lists, and an optional On/Off
// word that chooses the pooled calculation. That choice reaches the record, the flags and the
// stores, which must agree.
int Com_TwoSampleTTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kTwoSampleTTest, in))
            return e;
        CalTTest2sRec r{};
        r.reserved = TestAngleUnit();
        r.alternative = in.condition;
        r.pooled = in.pooled;
        if (in.listForm) {
            if (int e = TakeTwoLists(in, r))
                return e;
        } else {
            TakeTwoSummaries(in, r);
        }
        if (int e = Cal_tTest_2s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm)
            KeepTwoSummaries(r);
        *type = 105;
        *flags = FormFlags(in) | PooledFlags(in) | StatComConditionFlags(in.condition);
        // A pooled deviation belongs to the pooled calculation only, so both of its names are
        // skipped otherwise. The degrees of freedom are stored in either case.
        const bool pooled = in.pooled != 0;
        return StoreAll({{kT, &r.t}, {kP, &r.p}, {kDf, &r.df}, {kMean1, &r.mean1Out}, {kMean2, &r.mean2Out},
                         {kSx1, &r.sx1Out}, {kSx2, &r.sx2Out}, {kN1, &r.n1Out}, {kN2, &r.n2Out},
                         {kSp, &r.sp, pooled, true}, {kSx1Second, &r.sx1Out}, {kSx2Second, &r.sx2Out},
                         {kSpSecond, &r.sp, pooled}});
    });
}

// The number form takes deviations and sizes but no means, so the two means are stored only when
// lists were read.
int Com_TwoSampleFTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kTwoSampleFTest, in))
            return e;
        CalFTestRec r{};
        r.reserved = TestAngleUnit();
        r.alternative = in.condition;
        if (in.listForm) {
            if (int e = TakeTwoLists(in, r))
                return e;
        } else {
            r.sx1 = in.numbers[0];
            r.sx2 = in.numbers[1];
            r.n1 = in.numbers[2];
            r.n2 = in.numbers[3];
        }
        if (int e = Cal_FTest(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            r.sx1Out = r.sx1;
            r.sx2Out = r.sx2;
            r.n1Out = r.n1;
            r.n2Out = r.n2;
        }
        *type = 108;
        *flags = FormFlags(in) | StatComConditionFlags(in.condition);
        const bool l = in.listForm;
        return StoreAll({{kF, &r.F}, {kP, &r.p}, {kSx1, &r.sx1Out}, {kSx2, &r.sx2Out},
                         {kMean1, &r.mean1Out, l, true}, {kMean2, &r.mean2Out, l, true}, {kN1, &r.n1Out},
                         {kN2, &r.n2Out}, {kSx1Second, &r.sx1Out}, {kSx2Second, &r.sx2Out}});
    });
}

// An interval has no condition and no hypothesised value: the flags carry the form bit alone, and
// SystemStatOBCDdata is not set.
int Com_OneSampleZInt(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kOneSampleZInt, in))
            return e;
        CalZInt1sRec r{};
        r.reserved = TestAngleUnit();
        r.C = in.level;
        r.sigma = in.numbers[0];
        if (in.listForm) {
            if (int e = TakeOneList(in, r))
                return e;
        } else {
            r.mean = in.numbers[1];
            r.n = in.numbers[2];
        }
        if (int e = Cal_ZInterval_1s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            r.meanOut = r.mean;
            r.nOut = r.n;
        }
        *type = 112;
        *flags = FormFlags(in);
        const bool l = in.listForm;
        return StoreAll({{kLower, &r.lower}, {kUpper, &r.upper}, {kSx, &r.sx, l, true}, {kMean, &r.meanOut},
                         {kN, &r.nOut}, {kSx2nd, &r.sx, l}});
    });
}

// The layout is that of the two-sample z-test with the level in place of the condition. Neither
// enters numbers, so the indices are the same in both commands.
int Com_TwoSampleZInt(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kTwoSampleZInt, in))
            return e;
        CalZInt2sRec r{};
        r.reserved = TestAngleUnit();
        r.C = in.level;
        r.sigma1 = in.numbers[0];
        r.sigma2 = in.numbers[1];
        if (in.listForm) {
            if (int e = TakeTwoLists(in, r))
                return e;
        } else {
            r.mean1 = in.numbers[2];
            r.n1 = in.numbers[3];
            r.mean2 = in.numbers[4];
            r.n2 = in.numbers[5];
        }
        if (int e = Cal_ZInterval_2s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            r.mean1Out = r.mean1;
            r.mean2Out = r.mean2;
            r.n1Out = r.n1;
            r.n2Out = r.n2;
        }
        *type = 113;
        *flags = FormFlags(in);
        const bool l = in.listForm;
        return StoreAll({{kLower, &r.lower}, {kUpper, &r.upper}, {kSx1, &r.sx1, l, true}, {kSx2, &r.sx2, l, true},
                         {kMean1, &r.mean1Out}, {kMean2, &r.mean2Out}, {kN1, &r.n1Out}, {kN2, &r.n2Out},
                         {kSx1Second, &r.sx1, l}, {kSx2Second, &r.sx2, l}});
    });
}

// The number form needs the level, mean, sx and n; with lists the level and one data list are
// enough. As in the t-test, sxOut is stored in both forms because the interval depends on it.
int Com_OneSampleTInt(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kOneSampleTInt, in))
            return e;
        CalTInt1sRec r{};
        r.reserved = TestAngleUnit();
        r.C = in.level;
        if (in.listForm) {
            if (int e = TakeOneList(in, r))
                return e;
        } else {
            r.mean = in.numbers[0];
            r.sx = in.numbers[1];
            r.n = in.numbers[2];
        }
        if (int e = Cal_tInterval_1s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm) {
            r.sxOut = r.sx;
            r.meanOut = r.mean;
            r.nOut = r.n;
        }
        *type = 116;
        *flags = FormFlags(in);
        return StoreAll({{kLower, &r.lower}, {kUpper, &r.upper}, {kSx, &r.sxOut}, {kMean, &r.meanOut},
                         {kN, &r.nOut}, {kSx2nd, &r.sxOut}});
    });
}

// Shares its argument shape with the two-sample t-test, the level taking the condition's place, so
// TakeTwoSummaries and KeepTwoSummaries serve both. The recorded flags hold the form and pooling
// bits.
int Com_TwoSampleTInt(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        SampleInput in;
        if (int e = ReadSample(holder, kTwoSampleTInt, in))
            return e;
        CalTInt2sRec r{};
        r.reserved = TestAngleUnit();
        r.C = in.level;
        r.pooled = in.pooled;
        if (in.listForm) {
            if (int e = TakeTwoLists(in, r))
                return e;
        } else {
            TakeTwoSummaries(in, r);
        }
        if (int e = Cal_tInterval_2s(in.listForm ? 1 : 0, &r))
            return e;
        if (!in.listForm)
            KeepTwoSummaries(r);
        *type = 117;
        *flags = FormFlags(in) | PooledFlags(in);
        const bool pooled = in.pooled != 0;
        return StoreAll({{kLower, &r.lower}, {kUpper, &r.upper}, {kDf, &r.df}, {kSx1, &r.sx1Out},
                         {kSx2, &r.sx2Out}, {kMean1, &r.mean1Out}, {kMean2, &r.mean2Out}, {kN1, &r.n1Out},
                         {kN2, &r.n2Out}, {kSp, &r.sp, pooled, true}, {kSx1Second, &r.sx1Out},
                         {kSx2Second, &r.sx2Out}, {kSpSecond, &r.sp, pooled}});
    });
}

// Takes the condition and exactly three numbers: p0, x and n. There is no list form, so the flags
// name the number form directly and n is stored straight from the input.
int Com_OnePropZTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        CalZTest1pRec r{};
        obcd v[3]{};
        int condition = 0;
        if (int e = ReadPlainNumbers(holder, true, &condition, v, 3, 8))
            return e;
        r.reserved = TestAngleUnit();
        r.alternative = condition;
        r.p0 = v[0];
        r.x = v[1];
        r.n = v[2];
        if (int e = Cal_ZTest_1p(0, &r))
            return e;
        SystemStatOBCDdata::SetData(&r.p0);
        *type = 102;
        *flags = kNumberFormFlag | StatComConditionFlags(condition);
        return StoreAll({{kZ, &r.z}, {kP, &r.p}, {kPhat, &r.phat}, {kN, &r.n}});
    });
}

// Takes the condition, then x1, n1, x2 and n2. Besides the two samples' proportions the record
// yields a third, phat, which the matching interval does not store.
int Com_TwoPropZTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        CalZTest2pRec r{};
        obcd v[4]{};
        int condition = 0;
        if (int e = ReadPlainNumbers(holder, true, &condition, v, 4, 8))
            return e;
        r.reserved = TestAngleUnit();
        r.alternative = condition;
        r.x1 = v[0];
        r.n1 = v[1];
        r.x2 = v[2];
        r.n2 = v[3];
        if (int e = Cal_ZTest_2p(0, &r))
            return e;
        *type = 103;
        *flags = kNumberFormFlag | StatComConditionFlags(condition);
        return StoreAll({{kZ, &r.z}, {kP, &r.p}, {kPhat1, &r.phat1}, {kPhat2, &r.phat2}, {kPhat, &r.phat},
                         {kN1, &r.n1}, {kN2, &r.n2}});
    });
}

// The level is the first of the three plain numbers here, so it is v[0] and not a separate field
// as in SampleInput.
int Com_OnePropZInt(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        CalZInt1pRec r{};
        obcd v[3]{};
        if (int e = ReadPlainNumbers(holder, false, nullptr, v, 3, 45))
            return e;
        r.reserved = TestAngleUnit();
        r.C = v[0];
        r.x = v[1];
        r.n = v[2];
        if (int e = Cal_ZInterval_1p(nullptr, &r))
            return e;
        *type = 114;
        *flags = kNumberFormFlag;
        return StoreAll({{kLower, &r.lower}, {kUpper, &r.upper}, {kPhat, &r.phat}, {kN, &r.n}});
    });
}

// The level in v[0] moves the counts up by one compared with the two-proportion test: x1 is v[1]
// here and v[0] there.
int Com_TwoPropZInt(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        CalZInt2pRec r{};
        obcd v[5]{};
        if (int e = ReadPlainNumbers(holder, false, nullptr, v, 5, 45))
            return e;
        r.reserved = TestAngleUnit();
        r.C = v[0];
        r.x1 = v[1];
        r.n1 = v[2];
        r.x2 = v[3];
        r.n2 = v[4];
        if (int e = Cal_ZInterval_2p(nullptr, &r))
            return e;
        *type = 115;
        *flags = kNumberFormFlag;
        return StoreAll({{kLower, &r.lower}, {kUpper, &r.upper}, {kPhat1, &r.phat1}, {kPhat2, &r.phat2},
                         {kN1, &r.n1}, {kN2, &r.n2}});
    });
}

// Takes the condition, an x list and a y list, then optionally a frequency and the name of a graph
// function to receive the fitted line. It reads its own arguments because both lists are required
// and no number form exists.
int Com_LinRegTTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        int condition = 0, f = 0;
        if (int e = ReadCondition(holder, &condition, &f))
            return e;
        if (f & SENTENCE_ARG_LAST)
            return 45;
        SentenceIncPC(holder);
        StatListName lists[2];
        for (int i = 0; i < 2; ++i) {
            obcd unused{};
            int t = 0;
            if (int e = ApStatCom_ArgInEval(holder, &unused, &t, &f, STAT_ARG_LIST, &lists[i], false))
                return e;
            // A last argument at i = 0 means the y list is missing and gives 45. At i = 1 the loop
            // ends with SENTENCE_ARG_LAST still set in f, which makes the code below skip the
            // frequency and the function.
            if (f & SENTENCE_ARG_LAST) {
                if (i == 0)
                    return 45;
                break;
            }
            SentenceIncPC(holder);
        }
        StatListName freq;
        uint16_t freqIsList = 0;
        std::string function;
        if (!(f & SENTENCE_ARG_LAST)) {
            if (int e = statCom_ListReadSet(STAT_LIST_FREQUENCY, holder, &freq, &f))
                return e;
            // Only a result with both a folder and a name counts as a frequency list; otherwise
            // slot 2 is not prepared and freqFlag stays 0.
            freqIsList = freq.folder[0] && freq.name[0] ? 1 : 0;
            if (!(f & SENTENCE_ARG_LAST)) {
                SentenceIncPC(holder);
                const char* text = nullptr;
                int length = 0;
                SentenceStrGet(holder, &text, &length, &f);
                if (!(f & SENTENCE_ARG_LAST)) {
                    SentenceIncPC(holder);
                    return 8;
                }
                // y1 to y100.
                const std::string name(text, static_cast<size_t>(length));
                const char* argument = nullptr;
                // The length bounds fit "y1" with 2 characters and "y100" with 4, and yt names are
                // turned away. The check comes before the calculation, so a bad name gives 2
                // before the lists are prepared.
                if (length < 2 || length > 4 || name[0] != 'y' || name[1] == 't' ||
                    !InterMediate_ReservedCheck2(name.c_str(), length, &argument))
                    return 2;
                function = name;
            }
        }
        // The slots follow the two-sample order: x in 0, y in 1 and the frequency in 2.
        for (int i = 0; i < 2; ++i)
            if (int e = StatWorkLists::ApStatCom_ToOBCD(lists[i], i))
                return e;
        if (freqIsList)
            if (int e = StatWorkLists::ApStatCom_ToOBCD(freq, 2))
                return e;
        CalTTestLinRec r{};
        r.reserved = TestAngleUnit();
        r.alternative = condition;
        r.xlist = Ref(lists[0]);
        r.ylist = Ref(lists[1]);
        r.freq = Ref(freq);
        r.freqFlag = freqIsList;
        if (int e = Cal_tTest_lin(1, &r))
            return e;
        // Stored before the function is written. If the function then fails, the error still
        // reaches RunStatistics, which resets these results, so the command does not half succeed.
        if (int e = StoreAll({{kT, &r.t}, {kP, &r.p}, {kDf, &r.df}, {0xE486, &r.a}, {0xE487, &r.b},
                              {0xE4AA, &r.s, true, true}, {0xE48B, &r.r, true, true}, {0xE48C, &r.r2, true, true},
                              {0xE4DC, &r.se}}))
            return e;
        if (!function.empty()) {
            char a[QD_TEXT_SIZE] = {}, b[QD_TEXT_SIZE] = {};
            // Both coefficients must become nonempty text. Otherwise the command gives 22, since a
            // missing one would leave a broken formula.
            if (!QD_15digit_OBC(&r.a, a, sizeof a) || !QD_15digit_OBC(&r.b, b, sizeof b) || !a[0] || !b[0])
                return 22;
            // The brackets keep a negative slope well formed: a = 1.5 and b = -2 give 1.5+(-2)*x.
            const std::string text = std::string(a) + "+(" + b + ")*x";
            std::vector<char> code(INTERMEDIATE_LINE_SIZE, 0);
            int length = 0, position = 0;
            if (int e = InterMediate_ConvertLine(text.c_str(), code.data(), &length, &position))
                return e;
            // The name passed this check earlier; it is run again for the parameter it reports,
            // with x as the fallback. SentenceFuncLet takes the parameter text and the converted
            // code with their lengths, the code's length coming from InterMediate_ConvertLine.
            const char* parameter = nullptr;
            InterMediate_ReservedCheck2(function.c_str(), static_cast<int>(function.size()), &parameter);
            const std::string parameters = parameter ? parameter : "x";
            if (int e = SentenceFuncLet("system", function.c_str(), parameters.c_str(), code.data(),
                                        static_cast<int>(parameters.size()), length))
                return e;
        }
        *type = 106;
        *flags = kListFormFlag | StatComConditionFlags(condition);
        return 0;
    });
}

// Takes exactly one argument, a matrix, evaluated into a flat tree and stored in the system folder
// before the calculation reads it by name.
int Com_ChiTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        std::string result(SENTENCE_RESULT_SIZE, '\0');
        // Points into result, so that string must not be resized or leave scope while the tree is
        // in use.
        auto* buffer = reinterpret_cast<unsigned char*>(result.data());
        cbcd value{};
        int t = 0, f = 0;
        if (int e = SentenceArgInEval(holder, &value, buffer, &t, &f, 1))
            return e;
        // Absence is tested before the type, so a command without an argument gives 2 and not the
        // 32 of a value that is no matrix.
        if (!(f & SENTENCE_ARG_PRESENT))
            return 2;
        if (t != 12)
            return 32;
        if (!(f & SENTENCE_ARG_LAST)) {
            SentenceIncPC(holder);
            return 8;
        }
        // The same tree is stored under two system names. The record refers to the second, so that
        // store must succeed before Cal_ChiTest runs.
        if (int e = FlatTreeToMat("system", "\xE4\xDD", buffer, 1))
            return e;
        if (int e = FlatTreeToMat("system", "\xE4\xAC", buffer, 1))
            return e;
        CalChiTestRec r{};
        r.reserved = TestAngleUnit();
        r.matrix = CalListRef{"system", "\xE4\xAC"};
        if (int e = Cal_ChiTest(nullptr, &r))
            return e;
        *type = 107;
        *flags = kNumberFormFlag;
        return StoreAll({{kChi, &r.chi2}, {kP, &r.p}, {kDf, &r.df}});
    });
}

// Takes the factor list first and the data list second; exchanging them would exchange the
// record's fields. The number-form bit is recorded although the arguments are lists, as in the
// two-way command.
int Com_OneWayANOVA(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        StatListName lists[2];
        int read = 0;
        if (int e = ReadLists(holder, lists, 2, &read))
            return e;
        for (int i = 0; i < 2; ++i) {
            // With one list given, read is 1 and the second entry becomes the name of slot 1
            // before it is converted.
            if (i >= read)
                lists[i] = StatWorkLists::Slot(i);
            if (int e = StatWorkLists::ApStatCom_ToOBCD(lists[i], i))
                return e;
        }
        CalAnova1Rec r{};
        r.reserved = TestAngleUnit();
        r.factor = Ref(lists[0]);
        r.data = Ref(lists[1]);
        if (int e = Cal_ANOVA1_test(nullptr, &r))
            return e;
        *type = 109;
        *flags = kNumberFormFlag;
        return StoreAll({{0xE4B1, &r.F}, {0xE4B2, &r.p}, {0xE4AE, &r.factorDf}, {0xE4AF, &r.factorSS},
                         {0xE4B0, &r.factorMS}, {0xE4BD, &r.errorDf}, {0xE4BE, &r.errorSS}, {0xE4BF, &r.errorMS}});
    });
}

// Takes factor A, factor B and the data list, prepared in slots 0, 1 and 2. Whether an interaction
// is reported is known only after the calculation.
int Com_TwoWayANOVA(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        StatListName lists[3];
        int read = 0;
        if (int e = ReadLists(holder, lists, 3, &read))
            return e;
        for (int i = 0; i < 3; ++i) {
            if (i >= read)
                lists[i] = StatWorkLists::Slot(i);
            if (int e = StatWorkLists::ApStatCom_ToOBCD(lists[i], i))
                return e;
        }
        CalAnova2Rec r{};
        r.reserved = TestAngleUnit();
        r.factorA = Ref(lists[0]);
        r.factorB = Ref(lists[1]);
        r.data = Ref(lists[2]);
        if (int e = Cal_ANOVA2_test(nullptr, &r))
            return e;
        // With one value in each cell the interaction cannot be separated from the error: 2 by 3
        // levels give 6 values and 5 degrees of freedom, and A, B and AB would use 1 + 2 + 2 = 5,
        // leaving none. The type is 111 in the single-replicate case and 110 otherwise.
        const bool interaction = r.singleReplicate == 0;
        *type = interaction ? 110 : 111;
        *flags = kNumberFormFlag;
        // The five AB entries are skipped without an interaction, while those for A, B and the
        // error are written in both cases.
        return StoreAll({{0xE4B1, &r.A.F}, {0xE4B2, &r.A.p}, {0xE4AE, &r.A.df}, {0xE4AF, &r.A.SS},
                         {0xE4B0, &r.A.MS}, {0xE4B6, &r.B.F}, {0xE4B7, &r.B.p}, {0xE4B3, &r.B.df},
                         {0xE4B4, &r.B.SS}, {0xE4B5, &r.B.MS}, {0xE4BD, &r.errorDf}, {0xE4BE, &r.errorSS},
                         {0xE4BF, &r.errorMS}, {0xE4BB, &r.AB.F, interaction}, {0xE4BC, &r.AB.p, interaction},
                         {0xE4B8, &r.AB.df, interaction}, {0xE4B9, &r.AB.SS, interaction},
                         {0xE4BA, &r.AB.MS, interaction}});
    });
}

// Takes exactly three arguments: the observed list, the expected list and the degrees of freedom
// as a number.
int Com_ChiGOFTest(void* holder) {
    return RunStatistics([&](int* type, int* flags) -> int {
        StatListName lists[2];
        obcd df{};
        for (int i = 0;; ++i) {
            if (i == 3) {
                SentenceIncPCToExtraArgument(holder);
                return 8;
            }
            obcd v{};
            int t = 0, f = 0;
            StatListName list;
            if (int e = ApStatCom_ArgInEval(holder, &v, &t, &f, STAT_ARG_NUMBER_OR_LIST, &list, false))
                return e;
            // Positions 0 and 1 must be lists and position 2 must not. A number at i = 0 compares
            // true with false, and a list at i = 2 compares false with true; both give 32.
            if ((i < 2) != (t == 10))
                return 32;
            if (i < 2)
                lists[i] = list;
            else
                df = v;
            // Ending on either list gives 45, because the degrees of freedom cannot be left out;
            // df would otherwise go in as zero.
            if (f & SENTENCE_ARG_LAST) {
                if (i < 2)
                    return 45;
                break;
            }
            SentenceIncPC(holder);
        }
        for (int i = 0; i < 2; ++i)
            if (int e = StatWorkLists::ApStatCom_ToOBCD(lists[i], i))
                return e;
        CalChiGOFRec r{};
        r.reserved = TestAngleUnit();
        r.observed = Ref(lists[0]);
        r.expected = Ref(lists[1]);
        // Unlike the two input lists, this one is a fixed name in the system folder and is not
        // prepared in a work slot.
        r.contributions = CalListRef{"system", "\xE4\xDF"};
        r.dfIn = df;
        if (int e = Cal_ChiGOFTest(1, &r))
            return e;
        *type = 143;
        *flags = kListFormFlag;
        // The stored degrees of freedom come from the record's df field, not from the dfIn that
        // was passed in.
        return StoreAll({{kChi, &r.chi2}, {kP, &r.p}, {kDf, &r.df}});
    });
}
