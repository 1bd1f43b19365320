/*
 * Reads the arguments of the statistics commands from the program holder and hands back numbers,
 * list names, conditions or switches. The readers report through flags whether an argument was
 * present and was the last; the caller steps over the comma, except in APStatCom_ArgsEvalOBCD,
 * which walks a whole row of numbers itself. Where a name or an expression may stand, the position
 * is saved, the name is tried first, and the holder is set back before the text is evaluated.
 * Lists written out and converted copies live in one work folder, and the destructor of
 * StatWorkLists deletes them, so their names must not be used after that object is gone.
 */
#include "apps/program/StatComArgs.h"

#include <cstring>
#include <string>

#include "apps/program/ProgramState.h"
#include "apps/program/SentenceArgs.h"
#include "apps/program/SentenceEval.h"
#include "apps/program/SentenceLet.h"
#include "apps/program/SentencePC.h"
#include "apps/program/SentenceProgram.h"
#include "apps/stat-engine/StatRecords.h"
#include "cas/kernel/BcdTrees.h"
#include "cas/kernel/KernelFlatTrees.h"
#include "core/storage/ClibVariables.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"
#include "numbers/CalRelations.h"
#include "system/SystemReals.h"

namespace {

constexpr char kWorkFolder[] = "@APLWORK";
// Every frequency list written out in a statement goes to this one name, so there is room for one
// at a time.
constexpr char kFrequencyList[] = "stmp";
constexpr const char* kWorkNames[4] = {"prg_k1", "prg_k2", "prg_k3", "prg_k4"};

bool SameText(const char* text, int length, const char* word) {
    // The text is a stretch of the program with no terminator of its own, so the length is
    // compared first and bounds the memcmp.
    return length == static_cast<int>(std::strlen(word)) && std::memcmp(text, word, static_cast<size_t>(length)) == 0;
}

bool IsRealValue(const cbcd& v) {
    const obcd zero{};
    // Compares bytes, not numeric values: only an imaginary part whose bytes are all zero counts
    // as real.
    return std::memcmp(&v.im, &zero, sizeof zero) == 0;
}

// The class test of a number argument.
int JudgeNumber(obcd& v, bool allowInfinity) {
    switch (Cal_jdata_OBC(&v)) {
    case CNUM: return 0;
    case CINFP:
    case CINFM: return allowInfinity ? 0 : 43;
    // An error value carries its own number, which is passed on so that the user sees the cause;
    // 43 stands in when it has none.
    case CERR: {
        const int e = Cal_werror_OBC(&v);
        return e ? e : 43;
    }
    default: return 43;
    }
}

// Mode 0: one number; a list value gives listError.
int ReadNumber(void* holder, obcd* value, int* flags, bool allowInfinity, int listError) {
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    cbcd v{};
    int type = 0;
    if (int e = SentenceArgInEval(holder, &v, reinterpret_cast<unsigned char*>(result.data()), &type, flags, 1))
        return e;
    // Must precede the switch: a missing argument has no type of its own and would end as 43
    // instead of 2.
    if (!(*flags & SENTENCE_ARG_PRESENT))
        return 2;
    switch (type) {
    case 1:
        if (int e = JudgeNumber(v.re, allowInfinity))
            return e;
        *value = v.re;
        return 0;
    case 2: return 16;
    // The caller picks this number, since a list can be wrong for different reasons:
    // ApStatCom_ArgInEval passes 38 when the name was a local variable and 43 otherwise.
    case 10: return listError;
    default: return 43;
    }
}

// Resolves a name argument for reading: 0 with folder and name set.
int ReadName(void* holder, StatListName* name, int* flags) {
    SentenceTarget target{};
    if (int e = SentenceArgNameEvalEx(holder, &target, flags, SENTENCE_USAGE_FUNCTION, nullptr))
        return e;
    if (!(*flags & SENTENCE_ARG_PRESENT))
        return 2;
    char folder[9] = {}, variable[9] = {};
    std::memcpy(folder, target.folder, 8);
    std::memcpy(variable, target.name, 8);
    if (int e = ClibSetFolderNameRead(folder, variable))
        return SentenceMCSErrConv(e);
    // Written only after the folder is resolved, so on an error the caller's name is unchanged.
    std::memcpy(name->folder, folder, sizeof folder);
    std::memcpy(name->name, variable, sizeof variable);
    return 0;
}

bool IsList(const StatListName& name) {
    unsigned char type = 0;
    return BMCSSearchVariable(name.folder, name.name, &type, nullptr, nullptr, nullptr) == 0 && type == 10;
}

// The X or Y list of a calculation command.
int ReadCalculationList(int mode, void* holder, StatListName* name, int* flags) {
    // Tests that the variable exists but not that it is a list; a caller that needs a list has to
    // check the type.
    SentenceTarget target{};
    if (int e = SentenceArgNameEvalEx(holder, &target, flags, SENTENCE_USAGE_FUNCTION, nullptr))
        return e;
    if (!(*flags & SENTENCE_ARG_PRESENT)) {
        // A left-out list stands for a fixed one in "system", with a different name for X and for
        // Y. It is not searched for here.
        std::strcpy(name->folder, "system");
        std::strcpy(name->name, mode == STAT_LIST_X ? "\xE4\x5D" : "\xE4\x5E");
        return 0;
    }
    if (target.kind > 1)
        return 43;
    char folder[9] = {}, variable[9] = {};
    std::memcpy(folder, target.folder, 8);
    std::memcpy(variable, target.name, 8);
    if (LocalFolderCheck(folder))
        return 38;
    if (ClibSetFolderNameRead(folder, variable) != 0)
        return 65;
    // The same test twice on purpose: the first sees a folder written in the argument, this one
    // the folder that a bare name was resolved to.
    if (LocalFolderCheck(folder))
        return 38;
    if (BMCSSearchVariable(folder, variable, nullptr, nullptr, nullptr, nullptr) != 0)
        return 65;
    std::memcpy(name->folder, folder, sizeof folder);
    std::memcpy(name->name, variable, sizeof variable);
    return 0;
}

void SkipBlanks(void* holder) {
    while (*SentencePCText(holder) == ' ')
        SentenceIncNPC(holder, 1);
}

} // namespace

// The quotes belong to the text, so "<" is compared as three bytes. ">" gives -1, "<" gives 1, the
// two-byte sign gives 0, and 2 means no match.
int ApStatCom_CondCheck1(const char* text, int length) {
    if (SameText(text, length, "\">\""))
        return -1;
    if (SameText(text, length, "\"\xEE\x11\""))
        return 0;
    if (SameText(text, length, "\"<\""))
        return 1;
    return 2;
}

// Gives the same -1, 0, 1 and 2 as ApStatCom_CondCheck1, here for the letters L, C and R in either
// case.
int ApStatCom_CondCheck2(const char* text, int length) {
    if (SameText(text, length, "\"L\"") || SameText(text, length, "\"l\""))
        return -1;
    if (SameText(text, length, "\"C\"") || SameText(text, length, "\"c\""))
        return 0;
    if (SameText(text, length, "\"R\"") || SameText(text, length, "\"r\""))
        return 1;
    return 2;
}

int ApStatCom_StrCmp(void* holder, int* value, int* flags, int kind) {
    const char* text = nullptr;
    int length = 0;
    SentenceStrGet(holder, &text, &length, flags);
    if (!(*flags & SENTENCE_ARG_PRESENT))
        *value = 2;
    else
        *value = kind == 0 ? ApStatCom_CondCheck1(text, length) : ApStatCom_CondCheck2(text, length);
    // 2 serves both as the value for no match and as the error number, so a missing condition is
    // an error and has no default.
    return *value == 2 ? 2 : 0;
}

int ApStatCom_StrCmpOnOff(void* holder, int* flags, int* onOff) {
    const char* text = nullptr;
    int length = 0;
    SentenceStrGet(holder, &text, &length, flags);
    // Unlike a condition, a missing switch is valid and means off. Text that is neither word gives
    // 2 and leaves onOff unchanged.
    if (!(*flags & SENTENCE_ARG_PRESENT)) {
        *onOff = 0;
        return 0;
    }
    if (SameText(text, length, "\xE8\xB9")) {
        *onOff = 1;
        return 0;
    }
    if (SameText(text, length, "\xE8\xB8")) {
        *onOff = 0;
        return 0;
    }
    return 2;
}

// Tells a caller what a variable can be used as. A list gives 10 with no error, and a missing
// variable gives 0 with error 43.
int ApStatCom_ValTypeCheck(const char* folder, const char* name, obcd* value, int* error) {
    *error = 0;
    unsigned char type = 0;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, &type, nullptr, &data, &size) != 0 || !data) {
        *error = 43;
        return 0;
    }
    if (type == 1 && size >= sizeof(obcd)) {
        std::memcpy(value, data, sizeof(obcd));
        return 1;
    }
    if (type == 10)
        return 10;
    // A stored expression that converts to a finite real number is reported as type 1, so callers
    // treat it like a plain number. Otherwise it stays 18, and error holds the number carried by
    // an error value, or 43.
    if (type == 18) {
        unsigned char* flat = data;
        cbcd v{};
        const int e = convert_flat_cbcd(&flat, &v, 0);
        if (e == 0 && IsRealValue(v) && Cal_jdata_OBC(&v.re) == CNUM) {
            *value = v.re;
            return 1;
        }
        const int carried = e == 0 && Cal_jdata_OBC(&v.re) == CERR ? Cal_werror_OBC(&v.re) : 0;
        *error = carried ? carried : 43;
        return 18;
    }
    *error = 43;
    return type;
}

int statCom_ListReadSet(int mode, void* holder, StatListName* name, int* flags) {
    *name = StatListName{};
    if (mode == STAT_LIST_REQUIRED) {
        if (int e = ReadName(holder, name, flags))
            return e;
        // Local variables are not taken as data lists.
        if (LocalFolderCheck(name->folder))
            return 38;
        return 0;
    }
    if (mode == STAT_LIST_X || mode == STAT_LIST_Y)
        return ReadCalculationList(mode, holder, name, flags);
    // Blanks go first, so the saved position is the first character of the argument.
    SkipBlanks(holder);
    const char* start = SentencePCText(holder);
    StatListName named;
    if (ReadName(holder, &named, flags) == 0 && IsList(named)) {
        *name = named;
        return 0;
    }
    // The name attempt may have moved the holder. A written-out list, or a variable that holds a
    // number, is read again from the start as an expression.
    SentenceSetPC(holder, start);
    return ApStatCom_FreqEval(holder, name, flags);
}

int ApStatCom_FreqEval(void* holder, StatListName* listRef, int* flags) {
    *listRef = StatListName{};
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    auto* buffer = reinterpret_cast<unsigned char*>(result.data());
    cbcd v{};
    int type = 0;
    if (int e = SentenceArgInEval(holder, &v, buffer, &type, flags, 1))
        return e;
    if (!(*flags & SENTENCE_ARG_PRESENT))
        return 0; // frequency 1
    switch (type) {
    case 1: {
        // Comes before the general class test, so that an error value keeps its own number and
        // does not turn into 43.
        if (Cal_jdata_OBC(&v.re) == CERR)
            return Cal_werror_OBC(&v.re);
        if (Cal_jdata_OBC(&v.re) != CNUM)
            return 43;
        obcd one{};
        Cal_setn_OBC(1, &one);
        // The only number accepted as a frequency is 1, which needs no list: 1 returns 0 with the
        // name still empty, 2 returns 16.
        return Cal_relat(&v.re, &one) == REQ ? 0 : 16;
    }
    case 2: return 16;
    case 10: {
        // The work folder is made on first use; later lists find it there.
        if (BMCSSearchFolder(kWorkFolder, nullptr, nullptr) != 0)
            if (int e = BMCSCreateFolder(kWorkFolder, nullptr))
                return SentenceMCSErrConv(e);
        if (int e = FlatTreeToList(kWorkFolder, kFrequencyList, buffer, 1))
            return e;
        std::strcpy(listRef->folder, kWorkFolder);
        std::strcpy(listRef->name, kFrequencyList);
        return 0;
    }
    default: return 32;
    }
}

// Reads an argument as a number, as a list variable, or as whichever of the two it turns out to
// be. The type is set to 1 or 10, and only the matching one of value and list is meant for use.
int ApStatCom_ArgInEval(void* holder, obcd* value, int* type, int* flags, int mode, StatListName* list,
                        bool allowInfinity) {
    *type = 0;
    if (mode == STAT_ARG_NUMBER) {
        *type = 1;
        return ReadNumber(holder, value, flags, allowInfinity, 43);
    }
    SkipBlanks(holder);
    const char* start = SentencePCText(holder);
    StatListName name;
    if (mode == STAT_ARG_LIST) {
        if (int e = statCom_ListReadSet(STAT_LIST_REQUIRED, holder, &name, flags))
            return e;
        obcd unused{};
        int error = 0;
        // The name alone proves nothing, so the variable's type decides; a missing one gives 43
        // like one of the wrong type.
        if (ApStatCom_ValTypeCheck(name.folder, name.name, &unused, &error) != 10)
            return 43;
        *list = name;
        *type = 10;
        return 0;
    }
    bool local = false;
    if (ReadName(holder, &name, flags) == 0) {
        local = LocalFolderCheck(name.folder);
        int error = 0;
        // A local variable is given kind 0, which skips both shortcuts and sends it to the
        // evaluation below. A local number is thus accepted, while a local list is refused with
        // 38.
        const int kind = local ? 0 : ApStatCom_ValTypeCheck(name.folder, name.name, value, &error);
        if (kind == 10) {
            *list = name;
            *type = 10;
            return 0;
        }
        if (kind == 1) {
            *type = 1;
            return JudgeNumber(*value, allowInfinity);
        }
    }
    // Not a list variable: a number, and a list written out is refused.
    SentenceSetPC(holder, start);
    *type = 1;
    return ReadNumber(holder, value, flags, allowInfinity, local ? 38 : 43);
}

int ApStatCom_FreqEvalTypeTwo(void* holder, obcd* value, StatListName* freqRef, int* flags, int* freqIsList,
                              bool listForm) {
    *freqIsList = 0;
    // In the list form the result is in freqRef and value is not touched: a name sets freqIsList
    // to 1, an empty name leaves it 0 for frequency 1. The other form takes a number, which must
    // be present.
    if (listForm) {
        if (int e = statCom_ListReadSet(STAT_LIST_FREQUENCY, holder, freqRef, flags))
            return e;
        *freqIsList = freqRef->folder[0] && freqRef->name[0] ? 1 : 0;
        return 0;
    }
    std::string result(SENTENCE_RESULT_SIZE, '\0');
    cbcd v{};
    int type = 0;
    if (int e = SentenceArgInEval(holder, &v, reinterpret_cast<unsigned char*>(result.data()), &type, flags, 1))
        return e;
    if (!(*flags & SENTENCE_ARG_PRESENT))
        return 2;
    if (type == 2)
        return 16;
    if (type != 1)
        return 32;
    *value = v.re;
    return 0;
}

// Fills values in order, so the array needs room for count numbers. After an error, read still
// tells how many were taken.
int APStatCom_ArgsEvalOBCD(void* holder, obcd* values, int count, const int* infinityList, int* read) {
    *read = 0;
    for (int i = 0;; ++i) {
        // Reached only when a comma followed the last permitted number. With count 2, "1,2,3"
        // reads two values, steps over the second comma and returns 45 with read at 2.
        if (i == count) {
            SentenceIncPCToExtraArgument(holder);
            return 45;
        }
        bool allow = false;
        // Positions in this list count from 1 and a negative entry ends it: {2, -1} lets only the
        // second argument be infinite. A null list allows none.
        for (const int* p = infinityList; p && *p >= 0; ++p)
            allow = allow || *p == i + 1;
        int flags = 0;
        if (int e = ReadNumber(holder, &values[i], &flags, allow, 43))
            return e;
        *read = i + 1;
        if (flags & SENTENCE_ARG_LAST)
            return 0;
        SentenceIncPC(holder);
    }
}

void ApStatCom_ClearAplwork() {
    for (const char* name : kWorkNames)
        BMCSDeleteVariable(kWorkFolder, name);
}

StatWorkLists::~StatWorkLists() {
    // The frequency list is deleted separately because ApStatCom_ClearAplwork removes only the
    // four slots.
    ApStatCom_ClearAplwork();
    BMCSDeleteVariable(kWorkFolder, kFrequencyList);
}

StatListName StatWorkLists::Slot(int i) {
    StatListName slot;
    std::strcpy(slot.folder, kWorkFolder);
    // The mask keeps the index within the four names and wraps beyond them: 5 & 3 = 1 gives
    // "prg_k2".
    std::strcpy(slot.name, kWorkNames[i & 3]);
    return slot;
}

// Lists in use at the same time need different slots, or the second copy would take the name of
// the first.
int StatWorkLists::ApStatCom_ToOBCD(StatListName& list, int slot) {
    const StatListName work = Slot(slot);
    bool copied = false;
    if (int e = MakeHideListStatCalc(list, work, &copied, &SentenceBreakCheck))
        return e;
    // The caller's list is switched to the work name only when a copy was made; otherwise the
    // original is used in place.
    if (copied)
        list = work;
    return 0;
}

int StatComStore(unsigned short code, const obcd& value) {
    // Splits the code into a two-byte name, high byte first: 0x1234 becomes the bytes 12 and 34
    // and a closing zero.
    const char name[3] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
    return SentenceMCSErrConv(CreateSystemReal(name, &value));
}

int StatComStoreIfDefined(unsigned short code, const obcd& value) {
    obcd v = value;
    // An error value is how an undefined result looks here. It is skipped and counts as success,
    // so the variable is not written and the caller goes on with the next one.
    if (Cal_jdata_OBC(&v) == CERR)
        return 0;
    return StatComStore(code, value);
}

void StatComRecord(int type, int flags) { StatCalcData::SetCalcType(type, flags); }

// Turns the condition codes from above into record flags: -1 gives 0x100, 1 gives 0x200 and 0 sets
// no bit. The code 2 would also give 0, so ApStatCom_StrCmp's error has to be acted on first.
int StatComConditionFlags(int condition) { return condition == -1 ? 0x100 : condition == 1 ? 0x200 : 0; }
