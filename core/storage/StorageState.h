// The process-wide values of the device file API, kept together. They
// belong to the calculator thread, except that the host sets the document
// folder source and the flash folder path once at start-up, before that
// thread runs; nothing is locked.
#pragma once

#include <cstddef>

#include "core/storage/StorageString.h"

// Writes the host's document folder (UTF-8, "\" as separator) into dst of
// size bytes; empty text when there is none.
using StorageDocumentFolderSource = void (*)(char* dst, size_t size);

struct StorageAPIState {
    static constexpr int kPathUnits = 265;
    // The flash folder as a storage name (SetFlashFolderPath).
    StorageChar FlashFolderPath[kPathUnits] = {};
    // 1: deleting leaves a file's permissions as they are; 0: the file is
    // made writable first.
    int ROnlyEnableFlag = 1;
    // Installed by the host; without it the storage drive has no folder
    // and refuses every operation.
    StorageDocumentFolderSource documentFolder = nullptr;
};

StorageAPIState& storageAPIState();

// Extensions of eZettel folders and documents in the flash image.
extern const char* eZetFolderExtension;
extern const char* eZetFileExtension;
