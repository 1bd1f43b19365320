// The toolkit's process-wide state, kept together: the screen, queue and
// root pointers, the virtual screen size, the presentation manager's shared
// values, the application start hooks, the indicator state and the shared
// text cursor.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "toolkit/kit/KitColor.h"

class KitScreen;
class KitMessageQueue;
class KitPresentationManager;
class KitThing;
class KitInputCursor;
class KitTextInputCursor;
class QDClipboard;
struct KitFont;

// Font roles 0-34; roles 30-34 are fixed and never overridden.
constexpr int kKitFontRoleCount = 35;

struct KitGlobals {
    KitScreen* screen = nullptr;
    KitMessageQueue* messageQueue = nullptr;
    KitPresentationManager* presentation = nullptr;

    // Virtual screen size; the host's window object changes it, the screen
    // swaps it when it rotates. Pairs change under the mutex.
    std::atomic<int> virtualXSize{320};
    std::atomic<int> virtualYSize{528};
    std::mutex virtualSizeMutex;

    // Round brackets of input text are coloured by depth while set
    // (SetIsInputFlag of the number formatter).
    std::atomic<bool> isInput{false};

    // Shared values of the presentation manager.
    QDClipboard* clipboard = nullptr;
    int lastKey = 0;
    short shiftingActivated = 0;
    KitThing* inputThingEx = nullptr;
    KitColor defaultColor;
    int getpenFlag = 0;

    // Running application's start function and the reload request.
    void (*startFunction)(KitPresentationManager*) = nullptr;
    int reloading = 0;
    bool hasImportFolder = false;
    bool hasImportFile = false;
    std::string importFolder;
    std::string importFile;

    // Per-role font overrides (null: the role's default).
    KitFont* defaultFonts[kKitFontRoleCount] = {};

    // Indicators.
    int disableBatteryDisplay = 0;
    int spinnerPhase = 0;

    // The input cursor: its owner, the cursor in use and the scroll pause;
    // the one text cursor and the number of edit controls that use it.
    KitThing* cursorOwner = nullptr;
    KitInputCursor* cursorInstance = nullptr;
    int cursorPaused = 0;
    KitTextInputCursor* textCursor = nullptr;
    int textCursorUsers = 0;

    // Product dialogs: how many are alive, and for each of the first
    // levels what the keypad was when that dialog opened (bytes: shown by
    // the dialog, was on, had status bit 0x4000).
    int dialogLevel = 0;
    unsigned char dialogKeypad[5][4] = {};

    // Told of each text a widget draws through the screen, with the
    // rectangle it takes before the widget's clip cuts it (left, top,
    // right, bottom): a text cut at its widget's edge shows there. Null
    // while no one listens.
    void (*textDrawn)(KitThing* thing, const short (&rect)[4], const char* text, short count) = nullptr;
};

extern KitGlobals gKit;

inline std::atomic<int>& KIT_VIRTUAL_XSIZE = gKit.virtualXSize;
inline std::atomic<int>& KIT_VIRTUAL_YSIZE = gKit.virtualYSize;
inline std::atomic<bool>& g_isInput = gKit.isInput;
inline int& gDisableBatteryDisplay = gKit.disableBatteryDisplay;
inline int& getpen_flag = gKit.getpenFlag;

// Sets both sides of the virtual screen at once.
void KitSetVirtualSize(int width, int height);
// Exchanges width and height (the turned display).
void KitSwapVirtualSize();
