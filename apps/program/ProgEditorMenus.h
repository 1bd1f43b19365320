// The program editor's menus: "Edit" with the file, kind, clipboard and
// search commands, and the keyword menus "Ctrl", "I/O" and "Misc", whose
// items insert a command's name at the cursor. Every item's message type
// is 136 + 16 x its id.
#pragma once

#include <string>

#include "toolkit/widgets/KitMenuDescription.h"

// Id ranges of the keyword menus.
constexpr unsigned short PROG_CTRL_FIRST = 3025, PROG_CTRL_LAST = 3064;
constexpr unsigned short PROG_IO_FIRST = 3066, PROG_IO_LAST = 3129;
constexpr unsigned short PROG_MISC_FIRST = 3131, PROG_MISC_LAST = 3270;

// The editor's menu bar.
KitMenuDescriptionML* ProgEditorMenu();
// The keyword menus alone (0 Ctrl, 1 I/O, 2 Misc).
KitMenuDescriptionML* ProgKeywordMenu(int which);

// The text an item inserts: its keyword, followed by "(" for a catalogue
// function, a blank for a command, between blanks for an infix word. 0
// when no item of the menu has that message type.
int ProgEchoMenuString(KitMenuDescriptionML* menu, unsigned short messageType, std::string* out);
// The same, the menu chosen by the message type's range.
int GetProgCommandStr(unsigned short messageType, std::string* out);
