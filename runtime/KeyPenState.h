// The hard-key and pen state that the program commands poll (GetKey,
// GetPen) without going through the message queue. The desktop thread
// writes, the calculator thread reads; every access is one atomic byte or
// word, and reading a pending press consumes it atomically.
#pragma once

#include <atomic>

class QDCalculatorButtons {
public:
    static constexpr unsigned kSlotCount = 43;
    // The keypad's keys occupy slots 8-42.
    static constexpr unsigned kFirstKeySlot = 8;

    // A slot holds 0 (not pressed), 1 (pressed, not yet read) or a state
    // that reading keeps (such as 2). Outside the slots: 0.
    static int GetButtonState(unsigned slot);
    // Stores state into the slot of the key code; an unknown code changes
    // nothing. The code compares as unsigned 32 bits.
    static void SetButtonPressed(unsigned key, int state);
    static int IsAnyKeyPressed();
    // Clears the keypad's slots; slots 0-7 keep their values.
    static void ClearKeys();
    // The slot of a key code, or -1.
    static int SlotOfKey(unsigned key);

    static unsigned char buttons[kSlotCount];
};

class QDPen {
public:
    static void PenDown();
    static void PenUp();
    static int IsPenDown();
    static void GetLocation(int* x, int* y);
    static void SetLocation(int x, int y);

    static std::atomic<int> isPenDown;
    static std::atomic<int> x;
    static std::atomic<int> y;
};

int QuandrelGetButtonState(unsigned slot);
void QuandrelSetButtonPressed(int key, int state);
int QuandrelIsAnyKeyPressed();
void QuandrelClearKeys();
unsigned char* QuandrelGetButtons();
// 1 when any slot holds exactly value.
int QuandrelKeyboardButtonState(int value);

void QuandrelPenDown();
void QuandrelPenUp();
int QuandrelIsPenDown();
void QuandrelGetPenLocation(int* x, int* y);
void QuandrelSetPenLocation(int x, int y);
