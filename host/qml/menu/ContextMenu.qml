import QtQuick 2.15
import QtQuick.Controls 2.15
import "../data/const.js" as Const
import "../function/notify.js" as Notify
import "menus.js" as Menus

// The context menu of every page and of the LCD window (right click, Menu
// key, long press). Entries the page or the platform does not offer are
// taken out when the menu is made; the page does not open it while the
// calculator is busy.
Menu {
    id: ctx
    objectName: "contextMenu"

    property string mode: Const.WindowModeFixed
    property bool isAlwaysOnTop: false
    property int zoomType: Const.ZoomTypeNormal
    property bool isAutoNotificationOfUpdate: false
    property var historyList: []
    property bool lcdVisible: false

    signal fileMenu()
    signal exit()
    signal transitionMode(string currentMode, string selectMode)
    signal alwaysOnTop(bool checked)
    signal minimize()
    signal zoom(int zoomType)
    signal aboutQuandrelManager()
    signal showLcdWidnow()

    readonly property bool linux: Qt.platform.os === "linux"
    readonly property bool windows: Qt.platform.os === "windows"
    readonly property bool fixedPage: mode === Const.WindowModeFixed
    readonly property bool lcd: mode === Const.WindowModeLcd
    readonly property bool landscape: mode === Const.WindowModeLandscape

    function notifyZoom(type) { zoom(type) }
    function message(n) { return qObjData.getMessage(n) }
    function file(value) {
        Notify.fileNotify(qObjApp, value)
        fileMenu()
    }

    FontMetrics { id: metrics; font: ctx.font }
    // A recent-file entry: its number and the path elided in the middle.
    function recentText(n, path) {
        return n + " " + metrics.elidedText(path, Qt.ElideMiddle, 80 * metrics.averageCharacterWidth)
    }

    // The file dialog opens once the menu has closed.
    Timer {
        id: homeFolderTimer
        interval: 1
        onTriggered: Notify.fileNotify(qObjApp, "changehomefolder")
    }

    MenuItem {
        objectName: "ctxFixedMode"
        property bool shown: !ctx.fixedPage && !ctx.lcd
        text: ctx.message(48)
        onTriggered: ctx.transitionMode(ctx.mode, Const.WindowModeFixed)
    }
    MenuItem {
        objectName: "ctxResizableMode"
        property bool shown: ctx.mode !== Const.WindowModeResizable
        text: ctx.message(49)
        onTriggered: ctx.transitionMode(ctx.mode, Const.WindowModeResizable)
    }
    MenuItem {
        objectName: "ctxLandscapeMode"
        property bool shown: !ctx.landscape
        text: ctx.message(161)
        onTriggered: ctx.transitionMode(ctx.mode, Const.WindowModeLandscape)
    }
    MenuItem {
        objectName: "ctxLcdWindow"
        property bool shown: ctx.fixedPage
        text: ctx.message(109)
        enabled: !ctx.lcdVisible
        onTriggered: {
            Notify.windowNotify(qObjApp, "LCDWindow")
            ctx.showLcdWidnow()
        }
    }
    MenuSeparator {}
    Menu {
        objectName: "ctxFile"
        title: ctx.message(7)
        MenuItem {
            objectName: "ctxNew"
            property bool shown: !ctx.landscape
            text: ctx.message(11) + "..."
            onTriggered: ctx.file("new")
        }
        MenuItem {
            objectName: "ctxOpen"
            property bool shown: !ctx.landscape
            text: ctx.message(12) + "..."
            onTriggered: ctx.file("open")
        }
        MenuItem {
            objectName: "ctxSave"
            text: ctx.message(13)
            onTriggered: Notify.fileNotify(qObjApp, "save")
        }
        MenuItem {
            objectName: "ctxSaveAs"
            text: ctx.message(14) + "..."
            onTriggered: ctx.file("saveas")
        }
        MenuSeparator { property bool shown: !ctx.linux }
        MenuItem {
            objectName: "ctxChangeHomeFolder"
            property bool shown: !ctx.linux
            text: ctx.message(106) + "..."
            onTriggered: homeFolderTimer.start()
        }
        MenuSeparator {}
        MenuItem {
            objectName: "ctxReset"
            text: ctx.message(16)
            onTriggered: Notify.fileNotify(qObjApp, "reset")
        }
    }
    Menu {
        id: recentMenu
        objectName: "ctxRecent"
        property bool shown: !ctx.landscape
        title: ctx.message(107)
        Instantiator {
            model: ctx.historyList ? ctx.historyList.slice(0, 4) : []
            delegate: MenuItem {
                objectName: "ctxRecent" + (index + 1)
                text: ctx.recentText(index + 1, modelData)
                onTriggered: ctx.file(modelData)
            }
            onObjectAdded: recentMenu.insertItem(index, object)
            onObjectRemoved: recentMenu.removeItem(object)
        }
    }
    MenuItem {
        objectName: "ctxPrint"
        property bool shown: ctx.windows
        text: ctx.message(18)
        onTriggered: Notify.fileNotify(qObjApp, "print")
    }
    MenuSeparator {}
    MenuItem {
        objectName: "ctxPaste"
        text: ctx.message(20)
        onTriggered: Notify.editNotify(qObjApp, "paste")
    }
    MenuItem {
        objectName: "ctxCaptureScreen"
        text: ctx.message(21)
        onTriggered: Notify.editNotify(qObjApp, "capt_screen")
    }
    MenuSeparator {}
    MenuItem {
        objectName: "ctxAlwaysOnTop"
        text: ctx.message(110)
        checkable: true
        checked: ctx.isAlwaysOnTop
        onTriggered: {
            qObjApp.onAlwaysOnTop(checked)
            ctx.alwaysOnTop(checked)
        }
    }
    MenuItem {
        objectName: "ctxMinimize"
        text: ctx.message(111)
        onTriggered: ctx.minimize()
    }
    Menu {
        objectName: "ctxZoom"
        title: ctx.message(113)
        ButtonGroup { id: zoomGroup }
        MenuItem {
            objectName: "ctxZoom0"
            property bool shown: ctx.fixedPage
            text: ctx.message(114)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeSmall
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeSmall)
        }
        MenuItem {
            objectName: "ctxZoom1"
            text: ctx.message(115)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeNormal
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeNormal)
        }
        MenuItem {
            objectName: "ctxZoom2"
            text: ctx.message(116)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeLarge
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeLarge)
        }
        MenuItem {
            objectName: "ctxZoom3"
            text: ctx.message(117)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeX_Large
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeX_Large)
        }
    }
    MenuSeparator {}
    MenuItem {
        objectName: "ctxAbout"
        text: ctx.message(119) + "..."
        onTriggered: ctx.aboutQuandrelManager()
    }
    MenuItem {
        objectName: "ctxSearchManual"
        property bool shown: !ctx.linux
        text: ctx.message(120)
        onTriggered: Notify.helpNotify(qObjApp, "searchquandrelmanual")
    }
    MenuItem {
        objectName: "ctxSearchManagerManual"
        text: ctx.message(121)
        onTriggered: Notify.helpNotify(qObjApp, "searchquandrelmanagermanual")
    }
    MenuSeparator { property bool shown: ctx.lcd && !ctx.linux }
    MenuItem {
        objectName: "ctxAutoNotification"
        property bool shown: ctx.lcd && !ctx.linux
        text: ctx.message(141)
        checkable: true
        checked: ctx.isAutoNotificationOfUpdate
        onTriggered: qObjApp.onAutoUpdateNotification(checked)
    }
    MenuSeparator { property bool shown: ctx.lcd }
    MenuItem {
        objectName: "ctxLicense"
        text: ctx.message(122)
        onTriggered: Notify.helpNotify(qObjApp, "licenseagreement")
    }
    MenuSeparator {}
    MenuItem {
        objectName: "ctxExit"
        text: ctx.message(123)
        onTriggered: ctx.exit()
    }

    Component.onCompleted: Menus.prune(ctx)
}
