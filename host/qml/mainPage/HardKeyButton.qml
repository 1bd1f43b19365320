import "../parts"
import QtQuick 2.15

// A hard key: acts on the press and, while held, again after 1 s and then
// every 250 ms.
ImageHighlightButton {
    id: key
    signal action()

    onPressed: action()
    onEntered: repeatTimer.restart()
    onReleased: stopRepeat()
    onCanceled: stopRepeat()
    onExited: stopRepeat()

    function stopRepeat() {
        repeatTimer.stop()
        repeatTimer.interval = 1000
    }

    Timer {
        id: repeatTimer
        objectName: "repeatTimer"
        interval: 1000
        repeat: true
        onTriggered: {
            key.action()
            interval = 250
        }
    }
}
