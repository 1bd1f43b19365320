import QtQuick 2.15
import "data/const.js" as Const

// The fixed-size page: the whole calculator with its keypad, and the LCD
// window that shows its screen apart.
ModeWindowBase {
    id: page
    currentMode: Const.WindowModeFixed
    defaultFlags: Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
                  | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
    // The limits follow the content, not the window's own size: that
    // changes only once the window manager has taken the new size, which
    // it refuses while the old limits stand (a zoom kept the old size).
    width: content.width
    height: content.height
    minimumWidth: content.width
    maximumWidth: content.width
    minimumHeight: content.height
    maximumHeight: content.height
    offsetFixed: Qt.point(content.offsetX, content.offsetY)
    mainView: content
    lcdWindow: lcdLoader.item

    function loadWindowSettings() {
        var map = qObjApp.onLoadSettingsMap
        x = map["x"]
        y = map["y"]
        // A zoom stored on a larger screen gives way to one that fits.
        zoomType = fittingZoom(Const.getZoomType(map["zoom"]))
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

    // The LCD window is made the first time it is shown: open at start, or
    // opened from the context menu. Made at start it is made before the page
    // shows, and a window cannot show before the page it belongs to: it
    // shows with the page.
    property bool lcdShowPending: false
    Loader {
        id: lcdLoader
        active: qObjApp.onLoadSettingsMap["lcdopen"] === 1
        sourceComponent: LCDWindow {
            isTopLevel: page.isTopLevel
            onChangeMode: page.changeMode(fromMode, toMode)
            onAlwaysOnTopChanged: page.isTopLevel = checked
            onExit: page.close()
            onFileMenu: page.refreshTitle()
            onMinimize: page.showMinimized()
        }
        onLoaded: {
            item.visible = true
            page.lcdShowPending = !item.visible
        }
    }

    onVisibleChanged: {
        if (visible && lcdShowPending && lcdWindow) {
            lcdShowPending = false
            lcdWindow.visible = true
        }
    }

    onClosing: if (close.accepted && lcdWindow) lcdWindow.leaving = true

    Connections {
        target: page.contextMenu
        function onShowLcdWidnow() {
            lcdLoader.active = true
            if (lcdLoader.item)
                lcdLoader.item.visible = true
        }
    }

    Component.onCompleted: loadWindowSettings()
}
