// Whole-number arithmetic of program lines without the CAS. A line such as
// "a+1" or "n*(n-1)" whose numbers and stored values are small whole numbers
// has the same value however it is evaluated, so it is worked out here with
// machine integers: no parse, no tree, no rule. Each text is read once into
// a short postfix program kept in the CAS state (keyed by its bytes, so a
// program that main memory moves keeps its entry); every run looks its
// variables up again, as the CAS does. Anything else — a fraction, a real
// with decimals, a name without a whole-number value, a value past 15
// digits, a set-up or switch that changes how the CAS reads the line —
// declines, and the caller runs the CAS. What a successful run leaves
// behind (the result, the flat tree, the calculation switches) is what the
// CAS leaves for the same line.
#pragma once

#include "numbers/obcd.h"

// Evaluates text (length bytes) as EvaluateProcess does: 0 with the value in
// *number, 1 with the flat tree in flat (capacity bytes), 3 with *error set
// (a break). -1 when the line is not one this path takes; the CAS then does
// all of it again.
int quick_integer_evaluate(const char* text, int length, int approximate, cbcd* number, unsigned char* flat,
                           int capacity, int* error);
// The same as quick_integer_evaluate for a line it takes, without the
// error frame and the kernel's own break test: for a caller that tested
// for a break just before (a program's statement). A line whose work can
// raise no error is all it takes (capacity for any whole number's tree, a
// frame free); -1 for any other, and the caller evaluates as before.
int quick_integer_statement(const char* text, int length, int approximate, cbcd* number, unsigned char* flat,
                            int capacity);
// A program's condition as JudgeData reads it (the judge code, "(", the
// condition, ")"): one relation <, > or = between two lines this path
// takes, decided with machine integers. 0 with *truth 0 or 1, leaving what
// the CAS's judge leaves; -1 for any other condition, and the caller asks
// the CAS. As quick_integer_statement, for a caller that tested for a break
// just before.
int quick_integer_judge(const char* text, int length, int* truth);
// Turns the path off (0) or on (1, the start); tests compare both ways.
void quick_integer_enable(int on);
// Forgets every line read.
void quick_integer_forget();
