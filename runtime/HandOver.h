// Where the desktop thread and the calculator thread meet: the running
// flag, the idle wait and its wake-up, the pause wait, the break test, the
// screen semaphore, and the C-callable glue that calculator code asks of the
// host (orientation, document paths, program waits, pixel conversion,
// bitmap stretching).
//
// The idle and pause waits keep their state under their mutex, so a wake-up
// that arrives before the wait begins is never lost.
#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QWaitCondition>

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "toolkit/kit/KitRect.h"

class QDString;
struct KitBitmap;

struct HandOverState {
    // The calculator may run; cleared only by power-off.
    std::atomic<int> gQuandrelRunning{1};
    // 1 while the calculator thread waits in its idle wait; written under
    // gIdleMutex.
    std::atomic<int> isInKitIdleFunction{0};
    QMutex gIdleMutex;
    QWaitCondition gIdleCondition;
    bool wakePending = false; // under gIdleMutex
    // Desktop input waits for the calculator: the idle wait asks the
    // desktop thread for it as it begins. Set by the desktop thread before
    // it looks for a parked calculator, read under gIdleMutex, so one of
    // the two always sees the other.
    std::atomic<bool> inputWaiting{false};
    // Set by the 125 ms tick while a calculation runs; BreakCheck refreshes
    // the display and clears it.
    std::atomic<int> unsafe_global_CalcDispFlag{0};
    // The pause wait: a calculation paused at a break test waits until the
    // release count moves (or the calculator is powered off).
    QMutex gPauseMutex;
    QWaitCondition gPauseCondition;
    unsigned pauseReleases = 0; // under gPauseMutex
    // Makes the conversion of the frame buffer into the window images
    // exclusive.
    QSemaphore gScreenSemaphore{1};
};

HandOverState& handOver();

// ---- running flag and idle wait --------------------------------------------

void SetQuandrelRunning(int on);
int IsQuandrelRunning();
// Wakes the calculator thread from its idle wait, or makes its next idle
// wait return at once.
void UnlockQuandrelProcess();
// The idle wait that the toolkit's KitIdleFunction runs when the queue is
// empty.
void QuandrelKitIdleWait();
int IsInKitIdleFunction();
// Waits for one wake-up; does not mark the thread idle. Returns 1.
int QuandrelProcessSingleMessage();
int PumpMessages();
// Marks the calling thread as the calculator thread.
void QD_SetCalculatorThread(bool on);
bool QD_IsCalculatorThread();

// Holds the calculator thread in its idle wait for the desktop thread's
// direct use of calculator objects: after QD_EnterPark the calculator
// cannot leave the wait until the matching QD_LeavePark. Calls nest on one
// thread. The result tells whether the calculator is parked there; when it
// is not, it is working and its objects must be left alone.
//
// A holder that finds it parked may post and send (the calculator waits
// holding no other lock); one that does not must leave the park before it
// takes any other hand-over lock.
bool QD_EnterPark();
void QD_LeavePark();

class CalculatorParkScope {
public:
    CalculatorParkScope() : parked(QD_EnterPark()) {}
    ~CalculatorParkScope() { QD_LeavePark(); }
    CalculatorParkScope(const CalculatorParkScope&) = delete;
    CalculatorParkScope& operator=(const CalculatorParkScope&) = delete;
    bool Parked() const { return parked; }

private:
    bool parked;
};

// ---- main memory and flash image -------------------------------------------

void QDClearAllData();
// Chooses the launcher, clears the flash image and restarts the calculator.
void QDReset();

// ---- escape key -------------------------------------------------------------

class CheckEscapeKey {
public:
    static CheckEscapeKey& getInstance();
    bool getKeyState();
    void setKeyState(bool on);

private:
    CheckEscapeKey() = default;
    QMutex mutex;
    bool keyState = false;
};

int IsBreakEscapeHardkeyPressed();
void setOnEscape(int on);

// ---- break test and waits ---------------------------------------------------

// 1 when the running calculation is to stop (a break was asked for, or the
// calculator is powered off); a requested pause waits here until released.
unsigned short BreakCheck();
// Waits on the pause condition until a release (resume, unlock, exit) that
// comes after `ticket` was taken, or until the calculator is powered off.
unsigned QD_PauseTicket();
void QD_PauseWait(unsigned ticket);
// Releases every pause wait.
void QD_ReleasePause();
// The program command Wait: up to `seconds` seconds, ended by a key or pen
// press (or power-off).
void QD_ProgComWait(int seconds);

// ---- window and document glue -----------------------------------------------

QDString GetActiveDocPath();
// The home folder with "\" separators, UTF-8, into dst of
// kDefaultDocumentPathBytes bytes. A folder that does not fit gives the
// empty string, as does no folder.
constexpr size_t kDefaultDocumentPathBytes = 265;
void GetDefaultDocumentPath(char* dst);
void GetDefaultDocumentPath(char* dst, size_t size);
// Points the storage drive at its folder inside the home folder, creating
// it when missing. Called once before the calculator thread starts.
void StartStorageDrive();
int GetOSVersionLastDigit();
void CCXCheckExportedData(const char* name, const char* type, int);
// Module types whose window prints through RTF: eZettel, program editor,
// Main.
bool IsPrintableModule(unsigned char type);

// ---- pixels and bitmaps ----------------------------------------------------------

// An RGB 5-6-5 pixel as blue, green, red (white stays exact).
void QDColorToBgr(uint16_t pixel, unsigned char* blue, unsigned char* green, unsigned char* red);
uint16_t BgrToQDColor(unsigned char blue, unsigned char green, unsigned char red);
// New arrays (delete[] by the caller); null for a null input or a size that
// is not positive.
unsigned char* QDtoWindowsColorData(const unsigned short* pixels, int w, int h);
unsigned short* WindowstoQDColorData(const unsigned char* bytes, int w, int h);
// Scales a 16-bit source bitmap into new pixels of dst. The source's pixels
// are released when the source owns them; the source keeps no pixels then.
void KitBitmapStretch(const KitBitmap* src, KitBitmap* dst, int keepAspect);
void KitBitmapStretch(const KitBitmap* src, KitRect srcRect, KitBitmap* dst, KitRect dstRect, int keepAspect);
