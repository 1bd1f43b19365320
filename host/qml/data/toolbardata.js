.pragma library

// The toolbar of the resizable and landscape pages.
var Height = 24
var ButtonTopMargin = 3
var ButtonBottomMargin = 3
var ButtonExtraWidth = 10
var PaddingLeft = 8
var PaddingRight = 8
var PaddingTop = 3
var PaddingBottom = 3
var BorderColor = "#999"
var GradientTop = "#fff"
var GradientBottom = "#eee"

// Title message, value and whether the button keeps a check mark.
var Buttons = [
    { message: 2, value: "menu", checkable: false },
    { message: 3, value: "resize", checkable: false },
    { message: 4, value: "swap", checkable: false },
    { message: 5, value: "keyboard", checkable: true }
]
