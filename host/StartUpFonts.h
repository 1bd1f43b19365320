// The desktop font set-up, begun on a thread of its own as the start
// begins. The first texts of a page ask for the application's font, whose
// first use loads the font configuration and lists the system's fonts
// (tens of ms); the page would wait for that on the desktop thread. The
// font database and the configuration are shared by all threads and
// locked, so done here they are ready when the page comes; only the font
// engine of each thread is its own, and that is quickly made.
#pragma once

class QThread;

class StartUpFonts {
public:
    // Starts the set-up; needs the application object. Does nothing when
    // the set-up was started already.
    void Start();
    // Waits for the set-up to end (before the application object goes).
    void Finish();
    ~StartUpFonts() { Finish(); }

private:
    QThread* thread = nullptr;
};
