import QtQuick 2.15
import "../data/toolbardata.js" as Data

// The toolbar of the resizable and landscape pages: the launcher, the
// calculator's resize and swap keys, and the soft keyboard window. Each
// button is as wide as its text in the font it is drawn with, plus its
// margins. The buttons never take the keyboard focus: the keys stay with
// the calculator after a click. Plain Qt Quick items, drawn as the
// controls' default style drew its toolbar: the page shows without that
// library.
Item {
    id: toolBar
    objectName: "toolBar"
    signal keyboardShow()

    height: Data.Height
    readonly property real leftPadding: Data.PaddingLeft
    readonly property real rightPadding: Data.PaddingRight
    readonly property real topPadding: Data.PaddingTop
    readonly property real bottomPadding: Data.PaddingBottom

    // The keyboard button follows the soft keyboard window.
    function changeButtonChecked(visible) { keyboardButton.checked = visible }

    function act(value) {
        if (value === "menu")
            qObjApp.onApplication(0)
        else if (value === "resize")
            qObjApp.onResize()
        else if (value === "swap")
            qObjApp.onSwap()
        else if (value === "keyboard")
            keyboardShow()
    }

    Rectangle {
        anchors.fill: parent
        border.color: Data.BorderColor
        gradient: Gradient {
            GradientStop { position: 0; color: Data.GradientTop }
            GradientStop { position: 1; color: Data.GradientBottom }
        }
    }

    Row {
        x: toolBar.leftPadding
        y: toolBar.topPadding
        width: toolBar.width - toolBar.leftPadding - toolBar.rightPadding
        height: toolBar.height - toolBar.topPadding - toolBar.bottomPadding
        ToolBarButton {
            objectName: "toolMenu"
            text: qObjData.getMessage(Data.Buttons[0].message)
            onClicked: toolBar.act(Data.Buttons[0].value)
            leftPadding: Data.ButtonExtraWidth / 2
            rightPadding: Data.ButtonExtraWidth / 2
            width: implicitWidth
            height: parent.height
        }
        ToolBarButton {
            objectName: "toolResize"
            text: qObjData.getMessage(Data.Buttons[1].message)
            onClicked: toolBar.act(Data.Buttons[1].value)
            leftPadding: Data.ButtonExtraWidth / 2
            rightPadding: Data.ButtonExtraWidth / 2
            width: implicitWidth
            height: parent.height
        }
        ToolBarButton {
            objectName: "toolSwap"
            text: qObjData.getMessage(Data.Buttons[2].message)
            onClicked: toolBar.act(Data.Buttons[2].value)
            leftPadding: Data.ButtonExtraWidth / 2
            rightPadding: Data.ButtonExtraWidth / 2
            width: implicitWidth
            height: parent.height
        }
        ToolBarButton {
            id: keyboardButton
            objectName: "toolKeyboard"
            text: qObjData.getMessage(Data.Buttons[3].message)
            checkable: Data.Buttons[3].checkable
            // The page decides: the check follows the window, not the click.
            onClicked: toolBar.act(Data.Buttons[3].value)
            leftPadding: Data.ButtonExtraWidth / 2
            rightPadding: Data.ButtonExtraWidth / 2
            width: implicitWidth
            height: parent.height
        }
    }
}
