// The menus of the sequence windows, built once from entries in the order
// shown (the bars read them last first): the term menu "n,a", the initial
// terms, "Calc", and the pieces of the table and editor menus.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/widgets/KitMenuDescription.h"

struct SequenceMenuEntry {
    const char* text = nullptr;  // shown as is when given
    uint32_t message = 0;        // else the text of this message
    unsigned short id = 0;
    unsigned short style = 0;    // beyond "enabled": dotable radio items
    std::vector<SequenceMenuEntry> sub;
};

SequenceMenuEntry SequenceItem(const char* text, unsigned short id, unsigned short style = 0);
SequenceMenuEntry SequenceItemM(uint32_t message, unsigned short id, unsigned short style = 0);
SequenceMenuEntry SequenceSub(const char* text, uint32_t message, std::vector<SequenceMenuEntry> entries);
SequenceMenuEntry SequenceSeparator();

// A bar built for good (the windows keep pointers into it).
KitMenuDescriptionML* BuildSequenceMenu(const std::vector<SequenceMenuEntry>& level);

// The menus the editor and the calculation window share.
SequenceMenuEntry SequenceEditMenu();
SequenceMenuEntry SequenceTermMenu();
SequenceMenuEntry SequenceInitialMenu();
SequenceMenuEntry SequenceCalcMenu();

// The text a menu item of the bar inserts (its text, or its message's);
// null when no item has the id.
const char* SequenceMenuText(const KitMenuDescriptionML* bar, unsigned short id);
