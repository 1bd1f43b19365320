import QtQuick 2.15
import "../data/fixeddata.js" as FixedData

// The calculator's body with its hard keys, scaled by zoomRatio.
Rectangle {
    id: skin
    property real zoomRatio: 1.0
    readonly property real unit: height / FixedData.CanvasHeight

    width: FixedData.CanvasWidth * zoomRatio
    height: FixedData.CanvasHeight * zoomRatio
    color: "#bdbebd"

    Image {
        anchors.fill: parent
        source: "qrc:/images/hardkey/normal/background.svg"
        sourceSize: Qt.size(Math.max(1, Math.round(width)), Math.max(1, Math.round(height)))
    }

    Component {
        id: tabKey
        TabKeyButton {}
    }
    Component {
        id: hardKey
        HardKeyButton {}
    }

    Repeater {
        model: FixedData.Keys
        delegate: Loader {
            objectName: "key_" + modelData.name
            x: modelData.x * skin.unit
            y: modelData.y * skin.unit
            width: modelData.w * skin.unit
            height: modelData.h * skin.unit
            sourceComponent: modelData.tab ? tabKey : hardKey
            onLoaded: {
                item.normalSource = "qrc:/images/hardkey/normal/" + modelData.file
                item.pressedSource = "qrc:/images/hardkey/reverse/" + modelData.file
                item.action.connect(function() { FixedData.press(modelData, qObjApp) })
            }
        }
    }
}
