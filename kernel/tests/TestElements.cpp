#include "kernel/tests/TestElements.h"

#include <cstring>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelFlat.h"
#include "numbers/CalRelations.h"

namespace {

uint16_t elementValue(const unsigned char* data, uint32_t size, int type, obcd* value) {
    if (type == MCS_TYPE_REAL) {
        if (size < sizeof(obcd)) return KERR_WRONG_TYPE;
        std::memcpy(value, data, sizeof(obcd));
        // Bytes 8 and 9 carry nothing in a stored number.
        value->b[8] = value->b[9] = 0;
        return 0;
    }
    if (type == MCS_TYPE_TREE) {
        cbcd z{};
        if (KernelFlatNumber(data, size, &z)) return KERR_WRONG_TYPE;
        if (Cal_relateq0(&z.im) != REQ) return KERR_WRONG_TYPE;
        *value = z.re;
        return 0;
    }
    return KERR_WRONG_TYPE;
}

} // namespace

uint16_t TestMatrixElement(const CalListRef& matrix, uint32_t row, uint32_t column, obcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetMatElementInfo(matrix.folder, matrix.name, row, column, &size, &data, &type) || !data)
        return KERR_MEMORY;
    return elementValue(data, size, type, value);
}

uint16_t TestListElement(const CalListRef& list, uint32_t index, obcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (ClibGetListElementInfo(list.folder, list.name, index, &size, &data, &type) || !data) return KERR_MEMORY;
    return elementValue(data, size, type, value);
}

uint16_t TestSetMatrixElement(const CalListRef& matrix, uint32_t row, uint32_t column, const obcd& v) {
    return ClibSetMatData(matrix.folder, matrix.name, sizeof(obcd), row, column, MCS_TYPE_REAL, &v) ? KERR_MEMORY : 0;
}

uint16_t TestSetListElement(const CalListRef& list, uint32_t index, const obcd& v) {
    return ClibSetListData(list.folder, list.name, sizeof(obcd), index, MCS_TYPE_REAL, &v) ? KERR_MEMORY : 0;
}

uint16_t TestListCount(const CalListRef& list, uint32_t* count) {
    *count = 0;
    return ClibGetListInfo(list.folder, list.name, nullptr, nullptr, nullptr, count) ? KERR_MEMORY : 0;
}
