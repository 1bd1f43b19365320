// Tell the storage dialog which main-memory items hold the picture plot's
// sheets: every folder but "system", and items whose header names a stored
// spreadsheet of x and y ("Spreadsheet") or a whole picture-plot document
// ("PicturePlot").
#pragma once

#include "core/storage/FileValidater.h"

class PPSpreadSheetValidator : public FileValidater {
public:
    bool ValidFolder(const char* folder) override;
    bool ValidName(const char* folder, const char* name) override;
};

class PicturePlotNameValidator : public FileValidater {
public:
    bool ValidFolder(const char* folder) override;
    bool ValidName(const char* folder, const char* name) override;
};
