// Finding the windows the wizard works beside: the one next to the active
// window, the active window itself and, when asked, the frame's base window.
#pragma once

class QDModuleWindow;

inline constexpr int kSWSpreadsheetType = 228;
inline constexpr int kSWListEditorType = 212;

// The first of the active window's companion, the active window and (with
// withBase) the frame's base window that has the module type; null when
// none has or there is no frame.
QDModuleWindow* GetAppIfExists(int type, bool withBase);
QDModuleWindow* GetSpreadsheetIfExists(bool withBase);
bool IsInSpreadsheet(bool withBase);
// Whether the active window is the statistics list editor.
bool CalledFromStat();
