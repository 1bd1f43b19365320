// Caller-owned trees: the node layout of CAS trees, but every node, link cell
// and payload allocated by the caller's allocator (in practice malloc), so
// they survive the CAS heap's resets. Only extern_take touches the CAS heap.
// A copy gives each node one block with its digits, text or link cells;
// every operand is a block of its own, and extern_delete also frees trees
// built or edited with a block per payload and per cell.
#pragma once

#include <cstddef>

struct alg_expr_node;
struct alg_link_node;

using extern_alloc_fn = void* (*)(size_t);
using extern_release_fn = void (*)(void*);

// Deep copy of a CAS-heap or caller-owned tree into memory from alloc; null
// for null. Every allocation is checked: when one fails the partial copy is
// released (with free when alloc is malloc) and the result is null.
alg_expr_node* extern_copy(const alg_expr_node* tree, extern_alloc_fn alloc);
// The copy of a CAS-heap tree that the heap gives up: the same result as
// extern_copy followed by alg_delete, in one walk. On a failed allocation
// (null) part of the tree is freed already and none of it may be used again.
alg_expr_node* extern_take(alg_expr_node* tree, extern_alloc_fn alloc);
// The same with the allocator's own release function for the way back.
alg_expr_node* extern_copy_released(const alg_expr_node* tree, extern_alloc_fn alloc, extern_release_fn release);
// A chain of link cells with their operands; null when an allocation fails.
alg_link_node* extern_from_rest(const alg_link_node* cells, extern_alloc_fn alloc);
// Releases a caller-owned tree (null does nothing).
void extern_delete(alg_expr_node* tree, extern_release_fn release);
void extern_delete_rest(alg_link_node* cells, extern_release_fn release);
