// The desktop services that the calculator's toolkit asks of the host:
// orientation tests, the idle wait, the running-application tests and the
// restart control. The host installs the real behaviour through the
// setters; until then these keep the upright display, the first
// application and an idle wait that only yields the processor.
#pragma once

// 1 while the sideways (landscape) layout is in use.
int IsSideway();
// 1 while the frame buffer holds the picture turned by a quarter turn.
int IsHorizontalDispRotation();
void QD_SetDisplayOrientation(int sideway, int rotated);

// Called by the toolkit queue when it runs empty; returns once the host has
// posted something (or at once when nothing is installed).
void KitIdleFunction();
void SetKitIdleHandler(void (*handler)());

// 1 while the launcher is the running application.
int isMainMenu();
void QD_SetMainMenuRunning(int on);

// Chooses the application that the next run of the calculator starts.
void ChooseApplication(int n);
int QD_GetChosenApplication();

// Copies a toolkit clipboard item to the desktop clipboard.
class QDClipboard;
void CopyToWinClipboard(QDClipboard* clip, bool flag);
int QD_WinClipboardCopyCount();

// Cancels a pending restart of the calculator.
void QuandrelCancelRestart();
int QD_RestartCancelCount();

// Redraws the status symbol: mode 1 only when the busy state changed since
// the last redraw; any other mode always.
int QD_SymbolDisp(int mode);
