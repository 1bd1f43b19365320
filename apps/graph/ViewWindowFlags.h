// The flags of the view window kept in the system list "ViewWindow":
// element 0 marks the stored window as undefined (fitted at the next
// redraw), elements 1 and 2 make the x and y axes logarithmic. A missing
// list reads as all flags clear; setting a flag makes the list.
#pragma once

int IsUndefined();
int IsXLog();
int IsYLog();
void SetUndefined(int flag);
void SetXLog(int flag);
void SetYLog(int flag);
