import QtQuick 2.15
import QtQuick.Window 2.15

// Text from another program dropped on the calculator's screen image (files
// go to the page), taken where it lies. A drag that began on this screen is
// not taken back. Made with the page's late parts, after the first frame.
DropArea {
    id: textDrop
    objectName: "screenTextDrop"
    // The screen image (CoreImage) it lies on.
    property Item core: null
    property bool carriesText: false

    onEntered: {
        carriesText = !drag.hasUrls && drag.hasText && drag.text.length > 0 && qObjApp.isDraggableText()
        drag.accepted = carriesText
        if (carriesText)
            qObjApp.onDropTextEnter(drag.text, core.clampedPoint(drag.x, drag.y))
    }
    onPositionChanged: {
        if (carriesText && qObjApp.isDraggableText())
            qObjApp.onDropTextOver(core.screenPoint(drag.x, drag.y))
    }
    onDropped: {
        if (!carriesText)
            return
        carriesText = false
        qObjApp.onDropText(core.clampedPoint(drop.x, drop.y))
        drop.acceptProposedAction()
        var w = core.Window.window
        if (w)
            w.requestActivate()
    }
    onExited: {
        if (carriesText)
            qObjApp.onDropExit()
        carriesText = false
    }
}
