// eZettel documents live in the flash image as "<name>.EZE" inside folders
// "<name>.ZET"; users see the names without these extensions. The name
// functions, the validator that hides the application's own two files and
// the file system that keeps the stored forms of the names.
#pragma once

#include "core/streams/QDZFlashFileSystem.h"

#include "core/storage/FileValidater.h"
#include "core/QDString.h"
#include "core/streams/QDFileSystem.h"

extern const char FLASH_EZET_SAVE_FOLDER[];
extern const char FLASH_EZET_SAVE_FILE[];
extern const char FLASH_EZET_LOAD_FILE[];

// Storage type of eZettel documents in the storage dialog.
constexpr int kEZettelStorageType = 8;

// Replaces a trailing extension by `extension` (or adds it). An empty name
// answers 0, a name of more than 190 characters its character count, and a
// name whose bytes and extension would not fit in 199 bytes -1; those are
// left unchanged. 0 otherwise.
int AppendFlashExtension(QDString& s, const char* extension);
int MakeFlashFolderName(QDString& s);
int MakeFlashFileName(QDString& s);
// Cuts the extension when s is longer than it and ends with exactly its
// bytes; whether it cut.
bool StripFlashExtension(QDString& s, const char* extension);
// Strip for storage type 8 only.
bool RemoveFlashFolderName(QDString& s, int storageType);
bool RemoveFlashFileName(QDString& s, int storageType);
// "A"-"Z" to lower case, two-byte characters left as they are; false.
bool StringToLower(char* text);
bool StringToLower_eZet(char* text);

// Hides the application's own save and load files of the main folder.
class eZetNameValidator : public FileValidater {
public:
    bool ValidName(const char* folder, const char* name) override;
};

// The storage dialog's file system for eZettel documents of the flash
// image: the stored forms carry the extensions, the user forms do not.
class eZetFlashFileSystem : public QDZFlashFileSystem {
public:
    eZetFlashFileSystem() : QDZFlashFileSystem(true, false) {}
    void GetUserName(QDString& name) override;
    void GetUserPath(QDString& path) override;
    void SetName(const char* name) override;
    void SetPath(const char* path) override;
};
