// The pieces of the exported-data file (".xqd") that its writer and reader
// share: the running 8-bit checksum over raw and hex-text fields, hex
// text, the field reader and the names of built-in functions that no item
// may carry. The layout: signature "VQD.XDATA" and NUL; kind (8 hex
// digits); folder length + 1 (2 digits), folder and NUL; item name length
// + 1 (2 digits), name and NUL; header record length (8 digits) and
// record; data length (8 digits) and data; checksum (2 digits). The
// checksum makes the 8-bit sum of every byte before it (a hex field
// counting the bytes it stands for) and itself 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class StorageAPI;

constexpr char kExportSignature[10] = {'V', 'Q', 'D', '.', 'X', 'D', 'A', 'T', 'A', 0};
constexpr int kExportPiece = 32768;

// Adds length bytes to *sum. hex 1: the bytes are pairs of hex digits (an
// even length) and each pair's value is added; 0 at the first pair that is
// not two hex digits. Otherwise 1.
int AddCheckSum(const unsigned char* bytes, int length, unsigned char* sum, int hex);
// Copies the two bytes into out (3 bytes, terminated) when both are hex
// digits of either case.
bool ConvHex2StrTo1Str(const unsigned char* pair, char* out);
// The value of the hex digits of a terminated text (either case); 0 for an
// empty text, 0xFFFFFFFF when a character is no hex digit.
uint32_t HexToDec(const char* text);
// value as bytes x 2 lower-case hex digits, most significant first.
std::string ExportHexField(uint32_t value, int bytes);
// (256 - sum) mod 256: the checksum that closes a file summing to sum.
unsigned char ExportCheckSum(unsigned char sum);

// Reads length bytes of the open drive file at *position into buffer
// (length + 1 bytes, cleared first), advances *position and adds them to
// *sum as hex 1 or raw 0. 0 on a short read or a non-hex character.
int ReadFileSub(StorageAPI& fileSystem, int handle, unsigned char* buffer, int length, int* position,
                unsigned char* sum, int hex);

// 1 for the exact name of one of the built-in functions an item may not
// replace, else 0.
int IsReservedDataName(const char* name);
