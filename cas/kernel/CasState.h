// Every process-wide value of the CAS in one place. All of it belongs to the
// calculator thread; nothing here is locked. The families own their parts and
// reach them through g_cas; other code uses the families' functions.
#pragma once

#include <cstdint>

#include "cas/kernel/Lexer.h"
#include "cas/linalg/MemPool.h"
#include "numbers/obcd.h"

struct alg_expr_node;
struct LimitScaleMemo;

constexpr int CAS_HEAP_BIN_COUNT = 63;
constexpr int CAS_HEAP_LIVE_WORDS = 1048576 / 8 / 64;  // one bit per 8-byte granule
constexpr int CAS_MAX_ERROR_FRAMES = 10;
constexpr int CAS_ERROR_MESSAGE_KEEP = 20;
constexpr int CAS_FINCALC_MESSAGE_SIZE = 300;

using alg_eval_callback = alg_expr_node* (*)(alg_expr_node* n);

struct CasHeapState {
    char* blockStart;      // bound block, 8-byte aligned; null while unbound
    char* blockEnd;
    char* top;             // the top area, never handed out before the bins
    char* remainder;       // last split remainder (free and binned) or null
    char* bins[CAS_HEAP_BIN_COUNT];
    uint16_t binGroups;    // bit g: bins 4g..4g+3 may hold free blocks
    MemPool linkPool;
    MemPool nodePool;
    bool eZetFlag;         // interactive-document data is being read or written
    // Bit set where a block handed out by do_malloc starts: a free of
    // anything else (a block freed twice, a pointer into a block) is counted
    // and refused instead of corrupting the bins.
    uint64_t live[CAS_HEAP_LIVE_WORDS];
    // Bit w set once live[w] may hold a bit since it was last cleared, so
    // that a reset clears the words in use instead of the whole map.
    uint64_t liveTouched[CAS_HEAP_LIVE_WORDS / 64];
    unsigned refusedFrees;
    // A work budget for a command that may run away (the integrator): the
    // blocks handed out since it began and, when not 0, the count past
    // which every further request unwinds with workLimitCode, as does a
    // full heap while the limit is set.
    uint64_t workCount;
    uint64_t workLimit;
    int workLimitCode;
};

struct CasErrorState {
    int jumpIndex;         // open frames, 0 to 10
    int originalFloatMode; // number mode when the outermost frame opened
    char errorMessage[CAS_ERROR_MESSAGE_KEEP + 1];
    int parcount;          // parser's open parentheses
    int errorPos;          // position of the first syntax error, 0 for none
    int charPos;           // lexer's current position
    int parseErrorno;
};

struct CasModeState {
    int evaluate_mode;   // evaluate-mode switching
    int variable_is_real;
    int complexResultOk;
    int autoInsertAns;
    uint8_t graph_calc_ok;
    int not_eval_piecewise;
    int forceToDecimal;
    int decimalCalcOk;
    int rsolveSystemOk;
    int toFracFlag;
    int outputAsIsFlag;
    int displayFlagFor2D;
    int liteDeparse;
    int liteParse;
    int verify_flag;
    int integratePower;
    int geometry_graphing;
    int fincalcWarning;
    int fincalcAvailable;
    char fincalcMessage[CAS_FINCALC_MESSAGE_SIZE];
};

struct CasTextState {
    int output_char_count;
    char* outputBuffer;    // the kernel text buffer, set up with the system
};

struct CasEvalState {
    alg_eval_callback evalCallback;
    alg_eval_callback evalnodeCallback;
    uint8_t insideLnLog;
    uint8_t insideSolve;
    uint8_t insideSolveFminFmax;
    uint8_t insideListFunc;
    uint8_t insideEvalat;
    uint8_t evalatSubstituted;  // a with-condition changed the expression
};

// Canonical order (the number-sort mode and the output-order switches).
struct CasOrderState {
    int sortNumbers;
    int output_sort_variable;
    uint8_t insideTimesSort;
    // Set while the output order compares parts of a tree known to hold no
    // complex number, imaginary unit or user function.
    uint8_t rareAbsent;
};

// Tree queries.
struct CasQueryState {
    uint8_t nonNegativeSuffices;  // initially 1
    int constExpand;
};

constexpr int CAS_PROTECT_ENTRIES = 52;
// Room for the longest key, folder (8) + "$" + name (8), with its terminator
// and slack for printed names of marked symbols.
constexpr int CAS_PROTECT_NAME_SIZE = 32;

struct CasProtectEntry {
    char name[CAS_PROTECT_NAME_SIZE];
    uint8_t count;
};

// Variables, protection and user functions.
struct CasVariableState {
    CasProtectEntry protect[CAS_PROTECT_ENTRIES];
    uint8_t undefinedLetter[CAS_PROTECT_ENTRIES];  // A..Z then a..z
    int firstDefineFunc;                            // -1 when no call is open
    int CAS_Prog;                                   // programs may run from expressions
};

// The set-up of a calculation and the flags of the rule families that it
// resets (the families read and write them through RuleFlags.h).
struct CasSystemState {
    uint8_t numericCheckOff;
    uint8_t applyNaturalOutput;
    int warningNumber;
    int in_factor_main;
    int alg_n_unknown;
    int const_number;
    int try_gcd;
    int graph_function_changed;
    int integrated_heaviside;
    int diffAbs;
    int calcAbs;
    int absExpanding;  // the abs rule is complex-expanding a whole argument
    uint8_t diffAtZero;
    int composite;
    int simplifyTrigReevaluate;  // a trigonometric node was evaluated before its simplification
    int skipSimp;
    int complexRThetaMode;
    int gcd_from_nonlinear;
    int solve_denominator;
    int dsolve_factor;
    int dsolveChangeSetup;  // dSolve switched a real-mode calculation to complex
    int pfex;  // partial fractions: 0 off, 1 expand, 2 integration
    int power_transform_flag;
    int integral_interval_without_variable;
    int factorialShiftHold;  // nCr and nPr keep their quotient of factorials
};

// Deepest tree that the parser builds and the flat-tree reader and writer
// accept; deeper nesting is error 7 (stack), never a thread-stack overflow.
constexpr int CAS_MAX_TREE_DEPTH = 1000;

// Flat trees: byte order and the reader's bound-variable wrapping.
struct CasFlatState {
    int byteSwapping;      // 0 native order, else device order (big-endian)
    int isIncoming;        // 1 device to native, 0 native to device
    int noBoundWrap;       // set while a conversion reads
    int depth;             // records being read or written, nested
    unsigned writePolls;   // records written since the write began
};

// Lexer and parser of one parse; the texts live only during it.
struct CasParseState {
    const char* textStart;
    const char* textPos;
    int inString;
    int endStage;          // 0 text, 1 closing brackets, 2 final ";" given, 3 done
    int twoByteChar;       // the previous byte began a 2-byte code
    int escapeNext;        // the previous byte was a backslash inside a string
    char* yytext;
    char* yySbuf;          // bytes given back to the scanner, last first
    int yyleng;
    int sbufCount;
    int lastToken;         // the scanner's previous token (0 at the start)
    alg_expr_node* result;
    // What yytext and yySbuf point to during a parse: parses never nest, and
    // a line's parse took both from the CAS heap and gave them back.
    char tokenText[CAS_TOKEN_BUFFER_SIZE];
    char tokenBack[CAS_TOKEN_BUFFER_SIZE];
};

// The CAS system's start count and the answer-type code; the starts counted
// by the value class's starter.
struct CasEnvState {
    int systemCount;
    int ansType;
    int casInitCount;
};

// Numeric evaluation at BCD values: the fast evaluator's table of three
// named values (kept between calls), whether the expression of the last
// numeric substitution held a factorial, and whether decimal sums keep all
// their digits (set only while the numeric solvers look again at a value
// that came out as exactly 0), with the largest term of a sum that the
// rounded sums would have cancelled to 0 in that evaluation.
constexpr int CAS_BCD_VAR_SLOTS = 3;
constexpr int CAS_BCD_VAR_NAME_SIZE = 8;

struct CasBcdVarSlot {
    char name[CAS_BCD_VAR_NAME_SIZE];  // zero-padded; '0' ends the table, 0 is empty
    obcd value;
};

struct CasNumericState {
    CasBcdVarSlot bcdVars[CAS_BCD_VAR_SLOTS];
    int factorialFlag;
    uint8_t fullSums;
    obcd cancelledTerm;
};

// The entry line: set after a statement ran, so that the next parse reads
// its text as that statement's printed result.
struct CasEntryState {
    uint8_t parseAfterStatement;
    // The protections a statement found and the ones it left. Its own
    // commands' names (solve's variable) stay protected after it for the
    // parse of its result; the next statement starts from what the caller
    // had before, unless the table has changed since (a caller protected
    // names of its own).
    uint8_t statementLeftKnown;
    CasProtectEntry statementFound[CAS_PROTECT_ENTRIES];
    CasProtectEntry statementLeft[CAS_PROTECT_ENTRIES];
};

// The limit engine: set while a limit is taken for another engine rather
// than for the lim command; it selects the depth limit of the strategies and
// whether l'Hospital's rule keeps its history.
struct CasCalculusState {
    uint8_t limit_internal;
    // Set while the lim command takes the logarithm of a power or of a
    // product of powers; a sum met there has the internal depth limit
    // counted from the sum's own depth, held in limit_sum_depth (0
    // elsewhere), where other sums count it from 0.
    uint8_t limit_log_form;
    uint8_t limit_sum_depth;
    // The nesting of the growth-scale method (LimitGrowthScales), whose
    // slower parts go through the whole driver again.
    uint8_t limit_scale_level;
    // The nesting of l'Hospital's check that its quotient is still 0/0 or
    // inf/inf (LimitProducts).
    uint8_t limit_lhospital_sides;
    // The limits the growth-scale method took through the whole driver
    // during the outermost limit (LimitGrowthScales); null outside one.
    LimitScaleMemo* limit_scale_memo;
    // Limit attempts refused for the depth limit, counted up (never reset):
    // a limit that failed while it rose may exist after all.
    unsigned limit_depth_stops;
    // The integrator: Heaviside steps integrated as ramps, the nesting of
    // integration by parts and whether it was entered, the nesting of the
    // non-recursive pipeline, tangents expanded for a nested attempt, and a
    // substitution that removed the variable (trusted whatever its size),
    // and the count of substitution searches (see below).
    int heaviside_flag;
    int partial_integrate_depth;
    uint8_t partial_integrate_tried;
    int nonrecursive_recursive_count;
    int expanded_tangent;
    uint8_t substitution_trusted;
    // Set for the wider substitution search tried when all else failed:
    // x^2 as a candidate, higher even powers of sine and cosine rewritten.
    uint8_t substitution_extended;
    // Substitution searches tried for the one integral command: past a
    // budget the search ends and the integral stays unevaluated.
    long substitutionSearches;
    // Set while alg_nth_derivative differentiates a tree of exact numbers,
    // symbols, sums, products, powers and the elementary functions with no
    // evaluation hook (Derivative.cpp): the trees the rules make from it
    // hold no logical operator or truth value either.
    uint8_t derivative_logic_free;
};

// The equation solver's flags (cas/solve/SolveFlags.h). Every calculation
// starts with them clear, so that a break or a fatal error inside a solve
// leaves none set for the next one.
struct CasSolveState {
    uint8_t commandActive;     // the solve command runs
    uint8_t conditionsActive;  // the problem has with-conditions
    uint8_t sharedConstn;      // 1 or 2: periodic families share parameters
    uint8_t cleanupActive;     // an answer list is being tidied
    uint8_t ignoredAbs;        // the cubic formula dropped an absolute value
};

// Lines of whole-number arithmetic read once (QuickIntegerEval.h): each
// slot holds a line's text and its postfix program, or that the line is
// not one the quick path takes. Slots are picked by a hash of the text.
constexpr int CAS_QUICK_LINES = 64;
constexpr int CAS_QUICK_TEXT = 48;
constexpr int CAS_QUICK_STEPS = 16;

struct CasQuickStep {
    int64_t value;  // a number
    char name[8];   // a variable's name, zero-padded
    uint8_t op;
};

struct CasQuickLine {
    uint8_t state;  // 0 empty, 1 a program, 2 declined
    uint8_t length;
    uint8_t steps;
    char text[CAS_QUICK_TEXT];
    CasQuickStep step[CAS_QUICK_STEPS];
};

struct CasQuickState {
    uint8_t off;  // tests run the CAS for every line
    CasQuickLine lines[CAS_QUICK_LINES];
};

struct CasGlobals {
    CasHeapState heap;
    CasErrorState errors;
    CasModeState modes;
    CasTextState text;
    CasEvalState eval;
    CasOrderState order;
    CasQueryState query;
    CasVariableState variables;
    CasSystemState system;
    CasFlatState flat;
    CasParseState parse;
    CasEnvState env;
    CasNumericState numeric;
    CasEntryState entry;
    CasCalculusState calculus;
    CasSolveState solve;
    CasQuickState quick;
};

extern CasGlobals g_cas;
