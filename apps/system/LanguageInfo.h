// The list of languages that the language popups and the System
// application show: display names, sorted order, the current language's
// place in it, and the desktop forms of the language-file services.
#pragma once

constexpr int kLangInfoSlots = 26;
constexpr int kLangNameBytes = 26;

struct QdLangInfo {
    int count;
    int reserved;
    char displayName[kLangInfoSlots][kLangNameBytes];
    char fileName[kLangInfoSlots][kLangNameBytes];
    int callerWords[2][kLangInfoSlots];  // left as the caller gave them
    int value[kLangInfoSlots];
    // Entry k: the list index of the language whose display name sorts at k.
    int sortedOrder[kLangInfoSlots];
    int version[kLangInfoSlots];
};

// Fills the record with the built-in languages; answers the count (5).
int Qd_GetLangInfo(QdLangInfo* info);
// The display name of a language's source name, in a buffer of this
// service that the next call overwrites. The name is cut at its first "."
// (in the caller's buffer).
const char* TranLangName(char* name);
void GetlangVer(const char* name, int* version);
// The sorted position of English (type 1) or French (type 2); -1 when not
// listed or for another type.
int Qd_GetLangName(int type);
// Refreshes the current-language index from the list; -1 when the current
// language number's entry names none of the indexed languages.
void SetCurrentLanguageInfo();
int GetCurrentLanguageInfo();

void Qd_InitLangInfo();
int Qd_DelLangFile(const char* name);
int AddinLangCount();
