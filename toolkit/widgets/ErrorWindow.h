// The modal error box of every application: a message window with a title
// and a text, run until a button closes it and then disposed of, so that
// nothing of it stays on the screen or in the queue.
#pragma once

// Shows the box and answers the id of the button that closed it (1002 for
// OK). With errorLayout the text goes into the error layout with one OK
// button; without it, into the automatically sized message window. A null
// text shows the generic exception message: the box never shows no text.
int ErrorWindow(const char* title, const char* text, bool errorLayout);

// The text an error box shows for text.
const char* ErrorWindowText(const char* text);

// Replaces the box by a function of the same shape, for headless runs and
// tests that must see what would be shown; null restores the box. Answers
// the previous function.
using ErrorWindowPresenter = int (*)(const char* title, const char* text, bool errorLayout);
ErrorWindowPresenter SetErrorWindowPresenter(ErrorWindowPresenter presenter);
