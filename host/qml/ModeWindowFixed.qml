import QtQuick 2.15
import QtQuick.Window 2.15
import "data/const.js" as Const

// The fixed-size page: the whole calculator with its keypad.
ModeWindowBase {
    id: page
    currentMode: Const.WindowModeFixed
    defaultFlags: Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
                  | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
    width: content.width
    height: content.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    offsetFixed: Qt.point(content.offsetX, content.offsetY)
    mainView: content

    function loadWindowSettings() {
        var map = qObjApp.onLoadSettingsMap
        x = map["x"]
        y = map["y"]
        zoomType = Const.getZoomType(map["zoom"])
        isTopLevel = map["isAlwaysOnTop"] === 1
        windowSettingsLoaded(page)
    }

    function reshow() {
        if (lcdWindow && lcdWindow.visible) {
            lcdWindow.reshowing = true
            lcdWindow.close()
            lcdWindow.show()
        }
    }

    // A left-button drag on the body moves the window.
    MouseArea {
        anchors.fill: content
        acceptedButtons: Qt.LeftButton
        property point start: Qt.point(0, 0)
        onPressed: start = Qt.point(mouse.x, mouse.y)
        onPositionChanged: {
            page.x += mouse.x - start.x
            page.y += mouse.y - start.y
        }
    }

    FixedContent {
        id: content
        objectName: "fixedContent"
        zoomRatio: page.zoomFactor
    }

    Component.onCompleted: loadWindowSettings()
}
