.pragma library

// The status bar of the resizable and landscape pages.
var TextLeftMargin = 5
var TextRightMargin = 5
