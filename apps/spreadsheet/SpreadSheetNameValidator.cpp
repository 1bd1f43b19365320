/*
 * Accepts a null folder and any folder but the system one, and tests a variable by its two header
 * strings.
 */
#include "apps/spreadsheet/SpreadSheetNameValidator.h"

#include <cstring>

#include "core/storage/McsFolderNames.h"

bool SpreadSheetNameValidator::ValidFolder(const char* folder) {
    return !folder || std::strcmp(folder, CONST_MCS_SYSTEM_FOLDER_NAME) != 0;
}

bool SpreadSheetNameValidator::ValidName(const char* folder, const char* name) {
    return CheckMemType(folder, name, "Spreadsheet", "Sheet");
}
