/*
 * Passes element reads to the shared kernel readers, whose error numbers go back unchanged, and
 * sends writes and the count to the list store, where any nonzero status becomes KERR_MEMORY.
 */
#include "kernel/tests/TestElements.h"

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"

uint16_t TestMatrixElement(const CalListRef& matrix, uint32_t row, uint32_t column, obcd* value) {
    return KernelMatrixReal(matrix, row, column, value);
}

uint16_t TestListElement(const CalListRef& list, uint32_t index, obcd* value) {
    return KernelListReal(list, index, value);
}

// The element is stored as the raw bytes of v, unrounded and without a check of its value.
uint16_t TestSetMatrixElement(const CalListRef& matrix, uint32_t row, uint32_t column, const obcd& v) {
    return ClibSetMatData(matrix.folder, matrix.name, sizeof(obcd), row, column, MCS_TYPE_REAL, &v) ? KERR_MEMORY : 0;
}

uint16_t TestSetListElement(const CalListRef& list, uint32_t index, const obcd& v) {
    return ClibSetListData(list.folder, list.name, sizeof(obcd), index, MCS_TYPE_REAL, &v) ? KERR_MEMORY : 0;
}

// The count is set to 0 before the lookup, so it does not keep an old value.
uint16_t TestListCount(const CalListRef& list, uint32_t* count) {
    *count = 0;
    return ClibGetListInfo(list.folder, list.name, nullptr, nullptr, nullptr, count) ? KERR_MEMORY : 0;
}
