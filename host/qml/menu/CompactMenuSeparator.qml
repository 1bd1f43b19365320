import QtQuick 2.15
import QtQuick.Controls 2.15

// A separator of the context menu, thinner than the style's.
MenuSeparator {
    verticalPadding: 3
}
