// The program commands on one stored graph function (Inverse, TangentLine,
// NormalLine, the selection and line-style commands) and DrawShade between two expressions. Each returns 0, 135
// (the graph window could not be brought up to date) or an error number.
#pragma once

// Function number 1-100 [, x value] [, colour word]: 16 for a number
// outside 1-100 or a function that is not stored, 8 for a wrong extra
// argument, 2 for a missing number, 104 for another code.
int GraphCom_GraphInfoSet(void* holder, unsigned short code);

int Com_Inverse(void* holder);
int Com_TangentLine(void* holder);
int Com_NormalLine(void* holder);
// Selection and line style of one function, or with GTSelOff and GTSelOn
// and no number of every function of the current sheet; functions that do
// not exist are passed over.
int Com_GTSelOff(void* holder);
int Com_GTSelOn(void* holder);
int Com_PTCross(void* holder);
int Com_PTDot(void* holder);
int Com_PTNormal(void* holder);
int Com_PTSquare(void* holder);
int Com_PTWideBroken(void* holder);
int Com_PTWideLine(void* holder);
int Com_PTThin(void* holder);
// Function n becomes the only selected function of its sheet (16 when it
// does not exist).
int Com_SmryTSelOn(void* holder);
// DrawShade lower, upper [, x from] [, x to] [, style 1-5] [, colour word]:
// 45 when an expression is missing or a seventh argument follows, 8 for x
// from above x to or a bound that is not a real number.
int Com_DrawShade(void* holder);
