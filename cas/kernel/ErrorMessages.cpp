/*
 * Turns an error code into display text, taken from a table that gives either a fixed string or a
 * message number for GetLang. Codes outside the table share one general message.
 */
#include "cas/kernel/CasStrings.h"
#include "cas/kernel/ErrorFrames.h"
#include "system/Messages.h"

namespace {

struct ErrorText {
    int code;
    bool prefix;
    int message;        // message number, or 0 for the fixed text
    const char* fixed;
};

const ErrorText kErrorTexts[] = {
    {1, true, 376, nullptr},   {2, true, 345, nullptr},   {4, true, 353, nullptr},
    {9, true, 351, nullptr},   {15, true, 342, nullptr},  {16, true, 349, nullptr},
    {17, true, 352, nullptr},  {18, false, 344, nullptr}, {21, true, 370, nullptr},
    {27, true, 454, nullptr},  {29, true, 457, nullptr},  {43, true, 347, nullptr},
    {45, true, 346, nullptr},  {46, true, 350, nullptr},  {65, true, 387, nullptr},
    {106, false, 0, "Done"},   {201, false, 415, nullptr}, {251, false, 0, "Undefined"},
    {252, false, 0, "\xEE\x05"}, {291, false, 0, "Identity"}, {296, false, 0, "true"},
    {297, false, 0, "false"},
};

constexpr int kErrorPrefixMessage = 341;
constexpr int kExceptionMessage = 415;

// Turns a missing message into an empty string, so the copying code is never handed null.
const char* errmsg_text(int message) {
    const char* text = GetLang(message);
    return text ? text : "";
}

} // namespace

char* recall_error_msg(char* buf, int code) {
    set_output_char_count(0);
    // This default holds for codes outside the table: 30 gets the prefix, 300 does not. A table
    // entry overrides it, as 18, 106 and 201 do.
    bool prefix = code < 250;
    const char* text = nullptr;
    for (const ErrorText& e : kErrorTexts) {
        if (e.code != code) continue;
        prefix = e.prefix;
        text = e.fixed ? e.fixed : errmsg_text(e.message);
        break;
    }
    if (!text) text = errmsg_text(kExceptionMessage);
    char* at = buf;
    at[0] = 0;
    // The prefix moves the write position, so the text lands right behind it.
    if (prefix) at = output_strcpy(at, errmsg_text(kErrorPrefixMessage));
    output_strcpy(at, text);
    return buf;
}
