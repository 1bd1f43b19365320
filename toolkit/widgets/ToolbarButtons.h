// The picture buttons of a module window's toolbar: each takes the next
// toolbar slot and reports its usage name when pressed.
#pragma once

#include <initializer_list>

struct KitBitmap;
class KitBitmapButton;
class QDWindow;

struct ToolbarButtonSpec {
    unsigned short id;
    KitBitmap* picture;
    const char* usage;
};

// Adds one button on the toolbar's side (0 left, 1 right) and returns it.
KitBitmapButton* AddToolbarButton(QDWindow* toolbar, const ToolbarButtonSpec& spec, int side);

// Adds the buttons in order on the toolbar's side.
void AddToolbarButtons(QDWindow* toolbar, std::initializer_list<ToolbarButtonSpec> buttons, int side);
