import "../parts"
import QtQuick 2.15

// A key of the tab row: one action per press.
ImageHighlightButton {
    signal action()
    onPressed: action()
}
