// A handle of a modal window that runs it and disposes of it cleanly: after
// the run the window's own queued messages (its pending destroy request)
// are taken out and the window is deleted at once, so nothing of it stays
// on the screen or in the queue.
#pragma once

class KitWindow;

class SmartKitWindow {
public:
    explicit SmartKitWindow(KitWindow* window) : window(window) {}
    ~SmartKitWindow() { Destroy(); }
    SmartKitWindow(const SmartKitWindow&) = delete;
    SmartKitWindow& operator=(const SmartKitWindow&) = delete;

    // The id of the button that ended the run; 1005 (Abort) without a
    // window.
    unsigned short DoModal();
    // Empties the handle; an owned window is deleted.
    void Destroy();

    KitWindow* window = nullptr;
    int owning = 1;
};
