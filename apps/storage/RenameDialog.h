// The rename popup of the Files dialog's main-memory form: the old name
// above "To:" and an entry line holding it, OK and Cancel. OK hands the
// typed name back in the caller's buffer; an empty line ignores it.
#pragma once

#include "apps/storage/StorageArrowDialog.h"

class RenameDialog : public StorageArrowDialog {
public:
    // buffer holds maxLength bytes and the terminator, and the old name.
    RenameDialog(const char* title, const char* oldName, char* buffer, int maxLength);
};
