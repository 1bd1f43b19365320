import QtQuick 2.15

// A button of the page's toolbar, in plain Qt Quick: the page's first frame
// does not wait for the controls library and its style. It looks and acts
// as the controls' default tool button did: a half-clear grey face (solid
// and darker while held, darker when checked), its text centred between
// its paddings, a click on the release inside; it never takes the focus.
Item {
    id: button

    property alias text: label.text
    property bool checkable: false
    property bool checked: false
    readonly property bool down: area.pressed && area.containsMouse
    readonly property bool pressed: down
    property real leftPadding: 6
    property real rightPadding: 6
    readonly property real topPadding: 6
    readonly property real bottomPadding: 6
    // The text, the item that shows it and its measures.
    readonly property alias contentItem: content

    signal clicked()

    implicitWidth: Math.max(40, content.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(40, content.implicitHeight + topPadding + bottomPadding)

    // The default style's colours: button, mid and button text.
    Rectangle {
        anchors.fill: parent
        opacity: button.down ? 1.0 : 0.5
        color: button.down || button.checked ? "#bdbdbd" : "#e0e0e0"
    }

    // The room inside the paddings; the text lies at its centre, no larger
    // than the room, the way the style placed it.
    Item {
        id: content
        x: button.leftPadding
        y: button.topPadding
        width: Math.max(0, button.width - button.leftPadding - button.rightPadding)
        height: Math.max(0, button.height - button.topPadding - button.bottomPadding)
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        Text {
            id: label
            width: Math.min(implicitWidth, content.width)
            height: Math.min(implicitHeight, content.height)
            x: content.width / 2 - width / 2
            y: content.height / 2 - height / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: "#26282a"
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
        // The second click of a double click is no click of its own.
        onDoubleClicked: {}
    }
}
