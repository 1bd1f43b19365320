// The Main window's menus, toolbar and Action-menu echo: choosing a CAS
// command in the Action menu types its name into the entry line.
#pragma once

struct KitMenuDescriptionML;
class KitThing;

// The menu bar (Edit, Action, Interactive) and the Action menu alone.
KitMenuDescriptionML* RUNCASModuleMenu();
KitMenuDescriptionML* RUNCASCommandsMenu();

// 1 when type is an Action item's message (4936..7800): the item's text is
// inserted when the focus is in a math window, else nothing happens.
int RUNCASCommand(KitThing* focus, unsigned short type);
// 1 when an item of the menu tree matched type and its text was inserted.
int EchoMenuString(KitThing* focus, KitMenuDescriptionML* menu, unsigned short type);
