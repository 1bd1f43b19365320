import "mainPage"
import QtQuick 2.15

// The screen view of the resizable and landscape pages.
Rectangle {
    id: view
    color: "white"
    property real imageRatio: 1.0
    readonly property size coreSize: screen.sourceSize

    function makeTextDrop() { screen.makeTextDrop() }

    function updateScreen(counter, changed) {
        visible = true
        if (changed & 1)
            screen.source = "image://qObjApp/" + counter
    }

    CoreImage {
        id: screen
        objectName: "coreImage"
        x: 0
        y: 0
        width: sourceSize.width > 0 ? sourceSize.width * view.imageRatio : view.parent.width * view.imageRatio
        height: sourceSize.height > 0 ? sourceSize.height * view.imageRatio : view.parent.height
    }
}
