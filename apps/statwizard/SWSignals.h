// What the wizard's pages read from a control's signal: which control sent
// it and what happened (EXE, the arrows, a radio button switched on), and
// which widgets take a tap.
#pragma once

// The id of the control that sent a signal (a signal carries it above its
// four-bit number).
unsigned short IDFromSignal(unsigned short signal);
// Whether the message type is a control's signal with number n.
bool IsSignalType(unsigned short signal, unsigned short n);
bool IsEXESignal(unsigned short signal);
bool IsDownArrowSignal(unsigned short signal);
bool IsUpArrowSignal(unsigned short signal);
// A radio button switched on sends the up-arrow number.
bool IsRadioOnSignal(unsigned short signal);
// Combo boxes, text fields and the toolkit's widget 88: the lines a tap
// makes current.
bool IsClickableControl(unsigned char type);
