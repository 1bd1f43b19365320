// What the statistics commands of the program language share: the readers
// of their argument kinds (condition and tail words, On/Off, numbers, a
// number or a list, a list, a frequency), the work lists "prg_k1" to
// "prg_k4" of "@APLWORK", and the storing of results into the result
// variables of "system". A command clears the previous results first and
// again when it fails, and never leaves its work lists behind.
#pragma once

#include "apps/stat-engine/StatHideLists.h"
#include "numbers/obcd.h"

// Reading modes of ApStatCom_ArgInEval.
constexpr int STAT_ARG_NUMBER = 0;
constexpr int STAT_ARG_NUMBER_OR_LIST = 1;
constexpr int STAT_ARG_LIST = 2;

// Modes of statCom_ListReadSet: a required list name, a frequency, the X
// or the Y list of a calculation (list1 or list2 of "system" when absent).
constexpr int STAT_LIST_REQUIRED = 32769;
constexpr int STAT_LIST_FREQUENCY = 3;
constexpr int STAT_LIST_X = 1;
constexpr int STAT_LIST_Y = 2;

// The condition word (">" -1, not-equal 0, "<" 1) and the tail word ("L"
// -1, "C" 0, "R" 1, either case), double quotes included; 2 for any other
// text.
int ApStatCom_CondCheck1(const char* text, int length);
int ApStatCom_CondCheck2(const char* text, int length);
// Reads the condition word (kind 0) or the tail word (kind 1) into *value:
// 0, or 2 (with *value 2) when the argument is absent or another word.
int ApStatCom_StrCmp(void* holder, int* value, int* flags, int kind);
// On 1; Off or an empty argument 0; 2 for another word.
int ApStatCom_StrCmpOnOff(void* holder, int* flags, int* onOff);

// The type under which a command may use the variable folder\name: 1 (its
// real value, also of an expression that is a finite real), 10 a list;
// other types with *error set (43, or the number an error value carries).
int ApStatCom_ValTypeCheck(const char* folder, const char* name, obcd* value, int* error);

// A list argument read as a variable name. Required mode: the name of an
// existing variable (2 when empty; 38 in a local folder, which the list
// form does not take). Frequency mode: an empty argument or the number 1
// leave both names empty; a list value is stored as "@APLWORK"\"stmp".
// X and Y modes: an absent argument is list1 or list2 of "system"; a name
// that is no plain variable gives 43, one in a local folder 38, a variable
// that does not exist 65. The flags tell whether the argument was there.
int statCom_ListReadSet(int mode, void* holder, StatListName* name, int* flags);
// Its frequency reading of an argument that names no list: an absent one
// is frequency 1, a real must be 1 exactly (16 otherwise), a list value
// goes into "@APLWORK"\"stmp", which then is *listRef.
int ApStatCom_FreqEval(void* holder, StatListName* listRef, int* flags);

// One argument: a number (mode 0), a number or a list variable (1), a list
// variable (2). *type is 1 for a number, 10 for a list (its name in list).
// allowInfinity accepts ±∞ as a number.
int ApStatCom_ArgInEval(void* holder, obcd* value, int* type, int* flags, int mode, StatListName* list,
                        bool allowInfinity);
// The argument after the data: in the list form (listForm) an optional
// frequency list (*freqIsList 0 for frequency 1), in the number form a real.
int ApStatCom_FreqEvalTypeTwo(void* holder, obcd* value, StatListName* freqRef, int* flags, int* freqIsList,
                              bool listForm);
// Up to count numbers; infinity is accepted at the positions listed in
// infinityList (ended by -1). 45 when more than count follow; *read gets the
// number read.
int APStatCom_ArgsEvalOBCD(void* holder, obcd* values, int count, const int* infinityList, int* read);

// Deletes the four work lists of "@APLWORK".
void ApStatCom_ClearAplwork();

// The work lists of one command: a list reference gets its evaluated copy
// in its slot (0-3: "prg_k1" to "prg_k4") when it needs one. Destruction
// deletes the four lists and "stmp".
class StatWorkLists {
public:
    StatWorkLists() = default;
    ~StatWorkLists();
    StatWorkLists(const StatWorkLists&) = delete;
    StatWorkLists& operator=(const StatWorkLists&) = delete;
    // Replaces list by its work copy when one was needed; 0 or the error.
    static int ApStatCom_ToOBCD(StatListName& list, int slot);
    // The reference of slot i, which also stands for a list never given.
    static StatListName Slot(int i);
};

// Stores a result real into "system"; 0 or the error number.
int StatComStore(unsigned short code, const obcd& value);
// As StatComStore, but an error value is passed over.
int StatComStoreIfDefined(unsigned short code, const obcd& value);
// Records the calculation (type and flag word) in "STATCALC".
void StatComRecord(int type, int flags);
// Flag-word bits of a condition value.
int StatComConditionFlags(int condition);
