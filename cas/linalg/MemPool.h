// Fixed-size object pools over one region each: a bump pointer hands out the
// region in order, freed objects go onto a free list threaded through their
// first 8 bytes. The CAS heap keeps its expression nodes and link cells in two
// of them.
#pragma once

#include <cstddef>
#include <cstring>

struct MemPool {
    char* start;      // region, null while the pool has none
    char* end;
    char* last;       // address of the last whole object
    char* bump;       // next fresh object, null once the region is used up
    void* freeList;
    size_t objectSize;
};

using MemPoolRegionAlloc = void* (*)(size_t size);

// Clears the pool (no region, empty free list) and records the object size.
void MemPoolInit(MemPool* pool, size_t objectSize);
// Takes a region of regionSize bytes from alloc unless the pool already has
// one; a null answer leaves the pool without a region.
void MemPoolAlloc(MemPool* pool, size_t regionSize, MemPoolRegionAlloc alloc);
// A fresh object from the region, else a freed one; null when both are gone.
// Inline, as the next two: every CAS node and link cell passes here.
inline void* MemPoolAllocObject(MemPool* pool) {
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
inline void MemPoolFreeObject(MemPool* pool, void* object) {
    std::memcpy(object, &pool->freeList, sizeof pool->freeList);
    pool->freeList = object;
}
// 1 when p lies inside the pool's region.
int MemPoolContains(const MemPool* pool, const void* p);
