// The CAS keeps no variables of its own: this is its bridge to main memory.
// It finds variables by the CAS search order, turns stored values (reals,
// complex numbers, texts, lists, matrices, stored expressions) into flat
// trees, stores flat trees as expression variables, keeps the last answer
// ("Answer" in "@APLWORK"), computes the answer-type code and starts and
// stops the CAS system with its 30720-byte text buffer.
//
// Nothing here raises a CAS error: failures, damaged stored data and heap
// exhaustion included, are status codes for the caller.
#pragma once

#include <cstdint>

struct alg_expr_node;

constexpr int CAS_VAR_TREE = 18;  // main-memory type of a stored CAS expression

// Flat tree (a new CAS-heap block) of the variable's value, or null. status:
// 0 success, 1 no usable value, else an error code. folder may be null.
unsigned char* ReqVarData(const char* name, const char* folder, int* status, int* is_local);
// The same, or for a stored number, list or matrix of numbers, null with
// *tree set to the tree that alg_unserialize would read from its flat tree
// (built as it is, no flat tree written). *tree is null otherwise.
unsigned char* ReqVarTree(const char* name, const char* folder, int* status, int* is_local, alg_expr_node** tree);
// Node of one list or matrix element of the given stored type and size.
alg_expr_node* change_element_type(const unsigned char* element, int type, uint32_t size, int in_matrix,
                                   int* status);
// folder and name are 9-byte buffers, rewritten with what was found. 0
// found, -1 found in the active local folder, 48 missing from a given
// folder, else the search's error.
int ClibGetFolderName_fast_find_var(char* folder, char* name, unsigned char* type, unsigned char** data,
                                    uint32_t* size);
// The same search for a name already known to be no system variable's (an
// empty folder): the active local folder, the current folder, "library".
int ClibFindUserVar(char* folder, const char* name, unsigned char* type, unsigned char** data, uint32_t* size);
// Stores a flat tree as a type-18 variable: 0, 47 (locked or in use), 4 (no
// room, or a flat tree that holds no tree).
int SetVarData(const void* flat, const char* name, uint32_t size);
int SetVarDataLocal(const void* flat, const char* folder, const char* name, uint32_t size);
// Stores two flat trees, both or neither: when the second store fails, the
// first variable gets back what it held (or is removed again when new).
int SetVarDataPair(const void* flatA, const char* nameA, uint32_t sizeA, const void* flatB, const char* nameB,
                   uint32_t sizeB);
// The text of the last answer into buffer (30720 bytes): 0, -1 none, 4 too long.
int ReqAnsData(char* buffer);
// Main memory's result; when it refuses, the previous answer stays.
int store_answer(const char* text);
int ReqAnsType();
// Counted start and stop of the CAS system; each returns the count.
int QD_init_system();
int QD_destroy_system();
void destroy_all_memories();
void destroy_equation_histories();
