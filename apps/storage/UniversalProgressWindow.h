// The progress popup of long storage operations: one toolkit progress
// window centred over the running application, its bar redrawn only when
// the shown percentage changes. It never takes input; its owner creates,
// updates and closes it.
#pragma once

class KitProgressWindow;
class KitThing;

class UniversalProgressWindow {
public:
    UniversalProgressWindow() = default;
    ~UniversalProgressWindow();
    UniversalProgressWindow(const UniversalProgressWindow&) = delete;
    UniversalProgressWindow& operator=(const UniversalProgressWindow&) = delete;

    // Nothing while one is shown: the first keeps its title.
    void CreateProgressWindow(const char* title, const char* text, KitThing* parent);
    void ShowProgressWindow(KitThing* parent);
    // done x 100 / total, drawn at once when it changed; nothing for a
    // total of 0 or less or without a window.
    void UpdateProgressBar(int done, int total);
    void CloseProgressWindow();

    KitProgressWindow* window = nullptr;
    int lastPercent = 0;

private:
    // The popup takes the focus when shown and drops it when it closes:
    // the screen would then pass it to its first window, which in the
    // resizable window is the keypad, and the application below never
    // gained it again (the worksheet makes its first row only as it gains
    // the focus). So the window that held the focus is noted on the
    // screen's saved stack (which forgets a window that leaves the screen
    // meanwhile) and gets the focus back when the popup goes.
    void NoteFocusOwner();
    void GiveFocusBack(bool shown);
    bool focusOwnerNoted = false;
};
