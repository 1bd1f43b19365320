/*
 * Builds the shared state on first use and defines the folder and file extensions.
 */
#include "core/storage/StorageState.h"

StorageAPIState& storageAPIState() {
    static StorageAPIState state;
    return state;
}

const char* eZetFolderExtension = ".ZET";
const char* eZetFileExtension = ".EZE";
