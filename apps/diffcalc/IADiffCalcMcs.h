// The working state of the differential-calculus application lives in
// main-memory variables, not in its document: f(x), the predicted and
// regression functions, the points D and E, the plotted derivative points
// and both derivative tables, the trace table's range and cursor. Every
// module reads and writes them through these helpers, so a module switch,
// a restart or a saved whole state brings the same state back. Results are
// main-memory error numbers (0 success, 48 no such variable).
#pragma once

#include <cstdint>
#include <string>

#include "numbers/obcd.h"

struct _ViewWindow;

// The keys, each an 8-character name; the folder ("system" or "@APLWORK")
// is the caller's.
extern const char gStrFunctionKey[];         // f(x), text (system)
extern const char gStrDeterminedKey[];       // predicted function, text
extern const char gStrRegressionKey[];       // regression function, text
extern const char gStrCoordDxKey[];          // x of D, real (default 1)
extern const char gStrCoordExKey[];          // x of E, real (default 2)
extern const char gStrCoordDyKey[];          // y of D, real (@APLWORK)
extern const char gStrCoordEyKey[];          // y of E, real (@APLWORK)
extern const char gStrEqSecantKey[];         // the secant's text (@APLWORK)
extern const char gStrTableXKey[];           // plotted x values, list
extern const char gStrTableYKey[];           // f'(x) at them, list
extern const char gStrTableKey[];            // derivative table, matrix
extern const char gStrTableTraceKey[];       // trace table, matrix
extern const char gStrTableChangeKey[];      // trace table columns, integer
extern const char gStrTableInputStartKey[];  // trace start (default -7)
extern const char gStrTableInputEndKey[];    // trace end (default 7)
extern const char gStrTableInputPitchKey[];  // trace step (default 0.5)
extern const char gStrViewWindowKey[];       // view window of the range (@APLWORK)
extern const char gStrOldFunctionKey[];      // f(x) of the range (@APLWORK)
extern const char gStrCusrorValueKey[];      // the trace cursor's x (@APLWORK)

class IADiffCalcMcs {
public:
    // Main-memory variable types used here.
    enum : unsigned char { TypeReal = 1, TypeInteger = 3, TypeString = 5, TypeViewWindow = 22 };
    static constexpr uint32_t ViewWindowSize = 132;

    // The text of a string variable, read within its size; a missing
    // variable, another type or a text without its terminating zero read
    // as empty (the error of the search, or 0 for a refused variable).
    static int LoadString(const char* folder, const char* key, std::string& out);
    // Overwrites the variable with the text and zero bytes to a multiple of
    // four (at least one zero), or creates it; a variable too small to take
    // the text is made anew.
    static int SaveString(const char* folder, const char* key, const std::string& text);
    static int RemoveKey(const char* key);
    static int RemoveKeyToAppWork(const char* key);
    // Drops what was computed from f(x): D, E and the derivative table.
    static void RemoveFunctionDependents();
    // Stored most significant byte first.
    static int SaveInteger(const char* folder, const char* key, int32_t value);
    // The default on any read error; with writeBack the value is written
    // back and that write's result answered.
    static int LoadInteger(const char* folder, const char* key, int32_t& value, int32_t fallback, bool writeBack);
    static int SaveObcd(const char* folder, const char* key, const obcd& value);
    // Zero, then the variable's value (only a real variable is read).
    static int LoadObcd(const char* folder, const char* key, obcd& value);
    // The default when the variable is missing or of another type; with
    // writeBack the value is written back and that write's result answered.
    static int LoadObcd(const char* folder, const char* key, obcd& value, const obcd& fallback, bool writeBack);
    static int SaveViewWin(const char* folder, const char* key, const _ViewWindow& window);
    static int LoadViewWin(const char* folder, const char* key, _ViewWindow& window);
};
