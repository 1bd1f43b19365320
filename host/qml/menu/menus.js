.pragma library

// Takes the entries whose "shown" is false out of a menu and its submenus.
// What a page or a platform leaves out never changes while the menu lives,
// so it is taken out once, when the menu is made.
function prune(menu) {
    for (var i = menu.count - 1; i >= 0; --i) {
        var item = menu.itemAt(i)
        if (!item)
            continue
        var sub = item.subMenu
        if (sub) {
            if (sub.shown === false)
                menu.removeMenu(sub)
            else
                prune(sub)
        } else if (item.shown === false) {
            menu.removeItem(item)
        }
    }
}

// The window modes, other than the one shown, whose change the program
// would refuse now: a map from the mode's name to true.
function refusedModes(app, shown) {
    var out = {}
    var modes = ["Fixed", "Resizable", "Landscape"]
    for (var i = 0; i < modes.length; ++i)
        if (modes[i] !== shown && app.isModeChangeRefused(modes[i]))
            out[modes[i]] = true
    return out
}

// Enables or disables every entry of a menu but its separators.
function setEnabled(menu, on) {
    for (var i = 0; i < menu.count; ++i) {
        var item = menu.itemAt(i)
        if (!item || item.text === undefined)
            continue
        if (item.action)
            item.action.enabled = on
        else
            item.enabled = on
    }
}

// The texts of a menu's entries in order ("-" for a separator), for tests
// and for the width of the floating menu.
function texts(menu) {
    var out = []
    for (var i = 0; i < menu.count; ++i) {
        var item = menu.itemAt(i)
        out.push(item && item.text !== undefined ? item.text : "-")
    }
    return out
}

// The width a menu needs to show its widest shown entry whole: the style's
// menus are otherwise a fixed width, and longer entries are cut off.
function fitWidth(menu) {
    var widest = 0
    for (var i = 0; i < menu.count; ++i) {
        var item = menu.itemAt(i)
        if (item && item.visible)
            widest = Math.max(widest, item.implicitWidth)
    }
    return Math.ceil(widest + menu.leftPadding + menu.rightPadding)
}

// A path shortened to a width in a font's metrics: the folders give way
// first, in their middle, so that the file name shows; a file name too long
// for the width is shortened in its middle too.
function elidedPath(metrics, path, width) {
    path = String(path)
    if (metrics.advanceWidth(path) <= width)
        return path
    var cut = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\")) + 1
    var name = path.substring(cut)
    var nameWidth = metrics.advanceWidth(name)
    if (cut === 0 || nameWidth + metrics.advanceWidth("\u2026") >= width)
        return metrics.elidedText(path.substring(cut === 0 ? 0 : cut), Qt.ElideMiddle, width)
    return metrics.elidedText(path.substring(0, cut), Qt.ElideMiddle, width - nameWidth) + name
}
