// The blinking text cursor that every edit control shares. The control
// that edits owns it: it gives the cursor its shape and clip insets,
// activates it at a point and switches it off when the point moves. The
// cursor saves the pixels under it before it draws and puts them back when
// it hides, so it blinks over any background; window scrolling pauses it,
// shifts it with the content and resumes it.
#pragma once

#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"

class KitInputCursor {
public:
    enum ICURType { ICURNone = 0, ICURLine = 1, ICURBar = 2, ICURDotted = 3 };
    enum ICURTimerID : unsigned short { ICURTextTimer = 0xFF9D };

    // The owner's description of its cursor: the height, three words other
    // cursor kinds use, and the clip insets from the owner's clip.
    struct ICURinfo {
        short height = 0;
        short reserved[3] = {};
        short insetLeft = 0;
        short insetTop = 0;
        short insetRight = 0;
        short insetBottom = 0;
    };

    explicit KitInputCursor(ICURTimerID id);
    virtual ~KitInputCursor();
    KitInputCursor(const KitInputCursor&) = delete;
    KitInputCursor& operator=(const KitInputCursor&) = delete;

    virtual void InitCursor(KitThing* owner, ICURType type, ICURinfo& info);
    // Answers 1 when the cursor was drawn.
    virtual int ActivateCursor(KitPoint& p, int overlap, short height) = 0;
    virtual void DeactivateCursor() = 0;
    virtual short GetCursorWidth();
    virtual short GetCursorHeight();
    virtual void DestroyCursor() = 0;
    virtual void DrawCursor() = 0;
    virtual void RemoveCursor() = 0;
    virtual void BlinkCursor() = 0;

    static KitThing* GetCursorOwner();
    void SetCursorOwner(KitThing* t);
    static void ReleaseCursorOwner(KitThing* t);
    // The owner's clip less the insets; r stays as it is without an owner.
    void GenerateClipClient(KitRect& r);
    static int IsInputCursorOwner(KitThing* t);
    static int IsInputCursorOwnerOrParent(KitThing* t);
    static void PauseInputCursor();
    static void ShiftInputCursor(short dx, short dy);
    static void ResumeInputCursor(int overlap);

    // Process-wide, kept with the toolkit's other state.
    static KitThing*& mpCurrentCursorOwner;
    static KitInputCursor*& mpCurrentCursorInstance;
    static int& mbPaused;

    int active = 0;
    // The blink timer is set: only while an active cursor can blink.
    int timerRunning = 0;
    KitColor cursorColor;
    KitPoint topPoint;
    KitPoint bottomPoint;
    int cursorType = ICURNone;
    int enabled = 0;
    KitRect cursorRect;
    int backgroundSaved = 0;
    KitRect captureRect;
    KitCapture capture;
    unsigned short timerId = 0;
    ICURinfo info;
};

class KitTextInputCursor : public KitThing, public KitInputCursor {
public:
    enum BlinkState { BlinkOff = 0, BlinkHidden = 1, BlinkShown = 2, BlinkDestroyed = 3 };

    KitTextInputCursor();
    ~KitTextInputCursor() override;

    // The one cursor, made on first use.
    static KitTextInputCursor* Instance();
    static bool CursorExists();
    // Edit controls count themselves in when built and out when destroyed;
    // the last one out deletes the cursor.
    static void IncrementRefCount();
    static void DecrementRefCount();
    static void DeleteInstance();

    unsigned short Message(const KitMessage& m) override;

    void InitCursor(KitThing* owner, ICURType type, ICURinfo& info) override;
    int ActivateCursor(KitPoint& p, int overlap, short height) override;
    void DeactivateCursor() override;
    virtual int CheckCursorDrawable(KitRect& r, KitPoint& p);
    // Drops the saved pixels: the owner has drawn the area anew.
    virtual void EmptyCapturedBackground();
    void DestroyCursor() override;
    void DrawCursor() override;
    void RemoveCursor() override;
    void BlinkCursor() override;

    // Shows (1) or hides (0) an active cursor; answers the visibility before
    // the call, -1 when the cursor is not active.
    int ShowCursor(int show);

    static KitTextInputCursor*& mpKitTextInputCursor;
    static int& InstanceCount;

    // Set by the math windows: a bar is drawn 3 pixels shorter at the top
    // and 5 at the bottom.
    int shortened = 0;
    int blinkState = BlinkDestroyed;

private:
    static KitTextInputCursor* Create();
    // Takes the cursor off the screen; the blink timer goes on.
    void HideCursor();
    void StartBlinkTimer();
    void StopBlinkTimer();

    // InitCursor was called since the cursor was made or destroyed.
    bool initialised = false;
};
