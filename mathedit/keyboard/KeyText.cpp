/*
 * Looks up a keypad text, treating an empty entry like a missing one.
 */
#include "mathedit/keyboard/KeyText.h"

#include "core/SystemHooks.h"

const char* KeyText(int message, const char* english) {
    const char* text = systemHooks().GetLang(message);
    return text && *text ? text : english;
}
