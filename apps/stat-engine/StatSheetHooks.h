// What the statistics wizard asks of the spreadsheet, which sits beside it:
// the launcher fills this table from the spreadsheet when the program loads.
// An empty entry does nothing (no letter pane, no sheet opened).
#pragma once

struct KitRect;
class KitThing;
class QDMainFrame;
class QDModuleWindow;
class QDString;
class QDWindow;

struct StatSheetHooks {
    // The sheet's toolbar, with its letter pane, over r.
    QDWindow* (*makeToolbar)(const KitRect& r) = nullptr;
    // Opens or closes the letter pane of a toolbar made above.
    void (*activateAlpha)(KitThing* toolbar) = nullptr;
    void (*disableAlpha)(KitThing* toolbar) = nullptr;
    // The folder and name of the stored sheet a sheet window shows.
    void (*sheetFile)(QDModuleWindow* sheet, QDString* folder, QDString* name) = nullptr;
    // A sheet window over r on the stored sheet folder\name.
    QDModuleWindow* (*openSheet)(const KitRect& r, QDMainFrame* frame, const char* folder, const char* name) = nullptr;
};

StatSheetHooks& statSheetHooks();
