// Pieces of caller-owned trees (single nodes, big integers, texts) and the
// flat image: a caller-owned tree laid out in one contiguous buffer whose
// pointers all point inside it, so that it can be kept or moved as one
// block. None of this touches the CAS heap.
#pragma once

#include "cas/kernel/ExternCopy.h"

struct alg_expr_node;
struct ip_integer;

// A new node with tag, flags and count of node and no operands (the caller
// fills them); null for null or when the allocation fails.
alg_expr_node* extern_from_node(const alg_expr_node* node, extern_alloc_fn alloc);
// A big integer of n digit bytes (n + 2 bytes): flags 0, length n, digits
// not set. Null for n outside 0..255 or a failed allocation.
ip_integer* extern_ip_new(int n, extern_alloc_fn alloc);
ip_integer* extern_ip_copy(const ip_integer* bi, extern_alloc_fn alloc);
// Null for an empty or null text, or a failed allocation.
char* extern_copy_string(const char* text, extern_alloc_fn alloc);

// Bytes of the flat image of tree (0 for null). Payloads are padded so that
// every record starts at the alignment of a node (8 bytes).
int flat_sizeof(const alg_expr_node* tree);
// Writes the image at *cursor (flat_sizeof(tree) bytes, aligned as a node),
// advances *cursor past it and returns the image's root.
alg_expr_node* flat_copy(const alg_expr_node* tree, char** cursor);
