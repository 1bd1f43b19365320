/*
 * Reads, overwrites and creates 12-byte number variables in one fixed folder, passing the storage
 * layer's error numbers through unchanged.
 */
#include "system/SystemReals.h"

#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"

namespace {
const char kSystemFolder[] = "system";
} // namespace

int ReadSystemRealData(const char* name, obcd* value) {
    // The read goes into a local, so a failed one cannot leave the caller's value half written.
    obcd read;
    const int rc = BMCSReadData(kSystemFolder, name, 0, sizeof read.b, read.b);
    if (rc == 0) *value = read;
    return rc;
}

int WriteSystemRealData(const char* name, const obcd* value) {
    return BMCSOverWriteData(kSystemFolder, name, 0, sizeof value->b, value->b);
}

int CreateSystemReal(const char* name, const obcd* value) {
    return BMCSCreateVariable(kSystemFolder, name, MCS_TYPE_REAL, sizeof value->b, value->b);
}
