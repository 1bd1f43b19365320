/*
 * Turns back-end error codes into user texts: a code is mapped to a message number, whose text
 * comes from the language table, unless a custom text or a direct message number takes precedence.
 */
#include "core/streams/QDFileErrorStrings.h"

#include "core/SystemHooks.h"
#include "core/streams/QDFileSystem.h"

namespace {

const char* errorText(int number) {
    const char* text = systemHooks().GetLang(number);
    return text ? text : "";
}

} // namespace

const char* FlashErrorString(int code) { return errorText(systemHooks().FileErrorToLangNo(code)); }

const char* MCSErrorString(int code) { return errorText(systemHooks().MCSErrorToLangNo(code)); }

void QDBackEndErrorMessage(const QDFileSystem& fs, const char* (*mapping)(int), QDString* text) {
    if (!text)
        return;
    const int code = fs.GetErrorCode();
    // Tested first because clearing the code leaves the custom text stored.
    if (code == 0)
        text->Init("");
    else if (!fs.CustomErrorMessage().IsEmpty())
        text->Init(fs.CustomErrorMessage());
    else if (fs.ErrCodeIsLangNo())
        text->Init(errorText(code));
    else
        text->Init(mapping(code));
}
