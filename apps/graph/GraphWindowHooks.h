// The graph window's operations that the graph engine starts: its prompts,
// the end of an interaction, its slider window and its status bar. The
// window (apps/graph-app/GraphWindow.h) sits above the engine, so
// Graph&Table fills this table when the program loads
// (apps/graph-app/GraphAppHooksInstall.cpp); an empty entry does nothing and
// CloseEvent then answers 0.
#pragma once

class GraphWindowState;

struct GraphWindowHooks {
    int (*CloseEvent)(GraphWindowState& window, int redraw, bool clearDisplays, bool hideSlider,
                      bool keepPanToggle) = nullptr;
    void (*AddPrompt)(GraphWindowState& window, const char* text) = nullptr;
    void (*AddPrompt2)(GraphWindowState& window, const char* text) = nullptr;
    void (*AddPrompt_Shiki)(GraphWindowState& window, const char* text, unsigned short colour) = nullptr;
    void (*AddPrompt_Shiki2)(GraphWindowState& window, const char* text, unsigned short colour) = nullptr;
    void (*RemoveFormulaPrompts)(GraphWindowState& window) = nullptr;
    void (*SliderClose)(GraphWindowState& window, bool refocus) = nullptr;
    // The pointer came onto the graph (point) or left it: the status bar
    // shows the pointer's coordinates or its default fields.
    void (*PointerStatus)(GraphWindowState& window, bool point) = nullptr;
};

GraphWindowHooks& graphWindowHooks();
