import QtQuick 2.15
import Quandrel.Screen 1.0

// The calculator's screen image (a new frame repaints only the parts of
// the window where it differs from the last). Mouse actions on the painted
// picture become pen calls in source-image pixels, and so does text
// dragged onto it from another program.
ScreenPicture {
    id: core
    // Nearest pixels keep them crisp from the screen's own size up; drawn
    // smaller (Zoom > Small) they would drop whole columns and rows (grid
    // lines, the strokes of digits): filtered, every one stays in sight.
    smooth: paintedWidth > 0 && paintedWidth < sourceSize.width - 0.5
    source: "image://qObjApp/coreImage"

    readonly property real xRatio: paintedWidth > 0 ? sourceSize.width / paintedWidth : 1
    readonly property real yRatio: paintedHeight > 0 ? sourceSize.height / paintedHeight : 1
    readonly property real virtualWidth: width * xRatio
    readonly property real virtualHeight: height * yRatio
    property point lastPoint: Qt.point(0, 0)

    // A point of the painted picture in screen pixels, not clamped: the
    // calculator ignores a drag that moves off its screen.
    function screenPoint(x, y) {
        return Qt.point(Math.round(x * xRatio), Math.round(y * yRatio))
    }

    function clampedPoint(x, y) {
        var px = Math.min(Math.max(Math.round(x * xRatio), 0), Math.max(0, Math.floor(virtualWidth) - 1))
        var py = Math.min(Math.max(Math.round(y * yRatio), 0), Math.max(0, Math.floor(virtualHeight) - 1))
        return Qt.point(px, py)
    }

    MouseArea {
        id: pen
        x: (core.width - core.paintedWidth) / 2
        y: (core.height - core.paintedHeight) / 2
        width: core.paintedWidth
        height: core.paintedHeight
        acceptedButtons: Qt.LeftButton

        onPressed: {
            core.lastPoint = Qt.point(mouse.x, mouse.y)
            qObjApp.onPress(core.clampedPoint(mouse.x, mouse.y))
        }
        onPositionChanged: {
            core.lastPoint = Qt.point(mouse.x, mouse.y)
            qObjApp.onMouseMove(Qt.point(Math.round(mouse.x * core.xRatio), Math.round(mouse.y * core.yRatio)))
        }
        onReleased: qObjApp.onRelease(core.clampedPoint(mouse.x, mouse.y))
        onCanceled: qObjApp.onRelease(core.clampedPoint(core.lastPoint.x, core.lastPoint.y))
        onWheel: qObjApp.onMouseWheel(core.clampedPoint(wheel.angleDelta.x, wheel.angleDelta.y))
    }

    // Text from another program (files go to the page): made with the
    // page's late parts, after the first frame.
    function makeTextDrop() { textDrop.active = true }
    Loader {
        id: textDrop
        x: pen.x
        y: pen.y
        width: pen.width
        height: pen.height
        active: false
        source: "ScreenTextDrop.qml"
        onLoaded: item.core = core
    }
}
