/*
 * Tells statistics graphs from others, derives a row offset from the virtual height, and forwards
 * window operations to the hook table, which is read at each call so that entries may be filled
 * later.
 */
#include "apps/graph/GraphWindowState.h"

#include "apps/graph/GraphWindowHooks.h"
#include "toolkit/kit/KitGlobals.h"

bool GraphWindowState::IsStatGraph() const {
    const unsigned c = lastCommand;
    // One of these commands is enough, whatever the window kind and flags say.
    if (c == 3189 || (c >= 3200 && c <= 3204) || (c >= 3207 && c <= 3211) || (c >= 3091 && c <= 3096))
        return true;
    return windowKind == 3002 || statisticsOnly || statGraph;
}

int GraphWindowState::BitmapRowOffset() {
    const int H = KIT_VIRTUAL_YSIZE;
    // Both terms are forced odd, so their difference is even and halves exactly: a height of 384
    // would give (257 - 113) / 2 = 72.
    return (((H - 128) | 1) - (((H - 107) / 2 - 25) | 1)) / 2;
}

int GraphWindowState::CloseEvent(int redraw, bool clearDisplays, bool hideSlider, bool keepPanToggle) {
    const auto f = graphWindowHooks().CloseEvent;
    // A caller can't tell an empty entry from a hook that answers 0.
    return f ? f(*this, redraw, clearDisplays, hideSlider, keepPanToggle) : 0;
}

void GraphWindowState::AddPrompt(const char* text) {
    if (const auto f = graphWindowHooks().AddPrompt)
        f(*this, text);
}

void GraphWindowState::AddPrompt2(const char* text) {
    if (const auto f = graphWindowHooks().AddPrompt2)
        f(*this, text);
}

void GraphWindowState::AddPrompt_Shiki(const char* text, unsigned short colour) {
    if (const auto f = graphWindowHooks().AddPrompt_Shiki)
        f(*this, text, colour);
}

void GraphWindowState::AddPrompt_Shiki2(const char* text, unsigned short colour) {
    if (const auto f = graphWindowHooks().AddPrompt_Shiki2)
        f(*this, text, colour);
}

void GraphWindowState::RemoveFormulaPrompts() {
    if (const auto f = graphWindowHooks().RemoveFormulaPrompts)
        f(*this);
}

void GraphWindowState::SliderClose(bool refocus) {
    if (const auto f = graphWindowHooks().SliderClose)
        f(*this, refocus);
}
