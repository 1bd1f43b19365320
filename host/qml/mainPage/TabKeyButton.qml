import QtQuick 2.15
import "../parts"

// A key of the tab row: one action per press.
ImageHighlightButton {
    signal action()
    onPressed: action()
}
