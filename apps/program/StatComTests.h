// The hypothesis-test and confidence-interval commands of the program
// language. The sample commands take their data as summary statistics (the
// number form) or as list variables with optional frequency lists (the list
// form), decided by the first data argument. Results go to the result
// variables of "system", the calculation to "STATCALC"; a failing command
// leaves no result and no work list.
#pragma once

int Com_OneSampleZTest(void* holder);
int Com_TwoSampleZTest(void* holder);
int Com_OnePropZTest(void* holder);
int Com_TwoPropZTest(void* holder);
int Com_OneSampleTTest(void* holder);
int Com_TwoSampleTTest(void* holder);
// cond, x list, y list [, frequency] [, graph function y1-y100 that
// receives the regression line].
int Com_LinRegTTest(void* holder);
// The observed matrix; it is kept in "system" with the expected one.
int Com_ChiTest(void* holder);
int Com_TwoSampleFTest(void* holder);
int Com_OneWayANOVA(void* holder);
// Factor A list, factor B list, data list: 13 results with one observation
// per cell, 18 with the interaction.
int Com_TwoWayANOVA(void* holder);
int Com_OneSampleZInt(void* holder);
int Com_TwoSampleZInt(void* holder);
int Com_OnePropZInt(void* holder);
int Com_TwoPropZInt(void* holder);
int Com_OneSampleTInt(void* holder);
int Com_TwoSampleTInt(void* holder);
// Observed list, expected list, degrees of freedom.
int Com_ChiGOFTest(void* holder);
