#include "host/StringResource.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {
struct UiText {
    int number;
    const char* text;
};

// Sorted by number.
const UiText kUiTexts[] = {
    {2, QT_TRANSLATE_NOOP("QObject", "Menu")},
    {3, QT_TRANSLATE_NOOP("QObject", "Resize")},
    {4, QT_TRANSLATE_NOOP("QObject", "Swap")},
    {5, QT_TRANSLATE_NOOP("QObject", "Keyboard")},
    {7, QT_TRANSLATE_NOOP("QObject", "File")},
    {8, QT_TRANSLATE_NOOP("QObject", "Edit")},
    {9, QT_TRANSLATE_NOOP("QObject", "Applications")},
    {10, QT_TRANSLATE_NOOP("QObject", "Window")},
    {11, QT_TRANSLATE_NOOP("QObject", "New")},
    {12, QT_TRANSLATE_NOOP("QObject", "Open")},
    {13, QT_TRANSLATE_NOOP("QObject", "Save")},
    {14, QT_TRANSLATE_NOOP("QObject", "Save As")},
    {16, QT_TRANSLATE_NOOP("QObject", "Reset")},
    {17, QT_TRANSLATE_NOOP("QObject", "Export MathML")},
    {18, QT_TRANSLATE_NOOP("QObject", "Print")},
    {19, QT_TRANSLATE_NOOP("QObject", "Copy Special")},
    {20, QT_TRANSLATE_NOOP("QObject", "Paste Special")},
    {21, QT_TRANSLATE_NOOP("QObject", "Capture Screen")},
    {22, QT_TRANSLATE_NOOP("QObject", "Capture Current Panel")},
    {23, QT_TRANSLATE_NOOP("QObject", "eZettel")},
    {24, QT_TRANSLATE_NOOP("QObject", "MathML")},
    {25, QT_TRANSLATE_NOOP("QObject", "Unicode")},
    {26, QT_TRANSLATE_NOOP("QObject", "x1")},
    {27, QT_TRANSLATE_NOOP("QObject", "x2")},
    {28, QT_TRANSLATE_NOOP("QObject", "Content")},
    {29, QT_TRANSLATE_NOOP("QObject", "Presentation")},
    {30, QT_TRANSLATE_NOOP("QObject", "Combined")},
    {31, QT_TRANSLATE_NOOP("QObject", "Main")},
    {32, QT_TRANSLATE_NOOP("QObject", "eZettel")},
    {33, QT_TRANSLATE_NOOP("QObject", "Statistics")},
    {34, QT_TRANSLATE_NOOP("QObject", "Spreadsheet")},
    {35, QT_TRANSLATE_NOOP("QObject", "Graph\xef\xbc\x86Table")},
    {36, QT_TRANSLATE_NOOP("QObject", "3D Graph")},
    {37, QT_TRANSLATE_NOOP("QObject", "Geometry")},
    {38, QT_TRANSLATE_NOOP("QObject", "Picture Plot")},
    {39, QT_TRANSLATE_NOOP("QObject", "Interactive DiffCalc")},
    {40, QT_TRANSLATE_NOOP("QObject", "Conics")},
    {41, QT_TRANSLATE_NOOP("QObject", "DiffEqGraph")},
    {42, QT_TRANSLATE_NOOP("QObject", "NumSolve")},
    {43, QT_TRANSLATE_NOOP("QObject", "Sequence")},
    {44, QT_TRANSLATE_NOOP("QObject", "Financial")},
    {45, QT_TRANSLATE_NOOP("QObject", "Program")},
    {46, QT_TRANSLATE_NOOP("QObject", "Communication")},
    {47, QT_TRANSLATE_NOOP("QObject", "System")},
    {48, QT_TRANSLATE_NOOP("QObject", "Fixed-size Mode")},
    {49, QT_TRANSLATE_NOOP("QObject", "Resizable Mode")},
    {50, QT_TRANSLATE_NOOP("QObject", "Palettes")},
    {51, QT_TRANSLATE_NOOP("QObject", "General Math")},
    {52, QT_TRANSLATE_NOOP("QObject", "2D Math")},
    {53, QT_TRANSLATE_NOOP("QObject", "2D Math ADV")},
    {54, QT_TRANSLATE_NOOP("QObject", "Variables")},
    {55, QT_TRANSLATE_NOOP("QObject", "Math")},
    {56, QT_TRANSLATE_NOOP("QObject", "Symbols")},
    {57, QT_TRANSLATE_NOOP("QObject", "International Characters")},
    {106, QT_TRANSLATE_NOOP("QObject", "Change Home Folder")},
    {107, QT_TRANSLATE_NOOP("QObject", "Recent Documents")},
    {109, QT_TRANSLATE_NOOP("QObject", "LCD Window")},
    {110, QT_TRANSLATE_NOOP("QObject", "Always on top")},
    {111, QT_TRANSLATE_NOOP("QObject", "Minimize")},
    {113, QT_TRANSLATE_NOOP("QObject", "Zoom")},
    {114, QT_TRANSLATE_NOOP("QObject", "Small")},
    {115, QT_TRANSLATE_NOOP("QObject", "Normal")},
    {116, QT_TRANSLATE_NOOP("QObject", "Large")},
    {117, QT_TRANSLATE_NOOP("QObject", "Xlarge")},
    {118, QT_TRANSLATE_NOOP("QObject", "Help")},
    {119, QT_TRANSLATE_NOOP("QObject", "About Quandrel Manager")},
    {120, QT_TRANSLATE_NOOP("QObject", "Search Quandrel Manual")},
    {121, QT_TRANSLATE_NOOP("QObject", "Search Quandrel Manager Manual")},
    {122, QT_TRANSLATE_NOOP("QObject", "License Agreement")},
    {123, QT_TRANSLATE_NOOP("QObject", "Exit")},
    {124, QT_TRANSLATE_NOOP("QObject", "Quandrel Manager for Quandrel II")},
    {135, QT_TRANSLATE_NOOP("QObject", "OK")},
    {141, QT_TRANSLATE_NOOP("QObject", "Auto Notification of Update")},
    {161, QT_TRANSLATE_NOOP("QObject", "Landscape Mode")},
    {163, QT_TRANSLATE_NOOP("QObject", "Ready - Landscape Mode")},
    {164, QT_TRANSLATE_NOOP("QObject", "Ready - Resizable Mode")},
    {171, QT_TRANSLATE_NOOP("QObject", "Vexo 2")},
    {179, QT_TRANSLATE_NOOP("QObject", "Quarkel")},
    {180, QT_TRANSLATE_NOOP("QObject", "This function is not supported in the Landscape Mode.")},
    {184, QT_TRANSLATE_NOOP("QObject", "All")},
    {185, QT_TRANSLATE_NOOP("QObject", "Func")},
    {186, QT_TRANSLATE_NOOP("QObject", "Cmd")},
    {187, QT_TRANSLATE_NOOP("QObject", "Sys")},
    {188, QT_TRANSLATE_NOOP("QObject", "User")},
    {193, QT_TRANSLATE_NOOP("QObject", "EXE")},
    {196, QT_TRANSLATE_NOOP("QObject", "Space")},
    {197, QT_TRANSLATE_NOOP("QObject", "ans")},
    {198, QT_TRANSLATE_NOOP("QObject", "Version    ")},
    {234, QT_TRANSLATE_NOOP("QObject", "Visit our Education website at:")},
    {9000, "02.01.6001.0000"},
};
}

StringResource::StringResource(QObject* parent) : QObject(parent) {}

QString StringResource::getMessage(int n) {
    auto it = std::lower_bound(std::begin(kUiTexts), std::end(kUiTexts), n,
                               [](const UiText& t, int v) { return t.number < v; });
    if (it == std::end(kUiTexts) || it->number != n) return QString();
    return QCoreApplication::translate("QObject", it->text);
}
