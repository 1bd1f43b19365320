// The set-up flags: 55 one-byte settings numbered 0-54. Flags 0-51 have a
// global copy that most readers use.
#pragma once

enum GSetupFlag {
    GSETUP_NUMBER_FORMAT = 0,   // 0 Normal, 1 Fix, 2 Sci
    GSETUP_NUMBER_DIGITS = 1,   // Normal 1 or 2; Fix and Sci 0-9
    GSETUP_ANGLE = 2,
    GSETUP_COMPLEX = 3,
    GSETUP_DECIMAL = 4,
    GSETUP_ASSISTANT = 5,
    GSETUP_CELL_WIDTH = 6,
    GSETUP_SIGMA_DISPLAY = 7,
    GSETUP_TABLE_VARIABLE = 8,
    GSETUP_TABLE_LIST_SET = 9,
    GSETUP_SUMMARY_DERIVATIVE = 10,
    GSETUP_SUMMARY_TABLE = 11,
    GSETUP_SUMMARY_LIST_SET = 12,
    GSETUP_GRAPH_FUNCTION = 13,
    GSETUP_COORDINATES = 14,
    GSETUP_GRID = 15,
    GSETUP_AXES = 16,
    GSETUP_LABELS = 17,
    GSETUP_LEADING_CURSOR = 18,
    GSETUP_BACKGROUND = 19,
    GSETUP_BACKGROUND_SET = 20,
    GSETUP_SIMUL_GRAPH = 21,
    GSETUP_DERIVATIVE = 22,
    GSETUP_G_CONTROLLER = 23,
    GSETUP_STAT_WIN_AUTO = 24,
    GSETUP_DRAW_PLOT = 25,
    GSETUP_SKETCH_MODE = 26,
    GSETUP_3D_COORDINATES = 27,
    GSETUP_3D_AXES = 28,
    GSETUP_3D_LABELS = 29,
    GSETUP_SEQUENCE_TYPE = 30,
    GSETUP_GRAPH_TYPE = 31,
    GSETUP_DESCENDING = 32,
    GSETUP_INEQUALITY_PLOT = 33,
    GSETUP_Q1Q3_ON_DATA = 34,
    GSETUP_FOURIER = 35,
    GSETUP_FFT_SCALING = 36,
    GSETUP_VARIABLE_REAL = 37,
    GSETUP_GEOMETRY1 = 38,
    GSETUP_GEOMETRY2 = 39,
    GSETUP_RESERVED40 = 40,
    GSETUP_HALF_CAPTURE = 41,
    GSETUP_RESERVED42 = 42,
    GSETUP_REPEAT = 43,
    GSETUP_PLAY_SPEED = 44,
    GSETUP_PAGE_NUMBER = 45,
    GSETUP_SCREEN_COPY_TO = 46,
    GSETUP_CABLE_TYPE = 47,
    GSETUP_SPEED_3PIN = 48,
    GSETUP_WAKEUP = 49,
    GSETUP_RESERVED50 = 50,
    GSETUP_LINREG_FORM = 51,
    GSETUP_SKETCH_COLOR = 52,
    GSETUP_GEOMETRY_LENGTH_UNIT = 53,
    GSETUP_GEOMETRY_GRID = 54,
};

constexpr int GSETUP_FLAG_COUNT = 55;
// Flags 0-51 have a global copy of this many bytes (GetGSETUP_FLAG_BUFFER).
constexpr int GSETUP_FLAG_COPY_SIZE = 52;

// The flag's value 0-255; -1 for a number outside 0-54. Flags 0-39 come from
// the global copy, 40-51 from "StupFLG2" (the copy when it is missing),
// 52-54 from "StupFLG3", which the first read or write makes (a copy of
// them stands in while there is no main memory at all).
int GetGSETUP_FLAG(int n);
// Stores the low 8 bits in the global copy (flags 0-51) and in the flag's
// record. Answers 1 when the record already held that value, 0 when it
// changed, -1 when the number is outside 0-54 or the record could not be
// written (flags 0-51 still take the value in the global copy then).
int SetGSETUP_FLAG(int n, int value);

int GetGSETUP_FLAG_SIZE();
unsigned char* GetGSETUP_FLAG_BUFFER();

// Resets every set-up flag, the financial format and the geometry settings
// to their defaults; -1 when some write failed, else the last write's answer.
int Initial_GSYSTEM_FLAG();

// The byte of "StupFLG3" that holds flag n (0, 2 or 3); -1 for another n.
int GetColorSETUP_FlagPosition(int n);
// Makes "StupFLG3" (2, 0, 0, 0) unless its first byte can be read, and
// answers flag n's default (2 for 52, else 0).
int CreateColorSETUP(int n);
