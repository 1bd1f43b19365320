/*
 * Passes on the byte count from cFile_GetFreeSize, raising negative results to 0.
 */
#include "apps/storage/StorageFreeSize.h"

#include "core/storage/cFile.h"

int GetStorageFreeSize() {
    const int bytes = cFile_GetFreeSize();
    return bytes < 0 ? 0 : bytes;
}
