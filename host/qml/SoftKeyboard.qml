import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "data/const.js" as Const

// The soft keyboard window: the calculator's own keypad picture, as the
// screen hand-over delivers it. Pointer actions on it go back to the
// calculator in picture pixels.
ApplicationWindow {
    id: keyboardWindow
    objectName: "softKeyboard"
    title: qObjData.getMessage(5)

    property real imageRatio: 1.0
    property bool isAlwaysOnTop: false
    property bool isMenuMinimized: false
    property bool reshowing: false
    // The page that owns the window: the fixed page and the LCD window
    // place it at the top-left corner.
    property string ownerMode: Const.WindowModeResizable
    // The page's window, where the window goes beside it at a first start.
    property var page: null

    signal dropFile()
    signal popupContext()

    readonly property bool windows: Qt.platform.os === "windows"
    readonly property bool osx: Qt.platform.os === "osx"
    readonly property size keypadSize: Qt.size(316, 211)

    width: keypadSize.width * imageRatio
    height: keypadSize.height * imageRatio
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: windows ? Qt.Tool
                   : osx ? (Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
                            | Qt.CustomizeWindowHint)
                         : (Qt.Dialog | Qt.WindowCloseButtonHint)

    function updateScreen(counter) { picture.source = "image://qObjApp/Keypad" + counter }

    function menuMinimized() {
        isMenuMinimized = false
        showMinimized()
    }

    function placeAtStart() {
        if (ownerMode === Const.WindowModeFixed || ownerMode === Const.WindowModeLcd) {
            x = 0
            y = 0
        } else {
            var map = qObjApp.onLoadSettingsMap
            if (map["keyboard_stored"] !== true && page) {
                // Never placed: beside the page, off its menu row.
                var at = qObjApp.placeBesidePage(page, keyboardWindow, null)
                x = at.x
                y = at.y
                return
            }
            x = map["keyboard_x"] || 0
            y = map["keyboard_y"] || 0
        }
        Const.adjustWindowPosition(keyboardWindow, qObjApp)
    }

    Component.onCompleted: placeAtStart()

    onXChanged: qObjApp.onKeyboardWindowPoint(Qt.point(x, y))
    onYChanged: qObjApp.onKeyboardWindowPoint(Qt.point(x, y))
    onIsAlwaysOnTopChanged: if (!windows) Const.setAlwaysOnTop(isAlwaysOnTop, keyboardWindow, null)
    onVisibleChanged: if (visible) raise()
    onActiveChanged: {
        if (active) {
            qObjApp.onWindowRaise(keyboardWindow)
            keys.forceActiveFocus()
        }
    }
    onClosing: {
        if (!reshowing)
            qObjApp.onWindowKeyboard()
        reshowing = false
    }

    Rectangle {
        anchors.fill: parent
        color: "skyblue"

        Image {
            id: picture
            objectName: "keypadImage"
            x: 0
            y: 0
            width: keyboardWindow.keypadSize.width * keyboardWindow.imageRatio
            height: keyboardWindow.keypadSize.height * keyboardWindow.imageRatio
            fillMode: Image.Pad
            horizontalAlignment: Image.AlignLeft
            verticalAlignment: Image.AlignTop
            cache: false
            smooth: false
            source: "image://qObjApp/Keypad"

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                function at(mouse) {
                    return Qt.point(Math.round(mouse.x / keyboardWindow.imageRatio),
                                    Math.round(mouse.y / keyboardWindow.imageRatio))
                }
                onPressed: qObjApp.onKeypadPress(at(mouse))
                onPositionChanged: if (mouse.buttons & Qt.LeftButton) qObjApp.onKeypadMove(at(mouse))
                onReleased: qObjApp.onKeypadRelease(at(mouse))
            }
        }
    }

    Item {
        id: keys
        objectName: "keyboardKeys"
        anchors.fill: parent
        focus: true
        Keys.onPressed: {
            qObjApp.onKeyDown(event.key, event.modifiers, event.text)
            if (event.key === Qt.Key_Menu)
                keyboardWindow.popupContext()
            event.accepted = true
        }
        Keys.onReleased: {
            if (Qt.platform.os === "linux" && event.key === Qt.Key_Dead_Circumflex)
                qObjApp.onKeyDown(event.key, event.modifiers, event.text)
            event.accepted = true
        }
    }

    // Files dropped here open as on the page; text finds no place here.
    DropArea {
        anchors.fill: parent
        onEntered: {
            if (drag.hasUrls)
                drag.accepted = drag.urls.length > 0 && qObjApp.isDraggableFile(drag.urls[drag.urls.length - 1])
            else
                drag.accepted = drag.hasText && qObjApp.isDraggableText()
        }
        onDropped: {
            if (drop.hasUrls) {
                qObjApp.onDropFiles(drop.urls)
                keyboardWindow.dropFile()
            }
        }
    }
}
