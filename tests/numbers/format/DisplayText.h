// Two-byte characters of display texts, for building expected bytes.
#pragma once

#include <string>

namespace disptest {

inline const std::string EXP = "\xEE\x03";   // exponent mark
inline const std::string EP = "\xEC\xEA";    // exponent plus
inline const std::string EM = "\xEC\xEB";    // exponent minus
inline const std::string UNIT = "\xEE\x01";  // imaginary unit
inline const std::string POLAR = "\xEE\x02"; // polar mark
inline const std::string INF = "\xEE\x05";
inline const std::string DEG = "\xEE\x06";
inline const std::string SEC = "\xEE\x2E";
inline const std::string CONT = "\xEE\x8F";  // continuation mark

// Norm variants: 2 is Norm 1, anything else Norm 2.
constexpr int NORM1 = 2;
constexpr int NORM2 = 1;

// The exponent text of e.
inline std::string E(int e) { return EXP + (e < 0 ? EM : EP) + std::to_string(e < 0 ? -e : e); }

} // namespace disptest
