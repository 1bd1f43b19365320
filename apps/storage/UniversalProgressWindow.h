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
};
