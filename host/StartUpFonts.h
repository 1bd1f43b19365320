// The desktop font set-up, begun on a thread of its own as the start
// begins. The first texts of a page ask for the application's font, whose
// first use loads the font configuration and lists the system's fonts
// (tens of ms); the page would wait for that on the desktop thread. The
// font database and the configuration are shared by all threads and
// locked, so done here they are ready when the page comes; only the font
// engine of each thread is its own, and that is quickly made.
#pragma once

#include <QSemaphore>

class QThread;

// Adds the fonts the program ships (the characters of its texts that the
// desktop's usual fonts lack, such as the full-width ampersand of
// "Graph＆Table" and the lenticular brackets of the Symbols palette), so
// that every text falls back to them; more calls do nothing, once a call
// that runs meanwhile on another thread has ended. A thread's fonts keep the
// fallbacks they were first given: each thread calls it before its first
// text.
void QdAddShippedFonts();

// Makes the calling thread's own engine of the default font and shapes a
// text with it once (its shaping tables and the hinting set-up of its
// face): what the first texts a thread lays out in that font would do.
// Each thread has engines of its own; call it after QdAddShippedFonts.
void QdWarmDefaultFont();

class StartUpFonts {
public:
    // Starts the set-up (the shipped fonts added first) and returns once its
    // thread runs; needs the application object. Does nothing when the
    // set-up was started already.
    void Start();
    // Waits at most ms for the thread to have added the shipped fonts: true
    // once it has, and at once when no thread was started (the caller's
    // QdAddShippedFonts adds them itself then). Lets a caller that waits
    // do other work between the tries.
    bool WaitForShippedFonts(int ms);
    // True once the set-up has ended, or when none was started: the font
    // data it fills (under the font database's lock) is then all there.
    bool IsDone() const;
    // Waits for the set-up to end (before the application object goes).
    void Finish();
    ~StartUpFonts() { Finish(); }

private:
    QThread* thread = nullptr;
    QSemaphore shippedFontsAdded;
    bool shippedFontsSeen = false;
};
