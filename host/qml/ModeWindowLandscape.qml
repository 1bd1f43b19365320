import QtQuick 2.15
import QtQuick.Window 2.15
import "data/const.js" as Const

// The landscape page: the sideways 528 x 320 LCD at a fixed size.
ModeWindowBase {
    id: page
    currentMode: Const.WindowModeLandscape
    defaultFlags: Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
                  | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
    mainView: view

    readonly property int barsHeight: 0
    width: view.width
    height: view.height + barsHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function loadWindowSettings() {
        var map = qObjApp.onLoadSettingsMap
        x = map["x"]
        y = map["y"]
        zoomType = Const.getZoomType(map["zoom"])
        isTopLevel = map["isAlwaysOnTop"] === 1
        windowSettingsLoaded(page)
    }

    CoreView {
        id: view
        objectName: "coreView"
        imageRatio: page.zoomFactor
        width: (coreSize.width > 0 ? coreSize.width : 528) * imageRatio
        height: (coreSize.height > 0 ? coreSize.height : 320) * imageRatio
    }

    Component.onCompleted: loadWindowSettings()
}
