// The geometry window's command table: for each command id and signal the
// operation the window runs when that control speaks. The window's own
// commands (files, edit, view, properties, grid, measurement box) and
// those of the pen tools (drawing modes, constructions, transformations,
// animation, sliders, styles) are kept in two lists; the dispatcher looks
// in both.
#pragma once

#include <span>

class GeometryModuleWindow;
struct KitMessage;

struct GeometryCommand {
    unsigned short id;
    // 8 for a chosen item; the Grid items send 11, the lock toggle 9 and
    // 10, the measurement box 13, the toolbar panel 9 and 10.
    unsigned char signal;
    void (*run)(GeometryModuleWindow& window, const KitMessage& message);
};

// GeometryWindowCommands.cpp.
std::span<const GeometryCommand> GeometryWindowCommands();
// GeometryToolCommands.cpp.
std::span<const GeometryCommand> GeometryToolCommands();
// GeometryPanelCommands.cpp: sliders, the animation controls and maps.
std::span<const GeometryCommand> GeometryPanelCommands();

// The command a message type names, or null.
const GeometryCommand* FindGeometryCommand(unsigned short type);
