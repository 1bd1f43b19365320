// What the statistics wizard asks of the spreadsheet, which sits beside it:
// the launcher fills this table from the spreadsheet when the program loads.
// An empty entry does nothing (no letter pane, no sheet opened).
#pragma once

#include <vector>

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
    // The values of a one-column range of the sheet as the list "cells"
    // and n in two digits in folder: their number, 0 when the text is no
    // such range, -1 for an empty cell after a value.
    int (*rangeToCellList)(QDModuleWindow* sheet, const QDString& range, int n, const char* folder) = nullptr;
    // The cells of a range as matrix text; false when the text is no range.
    bool (*rangeToMatrix)(QDModuleWindow* sheet, const QDString& range, QDString* matrix) = nullptr;
    // The sheet's selection (joined with the one before it when it was
    // marked in two parts), shrunk to the cells in use when trim is set, as
    // the text of the whole range and of each of its columns; false when
    // nothing is selected or in use.
    bool (*selection)(QDModuleWindow* sheet, bool trim, QDString* whole, std::vector<QDString>* columns) = nullptr;
    // A range's text shrunk to the cells that hold something; false when
    // the text is no range.
    bool (*compactRange)(QDModuleWindow* sheet, const QDString& range, QDString* compacted) = nullptr;
};

StatSheetHooks& statSheetHooks();
