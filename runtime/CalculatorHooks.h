// Services that the calculator thread calls through replaceable entries: the
// CAS system start and stop, the flash image's reset and save callback and
// the system-state queries (the runtime's own), and those of owners above
// it: the keypad owner and the host document's reload and auto-save (the
// shell), the busy states of the application windows
// (apps/launcher/ModuleFactsHooksInstall.cpp). Each hook is optional; an
// empty hook does nothing (or answers "no"). The owners install theirs
// before the calculator thread starts.
#pragma once

#include "core/SystemHooks.h"
#include "core/storage/FlashFileSystem.h"
#include "runtime/SystemState.h"
#include "system/AddinPresence.h"
#include "toolkit/kit/KitRect.h"

// What the running application's main frame tells about its active module
// window, for the busy test of the host commands.
struct ModuleExecuteFacts {
    int moduleType = 0;          // 0 without an active module window
    bool hasModuleWindow = false; // the frame has a window of that type
    bool graphBlinking = false;   // graph window: a graph blinks for selection
    bool sliderAnimating = false; // its floating slider window animates
    bool geometryAnimating = false;
    bool programModified = false; // program editor: unsaved changes
};

struct CalculatorHooks {
    // CAS system, reference-counted. Tests may put counters in their place.
    void (*initSystem)() = [] { systemHooks().InitCasSystem(); };
    void (*destroySystem)() = [] { systemHooks().DestroyCasSystem(); };

    // Soft keypad owner: show it for a run, destroy it after the run,
    // destroy its factory at the end of the thread, and the frame-buffer
    // rectangle that the keypad image shows.
    void (*showKeypad)() = nullptr;
    void (*destroyKeypad)() = nullptr;
    void (*destroyKeypadFactory)() = nullptr;
    bool (*keyboardRectangle)(KitRect* area) = nullptr;

    // Host document (desktop thread): reopen or reload the document when a
    // run begins; auto-save at the end of a run (false) and of the thread
    // (true, with a freshly started CAS).
    void (*reloadDocument)() = nullptr;
    // Asked from the calculator thread: a reload waits (a new document, a
    // drop, the first run). Without one the run does not wait for the
    // desktop thread, which may be busy making the window. Null: always.
    bool (*isReloadPending)() = nullptr;
    void (*autoSave)(bool final) = nullptr;
    // The first start's questions are answered (calculator thread): the
    // answers are stored at once, not only at the thread's end, so that a
    // program killed later does not ask them again.
    void (*firstStartAnswered)() = nullptr;
    // The document's file path is not a valid document: offer "save as".
    bool (*isInvalidDocument)() = nullptr;
    void (*saveDocumentAs)() = nullptr;

    // Active flash image: destroy and make a new image; clear its save
    // callback at the end of the thread.
    void (*resetFlashImage)() = [] {
        if (FlashFileSystem* image = GetActiveFlashImage()) {
            image->DestroyImage();
            image->NewImage();
        }
    };
    void (*clearFlashSaveCallback)() = [] {
        if (FlashFileSystem* image = GetActiveFlashImage())
            image->SetOnSaveCallback(nullptr);
    };

    // System state and settings; tests put fixed answers in their place.
    int (*commandPauseSymbolGet)() = CommandPauseSymbolGet;
    void (*batteryCheckDisp)() = QD_BatteryCheckDisp;
    void (*setDebugInformationDisplayFlag)(int on) = SetDebugInformationDisplayFlag;
    int (*checkExistVexo2)() = CheckExistVexo2;
    int (*checkExistQuarkel)() = CheckExistQuarkel;
    // The soft keyboard's type setting, 1 to 4.
    int (*getSoftkeyType)() = [] { return systemHooks().GetSoftkeyType(); };

    // The main frame's active module window; false without a main frame.
    bool (*activeModuleFacts)(ModuleExecuteFacts* facts) = nullptr;
};

CalculatorHooks& calculatorHooks();
