// Tells the storage dialog which main-memory folders and variables hold
// stored sheets: every folder but "system", and variables whose header
// names the spreadsheet's sheets.
#pragma once

#include "core/storage/FileValidater.h"

class SpreadSheetNameValidator : public FileValidater {
public:
    bool ValidFolder(const char* folder) override;
    bool ValidName(const char* folder, const char* name) override;
};
