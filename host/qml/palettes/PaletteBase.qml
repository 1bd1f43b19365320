import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "../data/const.js" as Const
import "../data/palettes/dataPalettes.js" as Palettes
import "../data/palettes/dataKeyType.js" as KeyType

// A palette window: a fixed picture of keys. A click inserts the key's
// character, name or template through onSoftKeyPress; the caps and hyp keys
// switch the key state and the picture.
ApplicationWindow {
    id: paletteWindow
    objectName: "palette" + paletteId

    property int paletteId: 0
    readonly property var paletteData: Palettes.palette(paletteId)
    readonly property string paletteImage: paletteData ? paletteData.pictures[keyState !== 0 && paletteData.pictures.length > 1 ? 1 : 0]
                                                   : ""
    property alias paletteContent: content
    readonly property bool capsBar: paletteData ? paletteData.capsBar : false
    property var code: ({})
    property int keyState: 0
    property bool isAlwaysOnTop: true
    property bool isMenuMinimized: false
    property bool reshowing: false
    // Set while the page goes: its tool windows' last hide is no user's.
    property bool leaving: false

    signal altModifier()
    signal popupContext()

    readonly property bool windows: Qt.platform.os === "windows"
    readonly property bool osx: Qt.platform.os === "osx"
    readonly property int capsBarHeight: capsBar ? 22 : 0

    title: paletteData ? qObjData.getMessage(Palettes.titles[paletteId]) : ""
    width: paletteData ? paletteData.width : 0
    height: paletteData ? paletteData.height + capsBarHeight : 0
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: windows ? Qt.Tool
                   : osx ? (Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
                            | Qt.CustomizeWindowHint)
                         : (Qt.Dialog | Qt.WindowCloseButtonHint)

    function menuMinimized() {
        isMenuMinimized = false
        showMinimized()
    }

    // Closes and shows again without reporting either.
    function reshow() {
        reshowing = true
        close()
        show()
        reshowing = false
    }

    function placeAtStart() {
        var at = qObjApp.onLoadSettingsMap[Palettes.names[paletteId]]
        if (at) {
            x = at.x
            y = at.y
        }
        Const.adjustWindowPosition(paletteWindow, qObjApp)
    }

    function pressKey(record) {
        if (record.type === KeyType.Normal) {
            var id = record.ids[keyState]
            qObjApp.onSoftKeyPress(id, code[id] === undefined ? "" : code[id], record.isLine)
        } else {
            keyState = keyState ^ record.type
        }
    }

    function reportRect() {
        if (!leaving && paletteId >= 0 && paletteId < Palettes.count)
            qObjApp.onPaletteWindowRect(paletteId, Qt.rect(x, y, width, height))
    }

    Component.onCompleted: {
        placeAtStart()
        if (isAlwaysOnTop)
            Const.setAlwaysOnTop(true, paletteWindow, null)
    }

    onXChanged: reportRect()
    onYChanged: reportRect()
    onWidthChanged: reportRect()
    onHeightChanged: reportRect()
    onVisibleChanged: {
        if (!reshowing && !leaving)
            qObjApp.onPaletteWindowView(paletteId, visible)
    }
    onIsAlwaysOnTopChanged: if (!windows) Const.setAlwaysOnTop(isAlwaysOnTop, paletteWindow, null)
    onActiveChanged: {
        if (active) {
            qObjApp.onWindowRaise(paletteWindow)
            keys.forceActiveFocus()
        }
    }

    header: ToolBar {
        objectName: "capsBar"
        visible: paletteWindow.capsBar
        height: paletteWindow.capsBarHeight
        background: Rectangle { color: "#f0f0f0" }
        ToolButton {
            id: capsButton
            objectName: "capsButton"
            text: "Caps"
            font.pixelSize: 12
            checkable: true
            height: parent.height
            width: capsMetrics.advanceWidth * 1.5
            TextMetrics { id: capsMetrics; font: capsButton.font; text: capsButton.text }
            onCheckedChanged: paletteWindow.keyState = checked ? 1 : 0
        }
    }

    Image {
        id: picture
        objectName: "paletteImage"
        x: 0
        y: 0
        source: paletteWindow.paletteImage
        smooth: false

        PaletteItem {
            id: content
            objectName: "paletteContent"
            anchors.fill: parent
            paletteData: paletteWindow.paletteData
            onPressedKey: paletteWindow.pressKey(record)
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: content.press(mouse.x, mouse.y)
            onPositionChanged: if (mouse.buttons & Qt.LeftButton) content.move(mouse.x, mouse.y)
            onReleased: content.release(mouse.x, mouse.y)
            onCanceled: content.cancel()
        }
    }

    Item {
        id: keys
        anchors.fill: parent
        focus: true
        Keys.onPressed: {
            qObjApp.onKeyDown(event.key, event.modifiers, event.text)
            if (event.key === Qt.Key_Menu)
                paletteWindow.popupContext()
            event.accepted = true
        }
        Keys.onReleased: {
            if (Qt.platform.os === "linux" && event.key === Qt.Key_Dead_Circumflex)
                qObjApp.onKeyDown(event.key, event.modifiers, event.text)
            event.accepted = true
        }
    }
}
