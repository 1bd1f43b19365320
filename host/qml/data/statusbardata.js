.pragma library

// The status bar of the resizable and landscape pages.
var ZoomFieldWidth = 75
var SizeFieldWidth = 75
var TextLeftMargin = 5
var TextRightMargin = 5
