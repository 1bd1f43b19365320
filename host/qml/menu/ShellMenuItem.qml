import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu entry that may come and go while its menu lives (recent files, the
// add-in applications): a hidden entry takes no room.
MenuItem {
    height: visible ? implicitHeight : 0
}
