import QtQuick 2.15
import "../data/const.js" as Const
import "../data/statusbardata.js" as Data

// The status bar of the resizable and landscape pages: the page's state,
// the zoom and the size of the calculator's screen. Plain Qt Quick items,
// as the toolbar.
Item {
    id: statusBar
    objectName: "statusBar"
    property string managerStatus: ""

    height: qObjApp.getDefaultFontHeight() + 6
    readonly property real leftPadding: 8
    readonly property real rightPadding: 8
    readonly property real topPadding: 3
    readonly property real bottomPadding: 3

    function setZoom(type) {
        if (type >= 0 && type < Const.ZoomTypes.length)
            zoomField.text = qObjData.getMessage(Const.ZoomTypes[type].messageId)
    }
    function setCoreSize(size) { sizeField.text = size.width + "x" + size.height }
    function setStatusBar(list) {
        if (!Array.isArray(list))
            return
        var fields = [statusField, zoomField, sizeField]
        for (var i = 0; i < 3 && i < list.length; ++i)
            fields[i].text = list[i]
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#eee" }
            GradientStop { position: 1; color: "#ccc" }
        }
        Rectangle { width: parent.width; height: 1; color: "#999" }
    }

    Row {
        x: statusBar.leftPadding
        y: statusBar.topPadding
        width: statusBar.width - statusBar.leftPadding - statusBar.rightPadding
        height: statusBar.height - statusBar.topPadding - statusBar.bottomPadding
        StatusBarItemText {
            id: statusField
            objectName: "statusText"
            width: parent.width - zoomField.width - sizeField.width - 2
            text: statusBar.managerStatus
        }
        Rectangle { width: 1; height: parent.height; color: "#bbb" }
        StatusBarItemText {
            id: zoomField
            objectName: "zoomText"
            // The short fields take what their text needs, so that the state
            // keeps as much room as it can.
            width: implicitWidth
        }
        Rectangle { width: 1; height: parent.height; color: "#bbb" }
        StatusBarItemText {
            id: sizeField
            objectName: "sizeText"
            width: implicitWidth
        }
    }
}
