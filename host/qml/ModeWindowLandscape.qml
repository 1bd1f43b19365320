import QtQuick 2.15
import "data/const.js" as Const

// The landscape page: the sideways 528 x 320 LCD at a fixed size.
ModeWindowBase {
    id: page
    currentMode: Const.WindowModeLandscape
    defaultFlags: Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
                  | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
    mainView: view
    floating: tools.floating
    keyboard: tools.keyboard

    width: view.width
    height: view.height + barsHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    // The sideways screen's size at zoom type t. Not the view's: at the
    // start its frame may still be the upright one from before the turn,
    // and a zoom that fits would be refused.
    function sizeAtZoom(t) {
        var f = Const.ZoomTypes[t].value
        return Qt.size(Const.DefaultCoreHeight * f, Const.DefaultCoreWidth * f + barsHeight)
    }

    function loadWindowSettings() {
        var map = qObjApp.onLoadSettingsMap
        x = map["x"]
        y = map["y"]
        // A zoom stored on a larger screen gives way to one that fits.
        zoomType = fittingZoom(Const.getZoomType(map["zoom"]))
        isTopLevel = map["isAlwaysOnTop"] === 1
        windowSettingsLoaded(page)
    }

    function toolWindows() { return tools.windows() }
    function pageClosing() { tools.leave() }
    function makeToolWindows() { tools.make() }

    CoreView {
        id: view
        objectName: "coreView"
        imageRatio: page.zoomFactor
        // Always the sideways size: the first picture can still be the
        // upright one from before the turn, and a page that took its size
        // would start narrow, with its tool windows placed beside that.
        width: Const.DefaultCoreHeight * imageRatio
        height: Const.DefaultCoreWidth * imageRatio
        onCoreSizeChanged: page.statusBar.setCoreSize(coreSize)
    }

    // The landscape page re-shows nothing after a refused mode change.
    PageToolWindows {
        id: tools
        page: page
        hasReshowMark: false
    }

    onVisibleChanged: {
        if (visible) {
            tools.showFloating()
            child = tools.windows()
        }
    }

    Component.onCompleted: loadWindowSettings()
}
