// The storage commands over many entries as walks over the file tree:
// delete, import, export, lock and move work on the checked lines, or on
// the selected line when none is checked. The walk builds the folder path
// through the dialog's back end as it descends; the caller reads the
// error left behind and shows it once.
#pragma once

#include <functional>

#include "apps/storage/DataImport.h"
#include "apps/storage/LineItemVisitor.h"
#include "core/QDString.h"
#include "core/storage/StorageString.h"

class QDFileSystem;
class UniversalProgressWindow;

class CheckedFileVisitor : public LineItemVisitor {
public:
    CheckedFileVisitor(KitThing* list, QDFileSystem* fileSystem);
    int ApplyToContainer(KitThing* list) override;
    int ApplyToLine(QDLineItem* line) override;
    // 0: the item is gone and its line is removed.
    virtual int ApplyToFile(QDString& name) = 0;
    // Appends name, as the back end writes it, to the path.
    virtual void AddToPath(const char* name);
    // A checked line, or the selected one when nothing is checked.
    bool ShouldApply(QDLineItem* line);

    QDFileSystem* fileSystem;
    QDString path;
    int error = 0;
    unsigned applyToSelected = 0;
    int mode = 0;  // the dialog's storage type: 0 main memory
    QDString destination;
    QDString sourceFolder;

protected:
    ~CheckedFileVisitor() = default;
    // Descends every folder line with the path extended, then applies
    // every child, folder lines too; nothing is restacked.
    int ApplyToEveryLine(KitThing* list);
    // The answers of an import or export that every batch treats alike:
    // done, skipped (47, 1009), cancelled (24) and break (1); false for
    // any other.
    bool SharedAnswer(int r, unsigned char& succeeded, const std::function<void()>& advance);
};

class FileDeleteCheckedVisitor : public CheckedFileVisitor {
public:
    // From two entries on a progress window titled "Delete" shows.
    FileDeleteCheckedVisitor(KitThing* list, QDFileSystem* fileSystem, int count);
    ~FileDeleteCheckedVisitor();
    int ApplyToFile(QDString& name) override;
    int DeleteStorageFile(const StorageChar* path16);

    int total = 0;
    int done = 0;
    char storageFolder[245] = {};
    UniversalProgressWindow* progress = nullptr;
};

class FileImportCheckedVisitor : public CheckedFileVisitor {
public:
    FileImportCheckedVisitor(KitThing* list, QDFileSystem* fileSystem, int count);
    ~FileImportCheckedVisitor();
    // Always 1: lines stay.
    int ApplyToFile(QDString& name) override;
    void Advance();

    unsigned char memoryFolderChosen = 0;
    unsigned char documentFolderChosen = 0;
    unsigned char imported = 0;
    int done = 0;
    int total = 0;
    char memoryFolder[245] = {};
    char documentFolder[245] = {};
    char storageFolder[250] = {};
    DataImport importer;
    UniversalProgressWindow* progress = nullptr;
};

class FileExportCheckedVisitor : public CheckedFileVisitor {
public:
    FileExportCheckedVisitor(KitThing* list, QDFileSystem* fileSystem, int count);
    ~FileExportCheckedVisitor();
    // Always 1: lines stay.
    int ApplyToFile(QDString& name) override;
    void Advance();

    int total = 0;
    int done = 0;
    unsigned char exported = 0;
    UniversalProgressWindow* progress = nullptr;
};

class FileLockCheckedVisitor : public CheckedFileVisitor {
public:
    FileLockCheckedVisitor(KitThing* list, QDFileSystem* fileSystem, int lock)
        : CheckedFileVisitor(list, fileSystem), lockValue(lock) {}
    // Folders are descended and applied too.
    int ApplyToContainer(KitThing* list) override;
    // Checked or selected file lines: the lock mark, then the back end.
    int ApplyToLine(QDLineItem* line) override;
    int ApplyToFile(QDString& name) override;

    int lockValue = 0;
};

class MoveCheckedVisitor : public CheckedFileVisitor {
public:
    MoveCheckedVisitor(KitThing* list, QDFileSystem* fileSystem) : CheckedFileVisitor(list, fileSystem) {}
    int ApplyToContainer(KitThing* list) override;
    // Checked or selected file lines; lines are never removed.
    int ApplyToLine(QDLineItem* line) override;
    virtual int Unused() { return 0; }

protected:
    ~MoveCheckedVisitor() = default;
};

class FileMoveCheckedVisitor : public MoveCheckedVisitor {
public:
    FileMoveCheckedVisitor(KitThing* list, QDFileSystem* fileSystem, const char* to)
        : MoveCheckedVisitor(list, fileSystem) {
        destination = QDString(to ? to : "");
    }
    int ApplyToFile(QDString& name) override;
};
