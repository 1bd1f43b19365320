import QtQuick 2.15

// One pad of a palette's key area: a grid of cells over the pad's
// rectangle. The marked cell shows its highlight when it is a key; every
// other cell stays clear.
Item {
    id: pad
    // Cells in picture pixels: { x, y, width, height, key }.
    property var cells: []
    property int markedCell: -1

    Repeater {
        model: pad.cells.length
        delegate: Rectangle {
            readonly property var cell: pad.cells[index]
            objectName: "cell"
            x: cell.x
            y: cell.y
            width: cell.width
            height: cell.height
            color: index === pad.markedCell && cell.key.pressable ? cell.key.highlight : "#00ffffff"
        }
    }

    function cellAt(px, py) {
        for (var i = 0; i < cells.length; ++i) {
            var c = cells[i]
            if (px >= c.x && px < c.x + c.width && py >= c.y && py < c.y + c.height)
                return i
        }
        return -1
    }
}
