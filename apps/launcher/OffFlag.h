// The calculator's switched-off flag: while it is 1 the windows skip their
// drawing. Nothing in this system switches the calculator off this way, so
// it stays 0 unless set here.
#pragma once

int getoff_flag();
void setoff_flag(int on);
