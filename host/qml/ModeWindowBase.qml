import "StatusBar"
import "ToolBar"
import QtQuick 2.15
import QtQuick.Window 2.15
import "data/const.js" as Const

// What every window page and the LCD window share: title, geometry
// reports, keys, drops, the context menu, the about box, closing rules and
// the screen refresh; the toolbar and status bar of the resizable and
// landscape pages. The tool windows are made after the first frame that
// shows the calculator's screen, which does not need them (or a while after
// the page shows should no screen come). The context menu is made when
// first popped up: made at start it held about 1.5 MB that most sessions
// never use.
//
// A plain window, not the controls' application window: the first frame
// does not wait for the controls library and its style, which only the
// parts made after it use. It lays out as that window did: the toolbar on
// top, the status bar at the foot, each as wide as the window and there
// only when shown, and the pages' own items in the room between, a focus
// scope that holds the keys.
Window {
    id: page
    objectName: "mainwindow"
    color: "#ffffff"

    // What a page declares goes between the bars; that room is the page's
    // content item, as it was the application window's.
    default property alias contentData: content.data
    readonly property alias contentItem: content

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
    readonly property bool isLcdWindow: currentMode === Const.WindowModeLcd
    readonly property bool hasBars: currentMode === Const.WindowModeResizable
                                    || currentMode === Const.WindowModeLandscape
    readonly property int barsHeight: hasBars ? toolBar.height + statusBar.height : 0
    readonly property alias toolBar: toolBar
    readonly property alias statusBar: statusBar
    // Null until the first popup makes it.
    property QtObject contextMenu: null
    property bool latePartsMade: false
    readonly property var aboutDialog: aboutLoader.item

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
        if (currentMode === Const.WindowModeFixed || isLcdWindow)
            return Const.ModeWindowTitle + name
        return name
    }

    function refreshTitle() {
        title = getTitle()
        if (lcdWindow)
            lcdWindow.title = title
    }

    function updateWindowRect() {
        if (isLcdWindow)
            qObjApp.onLCDWindowRect(Qt.rect(x, y, width, height))
        else
            qObjApp.onWindowRect(Qt.rect(x, y, width, height))
    }

    function reshow() {}

    function changeKeyboardVisible() {
        qObjApp.onWindowKeyboard()
        if (keyboard)
            keyboard.visible = !keyboard.visible
    }

    // changed: the images that changed since the last refresh (1 the LCD,
    // 2 the keypad; both when not told). An image is reloaded, and its
    // window repainted, only when it changed: a blinking caret changes the
    // LCD alone.
    function updateScreen(counter, changed) {
        var images = changed === undefined ? 3 : changed
        updatedScreen()
        if (mainView)
            mainView.updateScreen(counter, images)
        if (keyboard && keyboard.updateScreen && (images & 2))
            keyboard.updateScreen(counter)
        if (lcdWindow && lcdWindow.updateScreen)
            lcdWindow.updateScreen(counter, images)
        if (!launchWatch.screenArrived)
            launchWatch.screenArrived = true
    }

    // The keys go to the calculator (a popup closing hands the focus to the
    // window's root item, which takes no keys).
    function takeKeys() {
        // (A menu closing as the page goes finds its items gone.)
        if (keyHandler)
            keyHandler.forceActiveFocus()
    }

    function pressAltModifier() {
        if (floating)
            floating.pressAltModifier()
    }

    function popupMenu() {
        if (qObjApp.isCalcBusy())
            return
        history = qObjApp.onLoadRecentFileList()
        makeContextMenu()
        contextMenu.popup()
    }

    function showAboutDialog() {
        aboutLoader.active = true
        var about = aboutLoader.item
        about.returnTo = page
        about.setFlags(isTopLevel)
        about.visible = !about.visible
        if (!about.visible)
            return
        about.requestActivate()
        var at = qObjApp.getDialogPosition(page, about)
        about.x = at.x
        about.y = at.y
    }

    // A page or a tool window changed its visibility.
    function changeWindowState(visibility, master) {
        var tools = toolWindows()
        var mac = Qt.platform.os === "osx"
        if (visibility === Window.Minimized) {
            for (var i = 0; i < tools.length; ++i) {
                if (!tools[i].visible)
                    continue
                tools[i].isMenuMinimized = true
                if (mac)
                    tools[i].menuMinimized()
            }
            if (mac && lcdWindow && lcdWindow.visible)
                lcdWindow.showMinimized()
        } else if (visibility !== Window.Hidden && mac) {
            page.show()
            for (var k = 0; k < tools.length; ++k)
                if (tools[k].visible)
                    tools[k].show()
            if (lcdWindow && lcdWindow.visible)
                lcdWindow.show()
            if (master)
                master.raise()
        }
    }

    // The tool windows the page has; the pages with tool windows say which.
    function toolWindows() { return child }

    // The context menu's and the floating menu's window commands.
    function onMenuFile() {
        if (isLcdWindow)
            fileMenu()
        else
            refreshTitle()
    }
    function onMenuExit() {
        if (isLcdWindow)
            exit()
        else
            page.close()
    }
    function onMenuAlwaysOnTop(checked) {
        if (isLcdWindow)
            alwaysOnTopChanged(checked)
        else
            isTopLevel = checked
    }
    function onMenuMinimize() {
        if (isLcdWindow)
            minimize()
        else
            showMinimized()
    }
    // The window's size at zoom type t: the picture scales, the bars stay.
    // The resizable page gives its smallest size at that zoom.
    function sizeAtZoom(t) {
        var f = Const.ZoomTypes[t].value / zoomFactor
        return Qt.size(width * f, (height - barsHeight) * f + barsHeight)
    }
    // A zoom above Normal is offered only where the window it makes fits
    // the free area of its screen: larger, its lowest keys (EXE among
    // them) could not be reached.
    function zoomFits(t) {
        if (t <= Const.ZoomTypeNormal)
            return true
        var free = qObjApp.screenFreeArea(page)
        if (free.width <= 0 || free.height <= 0)
            return true
        var s = sizeAtZoom(t)
        return Math.ceil(s.width) <= free.width && Math.ceil(s.height) <= free.height
    }
    // The largest zoom up to t that fits.
    function fittingZoom(t) {
        while (t > Const.ZoomTypeNormal && !zoomFits(t))
            --t
        return t
    }

    function onMenuZoom(type) {
        if (!zoomFits(type))
            return
        zoomType = type
        if (isLcdWindow)
            qObjApp.onLCDViewZoom(Const.ZoomTypes[type].value)
        else
            qObjApp.onViewZoom(Const.ZoomTypes[type].value)
    }

    onXChanged: if (reportGeometry) updateWindowRect()
    onYChanged: if (reportGeometry) updateWindowRect()
    onWidthChanged: if (reportGeometry) updateWindowRect()
    onHeightChanged: if (reportGeometry) updateWindowRect()
    onWindowSettingsLoaded: Const.adjustWindowPosition(win, qObjApp)
    onIsTopLevelChanged: {
        Const.setAlwaysOnTop(isTopLevel, page, qObjApp)
        if (keyboard)
            keyboard.visible = hasBars && qObjApp.isKeypadShowing()
    }
    onZoomTypeChanged: statusBar.setZoom(zoomType)
    onActiveChanged: {
        if (active) {
            qObjApp.onWindowRaise(page)
            takeKeys()
        }
    }
    onClosing: {
        if (!isLcdWindow && qObjApp.isCalcBusy_2()) {
            close.accepted = false
            return
        }
        if (keyboard && keyboard.visible)
            keyboard.visible = false
        pageClosing()
    }
    // The page is going; the pages with tool windows let them know.
    function pageClosing() {}
    // The pages with tool windows make them here.
    function makeToolWindows() {}

    function makeLateParts() {
        if (latePartsMade)
            return
        latePartsMade = true
        if (mainView && mainView.makeTextDrop)
            mainView.makeTextDrop()
        makeToolWindows()
    }

    function makeContextMenu() {
        if (contextMenu)
            return
        var menu = Qt.createComponent("menu/ContextMenu.qml").createObject(page.contentItem, {
            "mode": page.currentMode,
            "isAlwaysOnTop": Qt.binding(function() { return page.isTopLevel }),
            "zoomType": Qt.binding(function() { return page.zoomType }),
            "isAutoNotificationOfUpdate": Qt.binding(function() { return page.isUpdateNotify }),
            "historyList": Qt.binding(function() { return page.history }),
            "lcdVisible": Qt.binding(function() { return page.lcdWindow ? page.lcdWindow.visible : false }),
            "windowWidth": Qt.binding(function() { return page.width }),
            "zoomFits": page.zoomFits
        })
        menu.fileMenu.connect(page.onMenuFile)
        menu.exit.connect(page.onMenuExit)
        menu.transitionMode.connect(function(current, selected) { page.changeMode(page.currentMode, selected) })
        menu.alwaysOnTop.connect(page.onMenuAlwaysOnTop)
        menu.minimize.connect(page.onMenuMinimize)
        menu.zoom.connect(page.onMenuZoom)
        menu.aboutQuandrelManager.connect(page.showAboutDialog)
        menu.showLcdWidnow.connect(function() { if (page.lcdWindow) page.lcdWindow.visible = true })
        // The open menu held the keys; once it closes, by Escape or by a
        // command, they go to the calculator again.
        menu.closed.connect(page.takeKeys)
        contextMenu = menu
    }

    Connections {
        target: qObjApp
        function onFileLoaded() { page.refreshTitle() }
        function onMacMenuPressed(menuId) {
            if (page.isLcdWindow)
                return
            if (menuId === 0) {
                page.showAboutDialog()
            } else if (menuId >= 36 && menuId <= 51 || menuId === 57) {
                if (page.floating && page.floating.macMenuTriggered)
                    page.floating.macMenuTriggered(menuId)
            } else if (menuId === 60) {
                page.close()
            }
        }
    }

    // The start-up measure: the first frame that shows the calculator's
    // screen is reported once.
    QtObject {
        id: launchWatch
        property bool screenArrived: false
        property bool reported: false
    }
    // Listens only until then: every later frame would run it for nothing.
    Connections {
        target: page
        enabled: !launchWatch.reported
        function onFrameSwapped() {
            if (!launchWatch.screenArrived)
                return
            launchWatch.reported = true
            qObjApp.onLaunched()
            lateParts.interval = 0
            lateParts.restart()
        }
    }
    // After the first screen frame; a page whose screen never comes makes
    // them all the same a while after it is made.
    Timer {
        id: lateParts
        interval: 2000
        running: true
        onTriggered: page.makeLateParts()
    }

    // Laid out from the window's own item, which takes the window's size
    // before the page hears of it: a page's size handlers find the room
    // between the bars already there.
    FocusScope {
        id: content
        anchors.fill: parent
        anchors.topMargin: toolBar.visible ? toolBar.height : 0
        anchors.bottomMargin: statusBar.visible ? statusBar.height : 0
        focus: true

        // By file name: the box and its controls are compiled when first shown,
        // not with the page.
        Loader {
            id: aboutLoader
            active: false
            source: "AboutDialog.qml"
        }

        // Right click anywhere.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: page.popupMenu()
        }
        // A touch held for a second asks for the menu too, and files
        // dropped on the window are opened: made with the late parts.
        Loader {
            objectName: "holdAndDrop"
            anchors.fill: parent
            active: page.latePartsMade
            source: "PageHoldAndDrop.qml"
            onLoaded: {
                item.menuAsked.connect(page.popupMenu)
                item.filesDropped.connect(page.refreshTitle)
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
                    if (event.key === Qt.Key_Menu)
                        page.popupMenu()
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
    }

    ToolBarForMain {
        id: toolBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: page.hasBars
        onKeyboardShow: page.changeKeyboardVisible()
    }

    StatusBarForMain {
        id: statusBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: page.hasBars
        managerStatus: qObjData.getMessage(page.currentMode === Const.WindowModeResizable ? 164 : 163)
        Component.onCompleted: setZoom(page.zoomType)
    }
}
