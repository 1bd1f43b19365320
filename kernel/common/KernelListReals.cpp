/*
 * Reads list and matrix elements as real numbers. The two lookups find an element's bytes, size
 * and type by folder and name and pass them to KernelElementReal, which copies a decimal or
 * evaluates a stored expression.
 */
#include "kernel/common/KernelListReals.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelFlat.h"
#include "numbers/CalComplex.h"

uint16_t KernelElementReal(const unsigned char* data, uint32_t size, int type, obcd* value) {
    if (!data)
        return KERR_WRONG_TYPE;
    if (type == MCS_TYPE_REAL) {
        if (size < sizeof(obcd))
            return KERR_WRONG_TYPE;
        std::memcpy(value, data, sizeof(obcd));
        value->b[8] = value->b[9] = 0;
        return 0;
    }
    if (type == MCS_TYPE_TREE) {
        // The tree is copied out before the evaluation, which may move main
        // memory.
        cbcd z{};
        // Every failed conversion ends as KERR_WRONG_TYPE, an overflow included; the conversion's
        // own status is dropped. A complex result is refused too, so z.re is the whole value when
        // it is taken.
        if (KernelFlatNumber(data, size, &z) != 0 || Cal_dtype(&z) != CREAL)
            return KERR_WRONG_TYPE;
        *value = z.re;
        return 0;
    }
    return KERR_WRONG_TYPE;
}

uint16_t KernelListReal(const CalListRef& list, uint32_t index, obcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    // The data pointer is tested as well as the status, so an element without data answers
    // KERR_MEMORY here and not the KERR_WRONG_TYPE that KernelElementReal gives for null.
    if (ClibGetListElementInfo(list.folder, list.name, index, &size, &data, &type) != 0 || !data)
        return KERR_MEMORY;
    return KernelElementReal(data, size, type, value);
}

uint16_t KernelMatrixReal(const CalListRef& matrix, uint32_t row, uint32_t column, obcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetMatElementInfo(matrix.folder, matrix.name, row, column, &size, &data, &type) != 0 || !data)
        return KERR_MEMORY;
    return KernelElementReal(data, size, type, value);
}
