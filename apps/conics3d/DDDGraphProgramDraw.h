// The drawing of 3D graphs for the program language: the 3D graph window is
// put into the main frame and the selected surfaces of the current 3D sheet
// are drawn, each labelled "z<n>=" with its number over all sheets.
#pragma once

// 0 when drawn (a drawing error is shown by the window and also gives 0),
// 49 when no surface of the current sheet is selected, 4 when the window
// cannot be opened.
int DDDGraphProgramDraw();
