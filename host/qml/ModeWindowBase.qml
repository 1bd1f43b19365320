import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "data/const.js" as Const

// What every window page shares: title, geometry reports, keys, drops,
// closing rules and the screen refresh.
ApplicationWindow {
    id: page
    objectName: "mainwindow"

    property string currentMode: Const.WindowModeFixed
    property int defaultFlags: Qt.Window
    property Item mainView: null
    property var lcdWindow: null
    property var floating: null
    property var child: []
    property bool isTopLevel: false
    property bool isUpdateNotify: qObjApp.autoNotificationUpdate
    property int zoomType: Const.ZoomTypeNormal
    property var history: []
    property point offsetFixed: Qt.point(0, 0)
    property point offsetLcd: Qt.point(0, 0)
    property var keyboard: null
    property bool reportGeometry: true
    readonly property real zoomFactor: Const.ZoomTypes[zoomType].value

    signal changeMode(string fromMode, string toMode)
    signal alwaysOnTopChanged(bool checked)
    signal exit()
    signal fileMenu()
    signal windowSettingsLoaded(var win)
    signal minimize()
    signal updatedScreen()

    flags: defaultFlags
    title: getTitle()

    function getTitle() {
        var name = Const.getFileName(qObjApp.onActiveDocument())
        if (currentMode === Const.WindowModeFixed || currentMode === Const.WindowModeLcd)
            return Const.ModeWindowTitle + name
        return name
    }

    function refreshTitle() {
        title = getTitle()
        if (lcdWindow)
            lcdWindow.title = title
    }

    function updateWindowRect() {
        qObjApp.onWindowRect(Qt.rect(x, y, width, height))
    }

    function reshow() {}

    function changeKeyboardVisible() {
        qObjApp.onWindowKeyboard()
        if (keyboard)
            keyboard.visible = !keyboard.visible
    }

    function updateScreen(counter) {
        updatedScreen()
        if (mainView)
            mainView.updateScreen(counter)
        if (keyboard && keyboard.updateScreen)
            keyboard.updateScreen(counter)
        if (lcdWindow && lcdWindow.updateScreen)
            lcdWindow.updateScreen(counter)
    }

    function pressAltModifier() {
        if (floating)
            floating.requestActivate()
    }

    onXChanged: if (reportGeometry) updateWindowRect()
    onYChanged: if (reportGeometry) updateWindowRect()
    onWidthChanged: if (reportGeometry) updateWindowRect()
    onHeightChanged: if (reportGeometry) updateWindowRect()
    onWindowSettingsLoaded: Const.adjustWindowPosition(win, qObjApp)
    onIsTopLevelChanged: {
        Const.setAlwaysOnTop(isTopLevel, page, qObjApp)
        if (keyboard)
            keyboard.visible = (currentMode !== Const.WindowModeFixed) && qObjApp.isKeypadShowing()
    }
    onActiveChanged: {
        if (active) {
            qObjApp.onWindowRaise(page)
            keyHandler.forceActiveFocus()
        }
    }
    onClosing: {
        if (qObjApp.isCalcBusy_2()) {
            close.accepted = false
            return
        }
        if (keyboard && keyboard.visible)
            keyboard.visible = false
    }

    Connections {
        target: qObjApp
        function onFileLoaded() { page.refreshTitle() }
        function onMacMenuPressed(menuId) {
            if (menuId >= 36 && menuId <= 51 || menuId === 57) {
                if (page.floating && page.floating.macMenuTriggered)
                    page.floating.macMenuTriggered(menuId)
            } else if (menuId === 60) {
                page.close()
            }
        }
    }

    // Keys go to the calculator; Alt with A, H, E, F or W belongs to the
    // floating menu where the page has one.
    Item {
        id: keyHandler
        objectName: "keyHandler"
        anchors.fill: parent
        focus: true
        property bool altAlone: false

        Keys.onPressed: {
            if (event.key === Qt.Key_Alt) {
                altAlone = true
                event.accepted = true
                return
            }
            altAlone = false
            var menuKeys = [Qt.Key_A, Qt.Key_H, Qt.Key_E, Qt.Key_F, Qt.Key_W]
            if (page.floating && (event.modifiers & Qt.AltModifier) && menuKeys.indexOf(event.key) >= 0) {
                page.pressAltModifier()
            } else {
                qObjApp.onKeyDown(event.key, event.modifiers, event.text)
            }
            event.accepted = true
        }
        Keys.onReleased: {
            if (event.key === Qt.Key_Alt && altAlone)
                page.pressAltModifier()
            altAlone = false
            if (Qt.platform.os === "linux" && event.key === Qt.Key_Dead_Circumflex)
                qObjApp.onKeyDown(event.key, event.modifiers, event.text)
            event.accepted = true
        }
    }

    // Files dropped on the window.
    DropArea {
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
                page.refreshTitle()
            }
        }
    }
}
