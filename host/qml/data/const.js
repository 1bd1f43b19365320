.pragma library

var MessageWindowTitle = "Quandrel Manager - "
var ModeWindowTitle = "Quandrel Manager - "
var FixedNormalWindowWidth = 430
var FixedNormalWindowHeight = 972

var WindowModeFixed = "Fixed"
var WindowModeResizable = "Resizable"
var WindowModeLandscape = "Landscape"
var WindowModeLcd = "LCDWindow"
var WindowMode = ["Fixed", "Resizable", "Landscape"]

var ZoomTypeSmall = 0
var ZoomTypeNormal = 1
var ZoomTypeLarge = 2
var ZoomTypeX_Large = 3
var ZoomTypes = [
    { messageId: 114, value: 0.75, ini: 75 },
    { messageId: 115, value: 1, ini: 100 },
    { messageId: 116, value: 1.5, ini: 150 },
    { messageId: 117, value: 2.0, ini: 200 }
]

var DefaultCoreWidth = 320
var DefaultCoreHeight = 528
var MaximumCoreSize = 1920

function getZoomType(ini) {
    for (var i = 0; i < ZoomTypes.length; ++i)
        if (ZoomTypes[i].ini === ini)
            return i
    return ZoomTypeNormal
}

function getWindowModeString(n) {
    if (n === 0 || n === 1 || n === 2)
        return WindowMode[n]
    return WindowModeFixed
}

function getWindowModeVal(name) {
    var i = WindowMode.indexOf(name)
    return i < 0 ? 0 : i
}

function getFileName(path) {
    if (path === null || path === undefined)
        return ""
    var p = String(path).replace(/\\/g, "/")
    return p.substring(p.lastIndexOf("/") + 1)
}

function adjustWindowPosition(win, app) {
    var r = app.adjustWindowPosition(Qt.rect(win.x, win.y, win.width, win.height), win)
    if (r.x !== win.x || r.y !== win.y) {
        win.x = r.x
        win.y = r.y
    }
}

function setAlwaysOnTop(onTop, win, app) {
    var linux = Qt.platform.os === "linux"
    var wasVisible = win.visible
    if (linux) {
        if (app)
            app.saveWindowSettings()
        // Hidden rather than closed, which would end the program when the
        // window is the only one.
        if (wasVisible)
            win.hide()
    }
    if (onTop)
        win.flags = win.flags | Qt.WindowStaysOnTopHint
    else
        win.flags = win.flags & ~Qt.WindowStaysOnTopHint
    if (linux && wasVisible)
        win.show()
}
