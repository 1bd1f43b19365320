import QtQuick 2.15
import "../data/statusbardata.js" as Data

// One text field of the status bar, in the desktop's default font.
Item {
    id: field
    property alias text: label.text
    objectName: "statusField"
    height: qObjApp.getDefaultFontHeight()
    // The text whole, in the font it is drawn with, and its margins.
    implicitWidth: Math.ceil(label.implicitWidth) + Data.TextLeftMargin + Data.TextRightMargin
    clip: true

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: Data.TextLeftMargin
        anchors.rightMargin: Data.TextRightMargin
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // A text's own font is the desktop's default, family and size: set
        // here by name, the loader thread built the whole font value type
        // (0.3 M instructions) before the first frame.
    }
}
