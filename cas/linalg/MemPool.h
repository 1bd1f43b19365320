// Fixed-size object pools over one region each: a bump pointer hands out the
// region in order, freed objects go onto a free list threaded through their
// first 8 bytes. The CAS heap keeps its expression nodes and link cells in two
// of them.
#pragma once

#include <cstddef>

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
void* MemPoolAllocObject(MemPool* pool);
void MemPoolFreeObject(MemPool* pool, void* object);
// 1 when p lies inside the pool's region.
int MemPoolContains(const MemPool* pool, const void* p);
