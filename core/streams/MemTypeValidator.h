// A file-dialog validator that shows the main-memory items of one
// application: those whose stored-item header carries its name and tag.
#pragma once

#include "core/storage/FileValidater.h"
#include "core/QDString.h"

class MemTypeValidator : public FileValidater {
public:
    MemTypeValidator(const char* appName, const char* appTag) : appName(appName), appTag(appTag) {}
    bool ValidName(const char* folder, const char* name) override {
        return CheckMemType(folder, name, appName.Text(), appTag.Text());
    }

    QDString appName;
    QDString appTag;
};
