// Conversion of calculator text into the intermediate code and back.
#pragma once

#include <cstdint>

#include "mathedit/intermediate/InterMediateBlock.h"

struct ProgramStructureState;

// How a statement's blocks are walked. Runs, what every caller wants, takes
// a run of plain numbers and commas after a number in one scan; EachBlock
// puts every block through the general checks, the reference the scan has
// to match byte for byte, error for error.
enum class InterMediateWalk : unsigned char { Runs, EachBlock };

// Reads the block at source into current; current first becomes previous
// unless it is empty or a blank run. 0 or the error number.
int InterMediate_ReadBlock(const char* source, ConvertBlock* previous, ConvertBlock* current);
// Writes the current block with its prefix: 0, or 110 when it would pass
// the output's size. Control words write nothing.
int InterMediate_WriteBlock(InterMediateOutput* out, const ConvertBlock* previous, const ConvertBlock* current);

// Converts one statement from *source (advanced past it) into out, from
// out->length 0. mode IM_MODE_LINE or IM_MODE_PROGRAM (then with the
// program's structure state). *errorPosition grows by the source bytes of
// each converted block, so that after an error it names the failing block.
// *endFlag is set when the text ends (always in a line; at 0xFF in a
// program).
int InterMediate_CodeConvert(const char** source, InterMediateOutput* out, int* errorPosition, int mode,
                             int* endFlag, ProgramStructureState* structures,
                             InterMediateWalk walk = InterMediateWalk::Runs);

// Converts one line of text into out (at most outSize bytes, zero byte
// included). The text itself is left as it is: assignments are rewritten
// in a copy. Returns 0 with the code's length (without the zero byte) in
// *length, else the error number with the byte offset of the failing block
// of the text in *errorPosition; out then holds the code converted so far,
// ended by a zero byte.
int InterMediate_ConvertLine(const char* text, char* out, int* length, int* errorPosition,
                             int outSize = INTERMEDIATE_LINE_SIZE, InterMediateWalk walk = InterMediateWalk::Runs);

// Converts code back into text in out (at most outSize bytes, zero byte
// included): 0 with the text's length in *length, or 110 when it does not
// fit.
int InterMediate_ConvertReverse(const char* code, char* out, int* length, int outSize = INTERMEDIATE_LINE_SIZE);
