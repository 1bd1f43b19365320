import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "data/const.js" as Const
import "function/notify.js" as Notify
import "menu/menus.js" as Menus
import "menu"

// The floating menu of the resizable and landscape pages: a small window
// that carries the shell's menu bar. Its menus open inside the window, so
// the window grows while one is open and returns to the bar's size after.
ApplicationWindow {
    id: floating
    objectName: "floatingMenu"
    title: "Quandrel Manager"

    property string mode: Const.WindowModeResizable
    property bool isAlwaysOnTop: false
    property int zoomType: Const.ZoomTypeNormal
    // Whether a zoom type fits the screen (the page's own test).
    property var zoomFits: function(type) { return true }
    property bool isAutoNotificationOfUpdate: false
    property var historyList: []
    property bool flagAlwaysOnTopChanging: false
    property bool isMenuMinimized: false
    // Set while the page goes: the window's last hide is no user's.
    property bool leaving: false

    signal fileMenu()
    signal exit()
    signal transitionMode(string currentMode, string selectMode)
    signal alwaysOnTop(bool checked)
    signal minimize()
    signal zoom(int zoomType)
    signal aboutQuandrelManager()
    signal keyboard()
    signal palettes(string type)
    signal popupContext()
    signal altModifier()
    // Its last open menu closed while it had the keyboard.
    signal menusClosed()

    readonly property bool linux: Qt.platform.os === "linux"
    readonly property bool windows: Qt.platform.os === "windows"
    readonly property bool landscape: mode === Const.WindowModeLandscape

    // The bar's own size: the titles in one line as the bar draws them,
    // and the first height the bar takes.
    readonly property int barWidth: Math.ceil(bar.implicitWidth)
    property int barHeight: 0

    width: barWidth

    flags: windows ? (Qt.Window | Qt.MSWindowsFixedSizeDialogHint | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
                      | Qt.WindowMinimizeButtonHint | Qt.WindowSystemMenuHint)
                   : linux ? (Qt.Dialog | Qt.WindowCloseButtonHint) : Qt.Window

    function message(n) { return qObjData.getMessage(n) }

    function notifyZoom(type) {
        if (!zoomFits(type))
            return
        qObjApp.onViewZoom(Const.ZoomTypes[type].value)
        zoom(type)
    }

    function menuMinimized() { showMinimized() }

    function pressAltModifier() {
        raise()
        requestActivate()
    }

    // A command that may show a window of its own (a file dialog, a
    // question, a warning, the page of another mode) runs once its menu has
    // closed: run from the entry, it showed with the menu still open until
    // it was answered.
    function afterClosing(command) { Qt.callLater(command) }
    function file(value) {
        afterClosing(function() {
            Notify.fileNotify(qObjApp, value)
            fileMenu()
        })
    }
    function fileCommand(value) { afterClosing(function() { Notify.fileNotify(qObjApp, value) }) }
    function changeMode(to) { afterClosing(function() { transitionMode(mode, to) }) }
    function setAlwaysOnTopChecked(checked) {
        qObjApp.onAlwaysOnTop(checked)
        alwaysOnTop(checked)
    }
    function palette(value) {
        Notify.windowNotify(qObjApp, value)
        palettes(value)
    }
    function setAutoNotification(checked) { qObjApp.onAutoUpdateNotification(checked) }

    // The mode entries whose change would be refused now are grey.
    function greyRefusedModes() {
        var refused = Menus.refusedModes(qObjApp, mode)
        var entries = [[fixedModeEntry, Const.WindowModeFixed], [resizableModeEntry, Const.WindowModeResizable],
                       [landscapeModeEntry, Const.WindowModeLandscape]]
        // (An entry the window does not offer was taken out.)
        for (var i = 0; i < entries.length; ++i)
            if (entries[i][0] && refused[entries[i][1]])
                entries[i][0].enabled = false
    }

    // The commands of the desktop menu bar that this menu performs.
    function macMenuTriggered(n) {
        if (n === 36) transitionMode(mode, Const.WindowModeFixed)
        else if (n === 37) transitionMode(mode, Const.WindowModeResizable)
        else if (n === 38) transitionMode(mode, Const.WindowModeLandscape)
        else if (n === 39) setAlwaysOnTopChecked(!isAlwaysOnTop)
        else if (n === 40) minimize()
        else if (n >= 41 && n <= 43) notifyZoom(n - 40)
        else if (n === 44) keyboard()
        else if (n >= 45 && n <= 51) palette(Notify.paletteValues[n - 45])
        else if (n === 57) setAutoNotification(!isAutoNotificationOfUpdate)
    }

    // Only the zooms whose window fits the screen are offered.
    function offerFittingZooms() {
        var items = [[zoomLarge, Const.ZoomTypeLarge], [zoomXLarge, Const.ZoomTypeX_Large]]
        for (var i = 0; i < items.length; ++i)
            if (!zoomFits(items[i][1]))
                items[i][0].enabled = false
    }

    // ---- room for the open menus ----------------------------------------------------

    readonly property var allMenus: [fileMenuPopup, editMenu, copySpecialMenu, ezettelMenu, mathMLMenu,
                                     applicationsMenu, windowMenu, zoomMenu, palettesMenu, helpMenu]

    // The size the open menus need at their natural places: a menu below its
    // bar title, each open submenu to the right of its parent at its entry.
    function neededSize() {
        var w = barWidth
        var h = barHeight
        for (var i = 0; i < bar.count; ++i) {
            var top = bar.menuAt(i)
            if (!top || !top.visible)
                continue
            var x = bar.itemAt(i).x
            var y = barHeight
            var m = top
            while (m) {
                w = Math.max(w, x + m.implicitWidth)
                h = Math.max(h, y + m.implicitHeight)
                var next = null
                for (var k = 0; k < m.count; ++k) {
                    var entry = m.itemAt(k)
                    if (entry && entry.subMenu && entry.subMenu.visible) {
                        next = entry.subMenu
                        x += m.implicitWidth
                        y += entry.y
                        break
                    }
                }
                m = next
            }
        }
        return Qt.size(Math.ceil(w), Math.ceil(h))
    }

    // The height the window may grow to: down to its screen's free bottom.
    // A menu taller than the room left is held below the bar and scrolls.
    function roomBelow() {
        var free = qObjApp.screenFreeRect(floating)
        if (free.height <= 0)
            return 16777215
        return Math.max(barHeight, Math.floor(free.y + free.height - y))
    }

    // Fixed size: the limits are opened before the size changes, so that no
    // window manager holds the window at the old size.
    function fitMenus() {
        var s = neededSize()
        s.height = Math.min(s.height, roomBelow())
        if (s.width === width && s.height === height && minimumWidth === width && maximumHeight === height)
            return
        minimumWidth = 0
        minimumHeight = 0
        maximumWidth = 16777215
        maximumHeight = 16777215
        width = s.width
        height = s.height
        minimumWidth = s.width
        maximumWidth = s.width
        minimumHeight = s.height
        maximumHeight = s.height
    }

    // A menu closed, by a command or by Escape: unless the pointer moved on
    // to the next title, the keyboard goes back to the page, so that the
    // keys typed next reach the calculator.
    function menuClosed() {
        Qt.callLater(whileOpen(function() {
            // (A menu the platform does not offer is gone: its entry is null.)
            for (var i = 0; i < allMenus.length; ++i)
                if (allMenus[i] && allMenus[i].visible)
                    return
            if (active)
                menusClosed()
        }))
    }

    Connections {
        target: bar
        function onHeightChanged() {
            if (floating.barHeight <= 0 && bar.height > 0) {
                floating.barHeight = bar.height
                floating.fitMenus()
            }
        }
    }

    // Open while the window lives. The menus close as the window is
    // destroyed and would then call into a window that is gone: their
    // handlers, and the calls they leave for later, look at it first (a
    // plain object, read through the handlers' own closures).
    property var lifetime: ({ "open": true })
    function whileOpen(handler) {
        var life = lifetime
        return function() {
            if (life.open)
                handler()
        }
    }
    Component.onDestruction: lifetime.open = false

    Component.onCompleted: {
        if (bar.height > 0)
            barHeight = bar.height
        for (var i = 0; i < allMenus.length; ++i) {
            var m = allMenus[i]
            m.visibleChanged.connect(whileOpen(fitMenus))
            // A menu opened for the first time learns its entries' widths
            // only as it lays them out: the window follows, or the menu
            // stays as narrow as the window was and cuts its entries.
            m.implicitWidthChanged.connect(whileOpen(fitMenus))
            m.implicitHeightChanged.connect(whileOpen(fitMenus))
            m.closed.connect(whileOpen(menuClosed))
            // A menu cut by the window's bottom keeps the bar's titles in
            // sight, scrolls by the wheel while cut, and brings the entry
            // the keys reach into view.
            m.topMargin = Qt.binding(function() { return floating.barHeight })
            m.contentItem.interactive = Qt.binding(function(list) {
                return function() { return list.contentHeight > list.height + 0.5 }
            }(m.contentItem))
            m.currentIndexChanged.connect(whileOpen(function(menu) {
                var before = -1
                return function() {
                    var i = menu.currentIndex
                    // The menu's keys pass over disabled entries only: a
                    // hidden one (an application this page does not offer)
                    // is passed over too, in the keys' direction, or the
                    // entry stays where it was.
                    if (i >= 0 && menu.itemAt(i) && !menu.itemAt(i).visible && menu.visible) {
                        var step = i > before ? 1 : -1
                        var k = i
                        while (k >= 0 && k < menu.count
                               && !(menu.itemAt(k) && menu.itemAt(k).visible && menu.itemAt(k).enabled
                                    && menu.itemAt(k).text !== undefined))
                            k += step
                        menu.currentIndex = k >= 0 && k < menu.count ? k : before
                        return
                    }
                    before = i
                    if (i >= 0)
                        menu.contentItem.positionViewAtIndex(i, ListView.Contain)
                }
            }(m)))
            m.aboutToShow.connect(whileOpen(function(menu) {
                return function() {
                    Menus.setEnabled(menu, !qObjApp.isCalcBusy())
                    // A menu scrolled the last time opens at its top again.
                    menu.contentItem.positionViewAtBeginning()
                    if (menu === windowMenu)
                        floating.greyRefusedModes()
                    if (menu === zoomMenu)
                        floating.offerFittingZooms()
                    floating.refreshAddIns()
                }
            }(m)))
        }
        Menus.prune(fileMenuPopup)
        Menus.prune(editMenu)
        Menus.prune(windowMenu)
        Menus.prune(helpMenu)
        fitMenus()
        if (isAlwaysOnTop)
            Const.setAlwaysOnTop(true, floating, null)
    }

    // ---- reports and keys -----------------------------------------------------------

    onXChanged: qObjApp.onFloatingWindowRect(Qt.rect(x, y, width, height))
    onYChanged: qObjApp.onFloatingWindowRect(Qt.rect(x, y, width, height))
    onVisibilityChanged: {
        if (isMenuMinimized || leaving)
            return
        qObjApp.onFloatingWindowView(visibility === Window.Minimized)
    }
    onIsAlwaysOnTopChanged: {
        flagAlwaysOnTopChanging = true
        Const.setAlwaysOnTop(isAlwaysOnTop, floating, null)
        flagAlwaysOnTopChanging = false
    }
    onActiveChanged: if (active) qObjApp.onWindowRaise(floating)

    Item {
        id: keys
        focus: true
        Keys.onPressed: {
            if (event.key === Qt.Key_Menu)
                floating.popupContext()
            else if ([Qt.Key_A, Qt.Key_H, Qt.Key_E, Qt.Key_F, Qt.Key_W, Qt.Key_Up, Qt.Key_Down].indexOf(event.key) < 0)
                floating.altModifier()
            event.accepted = true
        }
    }

    // The add-in applications show only while installed.
    property bool quarkelPresent: false
    property bool vexoPresent: false
    function present(answer) {
        if (typeof answer === "string")
            return answer.length > 0 && answer.charCodeAt(0) !== 0
        return !!answer
    }
    function refreshAddIns() {
        quarkelPresent = present(qObjApp.onCheckExistQuarkel())
        vexoPresent = present(qObjApp.onCheckExistVexo2())
    }

    // The file dialog opens once the menu has closed.
    Timer {
        id: homeFolderTimer
        interval: 1
        onTriggered: Notify.fileNotify(qObjApp, "changehomefolder")
    }

    FontMetrics { id: metrics; font: fileMenuPopup.font }
    function recentText(n) {
        var path = historyList && historyList.length > n - 1 ? String(historyList[n - 1]) : ""
        return "&" + n + " " + Menus.elidedPath(metrics, path, 80 * metrics.averageCharacterWidth)
    }
    function recentShown(n) { return !landscape && historyList && historyList.length >= n }

    menuBar: MenuBar {
        id: bar
        objectName: "floatingMenuBar"

        Menu {
            id: fileMenuPopup
            implicitWidth: Menus.fitWidth(fileMenuPopup)
            objectName: "floatingFile"
            title: floating.message(7) + "(&F)"
            MenuItem {
                objectName: "fmNew"
                property bool shown: !floating.landscape
                action: Action {
                    text: floating.message(11) + "(&N)..."
                    shortcut: StandardKey.New
                    onTriggered: floating.file("new")
                }
            }
            MenuItem {
                objectName: "fmOpen"
                property bool shown: !floating.landscape
                action: Action {
                    text: floating.message(12) + "(&O)..."
                    shortcut: StandardKey.Open
                    onTriggered: floating.file("open")
                }
            }
            MenuItem {
                objectName: "fmSave"
                action: Action {
                    text: floating.message(13) + "(&S)"
                    shortcut: StandardKey.Save
                    onTriggered: floating.file("save")
                }
            }
            MenuItem {
                objectName: "fmSaveAs"
                text: floating.message(14) + "(&A)..."
                onTriggered: floating.file("saveas")
            }
            MenuItem {
                objectName: "fmReset"
                text: floating.message(16) + "(&R)"
                onTriggered: floating.fileCommand("reset")
            }
            MenuSeparator { property bool shown: !floating.linux }
            MenuItem {
                objectName: "fmChangeHomeFolder"
                property bool shown: !floating.linux
                text: floating.message(106) + "(&C)..."
                onTriggered: homeFolderTimer.start()
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmExport"
                text: floating.message(17) + "(&E)..."
                onTriggered: floating.fileCommand("export")
            }
            MenuSeparator { property bool shown: floating.windows }
            MenuItem {
                objectName: "fmPrint"
                property bool shown: floating.windows
                text: floating.message(18) + "(&P)"
                onTriggered: floating.fileCommand("print")
            }
            MenuSeparator { property bool shown: !floating.landscape }
            ShellMenuItem {
                objectName: "fmRecent1"
                property bool shown: !floating.landscape
                visible: floating.recentShown(1)
                text: floating.recentText(1)
                onTriggered: floating.file(floating.historyList[0])
            }
            ShellMenuItem {
                objectName: "fmRecent2"
                property bool shown: !floating.landscape
                visible: floating.recentShown(2)
                text: floating.recentText(2)
                onTriggered: floating.file(floating.historyList[1])
            }
            ShellMenuItem {
                objectName: "fmRecent3"
                property bool shown: !floating.landscape
                visible: floating.recentShown(3)
                text: floating.recentText(3)
                onTriggered: floating.file(floating.historyList[2])
            }
            ShellMenuItem {
                objectName: "fmRecent4"
                property bool shown: !floating.landscape
                visible: floating.recentShown(4)
                text: floating.recentText(4)
                onTriggered: floating.file(floating.historyList[3])
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmExit"
                action: Action {
                    text: floating.message(123) + "(&X)"
                    shortcut: "Alt+F4"
                    onTriggered: floating.exit()
                }
            }
        }

        Menu {
            id: editMenu
            implicitWidth: Menus.fitWidth(editMenu)
            objectName: "floatingEdit"
            title: floating.message(8) + "(&E)"
            Menu {
                id: copySpecialMenu
                implicitWidth: Menus.fitWidth(copySpecialMenu)
                objectName: "fmCopySpecial"
                title: floating.message(19) + "(&C)"
                Menu {
                    id: ezettelMenu
                    implicitWidth: Menus.fitWidth(ezettelMenu)
                    objectName: "fmEZettel"
                    property bool shown: floating.windows
                    title: floating.message(23) + "(&E)"
                    MenuItem {
                        objectName: "fmX1"
                        text: floating.message(26) + "(&1)"
                        onTriggered: Notify.editNotify(qObjApp, "x1")
                    }
                    MenuItem {
                        objectName: "fmX2"
                        text: floating.message(27) + "(&2)"
                        onTriggered: Notify.editNotify(qObjApp, "x2")
                    }
                }
                Menu {
                    id: mathMLMenu
                    implicitWidth: Menus.fitWidth(mathMLMenu)
                    objectName: "fmMathML"
                    title: floating.message(24) + "(&M)"
                    MenuItem {
                        objectName: "fmContent"
                        text: floating.message(28) + "(&C)"
                        onTriggered: Notify.editNotify(qObjApp, "content")
                    }
                    MenuItem {
                        objectName: "fmPresentation"
                        text: floating.message(29) + "(&P)"
                        onTriggered: Notify.editNotify(qObjApp, "presentation")
                    }
                    MenuItem {
                        objectName: "fmCombined"
                        text: floating.message(30) + "(&O)"
                        onTriggered: Notify.editNotify(qObjApp, "combined")
                    }
                }
                MenuItem {
                    objectName: "fmUnicode"
                    text: floating.message(25) + "(&U)"
                    onTriggered: Notify.editNotify(qObjApp, "unicode")
                }
            }
            MenuItem {
                objectName: "fmPaste"
                text: floating.message(20) + "(&P)"
                onTriggered: Notify.editNotify(qObjApp, "paste")
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmCaptureScreen"
                action: Action {
                    text: floating.message(21) + "(&S)"
                    shortcut: "F8"
                    onTriggered: Notify.editNotify(qObjApp, "capt_screen")
                }
            }
            MenuItem {
                objectName: "fmCapturePanel"
                text: floating.message(22) + "(&A)"
                onTriggered: Notify.editNotify(qObjApp, "capt_panel")
            }
        }

        Menu {
            id: applicationsMenu
            implicitWidth: Menus.fitWidth(applicationsMenu)
            objectName: "floatingApplications"
            title: floating.message(9) + "(&A)"
            MenuItem {
                objectName: "fmApp0"
                text: floating.message(2) + "(&M)"
                onTriggered: Notify.applicationsNotify(qObjApp, Notify.applications[0])
            }
            MenuSeparator {}
            Instantiator {
                // Application n, its message, its mnemonic and whether the
                // landscape page offers it.
                model: [[1, 31, "A", true], [2, 32, "E", false], [3, 33, "S", false], [4, 34, "H", false],
                        [5, 35, "G", true], [6, 36, "T", false], [7, 37, "R", false], [8, 38, "U", false],
                        [9, 39, "V", false], [10, 40, "C", true], [11, 41, "D", false], [12, 42, "N", false],
                        [13, 43, "Q", false], [14, 44, "F", false], [15, 45, "P", false], [16, 46, "I", false],
                        [17, 47, "Y", false], [18, 179, "B", true], [19, 171, "L", false]]
                delegate: ShellMenuItem {
                    objectName: "fmApp" + modelData[0]
                    text: floating.message(modelData[1]) + "(&" + modelData[2] + ")"
                    visible: (modelData[3] || !floating.landscape)
                             && (modelData[0] !== 18 || !floating.landscape || floating.quarkelPresent)
                             && (modelData[0] !== 19 || floating.vexoPresent)
                    onTriggered: Notify.applicationsNotify(qObjApp, Notify.applications[modelData[0]])
                }
                onObjectAdded: applicationsMenu.insertItem(index + 2, object)
                onObjectRemoved: applicationsMenu.removeItem(object)
            }
        }

        Menu {
            id: windowMenu
            implicitWidth: Menus.fitWidth(windowMenu)
            objectName: "floatingWindow"
            title: floating.message(10) + "(&W)"
            MenuItem {
                id: fixedModeEntry
                objectName: "fmFixedMode"
                text: floating.message(48) + "(&F)"
                onTriggered: floating.changeMode(Const.WindowModeFixed)
            }
            MenuItem {
                id: resizableModeEntry
                objectName: "fmResizableMode"
                property bool shown: floating.mode !== Const.WindowModeResizable
                text: floating.message(49) + "(&R)"
                onTriggered: floating.changeMode(Const.WindowModeResizable)
            }
            MenuItem {
                id: landscapeModeEntry
                objectName: "fmLandscapeMode"
                property bool shown: !floating.landscape
                text: floating.message(161) + "(&L)"
                onTriggered: floating.changeMode(Const.WindowModeLandscape)
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmAlwaysOnTop"
                text: floating.message(110) + "(&A)"
                checkable: true
                checked: floating.isAlwaysOnTop
                onTriggered: floating.setAlwaysOnTopChecked(checked)
            }
            MenuItem {
                objectName: "fmMinimize"
                text: floating.message(111) + "(&M)"
                onTriggered: floating.minimize()
            }
            Menu {
                id: zoomMenu
                implicitWidth: Menus.fitWidth(zoomMenu)
                objectName: "fmZoom"
                title: floating.message(113) + "(&Z)"
                ButtonGroup { id: zoomGroup }
                MenuItem {
                    objectName: "fmZoom1"
                    text: floating.message(115) + "(&N)"
                    checkable: true
                    checked: floating.zoomType === Const.ZoomTypeNormal
                    ButtonGroup.group: zoomGroup
                    onTriggered: floating.notifyZoom(Const.ZoomTypeNormal)
                }
                MenuItem {
                    id: zoomLarge
                    objectName: "fmZoom2"
                    text: floating.message(116) + "(&L)"
                    checkable: true
                    checked: floating.zoomType === Const.ZoomTypeLarge
                    ButtonGroup.group: zoomGroup
                    onTriggered: floating.notifyZoom(Const.ZoomTypeLarge)
                }
                MenuItem {
                    id: zoomXLarge
                    objectName: "fmZoom3"
                    text: floating.message(117) + "(&X)"
                    checkable: true
                    checked: floating.zoomType === Const.ZoomTypeX_Large
                    ButtonGroup.group: zoomGroup
                    onTriggered: floating.notifyZoom(Const.ZoomTypeX_Large)
                }
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmKeyboard"
                action: Action {
                    text: floating.message(5) + "(&K)"
                    shortcut: "Ctrl+K"
                    onTriggered: floating.keyboard()
                }
            }
            Menu {
                id: palettesMenu
                implicitWidth: Menus.fitWidth(palettesMenu)
                objectName: "fmPalettes"
                title: floating.message(50) + "(&P)"
                MenuItem {
                    objectName: "fmPalette0"
                    text: floating.message(51) + "(&G)"
                    onTriggered: floating.palette("generalmath")
                }
                MenuItem {
                    objectName: "fmPalette1"
                    text: floating.message(52) + "(&D)"
                    onTriggered: floating.palette("2dmath")
                }
                MenuItem {
                    objectName: "fmPalette2"
                    text: floating.message(53) + "(&A)"
                    onTriggered: floating.palette("2dmathadv")
                }
                MenuItem {
                    objectName: "fmPalette3"
                    text: floating.message(54) + "(&V)"
                    onTriggered: floating.palette("variables")
                }
                MenuItem {
                    objectName: "fmPalette4"
                    text: floating.message(55) + "(&M)"
                    onTriggered: floating.palette("math")
                }
                MenuItem {
                    objectName: "fmPalette5"
                    text: floating.message(56) + "(&S)"
                    onTriggered: floating.palette("symbols")
                }
                MenuItem {
                    objectName: "fmPalette6"
                    text: floating.message(57) + "(&I)"
                    onTriggered: floating.palette("internationalcharacters")
                }
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmResize"
                action: Action {
                    text: floating.message(3) + "(&I)"
                    shortcut: "Ctrl+R"
                    onTriggered: Notify.windowNotify(qObjApp, "resize")
                }
            }
            MenuItem {
                objectName: "fmSwap"
                text: floating.message(4) + "(&S)"
                onTriggered: Notify.windowNotify(qObjApp, "swap")
            }
        }

        Menu {
            id: helpMenu
            implicitWidth: Menus.fitWidth(helpMenu)
            objectName: "floatingHelp"
            title: floating.message(118) + "(&H)"
            MenuItem {
                objectName: "fmSearchManual"
                property bool shown: !floating.linux
                text: floating.message(120) + "(&S)"
                onTriggered: Notify.helpNotify(qObjApp, "searchquandrelmanual")
            }
            MenuItem {
                objectName: "fmSearchManagerManual"
                text: floating.message(121) + "(&C)"
                onTriggered: Notify.helpNotify(qObjApp, "searchquandrelmanagermanual")
            }
            MenuSeparator { property bool shown: !floating.linux }
            MenuItem {
                objectName: "fmAutoNotification"
                property bool shown: !floating.linux
                text: floating.message(141) + "(&N)"
                checkable: true
                checked: floating.isAutoNotificationOfUpdate
                onTriggered: floating.setAutoNotification(checked)
            }
            MenuSeparator {}
            MenuItem {
                objectName: "fmLicense"
                text: floating.message(122) + "(&L)"
                onTriggered: floating.afterClosing(function() { Notify.helpNotify(qObjApp, "licenseagreement") })
            }
            MenuItem {
                objectName: "fmAbout"
                text: floating.message(119) + "(&A)..."
                onTriggered: {
                    Notify.helpNotify(qObjApp, "aboutquandrelmanager")
                    floating.aboutQuandrelManager()
                }
            }
        }
    }
}
