import QtQuick 2.15
import QtQuick.Window 2.15
import "data/const.js" as Const

// Page loader: shows the page of the saved window mode and swaps pages when
// the mode changes.
Item {
    id: root

    function updateScreen(counter, changed) {
        if (loader.item)
            loader.item.updateScreen(counter, changed)
    }

    function changeKeyboardVisible() {
        if (loader.item)
            loader.item.changeKeyboardVisible()
    }

    function showResizable(page) {
        var map = qObjApp.onLoadSettingsMap
        page.x = map["x"]
        page.y = map["y"]
        page.width = map["width"]
        page.height = map["height"]
        if (map["isMaximized"] === true)
            page.showMaximized()
        else
            page.show()
    }

    // The window mode shown.
    property string shownMode: ""

    // Shows the page of a window mode. Set from script, not by the
    // loader's states: those, each with its property changes, were
    // compiled and made at every start only to pick one file.
    function showMode(mode) {
        shownMode = mode
        if (mode === Const.WindowModeFixed)
            loader.source = "ModeWindowFixed.qml"
        else if (mode === Const.WindowModeResizable)
            loader.source = "ModeWindowResizable.qml"
        else if (mode === Const.WindowModeLandscape)
            loader.source = "ModeWindowLandscape.qml"
        else
            loader.source = ""
    }

    Loader {
        id: loader
        objectName: "pageLoader"
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onChangeMode(fromMode, toMode) {
            var page = loader.item
            // An application that cannot turn refuses the landscape page,
            // and a dialog running over it a change of orientation, with a
            // warning, the page staying shown behind it.
            if (qObjApp.onModeChangeRefused(toMode))
                return
            page.close()
            var ok = false
            if (toMode === Const.WindowModeFixed)
                ok = qObjApp.onFixedSizeView()
            else if (toMode === Const.WindowModeResizable)
                ok = qObjApp.onResizableView()
            else if (toMode === Const.WindowModeLandscape)
                ok = qObjApp.onLandscapeView()
            if (!ok) {
                page.show()
                page.reshow()
                return
            }
            root.showMode(toMode)
            if (toMode === Const.WindowModeResizable)
                root.showResizable(loader.item)
            else
                loader.item.show()
            // The page left had the keys: the new one asks for them, since
            // with no window manager a window shown gets no keyboard, and
            // the keys typed next went nowhere until a click.
            loader.item.requestActivate()
            loader.item.takeKeys()
        }
    }

    // Every page shows at once: the first picture of the calculator's
    // screen must not wait for a timer.
    Component.onCompleted: {
        root.showMode(Const.getWindowModeString(qObjApp.onLoadSettingsMap["mode"]))
        if (!loader.item)
            return
        if (root.shownMode === Const.WindowModeResizable) {
            var page = loader.item
            if (Qt.platform.os === "osx" && qObjApp.onLoadSettingsMap["isMaximized"] === true) {
                page.showMaximized()
                page.x = 0
                page.y = 0
                page.width = Screen.desktopAvailableWidth
                page.height = Screen.desktopAvailableHeight
            } else {
                root.showResizable(page)
            }
        } else
            loader.item.show()
    }
}
