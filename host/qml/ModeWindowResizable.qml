import QtQuick 2.15
import QtQuick.Window 2.15
import "data/const.js" as Const

// The resizable page: an LCD of any size from 320 x 528 to 1920 x 1920.
ModeWindowBase {
    id: page
    currentMode: Const.WindowModeResizable
    defaultFlags: Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
                  | Qt.WindowMaximizeButtonHint | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
    reportGeometry: false
    mainView: view
    floating: tools.floating
    keyboard: tools.keyboard

    property int normalZoomType: Const.ZoomTypeNormal
    property rect normalRect: Qt.rect(0, 0, 320, 528)
    property bool startMaximized: false
    readonly property bool maximized: visibility === Window.Maximized
    property int lastWidth: 0
    property int lastHeight: 0
    property int lastX: 0
    property int lastY: 0

    minimumWidth: Const.DefaultCoreWidth * zoomFactor
    minimumHeight: Const.DefaultCoreHeight * zoomFactor + barsHeight

    function loadWindowSettings() {
        var map = qObjApp.onLoadSettingsMap
        // A zoom stored on a larger screen gives way to one that fits.
        zoomType = fittingZoom(Const.getZoomType(map["zoom"]))
        isTopLevel = map["isAlwaysOnTop"] === 1
        windowSettingsLoaded(page)
        normalZoomType = zoomType
        normalRect = Qt.rect(map["x"], map["y"], map["width"], map["height"])
        startMaximized = map["isMaximized"] === true
    }

    // Its smallest window at zoom type t.
    function sizeAtZoom(t) {
        var f = Const.ZoomTypes[t].value
        return Qt.size(Const.DefaultCoreWidth * f, Const.DefaultCoreHeight * f + barsHeight)
    }

    function reshow() { tools.reshow() }
    function toolWindows() { return tools.windows() }
    function pageClosing() { tools.leave() }
    function makeToolWindows() { tools.make() }

    function scaledNormalRect() {
        var ratio = Const.ZoomTypes[zoomType].value / Const.ZoomTypes[normalZoomType].value
        var r = Qt.rect(normalRect.x, normalRect.y, normalRect.width * ratio,
                        barsHeight + (normalRect.height - barsHeight) * ratio)
        normalZoomType = zoomType
        return r
    }

    function updateWindowRect() {
        if (startMaximized || maximized || width < minimumWidth || height < minimumHeight)
            return
        normalRect = Qt.rect(x, y, width, height)
        qObjApp.onWindowRect(normalRect)
    }

    Timer {
        id: rectTimer
        interval: 100
        onTriggered: page.updateWindowRect()
    }

    onXChanged: rectTimer.restart()
    onYChanged: rectTimer.restart()
    // The zoom factor from the type itself: while the page is made its
    // binding may not have been worked out yet, and a limit of 0 would send
    // the size handlers back and forth without end.
    function currentZoomFactor() { return Const.ZoomTypes[zoomType].value }

    onWidthChanged: {
        var limit = Const.MaximumCoreSize * currentZoomFactor()
        if (width > limit) {
            x = lastX
            width = limit
        } else if (!maximized) {
            lastX = x
            lastWidth = width
        }
        rectTimer.restart()
    }
    onHeightChanged: {
        var limit = Const.MaximumCoreSize * currentZoomFactor() + barsHeight
        if (height > limit) {
            y = lastY
            height = limit
        } else if (!maximized) {
            lastY = y
            lastHeight = height
        }
        if (height < minimumHeight)
            height = minimumHeight
        rectTimer.restart()
    }

    onVisibilityChanged: {
        if (visibility === Window.Maximized) {
            normalZoomType = zoomType
            if (Qt.platform.os === "linux" && (Screen.desktopAvailableWidth < minimumWidth
                                               || Screen.desktopAvailableHeight < minimumHeight)) {
                showNormal()
                return
            }
            qObjApp.onWindowView(true)
        } else if (visibility === Window.Windowed) {
            if (startMaximized || zoomType !== normalZoomType) {
                var r = scaledNormalRect()
                x = r.x; y = r.y; width = r.width; height = r.height
                startMaximized = false
            }
            qObjApp.onWindowView(false)
        }
    }

    // The factor's own binding may not have followed the type yet.
    onZoomTypeChanged: {
        var f = currentZoomFactor()
        minimumWidth = Const.DefaultCoreWidth * f
        minimumHeight = Const.DefaultCoreHeight * f + barsHeight
        if (maximized) {
            qObjApp.onWindowRect(scaledNormalRect())
            if (width < minimumWidth || height < minimumHeight) {
                showNormal()
                qObjApp.onWindowView(false)
            }
            return
        }
        // The screen as it was at the last size, at the new zoom, as far
        // as the screen's free area takes it.
        var free = qObjApp.screenFreeArea(page)
        var w = view.coreSize.width * f
        var h = view.coreSize.height * f + barsHeight
        if (free.width > 0 && free.height > 0) {
            w = Math.max(minimumWidth, Math.min(w, free.width))
            h = Math.max(minimumHeight, Math.min(h, free.height))
        }
        width = w
        height = h
    }

    CoreView {
        id: view
        objectName: "coreView"
        anchors.fill: parent
        imageRatio: page.zoomFactor
        onWidthChanged: page.reportSize()
        onHeightChanged: page.reportSize()
        onCoreSizeChanged: page.statusBar.setCoreSize(coreSize)
    }

    PageToolWindows {
        id: tools
        page: page
        hasReshowMark: true
    }

    onVisibleChanged: {
        if (visible) {
            tools.showFloating()
            child = tools.windows()
        }
    }

    function reportSize() {
        if (view.width <= 0 || view.height <= 0)
            return
        var f = currentZoomFactor()
        qObjApp.onSize(Qt.size(Math.min(view.width, f * Const.MaximumCoreSize) / f,
                               Math.min(view.height, f * Const.MaximumCoreSize) / f))
        view.visible = false
    }

    Component.onCompleted: loadWindowSettings()
}
