.pragma library
.import "dataTrig.js" as Trig
.import "dataTwoD.js" as TwoD
.import "dataTwoDAdv.js" as TwoDAdv
.import "dataVar.js" as Var
.import "dataMath.js" as MathKeys
.import "dataSymbol.js" as Symbol
.import "dataLanguage.js" as Language

// The seven palettes by palette id: 0 general math, 1 2D math, 2 2D math
// advanced, 3 variables, 4 math, 5 symbols, 6 international characters.
var count = 7
var titles = [51, 52, 53, 54, 55, 56, 57]
// Settings map keys of their positions; the open keys add "Open".
var names = ["TrigPalette", "TwoDPalette", "TwoDAdvPalette", "VarPalette", "MathPalette", "SymbolPalette",
             "LangPalette"]

function palette(id) {
    var all = [Trig.palette, TwoD.palette, TwoDAdv.palette, Var.palette, MathKeys.palette, Symbol.palette,
               Language.palette]
    return id >= 0 && id < all.length ? all[id] : null
}

// The cells of a pad in grid order, row by row, each key taking the next
// free cell and its span: x, y, width, height in picture pixels and the key.
function cells(pad) {
    var cw = pad.width / pad.cols
    var ch = pad.height / pad.rows
    var taken = {}
    var out = []
    var col = 0
    var row = 0
    for (var i = 0; i < pad.keys.length; ++i) {
        while (taken[col + "," + row]) {
            if (++col === pad.cols) {
                col = 0
                ++row
            }
        }
        var key = pad.keys[i]
        for (var dx = 0; dx < key.span[0]; ++dx)
            for (var dy = 0; dy < key.span[1]; ++dy)
                taken[(col + dx) + "," + (row + dy)] = true
        out.push({ x: pad.x + col * cw, y: pad.y + row * ch, width: cw * key.span[0], height: ch * key.span[1],
                   key: key })
    }
    return out
}
