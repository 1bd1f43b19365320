// What the wizard knows of each operation (index 0-56, 38-52 unused): the
// program command that computes it, its name and description, whether its
// data may be given as lists or as summary values, where its results start
// in the calculation's block and how its result is drawn.
#pragma once

// One argument of an operation, or one result (same layout): the label is
// a message, or the name when there is one; the type is the kind of
// control (or of display, for results); the flag says which mode shows it
// (0 always, 1 List, 2 Variable, 3 only with the result page's option).
struct SWArgument {
    int label = 0;
    const char* name = nullptr;
    int type = 0;
    int flag = 0;
    int help = 0;
};

// Argument types.
enum SWArgType : int {
    kSWValue = 1,
    kSWNumber = 2,
    kSWDataList = 3,
    kSWFreqList = 4,
    kSWInteger = 5,
    kSWCondition = 6,
    kSWPooled = 7,
    kSWListOrOff = 8,
    kSWTail = 9,
};

struct SWOperationInfo {
    int nameMessage = 0;
    const char* command = nullptr;
    int descriptionMessage = 0;
    int argumentCount = 0;
    int resultCount = 0;
    // 1: the start page offers List / Variable.
    int listVariableChoice = 0;
    // Bytes to skip in the result block before the operation's values.
    int resultOffset = 0;
    // The distribution and graph kinds the result is drawn with (0, 0: none).
    int distributionKind = 0;
    int graphKind = 0;
    const SWArgument* arguments = nullptr;
    const SWArgument* results = nullptr;
};

inline constexpr int kSWOperationCount = 57;

// The operation's entry; null for an index outside 0-56 and for the unused
// indices 38-52.
const SWOperationInfo* GetOperationInfo(int operation);
// The command name ("" for no operation).
const char* GetOperationCommand(int operation);
// The description shown in the help box ("" for no operation).
const char* GetOperationDescription(int operation);
// The argument's label as shown: its name, else its message.
const char* GetArgumentName(const SWArgument& argument);
const char* GetResultName(const SWArgument& result);
// The help text of an argument or result: its message, or for the
// distribution arguments that share their numbers with the argument popups
// the popups' wording ("" for none).
const char* GetHelpText(int message);
// Whether a mode (44 List, 45 Variable) hides an entry with that flag.
bool IsIgnoredParam(int mode, int flag, int option);
// Whether the data may be given as lists or as summary values.
bool HasListVariableChoice(int operation);
