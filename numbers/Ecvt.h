// The ecvt conversion of a double into decimal digits, as the number
// formatting of doubles needs it on every platform.
#pragma once

// `digits` (0..78) decimal digits of value, rounded half up by the next
// digit, with value = 0.d1d2... x 10^decpt and sign 1 for a negative value.
// Zero gives zeros with decpt 0; infinities and NaN give "inf" and "nan".
// The text lives in a per-thread buffer that the thread's next call
// overwrites.
char* qd_ecvt(double value, int digits, int* decpt, int* sign);
