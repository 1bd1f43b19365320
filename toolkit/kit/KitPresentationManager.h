// The root of the widget tree and the owner of the main loop: routes every
// message, keeps the input focus, pointer captures, drag object, shift
// state and the toolkit clipboard. One instance per calculator run.
#pragma once

#include "toolkit/kit/KitWindow.h"

class QDClipboard;
class QDString;
struct KitBitmap;

// Holds a clipboard item between SaveAndSetClipboard and RestoreClipboard;
// deletes the item it holds at the end.
class ClipboardSave {
public:
    ClipboardSave() = default;
    ~ClipboardSave();
    // Moving hands the item over; a copy would delete it twice.
    ClipboardSave(const ClipboardSave&) = delete;
    ClipboardSave& operator=(const ClipboardSave&) = delete;
    ClipboardSave(ClipboardSave&& o) noexcept : clipboard(o.clipboard) { o.clipboard = nullptr; }
    QDClipboard* clipboard = nullptr;
};

class KitPresentationManager : public KitWindow {
public:
    static constexpr int SavedStackSize = 8;
    static constexpr int CaptureStackSize = 8;

    explicit KitPresentationManager(KitRect& r);
    ~KitPresentationManager() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void Add(KitThing* thing, int draw) override;
    KitThing* Remove(KitThing* thing, int draw) override;
    void Center(KitThing* thing) override;
    void Resize(KitRect r) override;
    unsigned short Execute() override;
    virtual unsigned short DispatchMessage(KitThing* root, KitMessage* m);

    void AddIgnoreCaptures(KitThing* thing, int draw);
    KitThing* FindLowestThingContaining(KitThing* root, KitPoint p);
    KitThing* FirstPotentialInputThing();

    // Focus.
    void PresentationMoveFocusTree(KitThing* thing);
    void MoveFocusTree(KitThing* thing);
    void MoveDefaultFocusTree(KitThing* thing);
    void PushMoveFocusTree(KitThing* thing);
    void InsureBranchHasFocus(KitThing* thing);
    void SetFocus(KitThing* thing);
    void KillFocus(KitThing* thing);
    void SaveCurrentInputThing(KitThing* thing);
    int RestoreSavedInputThing();
    KitThing* GetSafeCurrentThing();
    void NullInput(KitThing* thing);
    void NullSavedStack(KitThing* thing);
    unsigned short PushSavedStack(KitThing* thing);
    KitThing* PopSavedStack();

    // Pointer.
    void CapturePointer(KitThing* thing);
    void ReleasePointer(KitThing* thing);
    KitThing* GetPointerOwner();
    void CorrectPointerState(short type);
    void SetPointerOver(KitThing* candidate, KitThing* root, KitMessage* m);
    unsigned short SendButtonUp(KitThing* thing, KitMessage* m);
    void SetDragObject(KitThing* thing) { dragObject = thing; }
    int IsDragObject(KitThing* thing) { return thing && dragObject == thing; }
    KitThing* GetDragObject() { return dragObject; }

    // Shift state.
    int IsKeyShiftOn();
    void SetShift(int on);
    void SetShiftedKeyValue(KitMessage* m);

    // Clipboard.
    void CheckScratchPad();
    void SetClipboard(QDClipboard* c, bool copyOut);
    void SetScratchPad(const char* text);
    QDClipboard* GetClipboard();
    void GetClipboardText(QDString& s);
    void ClearScratchPad();
    void SaveAndSetClipboard(QDClipboard* c, ClipboardSave& save);
    void SaveAndSetClipboard(const char* text, ClipboardSave& save);
    void RestoreClipboard(ClipboardSave& save);

    void SetMainFrame(KitThing* frame) { mainFrame = frame; }

    // The shared values, kept with the toolkit's other process-wide state.
    static int& mLastKey;
    static short& mbShiftingActivated;
    static KitThing*& mpInputThingEx;
    static KitColor& DefaultColor;
    static QDClipboard*& m_clipboard;

    KitThing* savedInputThing = nullptr;
    KitThing* mainFrame = nullptr;
    KitThing* dragObject = nullptr;
    KitThing* savedStack[SavedStackSize] = {};
    int pendingMessage = 0;
    KitPoint lastPointer;
    KitThing* inputThing = nullptr;
    KitThing* inputBeforeCapture = nullptr;
    KitThing* pointerOver = nullptr;
    KitThing* captureStack[CaptureStackSize] = {};
    KitBitmap* background = nullptr;
    char* scratchPad = nullptr;
    unsigned short savedTop = 0;
    unsigned char captureCount = 0;
    unsigned char focusMovePending = 0;
    unsigned char penDown = 0;
    unsigned char altPenDown = 0;
    unsigned char noPointerCorrection = 0;
    KitRect previousClient;

private:
    unsigned short Deliver(KitThing* to, KitMessage* m);
    unsigned short PressRule(KitThing* root, KitMessage* m);
    void GiveDefaultFocus(KitThing* thing);
    void SignalFocusGained(KitThing* thing);
    void PostToSelf(unsigned short type, unsigned short data);
};

// Start, quit and reload of the running application inside the main loop.
void KitAppSetInitialize(void (*start)(KitPresentationManager*));
void KitAppSetReloading(int on);
int KitAppGetReloading();
void KitAppQuit();
void KitAppReset();
int KitAppInitialize();
void KitAppSetInitPath(const char* folder, const char* file);
const char* KitAppGetImportFolder();
const char* KitAppGetImportFile();
