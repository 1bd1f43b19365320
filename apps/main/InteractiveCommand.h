// The command builder of the Interactive menu: a picked item wraps the
// selection of the focused entry line in a call of its command, after
// asking for the further arguments when the command needs them; the Main
// window then evaluates the line again.
#pragma once

class KitThing;

// 1 when the item of message type was handled and the line must be
// evaluated (or the memory error shown), else 0.
int RUNCASIntractiveCommand(KitThing* line, unsigned short type);
// 1 when the last command stopped because the selection was too long.
int interactive_is_meory_error();
