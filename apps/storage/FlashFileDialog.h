// The storage dialog for eZettel documents and the files of the storage
// drive: storage type 0 lists the flash image's eZettel folders and
// documents as a tree, type 8 the same through the storage drive's lists
// one level at a time, every other type the drive's files. Users see the
// names without ".ZET" and ".EZE"; the caller's strings carry them.
#pragma once

#include "apps/storage/GetSelectedFolderName.h"
#include "apps/storage/StorageManager.h"
#include "core/storage/EZettelLists.h"
#include "core/storage/EZettelNames.h"

class FlashFileDialog : public StorageManager {
public:
    // The flash image, titled "eZettel".
    FlashFileDialog(QDString* fileName, QDString* pathName, ActionStates action);
    // The storage type from the action.
    FlashFileDialog(QDString* fileName, QDString* pathName, ActionStates action, int title);
    // The given storage type (from the action when 0).
    FlashFileDialog(QDString* fileName, QDString* pathName, ActionStates action, int title, int storageType,
                    KitThing* owner);

    int PopulateFileList(QDFileList* list, const char* folder, int& nextId, int indent) override;
    bool SelectFolderName(QDString* result) override;
    bool SelectFolderName(QDString* result, int title, int prompt);
    int CreateFolder() override;
    int CreateFolder(char* name) override;
    int FreeSpace() override;
    int MaxNameLength() override { return 20; }
    void SetFileName(const char* text) override;
    void SetPathName(const char* text) override;
    QDString GetUserFileName() override;
    QDString GetUserPathName() override;

    // The size digits of a list-entry word as a number.
    static int GetFileDataSize(const uint32_t* entry);
    static void SetItemData(eZetSortData* record, QDLineItem* line);
    static void SetSortData(QDLineItem* line, const eZetSortData* record);
    // Sorts the lines of one level by name.
    static void eZetListSort(QDFileList* list);

private:
    void Install(int title, int storageTypeGiven, bool prompt);
    // The flash image keeps its names with extensions.
    bool Extended() const { return storageType == 0 || storageType == kEZettelStorageType; }
};

// The eZettel folder chooser: the list offers the eZettel folders (without
// ".ZET"), sorted; result gets the first and then the chosen one.
class GetSelectedFlashFolderName : public GetSelectedFolderName {
public:
    GetSelectedFlashFolderName(QDString* result, int title, int prompt);
    unsigned short Message(const KitMessage& m) override;

    QDString* flashResult = nullptr;
    char scratch[9] = {};
};
// Runs the chooser: true after OK with a folder, else result is emptied.
bool SelectFolderNamePop(QDString* result, int title, int prompt);
