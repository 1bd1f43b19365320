// The program language's picture commands: RclPict and StoPict take the
// rest of the statement as a storage path (folder levels and the file name
// separated by backslashes, not evaluated), ClrPict removes the graph's
// background picture.
#pragma once

#include <string>

// Splits a picture path into folder and file name: leading blanks are
// skipped; 146 for more than three backslashes or a text over 255 bytes.
int str_split_foldername_filename(const std::string& text, std::string& folder, std::string& file);

int Com_RclPict(void* holder);
int Com_StoPict(void* holder);
int Com_ClearPict(void* holder);
