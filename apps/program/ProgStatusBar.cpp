/*
 * Builds a status bar with one field showing the given text.
 */
#include "apps/program/ProgStatusBar.h"

ProgStatusBar::ProgStatusBar(const char* text) { AddTextField(260, 1, text); }
