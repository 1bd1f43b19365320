// The symbols of the recurrence solver: the index n and the characters that
// stand for the terms a[n], a[n+1], a[n+2] (and b, c) and the initial values
// a[0], a[1], a[2] (and b, c). The solver asks with numbered types whether a
// tree holds symbols it forbids or needs, renames the sequences in place so
// that every problem becomes one of a (and b), and looks for a free name to
// run sums and products over.
#pragma once

struct alg_expr_node;

// The names, 8 bytes each as symbol nodes hold them: "n", and each
// character as its two bytes.
extern const char n_nn[8];
extern const char n_An[8], n_An1[8], n_An2[8];
extern const char n_Bn[8], n_Bn1[8], n_Bn2[8];
extern const char n_Cn[8], n_Cn1[8], n_Cn2[8];
extern const char n_A0[8], n_A1[8], n_A2[8];
extern const char n_B0[8], n_B1[8], n_B2[8];
extern const char n_C0[8], n_C1[8], n_C2[8];

// The highest type.
constexpr int REC_TYPE_LAST = 18;

// Types an initial-value name: a[0], a[1], b[0], b[1], c[0], c[1], and with
// secondOrder also a[2], b[2], c[2]. 1 with the sequence (0 a, 1 b, 2 c)
// and the index, else 0 with the outputs untouched.
int alg_rec_vartype(int secondOrder, const char* name, int* sequence, int* index);
// 1 when node is a symbol of the type (0 to 18).
int alg_rec_varcheck(const alg_expr_node* node, int type);
// 1 when tree is, or holds anywhere, a symbol of the type.
int alg_is_exist_rec_vartype(const alg_expr_node* tree, int type);
// Renames the sequence symbols of *tree in place: mode 1 exchanges a and b,
// 2 a and c, 3 b and c; 4 makes a[n+1] a[n], 5 a[n+2] a[n], 6 a[n+2]
// a[n+1]. Other modes do nothing.
void alg_swap_var(alg_expr_node** tree, int mode);
// A new symbol whose name tree does not hold: the first free of k, x, y, z,
// the other letters a to w but n, then k0 to k9; when all are taken, the
// symbol "0", which no user name can be.
void alg_non_use_variable_search2(const alg_expr_node* tree, alg_expr_node** symbol);
