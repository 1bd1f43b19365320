// Comparisons of obcd values. The Cal_relat family returns a relation code
// (REQ, RLT, RGT, RNE, or RNONE when no relation exists); the Cal_r*_OBC
// family leaves true, false or undefined in the first operand.
#pragma once

#include "numbers/obcd.h"

uint16_t Cal_relat(obcd* a, obcd* b);
uint16_t Cal_relateq(obcd* a, obcd* b);
uint16_t Cal_relat0(obcd* x);
uint16_t Cal_relateq0(obcd* x);

uint16_t Cal_req_OBC(obcd* a, obcd* b);
uint16_t Cal_rne_OBC(obcd* a, obcd* b);
uint16_t Cal_rlt_OBC(obcd* a, obcd* b);
uint16_t Cal_rgt_OBC(obcd* a, obcd* b);
uint16_t Cal_rle_OBC(obcd* a, obcd* b);
uint16_t Cal_rge_OBC(obcd* a, obcd* b);
