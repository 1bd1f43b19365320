// The desktop's native menu bar of the application object: ten menus, their
// actions in order, the exclusive zoom group and the per-mode tables of
// hidden File, Applications and Window entries. Every action carries its
// menu id (0 to 62) as data; separators carry none.
#pragma once

#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

struct QuandrelMenus {
    // Indexes of the menus and their action lists.
    enum Menu {
        Application = 0,
        File,
        Edit,
        CopySpecial,
        MathML,
        Applications,
        Window,
        Zoom,
        Palettes,
        Help,
        MenuCount
    };
    // The recent-file items are these entries of the File list.
    static constexpr int kFirstRecentEntry = 10;
    static constexpr int kRecentEntries = 4;

    QMenuBar* bar = nullptr;
    QMenu* menus[MenuCount] = {};
    QList<QAction*> actions[MenuCount];
    QActionGroup* zoomGroup = nullptr;
    // [mode][entry]: true hides the entry in that window mode (0 fixed,
    // 1 resizable, 2 landscape).
    QList<QList<bool>> fileMasks;
    QList<QList<bool>> applicationsMasks;
    QList<QList<bool>> windowMasks;

    // The action with the menu id in the list of the menu, or null.
    QAction* Find(Menu menu, int id) const;
};
