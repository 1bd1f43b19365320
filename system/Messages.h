// Message texts by number. Every text the calculator shows is a numbered
// message looked up in the table of the current language; the texts are in
// the calculator's character set and belong to the tables (callers copy what
// they keep).
#pragma once

#include <array>

constexpr int kMessageCount = 3232;
using MessageTable = std::array<const char*, kMessageCount>;

// One table per language, indexed by message number; an entry may be null.
extern const MessageTable EnglishMessageData;
extern const MessageTable FranceMessageData;
extern const MessageTable GermanMessageData;
extern const MessageTable FinnishMessageData;
extern const MessageTable SpanishMessageData;

// The text of message n in the current language (the English text while a
// language lacks it), or null for an unused number. Numbers 8000-8999 go to
// the add-in text callback.
const char* GetLang(int n);
// The same, with a missing text as the empty text: for callers that copy or
// measure it.
const char* GetLangText(int n);

using ExtensionGetLangFcn = const char* (*)(int n);
// Installs the add-in text callback; 1 when fn is null, else 0.
int SetExtensionGetLangCALLBACK(ExtensionGetLangFcn fn);

// System language number 0-4 (0 German, 1 English, 2 Spanish, 3 French,
// 4 Finnish), mapped onto the message-table language. -1 for other numbers.
int Qd_SetLangNo(int n);
int Qd_GetLangNo();
// Sets the message-table language directly (0/1 English, 2 French, 3 German,
// 4 Finnish, 5 Spanish).
int SetLang(int language);

// Message number of the user-facing text of a main-memory error code.
int MCSErrorToLangNo(int code);
// Message number of the user-facing text of a flash or main-memory code.
int FileErrorToLangNo(int code);
