// Every process-wide value of the CAS in one place. All of it belongs to the
// calculator thread; nothing here is locked. The families own their parts and
// reach them through g_cas; other code uses the families' functions.
#pragma once

#include <cstdint>

#include "cas/linalg/MemPool.h"

struct alg_expr_node;

constexpr int CAS_HEAP_BIN_COUNT = 63;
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
    int assistantCalcOk;   // evaluate-mode switching
    int variableIsReal;
    int complexResultOk;
    int autoInsertAns;
    uint8_t graphCalcOk;
    int notEvalPiecewise;
    int forceToDecimal;
    int decimalCalcOk;
    int rsolveSystemOk;
    int toFracFlag;
    int outputAsIsFlag;
    int displayFlagFor2D;
    int liteDeparse;
    int liteParse;
    int verifyFlag;
    int integratePower;
    int geometryGraphing;
    int fincalcWarning;
    int fincalcAvailable;
    char fincalcMessage[CAS_FINCALC_MESSAGE_SIZE];
};

struct CasTextState {
    int outputCharCount;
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
};

struct CasGlobals {
    CasHeapState heap;
    CasErrorState errors;
    CasModeState modes;
    CasTextState text;
    CasEvalState eval;
};

extern CasGlobals g_cas;
