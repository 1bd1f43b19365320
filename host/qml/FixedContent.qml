import "mainPage"
import QtQuick 2.15

// The fixed page's content: the keypad skin with the screen image in it.
Item {
    id: content
    property real zoomRatio: 1.0
    readonly property real offsetX: screen.x
    readonly property real offsetY: screen.y

    width: 452 * zoomRatio
    height: 1024 * zoomRatio

    function currentContentSize(ratio) {
        return Qt.size(452 * ratio, 1024 * ratio)
    }

    function makeTextDrop() { screen.makeTextDrop() }

    function updateScreen(counter, changed) {
        if (changed & 1)
            screen.source = "image://qObjApp/" + counter
    }

    HardKeySkin {
        id: skin
        zoomRatio: content.zoomRatio
    }

    CoreImage {
        id: screen
        objectName: "coreImage"
        width: 320 * content.zoomRatio
        height: 528 * content.zoomRatio
        x: (content.width - width) / 2
        y: content.height * 60 / 1024
    }
}
