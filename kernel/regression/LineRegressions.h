// The weighted least-squares line and the four models that become a line
// after taking natural logarithms: y = a + b·ln x, y = a·e^(b·x),
// y = a·b^x and y = a·x^b. Each takes the x, y and frequency lists, the
// frequency flag (0: every point once, the frequency list unread) and the
// regression record, and answers an error number, 0 on success.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// The regression record: seven values in this order.
enum CalRegField { REG_A, REG_B, REG_C, REG_D, REG_E, REG_R, REG_R2, REG_FIELDS };

// y = a·x + b: a the slope, b the intercept, c = d = e = 0, r and r². The
// lists are not checked (callers check them); every point is read as a
// real element (8 otherwise) and the x list's count is used for all three.
// All x equal leave a, b, r and r² undefined with 0: callers class-check.
// The record is written only on success.
uint16_t Cal_Line_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                      obcd* record);
// The model fits: the record is zeroed first, then holds the model's a and
// b, c = d = e = 0, and r and r² of the linearised data. 53 for a single
// point, a logarithm of a value not above 0, or a field that is no number.
uint16_t Cal_Log_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag, obcd* record);
uint16_t Cal_Exp_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag, obcd* record);
uint16_t Cal_bExp_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                      obcd* record);
uint16_t Cal_Power_Reg(const CalListRef* x, const CalListRef* y, const CalListRef* f, uint16_t freqFlag,
                       obcd* record);

// One point of a data list as the regressions read it: 0 and the value of
// a real element; 8 for an element of another kind; 4 when it cannot be
// read (past the list's end included).
uint16_t RegListValue(const CalListRef& list, uint32_t index, obcd* value);
