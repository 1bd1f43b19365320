// The list or picture chosen through the data picker for the set-up: two
// 12-byte elements (folder, name) of the list "StupList" (table variable
// at 0-1, summary table at 2-3) or "StupPict" (background picture at 0-1)
// in folder "system", and a flag that says one was chosen.
#pragma once

#include <string>

constexpr const char* SetupListRecord = "StupList";
constexpr const char* SetupPictRecord = "StupPict";

// "folder\name" of the pair from element first; "" when the flag is 0, an
// element cannot be read or the folder is empty (callers show "(Undefined)").
std::string ChosenDataName(const char* record, int firstElement, int flag);

// Writes folder and name (8 bytes each, NUL-padded) as elements first and
// first + 1; only when both are written is flag set to 1. Answers the
// storage error, 0 on success; an error is also shown.
int StoreChosenData(const char* record, int firstElement, int flag, const unsigned char* folder,
                    const unsigned char* name);

class KitComboBox;

// Refills a list whose entries are: the first entry (message), list1 to
// list6 when withLists, the chosen data's entry ("(Undefined)" while none),
// and the "select" entry (message).
void FillChosenDataList(KitComboBox* box, int firstMessage, bool withLists, const char* record, int firstElement,
                        int flag, int selectMessage);

// The dialogs' answer to a choice in such a list: the select entry runs
// the data picker (kind 0 lists, else pictures) and stores what it gives;
// then the list is refilled and shows the chosen data when there is some,
// else the stored choice. The chosen entry without chosen data also goes
// back to the stored choice.
void ChosenDataListChanged(KitComboBox* box, int kind, int firstMessage, bool withLists, const char* record,
                           int firstElement, int chosenFlag, int choiceFlag, int selectMessage);
