import QtQuick 2.15
import QtQuick.Controls 2.15

// An entry of the context menu, as high as its text and a small margin: the
// whole menu then fits the smallest page (the landscape page at normal zoom
// and the LCD window at small zoom), so that no entry lies out of reach.
MenuItem {
    id: entry
    topPadding: 2
    bottomPadding: 2
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    // The check mark's box follows the row.
    Binding {
        target: entry.indicator
        when: entry.indicator !== null
        property: "height"
        value: Math.max(1, entry.availableHeight)
    }
    Binding {
        target: entry.indicator
        when: entry.indicator !== null
        property: "width"
        value: Math.max(1, entry.availableHeight)
    }
}
