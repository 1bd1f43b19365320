import QtQuick 2.15
import QtQuick.Window 2.15
import "data/const.js" as Const
import "data/palettes/dataPalettes.js" as Palettes
import "data/palettes"

// The tool windows of the resizable and landscape pages: the floating menu,
// the soft keyboard window and the seven palettes (PageToolWindows makes
// this set after the page's first frame). A palette window is made the
// first time it is shown.
Item {
    id: tools
    objectName: "toolWindowSet"
    visible: false

    property var page: null
    // The resizable page re-shows its tool windows after a refused mode
    // change; the landscape page has no such mark.
    property bool hasReshowMark: true
    property bool reshowMark: false
    readonly property alias floating: floatingMenu
    readonly property alias keyboard: softKeyboard
    readonly property alias keyCode: keyCode

    KeyCode { id: keyCode }

    // The palettes made so far, by id (null where none yet).
    function palette(id) {
        var loader = paletteLoaders.itemAt(id)
        return loader ? loader.item : null
    }

    function showPalette(id) {
        var loader = paletteLoaders.itemAt(id)
        if (!loader)
            return
        loader.wanted = true
        if (loader.item) {
            loader.item.visible = true
            loader.item.raise()
        }
    }

    function showPaletteByValue(value) { showPalette(Palettes.names.length > 0 ? paletteIndex(value) : -1) }
    function paletteIndex(value) {
        return ["generalmath", "2dmath", "2dmathadv", "variables", "math", "symbols",
                "internationalcharacters"].indexOf(value)
    }

    // Every tool window that exists, for the page's minimise and re-show.
    function windows() {
        var list = [floatingMenu, softKeyboard]
        for (var i = 0; i < Palettes.count; ++i)
            if (palette(i))
                list.push(palette(i))
        return list
    }

    // The page goes: the tool windows' last hides are no user's.
    function leave() {
        floatingMenu.leaving = true
        for (var i = 0; i < Palettes.count; ++i)
            if (palette(i))
                palette(i).leaving = true
    }

    function reshow() {
        var list = [floatingMenu]
        for (var i = 0; i < Palettes.count; ++i)
            if (palette(i))
                list.push(palette(i))
        reshowMark = hasReshowMark
        for (var k = 0; k < list.length; ++k) {
            var w = list[k]
            if (!w.visible)
                continue
            if (w.reshow)
                w.reshow()
            else {
                w.close()
                w.show()
            }
        }
        if (qObjApp.isKeypadShowing()) {
            softKeyboard.reshowing = true
            softKeyboard.close()
            softKeyboard.show()
            softKeyboard.reshowing = false
        }
        reshowMark = false
    }

    // Shows the floating menu as the page first shows: minimised when it
    // was left so.
    function showFloating() {
        if (Qt.platform.os === "osx" || floatingMenu.visible)
            return
        var map = qObjApp.onLoadSettingsMap
        if (map["menu_stored"] === true || !tools.page) {
            floatingMenu.x = map["menu_x"] || 0
            floatingMenu.y = map["menu_y"] || 0
            Const.adjustWindowPosition(floatingMenu, qObjApp)
        } else {
            // Never placed: beside the page and the keyboard window, off
            // the page's menu row.
            var at = qObjApp.placeBesidePage(tools.page, floatingMenu, softKeyboard)
            floatingMenu.x = at.x
            floatingMenu.y = at.y
        }
        // Through the properties, which the window keeps: it is transient
        // for the page and takes its declared state once the page shows.
        if (map["menu_isMinimized"] === true)
            floatingMenu.visibility = Window.Minimized
        else
            floatingMenu.visible = true
    }

    FloatingMenu {
        id: floatingMenu
        mode: tools.page ? tools.page.currentMode : Const.WindowModeResizable
        isAlwaysOnTop: tools.page ? tools.page.isTopLevel : false
        isAutoNotificationOfUpdate: tools.page ? tools.page.isUpdateNotify : false
        zoomType: tools.page ? tools.page.zoomType : Const.ZoomTypeNormal
        zoomFits: tools.page ? tools.page.zoomFits : function(type) { return true }
        historyList: tools.page ? tools.page.history : []

        onFileMenu: tools.page.refreshTitle()
        onExit: tools.page.close()
        onTransitionMode: tools.page.changeMode(tools.page.currentMode, selectMode)
        onAlwaysOnTop: tools.page.isTopLevel = checked
        onMinimize: tools.page.showMinimized()
        onZoom: tools.page.zoomType = zoomType
        onAboutQuandrelManager: tools.page.showAboutDialog()
        onKeyboard: tools.page.changeKeyboardVisible()
        onPalettes: tools.showPalette(tools.paletteIndex(type))
        onAltModifier: tools.page.requestActivate()
        onMenusClosed: if (tools.page) tools.page.requestActivate()
        onPopupContext: tools.page.popupMenu()
        onActiveChanged: if (active) tools.page.history = qObjApp.onLoadRecentFileList()
        onVisibilityChanged: tools.page.changeWindowState(visibility, floatingMenu)
        onClosing: {
            if (qObjApp.isCalcBusy()) {
                close.accepted = false
                return
            }
            if (!flagAlwaysOnTopChanging && !tools.reshowMark)
                tools.page.close()
            tools.reshowMark = false
        }
    }

    SoftKeyboard {
        id: softKeyboard
        ownerMode: tools.page ? tools.page.currentMode : Const.WindowModeResizable
        page: tools.page
        isAlwaysOnTop: tools.page ? tools.page.isTopLevel : false
        onPopupContext: tools.page.popupMenu()
        onDropFile: tools.page.refreshTitle()
        onVisibilityChanged: tools.page.changeWindowState(visibility, softKeyboard)
        onVisibleChanged: if (tools.page && tools.page.toolBar) tools.page.toolBar.changeButtonChecked(visible)
    }

    Repeater {
        id: paletteLoaders
        model: Palettes.count
        delegate: Loader {
            id: loader
            // Made once asked for: open at start, or opened from a menu.
            property bool wanted: qObjApp.onLoadSettingsMap[Palettes.names[index] + "Open"] === 1
            active: wanted
            Component.onCompleted: setSource("palettes/PaletteBase.qml", {
                "paletteId": index,
                "code": keyCode.charCode,
                "isAlwaysOnTop": Qt.binding(function() { return tools.page ? tools.page.isTopLevel : true })
            })
            onLoaded: item.visible = true
            Connections {
                target: loader.item
                function onPopupContext() { tools.page.popupMenu() }
                function onVisibilityChanged(visibility) { tools.page.changeWindowState(visibility, loader.item) }
            }
        }
    }
}
