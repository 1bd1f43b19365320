// What the wizard knows of each operation (index 0-56, 38-52 unused): the
// program command that computes it, its name and description, whether its
// data may be given as lists or as summary values, where its results start
// in the calculation's block and how its result is drawn.
#pragma once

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
};

inline constexpr int kSWOperationCount = 57;

// The operation's entry; null for an index outside 0-56 and for the unused
// indices 38-52.
const SWOperationInfo* GetOperationInfo(int operation);
// The command name ("" for no operation).
const char* GetOperationCommand(int operation);
// The description shown in the help box ("" for no operation).
const char* GetOperationDescription(int operation);
// Whether the data may be given as lists or as summary values.
bool HasListVariableChoice(int operation);
