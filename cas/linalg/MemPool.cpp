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
    pool->last = pool->end - pool->objectSize;
    pool->bump = region;
}

void* MemPoolAllocObject(MemPool* pool) {
    if (pool->bump) {
        char* object = pool->bump;
        char* next = object + pool->objectSize;
        pool->bump = next > pool->last ? nullptr : next;
        return object;
    }
    void* object = pool->freeList;
    if (object) {
        void* next;
        std::memcpy(&next, object, sizeof next);
        pool->freeList = next;
    }
    return object;
}

void MemPoolFreeObject(MemPool* pool, void* object) {
    std::memcpy(object, &pool->freeList, sizeof pool->freeList);
    pool->freeList = object;
}

int MemPoolContains(const MemPool* pool, const void* p) {
    const char* c = static_cast<const char*>(p);
    return pool->start && c >= pool->start && c < pool->end;
}
