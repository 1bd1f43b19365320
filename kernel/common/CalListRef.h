// A main-memory list named by its folder and its variable name (each a
// NUL-terminated name of at most 8 bytes), the way kernel entries take
// their list arguments.
#pragma once

struct CalListRef {
    const char* folder;
    const char* name;
};
