// The validator of the storage dialogs (apps/storage): which types, folders
// and names a file dialog shows. The base accepts everything; dialogs and
// the file lists of main memory install a subclass.
#pragma once

class FileValidater {
public:
    virtual ~FileValidater() = default;
    virtual bool ValidType(int) { return true; }
    virtual bool ValidFolder(const char*) { return true; }
    virtual bool ValidName(const char* folder, const char* name) {
        (void)folder, (void)name;
        return true;
    }
    virtual bool ValidVariable(const char*, const char*) { return true; }

    // True when the main-memory variable name of folder begins with the
    // stored-item header of that application name and tag.
    static bool CheckMemType(const char* folder, const char* name, const char* appName, const char* appTag);
};
