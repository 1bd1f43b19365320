import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

// The about box: the program's name, version and notices, and the link to
// the education web site.
Window {
    id: about
    objectName: "aboutDialog"
    title: qObjData.getMessage(119)
    modality: Qt.ApplicationModal

    readonly property bool linux: Qt.platform.os === "linux"
    readonly property int fontSize: Qt.platform.os === "osx" ? 12 : 9
    readonly property int baseFlags: linux ? (Qt.Dialog | Qt.WindowCloseButtonHint)
                                           : (Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint
                                              | Qt.WindowSystemMenuHint | Qt.CustomizeWindowHint)
    // The table has no row for the full name on some editions: the
    // program's title stands in, so the box never shows without a name.
    readonly property string fullName: qObjData.getMessage(124) || qObjData.getProgramTitle()
    readonly property var notices: [qObjData.getMessage(128), qObjData.getMessage(129), qObjData.getMessage(130)]
                                   .filter(function(t) { return t.length > 0 })
    readonly property string address: qObjData.getMessage(202)

    // The window the box was opened from: it takes the keys again once the
    // box closes (with no window manager nothing else would give them back).
    property var returnTo: null

    flags: baseFlags
    function setFlags(onTop) { flags = onTop ? (baseFlags | Qt.WindowStaysOnTopHint) : baseFlags }

    onVisibleChanged: {
        if (!visible && returnTo)
            returnTo.requestActivate()
    }

    // OK is the box's only button: Escape and Return answer it as a click
    // does, so a keyboard user is never held by the box.
    Shortcut {
        sequences: [StandardKey.Cancel, "Return", "Enter"]
        onActivated: about.close()
    }

    width: Math.max(link.width + label.width + 70, name.width + 146)
    height: 20 + name.height + 35 + version.height + 20 + noticeBlock.height + 60 + link.height + 40 + ok.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    Image {
        objectName: "aboutIcon"
        x: 10
        y: 20
        width: 48
        height: 48
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/01_Icon.ico"
    }

    Text {
        id: name
        objectName: "aboutName"
        y: 20
        anchors.horizontalCenter: parent.horizontalCenter
        font.pointSize: about.fontSize
        text: about.fullName
    }

    Text {
        id: version
        objectName: "aboutVersion"
        x: name.x
        y: name.y + name.height + 35
        font.pointSize: about.fontSize
        text: qObjData.getMessage(198) + qObjData.getMessage(9000)
    }

    Column {
        id: noticeBlock
        x: name.x
        y: version.y + version.height + 10
        spacing: 5
        Repeater {
            model: about.notices
            delegate: Text {
                font.pointSize: about.fontSize
                text: modelData
            }
        }
    }

    Text {
        id: label
        objectName: "aboutLabel"
        x: 15
        y: noticeBlock.y + noticeBlock.height + 60
        font.pointSize: about.fontSize
        text: qObjData.getMessage(234)
    }

    Text {
        id: link
        objectName: "aboutLink"
        x: label.x + label.width + 20
        y: label.y
        font.pointSize: about.fontSize
        textFormat: Text.RichText
        text: "<a href=\"" + about.address + "\">" + about.address + "</a>"
        onLinkActivated: Qt.openUrlExternally(link)
    }

    Button {
        id: ok
        objectName: "aboutOk"
        y: link.y + link.height + 40
        anchors.horizontalCenter: parent.horizontalCenter
        height: name.height * 1.75
        width: height * 3
        font.pointSize: about.fontSize
        text: qObjData.getMessage(135)
        onClicked: about.close()
    }
}
