.pragma library

// Keys of the fixed page's skin, in canvas units of the 452 x 1024 frame.
// action: "char" onChar(code, kind); "charIdle" the same unless the
// calculator is busy; "app" onApplication(code); "resize", "swap", "escape".
var CanvasWidth = 452
var CanvasHeight = 1024
var ScreenTop = 60

var Keys = [
    { name: "settings", x: 56, y: 594, w: 52, h: 44, file: "tab_01.svg", tab: true, action: "charIdle", code: 0x0029, kind: "TYPE" },
    { name: "menu", x: 110, y: 594, w: 46, h: 44, file: "tab_02.svg", tab: true, action: "app", code: 0 },
    { name: "main", x: 158, y: 594, w: 46, h: 44, file: "tab_03.svg", tab: true, action: "app", code: 1 },
    { name: "resize", x: 208, y: 594, w: 46, h: 44, file: "tab_04.svg", tab: true, action: "resize" },
    { name: "swap", x: 254, y: 594, w: 46, h: 44, file: "tab_05.svg", tab: true, action: "swap" },
    { name: "rotate", x: 302, y: 594, w: 46, h: 44, file: "tab_06.svg", tab: true, action: "charIdle", code: 0x0042, kind: "TYPE" },
    { name: "esc", x: 350, y: 594, w: 46, h: 44, file: "tab_07.svg", tab: true, action: "escape" },
    { name: "keyboard", x: 54, y: 670, w: 88, h: 36, file: "keyboard.svg", action: "char", code: 0x002E, kind: "TYPE" },
    { name: "shift", x: 54, y: 714, w: 88, h: 36, file: "shift.svg", action: "char", code: 0xEEB2, kind: "" },
    { name: "up", x: 204, y: 666, w: 44, h: 36, file: "up.svg", action: "char", code: 0x025E, kind: "" },
    { name: "down", x: 204, y: 712, w: 44, h: 36, file: "down.svg", action: "char", code: 0x025F, kind: "" },
    { name: "left", x: 152, y: 689, w: 44, h: 36, file: "left.svg", action: "char", code: 0x0260, kind: "" },
    { name: "right", x: 256, y: 689, w: 44, h: 36, file: "right.svg", action: "char", code: 0x0261, kind: "" },
    { name: "backspace", x: 310, y: 670, w: 88, h: 36, file: "delete.svg", action: "char", code: 0x0008, kind: "" },
    { name: "clear", x: 310, y: 714, w: 88, h: 36, file: "clear.svg", action: "char", code: 0x002F, kind: "TYPE" },
    { name: "equal", x: 42, y: 764, w: 54, h: 40, file: "equal.svg", action: "char", code: 0x003D, kind: "=" },
    { name: "leftBracket", x: 42, y: 812, w: 54, h: 40, file: "leftparenthesis.svg", action: "char", code: 0x0028, kind: "(" },
    { name: "rightBracket", x: 42, y: 860, w: 54, h: 40, file: "rightparenthesis.svg", action: "char", code: 0x0029, kind: ")" },
    { name: "comma", x: 42, y: 908, w: 54, h: 40, file: "comma.svg", action: "char", code: 0x002C, kind: "," },
    { name: "inv", x: 42, y: 956, w: 54, h: 40, file: "parenthesisminus.svg", action: "char", code: 0xEE32, kind: "" },
    { name: "x", x: 104, y: 764, w: 55, h: 40, file: "x.svg", action: "char", code: 0xEDB8, kind: "" },
    { name: "y", x: 167, y: 764, w: 55, h: 40, file: "y.svg", action: "char", code: 0xEDB9, kind: "" },
    { name: "z", x: 230, y: 764, w: 55, h: 40, file: "z.svg", action: "char", code: 0xEDBA, kind: "" },
    { name: "hat", x: 293, y: 764, w: 55, h: 40, file: "sq.svg", action: "char", code: 0x005E, kind: "^" },
    { name: "div", x: 356, y: 764, w: 54, h: 40, file: "div.svg", action: "char", code: 0x002F, kind: "/" },
    { name: "mul", x: 356, y: 812, w: 54, h: 40, file: "mul.svg", action: "char", code: 0xEE10, kind: "" },
    { name: "sub", x: 356, y: 860, w: 54, h: 40, file: "minus.svg", action: "char", code: 0x002D, kind: "-" },
    { name: "add", x: 356, y: 908, w: 54, h: 40, file: "plus.svg", action: "char", code: 0x002B, kind: "+" },
    { name: "exe", x: 356, y: 956, w: 54, h: 40, file: "exe.svg", action: "char", code: 0x000D, kind: "" },
    { name: "num7", x: 104, y: 812, w: 76, h: 40, file: "7.svg", action: "char", code: 0x0037, kind: "7" },
    { name: "num8", x: 188, y: 812, w: 76, h: 40, file: "8.svg", action: "char", code: 0x0038, kind: "8" },
    { name: "num9", x: 272, y: 812, w: 76, h: 40, file: "9.svg", action: "char", code: 0x0039, kind: "9" },
    { name: "num4", x: 104, y: 860, w: 76, h: 40, file: "4.svg", action: "char", code: 0x0034, kind: "4" },
    { name: "num5", x: 188, y: 860, w: 76, h: 40, file: "5.svg", action: "char", code: 0x0035, kind: "5" },
    { name: "num6", x: 272, y: 860, w: 76, h: 40, file: "6.svg", action: "char", code: 0x0036, kind: "6" },
    { name: "num1", x: 104, y: 908, w: 76, h: 40, file: "1.svg", action: "char", code: 0x0031, kind: "1" },
    { name: "num2", x: 188, y: 908, w: 76, h: 40, file: "2.svg", action: "char", code: 0x0032, kind: "2" },
    { name: "num3", x: 272, y: 908, w: 76, h: 40, file: "3.svg", action: "char", code: 0x0033, kind: "3" },
    { name: "num0", x: 104, y: 956, w: 76, h: 40, file: "0.svg", action: "char", code: 0x0030, kind: "0" },
    { name: "dot", x: 188, y: 956, w: 76, h: 40, file: "dot.svg", action: "char", code: 0x002E, kind: "." },
    { name: "exp", x: 272, y: 956, w: 76, h: 40, file: "exp.svg", action: "char", code: 0xEE03, kind: "" }
]

// Sends the key's action to the application object.
function press(key, app) {
    switch (key.action) {
    case "char":
        app.onChar(key.code, key.kind)
        break
    case "charIdle":
        if (!app.isCalcBusy())
            app.onChar(key.code, key.kind)
        break
    case "app":
        app.onApplication(key.code)
        break
    case "resize":
        app.onResize()
        break
    case "swap":
        app.onSwap()
        break
    case "escape":
        app.onEscape()
        break
    }
}
