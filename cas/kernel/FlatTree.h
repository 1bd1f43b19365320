// The flat (serialised) form of CAS trees kept in main memory, CAS buffers
// and documents: a 16-bit size word, then the node records in prefix order
// (tag byte, 16-bit operand count, payload by tag), padded to a multiple of
// 4 and at most 65,532 bytes. Native byte order inside the calculator,
// big-endian (device order) in document streams.
//
// Flat trees come from documents, state files and exported data, so the
// reader trusts nothing: every record must lie inside the tree's size word
// (and inside the caller's buffer where one is named), big integers hold 1
// to 254 digits, texts end inside the tree and nesting stays within
// CAS_MAX_TREE_DEPTH. Bad data raises error 31, nesting too deep error 7.
#pragma once

#include <cstddef>
#include <cstdint>

struct alg_expr_node;
struct ip_integer;
struct obcd;

constexpr int CAS_FLAT_MAX_SIZE = 65532;
constexpr int CAS_FLAT_BAD_DATA = 31;

// Sizes. Both recount the operand chains of nodes of tag 5 and above with
// two or more operands and store the count back. 0 for a tree too large.
uint16_t alg_sizeofW(alg_expr_node* tree);
uint16_t alg_sizeof(alg_expr_node* tree);
// Bytes of the node records alone (0 for a null tree), not capped.
int ex_sizeof(alg_expr_node* tree);
// 4 for size 0 (too large), 31 for size 2, else 0.
int alg_sizeof_check(unsigned size);
// Applies the recount rule to one node.
alg_expr_node* alg_reset_length(alg_expr_node* node);

// Writing. size is what alg_sizeofW gave and the buffer holds that many
// bytes; a size that names no tree (0 for one too large, or below 4) raises
// its error instead of writing an empty tree, and nothing is written past
// size. Padding bytes are written as zero.
unsigned char* alg_serialize(alg_expr_node** tree_ref, void* buffer, unsigned size);
// The flat tree of tree into buffer (room bytes), as alg_sizeofW and
// alg_serialize give it, in one walk, and the tree made on the way into the
// tree alg_unserialize reads back from those bytes (as alg_flat_adopt makes
// it). Returns the size, or 0 when the records do not fit in room (nor in
// the largest flat tree) or trees are written in device order: then nothing
// is known, and the tree is as it was but for node flags. *adopted false:
// the tree holds a node the reading builds otherwise; it is then only fit
// for deleting. *forced: it holds an error, undefined or infinity node, what
// the error forcing acts on (true too where the walk cannot tell).
unsigned alg_serialize_adopting(alg_expr_node* tree, unsigned char* buffer, unsigned room, bool* adopted,
                                bool* forced);
// The flat tree of one ordinary real (number class CNUM) into a buffer of
// size bytes, the same bytes alg_serialize writes for its real node, made
// without the node (a program stores a statement's value at every step).
// False, and nothing written, for any other value, a buffer too small or
// while trees are written in device order.
bool alg_serialize_real_value(const obcd& x, void* buffer, unsigned size);
// One record and its operands; returns the position after them. Raises
// error 4 rather than write past end.
unsigned char* alg_serialize_expression(alg_expr_node* node, unsigned char* out, unsigned char* end);

// Reading. The size word bounds the tree; below 5 there is no record and
// the result is null.
alg_expr_node* alg_unserialize(const void* buffer);
// The same, refusing a size word beyond the available bytes.
alg_expr_node* alg_unserialize_bounded(const void* buffer, size_t available);
// One record and its operands between *cursor and end; advances *cursor.
alg_expr_node* alg_unserialize_expression(const unsigned char** cursor, const unsigned char* end);

// Makes tree, just written by alg_serialize in native order, in place into
// the tree alg_unserialize reads back from that record, so a caller can keep
// it instead of reading the record again. False when it cannot (it holds a
// node the reading builds otherwise): the tree is then only fit for
// deleting.
bool alg_flat_adopt(alg_expr_node* tree);
// The same; *marks tells whether the tree holds an error, undefined or
// infinity node (what the error forcing acts on).
bool alg_flat_adopt(alg_expr_node* tree, bool* marks);

uint16_t alg_get_size_flat(const void* buffer);
// Tag of the root record of a native-order tree, 0 when it has none.
int alg_estream_tag(const unsigned char** cursor);

// Process-wide switches; each setter returns the previous value.
int CASByteSwapping(int on);
int CASIsByteSwapping();
int SetCASisIncoming(int v);
int GetCASisIncoming();

// Field writers and readers of one record; all check their bounds.
unsigned char* alg_serialize_node(const alg_expr_node* node, unsigned char* out, unsigned char* end);
unsigned char* alg_serialize_ip_integer(const ip_integer* x, unsigned char* out, unsigned char* end);
unsigned char* alg_serialize_real(const alg_expr_node* node, unsigned char* out, unsigned char* end);
unsigned char* alg_serialize_string(const char* text, unsigned char* out, unsigned char* end);
unsigned char* alg_serialize_token(const alg_expr_node* node, unsigned char* out, unsigned char* end);
unsigned char* alg_serialize_rest(const alg_expr_node* node, unsigned char* out, unsigned char* end);
alg_expr_node* alg_unserialize_node(const unsigned char** cursor, const unsigned char* end);
ip_integer* alg_unserialize_ip_integer(const unsigned char** cursor, const unsigned char* end);
void alg_unserialize_real(alg_expr_node* node, const unsigned char** cursor, const unsigned char* end);
char* alg_unserialize_string(const unsigned char** cursor, const unsigned char* end);
void alg_unserialize_rest(alg_expr_node* node, int count, const unsigned char** cursor, const unsigned char* end);

// Swaps of one field in place.
void __SwapWord(void* p);
void __SwapDword(void* p);
void SwapReal(void* p);
void SwapObject(void* p, int width);
void SwapTag(void* p);
void SwapLen(void* p);
void SwapIpLen(void* p);
// Re-lays a big-integer flag byte in the direction GetCASisIncoming names.
void SwapIpFlags(void* p);
