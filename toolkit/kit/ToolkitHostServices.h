// The desktop services that the calculator's toolkit asks of the host:
// orientation tests, the idle wait, the running-application tests, the
// choice of the next application, the restart control and the desktop
// clipboard. The toolkit keeps the published states; what only the host
// can do goes through ToolkitHostHooks, which the host fills at start
// (headless runs leave the entries empty, and they do nothing).
#pragma once

class QDClipboard;

struct ToolkitHostHooks {
    // The calculator thread's idle wait until the desktop wakes it.
    void (*idleWait)() = nullptr;
    // The running application refused to quit: the pending restart is over.
    void (*cancelRestart)() = nullptr;
    // Copies a toolkit clipboard item to the desktop clipboard.
    bool (*copyToDesktopClipboard)(QDClipboard* clip, bool asMathML) = nullptr;
    // A toolkit timer was started (any thread): the desktop ticks again.
    void (*timerStarted)() = nullptr;
};
ToolkitHostHooks& toolkitHostHooks();

// 1 while the sideways (landscape) layout is in use: the landscape window,
// or the fixed window with the display turned.
int IsSideway();
// 1 while the frame buffer holds the picture turned by a quarter turn (the
// fixed window with the display turned).
int IsHorizontalDispRotation();
// The window object publishes both whenever its mode or the virtual size
// changes; headless toolkit runs set them here.
void QD_SetDisplayOrientation(int sideway, int rotated);
// True while the host window is resizable or landscape (not the fixed
// size). The window object publishes its mode here as it changes.
bool IsResizeableMode();
bool QDIsResizeable();
void QD_SetResizeableMode(int on);

// Called by the toolkit queue when it runs empty: the calculator thread
// parks in its idle wait until the desktop wakes it.
void KitIdleFunction();
// Puts another wait in the idle wait's place (headless toolkit runs that
// have no desktop to wake them); null puts the idle wait back.
void SetKitIdleHandler(void (*handler)());

// 1 while the launcher is the running application.
int isMainMenu();
void QD_SetMainMenuRunning(int on);

// Chooses the application that the next run of the calculator starts.
void ChooseApplication(int n);
int QD_GetChosenApplication();

// Copies a toolkit clipboard item to the desktop clipboard (its text and,
// when it can be drawn, its picture); any thread. False without a desktop.
bool CopyToWinClipboard(QDClipboard* clip, bool asMathML);

// The running application refused to quit: the pending restart is over, so
// the next request can post again.
void QuandrelCancelRestart();
