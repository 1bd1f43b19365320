// The values that the scanner hands to the grammar and that the grammar
// keeps on its value stack (16 bytes a cell): a node with the nesting it may
// reach, a name of at most 14 bytes, or a 2-byte code.
#pragma once

struct alg_expr_node;

constexpr int CAS_TOKEN_NAME_MAX = 14;

struct CasNodeValue {
    alg_expr_node* node;
    int depth;
};

struct CasNameValue {
    char text[CAS_TOKEN_NAME_MAX + 2];
};
