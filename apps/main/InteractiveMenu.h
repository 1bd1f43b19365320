// The Main window's Interactive menu: 185 items over 181 CAS commands. The
// user selects part of an entry line and picks a command; the selection is
// wrapped in a call of it, or a dialog asks for the further arguments
// first. Selecting the item with id N sends the message type 136 + 16*N.
#pragma once

#include "core/QDString.h"
#include "toolkit/kit/KitSignal.h"

struct KitMenuDescriptionML;
class KitThing;

// The Interactive submenu table.
KitMenuDescriptionML* RUNCASIntractiveMenu();
// The message type an item of the menu sends.

// The entry of menu whose message type is type (submenus searched before
// their own entry): its text, with its id in *id; null when none.
const char* GetMenuString(KitMenuDescriptionML* menu, unsigned short type, unsigned short* id);
// Wraps the selection of the line window between the item's text and "("
// and ")"; 1 when an item matched.
int EchoIntractiveMenuString(KitThing* line, KitMenuDescriptionML* menu, unsigned short type);

// The label message of the argument popup of a wrapped item without a
// selection, or -1 for none.
int InteractiveVerifyLabel(unsigned short id);
