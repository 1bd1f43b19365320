/*
 * Fixes the rename settings; the inherited Message fills the buffer on OK.
 */
#include "apps/storage/RenameDialog.h"

RenameDialog::RenameDialog(const char* title, const char* oldName, char* buffer, int limit)
    : StorageArrowDialog(title, oldName, buffer, TypeRename, limit, KeypadPage0 + 5, false) {}
