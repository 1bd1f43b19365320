// The base of every application window. It lives in one half of the main
// frame, holds a document, and brings its own toolbar strip, merged menu
// bar and status bar, which the frame shows while the window is active.
// Windows are shared through counted PQDModuleWindow handles: the last one
// to let go deletes the window.
#pragma once

#include "core/streams/QDDocument.h"
#include "toolkit/widgets/QDWindow.h"

class KitMenuBar;
class KitStatusBar;
class RTFHandler;
struct KitMenuDescription;
struct KitMenuDescriptionML;
class QDModuleWindow;

class PQDModuleWindow {
public:
    PQDModuleWindow() = default;
    PQDModuleWindow(QDModuleWindow* window);
    PQDModuleWindow(const PQDModuleWindow& other);
    ~PQDModuleWindow();
    PQDModuleWindow& operator=(const PQDModuleWindow& other);
    PQDModuleWindow& operator=(QDModuleWindow* window);

    bool operator==(const PQDModuleWindow& o) const { return window == o.window; }
    bool operator==(const QDModuleWindow* w) const { return window == w; }
    bool operator!=(const QDModuleWindow* w) const { return window != w; }
    QDModuleWindow* operator->() const { return window; }
    QDModuleWindow* Get() const { return window; }
    explicit operator bool() const { return window != nullptr; }

    // Lowers the count, or deletes the window when this was the last
    // holder; the handle is emptied only then.
    void DeleteQDModuleWindow();

private:
    void Release();
    QDModuleWindow* window = nullptr;
};

class QDModuleWindow : public QDWindow {
public:
    enum : unsigned char { FlagFocus = 0x01, FlagCompanion = 0x02 };

    QDModuleWindow(KitRect rect, QDModuleWindow* owner, QDDocument* document, QDMainFrame* frame);
    ~QDModuleWindow() override;

    unsigned short Message(const KitMessage& m) override;
    void Draw() override;
    void NotifyChildRemoved(KitThing* child) override;
    int HasDefaultFocus() override { return 1; }
    KitThing* GetDefaultFocus() override;
    void SetDefaultFocus(KitThing* thing) override { defaultFocus = thing; }
    void DrawFrame(int fill) override;

    virtual void OnGetFocus() { flags |= FlagFocus; }
    virtual void OnLoseFocus() { flags &= static_cast<unsigned char>(~FlagFocus); }
    virtual int Reserved() { return 0; }
    virtual KitThing* CreateUIWindow();
    virtual KitStatusBar* CreateStatusBar();
    virtual void AddUI() {}
    virtual void OnDataChanged() {}
    virtual void OnRemoveFromFrame();
    virtual void OnAddToFrame();
    virtual void SetDocument(QDDocument* document) { this->document.SetObject(document); }
    virtual KitMenuDescription* GetMenuDescription() { return nullptr; }
    virtual KitMenuDescriptionML* GetMenuDescriptionML() { return nullptr; }
    virtual void AddStatusBarFields(KitStatusBar* bar);
    virtual int OutputToRTF(RTFHandler&) { return 0; }

    void ShowUIWindow();
    void HideUIWindow();
    void ResetUIDropDownButtons();
    void ConstructMenu();
    // Sets or clears the check mark of the first command entry of that id
    // below the thing; true when found.
    static bool CheckMenuItem(KitThing* menu, unsigned short id, int check);
    bool CheckMenu(unsigned short id, int check);
    bool ActivateMenuItem(unsigned short id);
    void LabelMenu(short id, char* text);
    void DotMenu(short id, bool on);
    void CheckMenu(short id, bool on);
    void EnableMenu(short id, bool on);
    // Re-queues an edit command to the edit widget that has the input;
    // true when it was one.
    bool RouteEditMessage(const KitMessage& m);

    QDDocument* GetDocument() const { return document.Get(); }
    QDModuleWindow* GetOwnerWindow() const { return ownerWindow.Get(); }
    void SetOwnerWindow(QDModuleWindow* owner) { ownerWindow = owner; }
    bool IsCompanion() const { return (flags & FlagCompanion) != 0; }
    void SetCompanion(bool on) {
        flags = on ? (flags | FlagCompanion) : (flags & static_cast<unsigned char>(~FlagCompanion));
    }
    unsigned char ModuleType() const { return type; }

    PQDDocument document;
    PQDModuleWindow ownerWindow;
    KitThing* uiWindow = nullptr;
    KitMenuBar* menuBar = nullptr;
    KitStatusBar* statusBar = nullptr;
    QDMainFrame* mainFrame = nullptr;
    KitThing* defaultFocus = nullptr;
    short referenceCount = 0;
    unsigned char flags = 0;

private:
    void RemoveOwned(KitThing*& thing);
};

// Delivers the message at once, or folds it into the queue.
void SendModuleMessage(KitMessage& m, bool queued);
// Message 3888: the frame shows message n in the error window.
void PushErrorMessage(int n);
// Message 3889: the frame shows message n in the active status bar.
void PushWarningMessage(int n);
// The message goes to the frame's windows that hold the document, never to
// the sender.
void BroadCastDocumentMessage(QDModuleWindow* sender, QDDocument* document, KitMessage m, bool queued);
// The progress bar over the frame's status bar; one at a time.
void AddProgressStatusBar();
void UpdateProgressStatusBar(int value);
void RemoveProgressStatusBar();
// Forgets the bar when it is the one over the status bar: it is being
// deleted with its widget tree.
void ForgetProgressStatusBar(KitThing* bar);
// Whether the message is a key code of math input.
bool IsMathInputMessage(const KitMessage& m);
