// The wizard's caption table: operation, type and choice names by caption
// index rather than by message number. An item made from caption c gets
// the control id 500 + c.
#pragma once

inline constexpr int kSWCaptionCount = 62;
inline constexpr unsigned short kSWCaptionIdBase = 500;

// The text of caption index (0-61) in the current language; null for
// index 0 and for an index outside the table.
const char* GetCaptionText(int index);

// Splits a typed list reference into folder and name (9 bytes each): the
// bytes before the first backslash are the folder ("system" without one).
// A reserved variable's name becomes its two-byte code. True when the name
// is "1", the frequency of one.
bool GetListPath(const unsigned char* text, unsigned char* folder, unsigned char* name);
