import QtQuick 2.15

// A page's touch hold and file drops, made with its late parts after the
// first frame, which shows neither: made with the page, their types were
// set up and their objects made before that frame. A touch held for a
// second without moving asks for the context menu; files dropped on the
// window are opened.
Item {
    id: parts
    signal menuAsked()
    signal filesDropped()

    MultiPointTouchArea {
        id: touchArea
        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 1
        property point start: Qt.point(0, 0)
        property bool fired: false
        Timer {
            id: longPress
            interval: 1000
            onTriggered: touchArea.fired = true
        }
        onPressed: {
            start = Qt.point(touchPoints[0].x, touchPoints[0].y)
            fired = false
            longPress.restart()
        }
        onUpdated: {
            var p = touchPoints[0]
            if (Math.abs(p.x - start.x) > 5 || Math.abs(p.y - start.y) > 5)
                longPress.stop()
        }
        onReleased: {
            longPress.stop()
            if (fired)
                parts.menuAsked()
            fired = false
        }
    }

    DropArea {
        objectName: "fileDrop"
        anchors.fill: parent
        onEntered: {
            if (drag.hasUrls) {
                drag.accepted = drag.urls.length > 0 && qObjApp.isDraggableFile(drag.urls[drag.urls.length - 1])
            } else {
                drag.accepted = false
            }
        }
        onDropped: {
            if (drop.hasUrls) {
                qObjApp.onDropFiles(drop.urls)
                parts.filesDropped()
            }
        }
    }
}
