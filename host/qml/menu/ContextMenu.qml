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
    // Whether a zoom type fits the screen (the page's own test).
    property var zoomFits: function(type) { return true }
    property bool isAutoNotificationOfUpdate: false
    property var historyList: []
    property bool lcdVisible: false
    // The width of the window the menu opens in: no entry is wider.
    property real windowWidth: 0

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

    // The modes whose change would be refused just now (an application
    // that cannot turn, a dialog open): their entries are grey.
    property var refusedModes: ({})
    onAboutToShow: refusedModes = Menus.refusedModes(qObjApp, mode)

    function notifyZoom(type) { zoom(type) }
    function message(n) { return qObjData.getMessage(n) }
    // A command that may show a window of its own (a file dialog, a
    // question, a warning, the page of another mode) runs once the menu has
    // closed: run from its entry, it showed with the menu still open over
    // the page until it was answered.
    function afterClosing(command) { Qt.callLater(command) }
    function file(value) {
        afterClosing(function() {
            Notify.fileNotify(qObjApp, value)
            fileMenu()
        })
    }
    function fileCommand(value) { afterClosing(function() { Notify.fileNotify(qObjApp, value) }) }
    function changeMode(to) { afterClosing(function() { transitionMode(mode, to) }) }

    // Submenu entries are as compact as the others.
    delegate: CompactMenuItem {}

    implicitWidth: Menus.fitWidth(ctx)

    FontMetrics { id: metrics; font: ctx.font }
    // A recent-file entry: its number and the path, shortened to 80 average
    // characters, and further where the window is narrower, with the file
    // name kept.
    function recentText(n, path) {
        var prefix = n + " "
        var room = 80 * metrics.averageCharacterWidth
        if (windowWidth > 0)
            room = Math.min(room, windowWidth - recentMenu.leftPadding - recentMenu.rightPadding
                                  - 2 * 6 - metrics.advanceWidth(prefix) - 2)
        return prefix + Menus.elidedPath(metrics, path, Math.max(0, room))
    }

    // The file dialog opens once the menu has closed.
    Timer {
        id: homeFolderTimer
        interval: 1
        onTriggered: Notify.fileNotify(qObjApp, "changehomefolder")
    }

    CompactMenuItem {
        objectName: "ctxFixedMode"
        enabled: !ctx.refusedModes[Const.WindowModeFixed]
        property bool shown: !ctx.fixedPage && !ctx.lcd
        text: ctx.message(48)
        onTriggered: ctx.changeMode(Const.WindowModeFixed)
    }
    CompactMenuItem {
        objectName: "ctxResizableMode"
        enabled: !ctx.refusedModes[Const.WindowModeResizable]
        property bool shown: ctx.mode !== Const.WindowModeResizable
        text: ctx.message(49)
        onTriggered: ctx.changeMode(Const.WindowModeResizable)
    }
    CompactMenuItem {
        objectName: "ctxLandscapeMode"
        enabled: !ctx.refusedModes[Const.WindowModeLandscape]
        property bool shown: !ctx.landscape
        text: ctx.message(161)
        onTriggered: ctx.changeMode(Const.WindowModeLandscape)
    }
    CompactMenuItem {
        objectName: "ctxLcdWindow"
        property bool shown: ctx.fixedPage
        text: ctx.message(109)
        enabled: !ctx.lcdVisible
        onTriggered: {
            Notify.windowNotify(qObjApp, "LCDWindow")
            ctx.showLcdWidnow()
        }
    }
    CompactMenuSeparator {}
    Menu {
        id: fileSubMenu
        objectName: "ctxFile"
        title: ctx.message(7)
        implicitWidth: Menus.fitWidth(fileSubMenu)
        CompactMenuItem {
            objectName: "ctxNew"
            property bool shown: !ctx.landscape
            text: ctx.message(11) + "..."
            onTriggered: ctx.file("new")
        }
        CompactMenuItem {
            objectName: "ctxOpen"
            property bool shown: !ctx.landscape
            text: ctx.message(12) + "..."
            onTriggered: ctx.file("open")
        }
        CompactMenuItem {
            objectName: "ctxSave"
            text: ctx.message(13)
            onTriggered: ctx.fileCommand("save")
        }
        CompactMenuItem {
            objectName: "ctxSaveAs"
            text: ctx.message(14) + "..."
            onTriggered: ctx.file("saveas")
        }
        CompactMenuSeparator { property bool shown: !ctx.linux }
        CompactMenuItem {
            objectName: "ctxChangeHomeFolder"
            property bool shown: !ctx.linux
            text: ctx.message(106) + "..."
            onTriggered: homeFolderTimer.start()
        }
        CompactMenuSeparator {}
        CompactMenuItem {
            objectName: "ctxReset"
            text: ctx.message(16)
            onTriggered: ctx.fileCommand("reset")
        }
    }
    Menu {
        id: recentMenu
        objectName: "ctxRecent"
        property bool shown: !ctx.landscape
        title: ctx.message(107)
        implicitWidth: Menus.fitWidth(recentMenu)
        Instantiator {
            model: ctx.historyList ? ctx.historyList.slice(0, 4) : []
            delegate: CompactMenuItem {
                objectName: "ctxRecent" + (index + 1)
                text: ctx.recentText(index + 1, modelData)
                onTriggered: ctx.file(modelData)
            }
            onObjectAdded: recentMenu.insertItem(index, object)
            onObjectRemoved: recentMenu.removeItem(object)
        }
    }
    CompactMenuItem {
        objectName: "ctxPrint"
        property bool shown: ctx.windows
        text: ctx.message(18)
        onTriggered: ctx.fileCommand("print")
    }
    CompactMenuSeparator {}
    // Copy Special as the floating menu has it: the fixed page shows no
    // floating menu, and this is its way to the MathML and Unicode copies.
    Menu {
        id: copySpecialSubMenu
        objectName: "ctxCopySpecial"
        title: ctx.message(19)
        implicitWidth: Menus.fitWidth(copySpecialSubMenu)
        Menu {
            id: ezettelSubMenu
            objectName: "ctxEZettel"
            property bool shown: ctx.windows
            title: ctx.message(23)
            implicitWidth: Menus.fitWidth(ezettelSubMenu)
            CompactMenuItem {
                objectName: "ctxX1"
                text: ctx.message(26)
                onTriggered: Notify.editNotify(qObjApp, "x1")
            }
            CompactMenuItem {
                objectName: "ctxX2"
                text: ctx.message(27)
                onTriggered: Notify.editNotify(qObjApp, "x2")
            }
        }
        Menu {
            id: mathMLSubMenu
            objectName: "ctxMathML"
            title: ctx.message(24)
            implicitWidth: Menus.fitWidth(mathMLSubMenu)
            CompactMenuItem {
                objectName: "ctxContent"
                text: ctx.message(28)
                onTriggered: Notify.editNotify(qObjApp, "content")
            }
            CompactMenuItem {
                objectName: "ctxPresentation"
                text: ctx.message(29)
                onTriggered: Notify.editNotify(qObjApp, "presentation")
            }
            CompactMenuItem {
                objectName: "ctxCombined"
                text: ctx.message(30)
                onTriggered: Notify.editNotify(qObjApp, "combined")
            }
        }
        CompactMenuItem {
            objectName: "ctxUnicode"
            text: ctx.message(25)
            onTriggered: Notify.editNotify(qObjApp, "unicode")
        }
    }
    CompactMenuItem {
        objectName: "ctxPaste"
        text: ctx.message(20)
        onTriggered: Notify.editNotify(qObjApp, "paste")
    }
    CompactMenuItem {
        objectName: "ctxCaptureScreen"
        text: ctx.message(21)
        onTriggered: Notify.editNotify(qObjApp, "capt_screen")
    }
    CompactMenuSeparator {}
    CompactMenuItem {
        objectName: "ctxAlwaysOnTop"
        text: ctx.message(110)
        checkable: true
        checked: ctx.isAlwaysOnTop
        onTriggered: {
            qObjApp.onAlwaysOnTop(checked)
            ctx.alwaysOnTop(checked)
        }
    }
    CompactMenuItem {
        objectName: "ctxMinimize"
        text: ctx.message(111)
        onTriggered: ctx.minimize()
    }
    Menu {
        id: zoomMenu
        objectName: "ctxZoom"
        title: ctx.message(113)
        implicitWidth: Menus.fitWidth(zoomMenu)
        ButtonGroup { id: zoomGroup }
        CompactMenuItem {
            objectName: "ctxZoom0"
            property bool shown: ctx.fixedPage
            text: ctx.message(114)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeSmall
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeSmall)
        }
        CompactMenuItem {
            objectName: "ctxZoom1"
            text: ctx.message(115)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeNormal
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeNormal)
        }
        CompactMenuItem {
            objectName: "ctxZoom2"
            text: ctx.message(116)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeLarge
            enabled: ctx.zoomFits(Const.ZoomTypeLarge)
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeLarge)
        }
        CompactMenuItem {
            objectName: "ctxZoom3"
            text: ctx.message(117)
            checkable: true
            checked: ctx.zoomType === Const.ZoomTypeX_Large
            enabled: ctx.zoomFits(Const.ZoomTypeX_Large)
            ButtonGroup.group: zoomGroup
            onTriggered: ctx.notifyZoom(Const.ZoomTypeX_Large)
        }
    }
    CompactMenuSeparator {}
    CompactMenuItem {
        objectName: "ctxAbout"
        text: ctx.message(119) + "..."
        onTriggered: ctx.aboutQuandrelManager()
    }
    CompactMenuItem {
        objectName: "ctxSearchManual"
        property bool shown: !ctx.linux
        text: ctx.message(120)
        onTriggered: Notify.helpNotify(qObjApp, "searchquandrelmanual")
    }
    CompactMenuItem {
        objectName: "ctxSearchManagerManual"
        text: ctx.message(121)
        onTriggered: Notify.helpNotify(qObjApp, "searchquandrelmanagermanual")
    }
    CompactMenuSeparator { property bool shown: ctx.lcd && !ctx.linux }
    CompactMenuItem {
        objectName: "ctxAutoNotification"
        property bool shown: ctx.lcd && !ctx.linux
        text: ctx.message(141)
        checkable: true
        checked: ctx.isAutoNotificationOfUpdate
        onTriggered: qObjApp.onAutoUpdateNotification(checked)
    }
    CompactMenuSeparator { property bool shown: ctx.lcd }
    CompactMenuItem {
        objectName: "ctxLicense"
        text: ctx.message(122)
        onTriggered: ctx.afterClosing(function() { Notify.helpNotify(qObjApp, "licenseagreement") })
    }
    CompactMenuSeparator {}
    CompactMenuItem {
        objectName: "ctxExit"
        text: ctx.message(123)
        onTriggered: ctx.exit()
    }

    Component.onCompleted: Menus.prune(ctx)
}
