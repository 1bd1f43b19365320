/*
 * Turns error numbers into message numbers, fetches the texts and runs a window until it is
 * answered. ErrWin and SidewayErrWin each hold a flag of their own while their window is open, and
 * a call that finds its flag set returns the OK id at once. ExceptionErr uses neither flag and
 * shows the raw code in hexadecimal instead of looking up a message.
 */
#include "runtime/ErrWin.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "numbers/QDStringFunctions.h"
#include "system/Messages.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {

struct ErrWinEntry {
    int code;
    int message;
};

// Error number -> message number; numbers not listed show message 415.
constexpr ErrWinEntry kErrWinMessages[] = {
    {1, 376}, {2, 345}, {4, 353}, {5, 419}, {6, 355}, {7, 356}, {8, 348}, {9, 351}, {10, 374}, {11, 371},
    {12, 372}, {13, 373}, {15, 342}, {16, 349}, {17, 352}, {18, 344}, {20, 369}, {21, 370}, {24, 358},
    {27, 454}, {28, 360}, {29, 457}, {32, 366}, {33, 367}, {34, 397}, {35, 361}, {36, 396}, {37, 389},
    {38, 399}, {39, 398}, {40, 354}, {41, 378}, {42, 379}, {43, 347}, {44, 343}, {45, 346}, {46, 350},
    {47, 357}, {48, 359}, {49, 362}, {50, 363}, {51, 364}, {52, 365}, {53, 418}, {54, 368}, {57, 377},
    {58, 380}, {59, 381}, {60, 382}, {61, 383}, {62, 384}, {63, 385}, {64, 386}, {65, 387}, {66, 388},
    {67, 121}, {68, 390}, {69, 391}, {70, 392}, {72, 394}, {73, 395}, {74, 400}, {75, 401}, {76, 402},
    {77, 403}, {78, 404}, {79, 405}, {80, 406}, {81, 407}, {82, 408}, {83, 409}, {84, 410}, {85, 411},
    {88, 414}, {89, 416}, {90, 417}, {91, 420}, {92, 453}, {94, 456}, {95, 458}, {98, 461}, {99, 462},
    {100, 463}, {103, 468}, {107, 421}, {108, 426}, {109, 423}, {110, 422}, {111, 424}, {112, 425}, {114, 470},
    {115, 471}, {116, 427}, {117, 428}, {118, 429}, {119, 472}, {120, 430}, {121, 431}, {123, 432}, {124, 433},
    {125, 434}, {126, 435}, {127, 436}, {128, 437}, {129, 473}, {130, 438}, {131, 439}, {132, 440}, {133, 474},
    {135, 1002}, {136, 441}, {137, 475}, {138, 1407}, {139, 1394}, {140, 1393}, {141, 1395}, {142, 1408},
    {143, 2292}, {144, 2322}, {145, 2321}, {146, 2315}, {147, 2577}, {149, 2581}, {150, 2772}, {151, 2773},
    {152, 2776}, {153, 3152}, {154, 3146}, {155, 2841}, {156, 2817}, {157, 2842}, {158, 2806}, {159, 2807},
    {160, 2844}, {161, 2845},
};

constexpr int kErrWinDefault = 415;  // "Exception Error Occurred."
constexpr int kErrWinTitle = 340;    // "ERROR!"
constexpr int kErrWinOk = 1002;
constexpr unsigned short kErrWinStyle = 34;       // frame and OK
constexpr unsigned short kGotoButton = 16;        // "Goto", id 1024

// Each is set while its window is open: an error raised meanwhile (for
// instance while the window draws) is dropped instead of nesting windows.
struct ErrWinGuards {
    bool errWin = false;
    bool sideway = false;
};

// One shared instance, so the flags hold across nested calls, as when a window's drawing code
// raises another error.
ErrWinGuards& guards() {
    static ErrWinGuards g;
    return g;
}

// Clears the flag on every way out, including an exception. It resets to false rather than to the
// earlier value, so callers test the flag before making one. A copy would clear the flag while the
// window is still open, hence no copying.
class GuardScope {
public:
    explicit GuardScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~GuardScope() { flag_ = false; }
    GuardScope(const GuardScope&) = delete;
    GuardScope& operator=(const GuardScope&) = delete;

private:
    bool& flag_;
};

int runMessageWindow(const char* title, const char* text1, const char* text2, unsigned short buttons,
                     MessageWindowTypeEnum layout) {
    KitMessageWindow box(title, text1, text2, kErrWinStyle, buttons, nullptr, 0, layout);
    return box.Execute();
}

} // namespace

int GetLanNoFromErrorNo(int code) {
    if (code == 0)
        return 0;
    const auto* end = std::end(kErrWinMessages);
    // Finds the first entry whose code is not below the one sought, which may be a different code
    // or the end. Code 2 gives 345; code 3 stops at entry 4 and code 162 at the end, so both give
    // 415.
    const auto* at = std::lower_bound(std::begin(kErrWinMessages), end, code,
                                      [](const ErrWinEntry& e, int c) { return e.code < c; });
    return at != end && at->code == code ? at->message : kErrWinDefault;
}

int ErrWin(int code, int withGoto) {
    // Tested before the guard is made: a nested call that built its own guard would clear the
    // outer window's flag on return.
    if (guards().errWin || code == 0)
        return kErrWinOk;
    GuardScope open(guards().errWin);
    // Both text pointers are in use at the same time, so the second GetLangText call must not
    // invalidate the first result.
    const char* title = GetLangText(kErrWinTitle);
    const char* text = GetLangText(GetLanNoFromErrorNo(code));
    const int answer = withGoto ? runMessageWindow(title, nullptr, text, kGotoButton, MessageWindowPlain)
                                : ErrorWindow(title, text, true);
    // Keeps the low 16 bits as a signed number; 1002 and 1024 pass unchanged.
    return static_cast<short>(answer);
}

int SidewayErrWin(int kind) {
    if (guards().sideway)
        return kErrWinOk;
    GuardScope open(guards().sideway);
    // These defaults serve kind 1 and any unknown kind. Kinds 2 and 3 replace title and text, kind
    // 4 only the text.
    int title = kErrWinTitle, text = 2735;  // "Can't Rotate"
    switch (kind) {
    case 2: title = 2668, text = 2687; break;
    case 3: title = 2668, text = 2688; break;
    case 4: text = 2669; break;
    default: break;
    }
    return static_cast<short>(ErrorWindow(GetLangText(title), GetLangText(text), true));
}

void ExceptionErr(int code) {
    if (code == 0)
        return;
    // Room for the 8 hexadecimal digits of a 32-bit code and the final zero.
    char hex[16];
    // Named so that the string outlives the call below, which receives only a pointer to its
    // characters.
    const std::string first = std::string("ErrorCode = 0x") + QD_IntToStringHex(code, hex);
    runMessageWindow(GetLangText(kErrWinTitle), first.c_str(), GetLangText(kErrWinDefault), 0,
                     MessageWindowTwoSection);
}
