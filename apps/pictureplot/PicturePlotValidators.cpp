/*
 * Both validators accept any folder but the system one and leave the item check to CheckMemType,
 * differing just in the header name they pass.
 */
#include "apps/pictureplot/PicturePlotValidators.h"

#include <cstring>

#include "core/storage/McsFolderNames.h"

namespace {

// A null folder is accepted before strcmp could read it.
bool NotSystemFolder(const char* folder) { return !folder || std::strcmp(folder, CONST_MCS_SYSTEM_FOLDER_NAME) != 0; }

} // namespace

bool PPSpreadSheetValidator::ValidFolder(const char* folder) { return NotSystemFolder(folder); }

bool PPSpreadSheetValidator::ValidName(const char* folder, const char* name) {
    return CheckMemType(folder, name, "Spreadsheet", "Sheet");
}

bool PicturePlotNameValidator::ValidFolder(const char* folder) { return NotSystemFolder(folder); }

bool PicturePlotNameValidator::ValidName(const char* folder, const char* name) {
    return CheckMemType(folder, name, "PicturePlot", "Sheet");
}
