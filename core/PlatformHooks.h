// What main memory and the flash image ask of the desktop platform: a
// message box, wildcard matching of file names and debug output. The host
// fills the entries when the program loads; an empty entry does nothing
// (a box answers 0, a pattern matches nothing).
#pragma once

struct CorePlatformHooks {
    // Modal message box (out_MessageBox's buttons, icons and answers).
    int (*messageBox)(char* text, char* caption, unsigned type) = nullptr;
    // 1 when the whole name matches the wildcard pattern, ignoring case.
    int (*pathMatch)(const char* name, const char* pattern) = nullptr;
    void (*debugOutput)(const char* text) = nullptr;
};
CorePlatformHooks& corePlatformHooks();
