// FFT and IFFT: the discrete Fourier transform of a list of 2^n numbers
// (or of a one-row or one-column matrix) and its inverse, computed in
// decimals by radix-2 decimation in frequency.
#pragma once

struct alg_expr_node;

// Handler of FFT (inverse 0) and IFFT (inverse 1), node consumed. An
// optional second operand picks the scaling (0 signal processing, 1 pure
// maths, 2 data analysis), else set-up flag 36. Errors: 9 for a length that
// is no power of two or a matrix of more than one row and column, 43 for
// data without numbers, 16 for a scaling outside 0..2. A symbol among
// numbers, an overflow or the break key stop the calculation (43, 15, 1)
// and leave the node as it came.
alg_expr_node* alg_apply_FFT(alg_expr_node* node, int inverse);
alg_expr_node* alg_fft_main(alg_expr_node* node);
alg_expr_node* alg_ifft_main(alg_expr_node* node);
