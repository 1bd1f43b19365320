// The base of everything the calculator shows: three rectangles, colours,
// type, style, id and status words, the links of the widget tree and the
// default handling of every message. Runs on the calculator thread only.
#pragma once

#include "toolkit/kit/KitColor.h"
#include "toolkit/kit/KitMessage.h"
#include "toolkit/kit/KitRect.h"

// Pointers and references to these are all this header uses, so declarations are enough. A source
// file that calls their methods includes their own headers, as KitTitle.cpp does for KitScreen.
class KitScreen;
class KitMessageQueue;
class KitPresentationManager;
class KitThingRef;
struct KitFont;
struct Viewport;

enum SHADOW_TYPE { ShadowDown = 1, ShadowRightDown = 2 };

class KitThing {
public:
    // Each value is a single bit, so several can be combined in one AddStatus or RemoveStatus
    // call. The fixed unsigned short type matches the status field and still holds 0x8000.
    enum : unsigned short {
        StatusVisible = 0x0001,
        StatusCurrent = 0x0002,
        StatusSelectable = 0x0004,
        StatusSizeable = 0x0008,
        StatusMoveable = 0x0010,
        StatusNonClient = 0x0020,
        StatusAcceptsFocus = 0x0040,
        StatusKeepsChildFocus = 0x0080,
        StatusContinuousScroll = 0x0100,
        StatusWindow = 0x0200,
        StatusOwnsPointer = 0x0400,
        StatusNoPenFocus = 0x1000,
        StatusTransientInput = 0x2000,
        StatusInFront = 0x4000,
        StatusViewport = 0x8000,
    };
    // Plain constants, not an enumeration: every widget class ors them with
    // style bits of its own enumeration.
    static constexpr unsigned short BorderNone = 1;
    // The five Border values fill the low bits 0x1F, so a subclass's own style bits must start at
    // 0x20. To test for one border, mask first: (style & 0x1F) == BorderThick holds only when no
    // other border bit is set.
    static constexpr unsigned short BorderThin = 2;
    static constexpr unsigned short BorderRaised = 4;
    static constexpr unsigned short BorderRecessed = 8;
    static constexpr unsigned short BorderThick = 16;
    enum : unsigned char { TypeThing = 1, TypeWindow = 150, TypeDialog = 151, TypeMessageWindow = 155 };

    KitThing(const KitRect& rect, unsigned short id, unsigned short style);
    KitThing(unsigned short id, unsigned short style);
    virtual ~KitThing();
    // A copy would share the original's children, siblings and ref list, while those children and
    // refs went on naming the original alone.
    KitThing(const KitThing&) = delete;
    KitThing& operator=(const KitThing&) = delete;

    // An override handles the types it knows and passes the rest to KitThing::Message. Where it
    // handles a type but still wants the default effect, it must make that call itself, as
    // KitTitle does for MsgResize. The message is const, so a handler that needs other values
    // builds a new one.
    virtual unsigned short Message(const KitMessage& m);
    virtual void Draw();
    virtual void Add(KitThing* child, int draw);
    virtual void AddToEnd(KitThing* child, int draw);
    virtual void NotifyChildRemoved(KitThing* child);
    // Unlinks the child but does not delete it; KitTitle::RemoveCloseButton deletes its button
    // itself after this call.
    virtual KitThing* Remove(KitThing* child, int draw);
    virtual void Center(KitThing* child);
    virtual void DrawChildren();
    virtual void Resize(KitRect r);
    virtual KitThing* Find(unsigned short id, int recursive);
    virtual void AddStatus(unsigned short bits);
    virtual void RemoveStatus(unsigned short bits);
    virtual unsigned short Style();
    virtual void Style(unsigned short bits);
    virtual void InitClient();
    virtual void SendSignal(unsigned char n);
    virtual void ParentShift(short dx, short dy);
    virtual void SetShadow(int mode);
    virtual void SetShadowKind(int kind);
    virtual int GetShadow();
    virtual int GetShadowKind();
    virtual void SetShadowColor(unsigned short color);
    virtual unsigned short GetShadowColor();
    virtual int HasDefaultFocus();
    virtual KitThing* GetDefaultFocus();
    virtual void SetDefaultFocus(KitThing* thing);
    virtual void PasteStringInput(KitThing* target, const char* text);
    virtual void RecordMouseMessage(const KitMessage& m);
    virtual void RecordKeyMessage(const KitMessage& m);
    virtual void RecordSystemMessage(const KitMessage& m);

    // Process-wide pointers; the names alias the toolkit's state record.
    static KitScreen*& mpScreen;
    // These are references to pointers, so an assignment through them changes the shared state
    // record for every widget.
    static KitMessageQueue*& mpMessageQueue;
    static KitPresentationManager*& mpPresentation;
    static void SetScreenPtr(KitScreen* screen);
    static void SetMessageQueuePtr(KitMessageQueue* queue);
    static void SetPresentationManagerPtr(KitPresentationManager* pm);
    // Can be null, so drawing code checks the result before it uses it, as KitTitle::Draw does.
    static KitScreen* Screen();
    static KitMessageQueue* MessageQueue();
    static KitPresentationManager* Presentation();
    static const char* Version();

    // Tree.
    void Destroy(KitThing* thing);
    void Delete(KitThing* thing, int draw);
    void SafeRemove(KitThing* thing);
    KitThing* FindThingOfType(unsigned char t);
    KitThing* FindThingOrParentOfType(unsigned char t);
    int ChildOfType(unsigned char t);
    int IsChild(KitThing* t);
    int FindThing(KitThing* t);
    KitThing* Last();
    int IsOverlaped();
    KitThing* FindChildAboveTop(short y);
    KitThing* FindChildBelowTop(short y);
    KitThing* FindChildBelowBottom(short y);
    KitThing* FindChildAboveBottom(short y);
    void UpdateChildClipping();

    // Messages.
    unsigned short MessageChildren(const KitMessage& m);
    void KillFocus(KitThing* t);
    void MoveFocusTree(KitThing* t);
    void CapturePointer();
    void ReleasePointer();
    void SetDragObject();
    int IsDragObject();
    void Redraw();
    void Move(KitRect& r);
    void RecordUIMouseMessage(const KitMessage& m, int flag);

    // Geometry.
    void Center(const KitPoint& p, int flags, bool keepInParent);
    void Center(const KitRect& r, int flags, bool keepInParent);
    int PutChildRectInView(KitThing* child, const KitRect& r, int toEdge);
    KitPoint GetMessageLocation(const KitMessage& m);
    void SetColor(int index, unsigned short color);
    unsigned short GetColor(int index);
    static KitColor& GetDefaultColor();

    // Drawing, between the caller's BeginDraw and EndDraw.
    void InvalidateR(const KitRect& r);
    void RectangleR(const KitRect& r, const KitColor& color, short width, short pattern);
    void LineR(short x1, short y1, short x2, short y2, const KitColor& color, short width, unsigned char rop);
    void CircleR(short x, short y, short radius, KitColor& color, short width, unsigned char rop);
    // The colour is a non-const reference, so callers need a named KitColor; a temporary does not
    // compile here, though RectangleR and LineR take one.
    void DrawText(KitPoint p, const char* text, KitColor& color, KitFont* font, short count);
    void DrawTextR(KitPoint p, const char* text, KitColor& color, KitFont* font, short count, int shadowMode,
                   SHADOW_TYPE kind);
    void ClearScreen();
    void StandardBorder(unsigned short fill);

    // Text hand-over through the main-memory variable "Deliver" of
    // "@APLWORK": 0, 4 (memory full) or 104 (other failure, or no text).
    static int SetStringInput(const char* text);
    // Pastes a handed-over text into the target (1 when it did); the
    // variable is deleted in every case.
    int PasteStringInput(KitThing* target);

    // Tests this widget's own bit only: a true result says nothing about its ancestors. With the
    // default status 0x0044 it is false.
    bool IsVisible() const { return (status & StatusVisible) != 0; }

    // Has no initialiser, unlike type or style, so construction must fill it before anything reads
    // a colour.
    unsigned short colors[4];
    // The three rectangles are not relative to the parent: KitTitle takes its own position
    // straight from parent->fullRect. It keeps clientRect for the space left beside its buttons
    // and narrows clipRect while it draws text, so code that moves a widget has to keep all three
    // in step.
    KitRect fullRect;
    KitRect clientRect;
    KitRect clipRect;
    unsigned char type = TypeThing;
    unsigned short style = 0;
    unsigned short id = 0;
    // 0x0044 is StatusSelectable (0x0004) plus StatusAcceptsFocus (0x0040); a widget that must not
    // take the focus removes the second bit.
    unsigned short status = 0x0044;
    unsigned short signalMask = 0;
    // The links are part of the widget itself, so it can be in one child list at a time and must
    // be removed there before it is added elsewhere or deleted. A null parent means it is in no
    // tree; KitTitle uses that to tell whether its menu is open.
    KitThing* parent = nullptr;
    KitThing* first = nullptr;
    KitThing* next = nullptr;
    KitThing* prev = nullptr;
    int shadowMode = 1;
    int shadowKind = 1;
    unsigned short shadowColor = 0xE71C;
    Viewport* viewports = nullptr;

protected:
    void ClipToParent(KitThing* owner);
    void Unlink(KitThing* child);

private:
    // KitThingRef's Attach and Detach rewrite the list head in refs directly; keeping it private
    // stops subclasses from breaking the chain.
    friend class KitThingRef;
    // The refs that empty themselves when this widget is deleted.
    KitThingRef* refs = nullptr;
};

unsigned short TranslateEditClick(unsigned short type);
