import QtQuick 2.15
import "../data/palettes/dataPalettes.js" as Palettes

// A palette's key area: its pads over the picture. A press marks the cell
// under the pointer, a move follows the pointer, and a release sends the
// key under the release point, wherever the press began.
Item {
    id: area
    property var paletteData: null

    signal pressedKey(var record)

    property int markedPad: -1

    Repeater {
        id: pads
        model: area.paletteData ? area.paletteData.pads.length : 0
        delegate: PalettePad {
            anchors.fill: parent
            cells: Palettes.cells(area.paletteData.pads[index])
            markedCell: index === area.markedPad ? area.markedCellIndex : -1
        }
    }
    property int markedCellIndex: -1

    // The pad (first that holds the point) and the cell under a point.
    function hit(px, py) {
        if (!paletteData)
            return null
        for (var p = 0; p < paletteData.pads.length; ++p) {
            var pad = paletteData.pads[p]
            if (px < pad.x || px >= pad.x + pad.width || py < pad.y || py >= pad.y + pad.height)
                continue
            var c = pads.itemAt(p) ? pads.itemAt(p).cellAt(px, py) : -1
            return c >= 0 ? { pad: p, cell: c } : null
        }
        return null
    }

    function mark(h) {
        markedPad = h ? h.pad : -1
        markedCellIndex = h ? h.cell : -1
    }

    function press(px, py) { mark(hit(px, py)) }

    function move(px, py) {
        var h = hit(px, py)
        if (!h || h.pad !== markedPad || h.cell !== markedCellIndex)
            mark(h)
    }

    function release(px, py) {
        mark(null)
        var h = hit(px, py)
        if (!h)
            return
        var record = pads.itemAt(h.pad).cells[h.cell].key
        if (record.pressable)
            pressedKey(record)
    }

    function cancel() { mark(null) }
}
