import QtQuick 2.15

// A key picture that shows its pressed form while the mouse holds it.
MouseArea {
    id: button
    property string normalSource
    property string pressedSource
    property bool isPress: false
    property alias sourceSize: picture.sourceSize

    onPressed: isPress = true
    onEntered: isPress = true
    onReleased: isPress = false
    onCanceled: isPress = false
    onExited: isPress = false

    Image {
        id: picture
        anchors.fill: parent
        source: button.isPress ? button.pressedSource : button.normalSource
        sourceSize: Qt.size(Math.max(1, Math.round(button.width)), Math.max(1, Math.round(button.height)))
        smooth: true
    }
}
