import "mainPage"
import QtQuick 2.15
import "data/const.js" as Const
import "data/lcdwindowdata.js" as Data

// The LCD window of the fixed page: the calculator's screen in a small frame
// with the tab keys, on top of the other windows.
ModeWindowBase {
    id: lcd
    objectName: "LCDWindow"
    currentMode: Const.WindowModeLcd
    isTopLevel: true
    defaultFlags: Qt.platform.os === "linux" ? (Qt.Dialog | Qt.WindowCloseButtonHint)
                                             : (Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
                                                | Qt.WindowSystemMenuHint | Qt.CustomizeWindowHint)
    mainView: view
    offsetLcd: Qt.point(view.x, view.y)

    property bool reshowing: false
    // Set while the fixed page goes: the window's last hide is no user's.
    property bool leaving: false

    // The limits follow the content, not the window's own size: that
    // changes only once the window manager has taken the new size, which
    // it refuses while the old limits stand (a zoom kept the old size).
    width: content.width
    height: content.height
    minimumWidth: content.width
    maximumWidth: content.width
    minimumHeight: content.height
    maximumHeight: content.height

    function loadWindowSettings() {
        var map = qObjApp.onLoadSettingsMap
        if (map["lcd_x"])
            x = map["lcd_x"]
        if (map["lcd_y"])
            y = map["lcd_y"]
        if (map["lcdzoom"])
            zoomType = fittingZoom(Const.getZoomType(map["lcdzoom"]))
        windowSettingsLoaded(lcd)
    }

    onClosing: {
        if (!reshowing && !leaving)
            qObjApp.onLCDWindowView(false)
        reshowing = false
    }

    Rectangle {
        id: content
        objectName: "lcdContent"
        color: "#bdbebd"
        width: Data.imageWidth * lcd.zoomFactor
        height: Data.imageHeight * lcd.zoomFactor

        Image {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            width: Data.imageWidth * lcd.zoomFactor
            height: Data.imageHeight * lcd.zoomFactor
            source: "qrc:/images/background_lcd.svg"
            sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))

            // A left-button drag on the frame moves the window.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                property point start: Qt.point(0, 0)
                onPressed: start = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    lcd.x += mouse.x - start.x
                    lcd.y += mouse.y - start.y
                }
            }
        }

        CoreView {
            id: view
            objectName: "coreView"
            imageRatio: lcd.zoomFactor
            x: frame.x + frame.width * Data.coreLeftMarginRatio
            y: frame.height * Data.coreTopMarginRatio
            width: frame.width * Data.coreWidthRatio
            height: frame.height * Data.coreHeightRatio
        }

        Repeater {
            model: Data.tabBarButtons.length
            delegate: TabKeyButton {
                readonly property var key: Data.tabBarButtons[index]
                objectName: "lcdTab" + index
                x: frame.x + (Data.tabBarLeftMargin + key.x) * lcd.zoomFactor
                y: Data.tabBarTopMargin * lcd.zoomFactor
                width: key.width * lcd.zoomFactor
                height: key.height * lcd.zoomFactor
                normalSource: Data.tabBarImageDirNoramal + key.file
                pressedSource: Data.tabBarImageDirReverse + key.file
                onAction: Data.press(index, qObjApp)
            }
        }
    }

    Component.onCompleted: loadWindowSettings()
}
