/*
 * Sets up object pools and tells whether an address lies in one; MemPoolInit has to run first,
 * because MemPoolAlloc takes a non-null start to mean that the region exists.
 */
#include "cas/linalg/MemPool.h"

#include <cstring>

void MemPoolInit(MemPool* pool, size_t objectSize) {
    pool->start = nullptr;
    pool->end = nullptr;
    pool->last = nullptr;
    pool->bump = nullptr;
    pool->freeList = nullptr;
    pool->objectSize = objectSize;
}

void MemPoolAlloc(MemPool* pool, size_t regionSize, MemPoolRegionAlloc alloc) {
    if (pool->start) return;
    char* region = static_cast<char*>(alloc(regionSize));
    if (!region) return;
    pool->start = region;
    pool->end = region + regionSize;
    // With 100 bytes and 24-byte objects this is offset 76: objects start at 0, 24, 48 and 72, and
    // the next, 96, lies past it.
    pool->last = pool->end - pool->objectSize;
    pool->bump = region;
}

int MemPoolContains(const MemPool* pool, const void* p) {
    const char* c = static_cast<const char*>(p);
    return pool->start && c >= pool->start && c < pool->end;
}
