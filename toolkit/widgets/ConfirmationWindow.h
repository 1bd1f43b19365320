// The modal yes-or-no question of every application: an error-layout message
// window with OK and Cancel.
#pragma once

// 1002 for OK, 1003 for Cancel, or the id of whatever else ended the run.
int ConfirmationWindow(const char* title, const char* question);

// Replaces the window by a function of the same shape, for headless runs and
// tests that must see the question; null restores the window. Answers the
// previous function.
using ConfirmationWindowPresenter = int (*)(const char* title, const char* question);
ConfirmationWindowPresenter SetConfirmationWindowPresenter(ConfirmationWindowPresenter presenter);
