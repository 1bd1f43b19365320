// Names of the system variables the graph engine reads and writes: the
// current point, the table and recursion matrices, and the theta variable,
// in calculator bytes.
#pragma once

namespace graphnames {

inline constexpr char kSystemFolder[] = "system";
inline constexpr char kTheta[] = "\xED\x6E";
inline constexpr char kTableMatrix[] = "\xE4\x2F";
inline constexpr char kSequenceMatrix[] = "\xE4\x47";
inline constexpr char kPointX[] = "\xE4\x30";
inline constexpr char kPointY[] = "\xE4\x31";
inline constexpr char kPointR[] = "\xE4\x33";
inline constexpr char kPointTheta[] = "\xE4\x34";
inline constexpr char kPointT[] = "\xE4\x35";
inline constexpr char kStatPointY[] = "\xE4\xC4";

} // namespace graphnames
