// The modal error box of every application: a message window with a title
// and a text, run until a button closes it.
#pragma once

// Shows the box and answers the id of the button that closed it (1002 for
// OK). With errorLayout the text goes into the error layout with one OK
// button; without it, into the plain message window.
int ErrorWindow(const char* title, const char* text, bool errorLayout);

// Replaces the box by a function of the same shape, for headless runs and
// tests that must see what would be shown; null restores the box. Answers
// the previous function.
using ErrorWindowPresenter = int (*)(const char* title, const char* text, bool errorLayout);
ErrorWindowPresenter SetErrorWindowPresenter(ErrorWindowPresenter presenter);
