.pragma library

// The commands of the shell's own menus by their menu values, each calling
// its slot of the application object. A value no table knows does nothing.

var fileSlots = { "new": "onFileNew", "open": "onFileOpen", "save": "onFileSave", "saveas": "onFileSaveAs",
                  "reset": "onFileReset", "changehomefolder": "onFileChangeHomeFolder",
                  "export": "onMathMLExport", "print": "onFilePrint" }
var editSlots = { "x1": "onEZetToClipZoom1", "x2": "onEZetToClipZoom2", "content": "onMathMLToClipContent",
                  "presentation": "onMathMLToClipPresentation", "combined": "onMathMLToClipCombined",
                  "unicode": "onUnicodeToClip", "paste": "onEditPasteWindowsText",
                  "capt_screen": "onCaptureScreen", "capt_panel": "onCapturePanel" }
var windowSlots = { "LCDWindow": "onLCDWindow", "generalmath": "onInsertTrig", "2dmath": "onInsert2D",
                    "2dmathadv": "onInsert2DAdv", "variables": "onInsertVar", "math": "onInsertMath",
                    "symbols": "onInsertSymbol", "internationalcharacters": "onInsertLanguage",
                    "resize": "onResize", "swap": "onSwap" }
// "aboutquandrelmanager" has no slot: the page shows the about box.
var helpSlots = { "searchquandrelmanual": "onSearchManual",
                  "searchquandrelmanagermanual": "onSearchManagerManual",
                  "licenseagreement": "onViewLicense" }

// Menu values of the applications, in the order of the application table.
var applications = ["menu", "main", "eZettel", "Statistics", "Spreadsheet", "GraphTable", "3DGraph", "Geometry",
                    "PicturePlot", "InteractiveDiffCalc", "Conics", "DiffEqGraph", "NumSolve", "Sequence",
                    "Financial", "Program", "Communication", "System", "Quarkel", "Vexo 2"]

// Palette menu values by palette id.
var paletteValues = ["generalmath", "2dmath", "2dmathadv", "variables", "math", "symbols", "internationalcharacters"]

function call(obj, slots, value) {
    if (slots.hasOwnProperty(value))
        obj[slots[value]]()
}

// Any value that is not a command is a recent file's path.
function fileNotify(obj, value) {
    if (fileSlots.hasOwnProperty(value))
        obj[fileSlots[value]]()
    else
        obj.onOpenRecentFile(String(value))
}

function editNotify(obj, value) { call(obj, editSlots, value) }

function applicationsNotify(obj, value) {
    var n = applications.indexOf(value)
    if (n >= 0)
        obj.onApplication(n)
}

function windowNotify(obj, value) { call(obj, windowSlots, value) }

function helpNotify(obj, value) { call(obj, helpSlots, value) }
