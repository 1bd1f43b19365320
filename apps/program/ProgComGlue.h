// What the program commands ask of the output side (the host's waits).
#pragma once

// The calculator-side wait of the Wait command; 0.
int ProgCom_Wait(int seconds);
// Shows the program output window.
void ProgCom_DispText();
