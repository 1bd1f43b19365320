import QtQuick 2.15

// The tool windows of the resizable and landscape pages: the floating menu,
// the soft keyboard window and the palettes (ToolWindowSet.qml). They are
// made once the page has shown its first frame, which does not wait for
// them; until then the page has none and their commands do nothing.
Item {
    id: tools
    objectName: "toolWindows"
    visible: false

    property var page: null
    // The resizable page re-shows its tool windows after a refused mode
    // change; the landscape page has no such mark.
    property bool hasReshowMark: true
    readonly property var set: loader.item
    readonly property var floating: set ? set.floating : null
    readonly property var keyboard: set ? set.keyboard : null
    readonly property var keyCode: set ? set.keyCode : null

    // Makes the windows, and shows those the page showed at start: the
    // floating menu and, when it was left open, the soft keyboard. The page
    // keeps the keys if it had them: typing goes on where it went.
    function make() {
        if (loader.status !== Loader.Null)
            return
        loader.setSource("ToolWindowSet.qml", { "page": tools.page, "hasReshowMark": tools.hasReshowMark })
        if (!set || !page)
            return
        var hadKeys = page.active
        set.keyboard.visible = qObjApp.isKeypadShowing()
        if (page.visible) {
            set.showFloating()
            page.child = set.windows()
        }
        if (hadKeys)
            page.requestActivate()
    }

    function palette(id) { return set ? set.palette(id) : null }
    function showPalette(id) { if (set) set.showPalette(id) }
    function windows() { return set ? set.windows() : [] }
    function leave() { if (set) set.leave() }
    function reshow() { if (set) set.reshow() }
    function showFloating() { if (set) set.showFloating() }

    Loader { id: loader }
}
