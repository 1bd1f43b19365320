// What the lower layers (main memory, streams, the toolkit, the math
// editor) ask of the applications above them: message texts, the system's
// run state and set-up flags, the launcher's link port and off flag, the
// registry's start-up work, and a few application queries. Each owner fills
// its entries when the program loads (see the installer at the end of its
// source file); an empty entry answers 0, null or nothing.
//
// The run-state record itself is here, below its users: the system
// application keeps the accessors around it.
#pragma once

#include <atomic>
#include <cstdint>

class KitThing;
class KitWindow;
class QDString;
struct obcd;

// ---- the run-state record (runtime/SystemState.h) ---------------------
// The 16-byte record. The count is native-order, 4-aligned at byte 12.
constexpr int QDSYSGLOBAL_SIZE = 16;
alignas(4) extern unsigned char QDSYSGLOBAL[QDSYSGLOBAL_SIZE];

enum SysGlobalByte {
    kSysBusyPhase = 0,       // 0 idle, 1 or 2 while a calculation runs
    kSysBreakDisable = 1,    // exactly 1: the break test reports nothing
    kSysCommandPause = 2,    // a program stands at a pause command
    kSysBatteryTick = 3,     // desktop ticks since the last battery refresh
    kSysBreakSeen = 4,       // the break test reported a break
    kSysPaused = 5,          // the calculator thread waits in a user pause
    kSysReserved = 6,        // 1 from every start of the run loop
    kSysBusyMinute = 7,      // UTC minute and second of the busy start
    kSysBusySecond = 8,
    kSysDebugDisplay = 9,
    kSysShiftState = 10,     // 0 off, 3 on
    kSysBreakCount = 12,     // 32-bit break-check count
};

inline unsigned char SysGlobalGet(int byte) {
    return std::atomic_ref<unsigned char>(QDSYSGLOBAL[byte]).load(std::memory_order_relaxed);
}
inline void SysGlobalSet(int byte, unsigned char value) {
    std::atomic_ref<unsigned char>(QDSYSGLOBAL[byte]).store(value, std::memory_order_relaxed);
}

// ---- set-up flag numbers (system/SetupFlags.h) ----------------------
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

// Bytes of the set-up flags that a copy of them holds.
constexpr int GSETUP_FLAG_COPY_SIZE = 52;

struct SystemHooks {
    // Message texts (system/Messages.h). MessageTableText is entry n of
    // the table of a message-table language 0-5, null outside the table.
    const char* (*MessageTableText)(int language, int n) = [](int, int) -> const char* { return nullptr; };
    const char* (*GetLang)(int n) = [](int) -> const char* { return nullptr; };
    const char* (*GetLangText)(int n) = [](int) -> const char* { return ""; };
    int (*MCSErrorToLangNo)(int code) = [](int) { return 0; };
    int (*FileErrorToLangNo)(int code) = [](int) { return 0; };

    // Run state (runtime/SystemState.h).
    int (*CalcBusyDispON)() = [] { return 0; };
    int (*CalcBusyDispOFF)() = [] { return 0; };
    void (*BreakCheckDisableSet)(int state) = [](int) {};
    unsigned char (*BreakCheckDisableSetAndState)(int state) = [](int) -> unsigned char { return 0; };
    unsigned char (*BreakCheckDisableGet)() = []() -> unsigned char { return 0; };
    int (*GetShiftState)() = [] { return 0; };
    int (*SetShiftState)(int state) = [](int state) { return state; };
    int (*GetQuitCode)() = [] { return 0; };
    void (*SetQuitOK)() = [] {};
    int (*CanQuit)() = [] { return 1; };
    void (*SetDebugInformationDisplayFlag)(int on) = [](int) {};
    void (*POWEROFF_APPLICATION)() = [] {};

    // Set-up flags and personal settings (apps/system).
    int (*GetGSETUP_FLAG)(int n) = [](int) { return 0; };
    unsigned char* (*GetGSETUP_FLAG_BUFFER)() = []() -> unsigned char* { return nullptr; };
    int (*GSETUP_MCS2GLB_FLAG)() = [] { return 0; };
    int (*GetFontInfo)() = [] { return 0; };
    int (*GetImaginaryCharInfo)() = [] { return 0; };
    int (*SidewayErrWin)(int kind) = [](int) { return 0; };
    int (*StkSizeCheck)() = [] { return 0; };
    // The soft keyboard's letter layout, 1 to 4; the user functions of every
    // folder as the catalogue lists them (malloc'ed, null when none).
    int (*GetSoftkeyType)() = [] { return 1; };
    char* (*CatalogueUserFuncProcess)() = []() -> char* { return nullptr; };
    // The memory-full popup of the main frame.
    KitWindow* (*MakeHeapErrorPopup)(bool withVariableManager) = [](bool) -> KitWindow* { return nullptr; };
    void (*FlushHeapErrorPopup)(KitWindow* popup) = [](KitWindow*) {};

    // Launcher (apps/launcher).
    int (*getoff_flag)() = [] { return 0; };
    void (*LinkOpen38kPort)() = [] {};
    void (*LinkClose38kPort)() = [] {};
    int (*GetGeometrySETUP_FLAG)(unsigned which) = [](unsigned) { return -1; };
    // The set-up flags' reset stores the geometry defaults through the
    // launcher and the financial defaults through the Financial application.
    int (*SetGeometrySETUP_FLAG)(unsigned which, int value) = [](unsigned, int) { return 0; };
    void (*RegistInitializeNewDefaults)() = [] {};
    void (*GetRegVersion)(obcd* out) = [](obcd*) {};
    int (*RegistryDataInitialize)() = [] { return 0; };
    int (*Resist_CheckMakeFile)() = [] { return 0; };

    // Other applications.
    void (*ResetGeometryStaticGlobals)() = [] {};                              // apps/geometry
    int (*SetFinSETUP_FLAGDEFAULTS)() = [] { return 0; };                      // apps/financial
    int (*GraphWindowOpenerCode)(const KitThing* graphWindow) = [](const KitThing*) { return 0; }; // apps/graph-app
    // apps/graphics: the floating slider window of a module window, and whether it is shown.
    KitWindow* (*FloatSliderOfOwner)(const KitThing* owner, bool* shown) = [](const KitThing*, bool*) -> KitWindow* { return nullptr; };
    bool (*CleanupMathString)(QDString& text) = [](QDString&) { return false; }; // apps/main
    // apps/program: a line of statements (0 with the result written, or an
    // error number; 2 "Invalid Syntax" without the program language) and
    // function definitions of program text.
    int (*SentenceMain)(void* holder, unsigned char* result) = [](void*, unsigned char*) { return 2; };
    int (*SentenceArgNameCheck)(const char* text, int length, char* out) = [](const char*, int, char*) { return 0; };
    int (*SentenceFuncLet)(const char* folder, const char* name, const char* parameters, const char* body,
                           int parameterLength, int bodyLength) =
        [](const char*, const char*, const char*, const char*, int, int) { return 0; };
    int (*SentenceFuncLet2)(const char* folder, const char* name, const char* parameters, const char* body,
                            int parameterLength, int bodyLength, const unsigned char* record, int graphFlag) =
        [](const char*, const char*, const char*, const char*, int, int, const unsigned char*, int) { return 0; };
    // The target of a store, without indirection: its folder and name (9
    // bytes each, internal form; the folder empty when none was typed) and
    // kind (0 a plain variable, 1 a system variable, above 1 an element, a
    // graph function or a literal of names). Answers the parse's error, or
    // 2 without the program language; folder and name are filled as far as
    // the text was read.
    int (*SentenceStoreTarget)(const char* text, int length, char* folder, char* name, int* kind) =
        [](const char*, int, char* folder, char* name, int* kind) {
            folder[0] = name[0] = 0;
            *kind = 0;
            return 2;
        };
    // cas/kernel: the value of a calculator text as a real (zero when none);
    // the CAS heap (open: 1 when the system has a heap), the CAS system,
    // the stored answer, the verify mode and flat trees in stored data
    // (converted between byte orders, or only checked).
    void (*EvaluateToReal)(const QDString& text, obcd* out) = [](const QDString&, obcd*) {};
    int (*OpenCasHeap)() = [] { return 0; };
    void (*CloseCasHeap)() = [] {};
    void (*FreeAllCas)() = [] {};
    void (*SetEZetFlag)(bool on) = [](bool) {};
    int (*InitCasSystem)() = [] { return 0; };
    void (*DestroyCasSystem)() = [] {};
    int (*StoreAnswer)(const char* text) = [](const char*) { return 0; };
    int (*IsVerifyMode)() = [] { return 0; };
    int (*ConvertFlatTree)(void* data, int direction, uint32_t size, bool checkOnly) =
        [](void*, int, uint32_t, bool) { return 0; };
    // apps/storage.
    bool (*IsErrorName)(const char* name, unsigned flags) = [](const char*, unsigned) { return false; };
    int (*VariableManagerMain)() = [] { return 0; };
    int (*QD_digit_OBC_with_standard_fix)(obcd* x, unsigned char* text, unsigned width, short mode, short digits,
                                          int size) = [](obcd*, unsigned char*, unsigned, short, short, int) { return 0; }; // apps/spreadsheet
};
SystemHooks& systemHooks();
