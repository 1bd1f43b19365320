// The values that the scanner hands to the grammar and that the grammar
// keeps on its value stack (24 bytes a cell): a node with the nesting it may
// reach, a name of at most 14 bytes, or a 2-byte code.
#pragma once

struct alg_expr_node;

constexpr int CAS_TOKEN_NAME_MAX = 14;

struct alg_link_node;

// last: an argument list's last cell, so that a long list grows at its end
// in one step (null for other values).
struct CasNodeValue {
    alg_expr_node* node;
    int depth;
    alg_link_node* last;
};

struct CasNameValue {
    char text[CAS_TOKEN_NAME_MAX + 2];
};
