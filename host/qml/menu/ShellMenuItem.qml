import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml 2.15

// A menu entry that may come and go while its menu lives (recent files, the
// add-in applications): a hidden entry takes no room.
//
// Its label lays its text out only when its menu first opens: a text with a
// character the menu's font lacks (an application's name holds a full-width
// sign, a path any script) makes the font system load a fallback font, and
// a large one, for a menu that may never open. The entry's text is there
// from the start; the menu takes its width when it opens.
MenuItem {
    id: entry
    height: visible ? implicitHeight : 0

    property bool labelShown: false
    Connections {
        target: entry.menu
        function onAboutToShow() { entry.labelShown = true }
    }
    Binding {
        target: entry.contentItem
        property: "text"
        value: ""
        when: !entry.labelShown && entry.contentItem !== null
        restoreMode: Binding.RestoreBindingOrValue
    }
}
