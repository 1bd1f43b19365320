// The error numbers that the list, statistics and number commands answer
// with, by their meaning.
#pragma once

namespace alg_err {
constexpr int kBreak = 1;
constexpr int kSyntax = 2;
constexpr int kMemory = 4;
constexpr int kDimension = 9;
constexpr int kOverflow = 15;
constexpr int kDomain = 16;
constexpr int kNonReal = 17;
constexpr int kConstnNotIntegral = 18;
constexpr int kWrongType = 43;
constexpr int kArgumentCount = 45;
constexpr int kUndefined = 251;
} // namespace alg_err
