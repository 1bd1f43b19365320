.pragma library

// The LCD window's frame, in frame units at zoom 1; every unit is
// multiplied by the window's zoom factor.
var imageWidth = 364.0
var imageHeight = 607.0
var coreWidthRatio = 320 / 364
var coreHeightRatio = 528 / 607
var coreLeftMarginRatio = 22 / 364
var coreTopMarginRatio = 17 / 607
var tabBarLeftMargin = 12
var tabBarTopMargin = 550
// Each key at its x offset in the row, with its picture's natural size.
var tabBarButtons = [
    { file: "tab_01.svg", x: 0, width: 52, height: 44 },
    { file: "tab_02.svg", x: 54, width: 46, height: 44 },
    { file: "tab_03.svg", x: 102, width: 46, height: 44 },
    { file: "tab_04.svg", x: 152, width: 46, height: 44 },
    { file: "tab_05.svg", x: 198, width: 46, height: 44 },
    { file: "tab_06.svg", x: 246, width: 46, height: 44 },
    { file: "tab_07.svg", x: 294, width: 46, height: 44 }
]
var tabBarImageDirNoramal = "qrc:/images/hardkey/normal/"
var tabBarImageDirReverse = "qrc:/images/hardkey/reverse/"

// The tab keys' calls: settings, menu, main, resize, swap, rotate, esc.
// None of them waits for an idle calculator.
function press(index, app) {
    switch (index) {
    case 0: app.onChar(0x0029, "TYPE"); break
    case 1: app.onApplication(0); break
    case 2: app.onApplication(1); break
    case 3: app.onResize(); break
    case 4: app.onSwap(); break
    case 5: app.onChar(0x0042, "TYPE"); break
    case 6: app.onChar(0x001B, ""); break
    }
}
