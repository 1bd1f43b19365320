// The readable form of a calculator name on a host file system, shared by
// the flash image and the storage manager: two-byte characters become
// their ASCII transliteration (or their four hexadecimal digits), the
// characters a host refuses "_", and the last path component is cut to 20
// characters, keeping an extension of at most four bytes.
#pragma once

#include <cstddef>
#include <string>

std::string TransliterateStorageName(const char* name);
// In place in a buffer of room bytes; a longer result is cut to fit.
char* TransliterateStorageName(char* name, size_t room);
