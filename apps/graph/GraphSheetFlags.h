// The sheet flags of the graph applications, each one element of a
// list in "system" (a 4-byte element whose first byte holds the value as a
// signed 8-bit number), and the sheet names kept in the 16-byte elements of
// lists "Sheet" (2D) and "Sheet3D". The view window's flags are kept with
// the view window.
#pragma once

// Getters answer 0 when the list or element cannot be read; setters answer
// the list write's error code.
int Sheet();              // current 2D sheet, 0..4
int Sheet(int sheet);
int IsModifyAuto();       // redraw while modifying a function
int SetModifyAuto(int on);
int Sheet3();             // current 3D sheet
int Sheet3(int sheet);
int SheetR();             // current sequence sheet
int SheetR(int sheet);
int Table();              // table flag of the sequence application
int Table(int on);

// Size of a sheet-name element, terminator included.
constexpr int kSheetNameSize = 16;

// Element index of list (0..5) into out (kSheetNameSize bytes); empty when
// it cannot be read. The stored text is always returned terminated.
void GetSheetNameElement(const char* list, int index, char* out);
// Stores text as element index, cut at a character boundary so that it
// fits the element with its terminator. Answers the list write's error.
int SetSheetNameElement(const char* list, int index, const char* text);
// The default name of sheet k (1..5): the localised word of message 774
// followed by k, cut at a character boundary to fit kSheetNameSize bytes.
void DefaultSheetName(int k, char* out);
// Default-named sheets follow a change of language: in "Sheet3D" and then
// "Sheet", every name equal to prefix followed by its sheet number takes
// the current word instead. The user's own names stay.
void SheetNameConvert(const char* prefix);
