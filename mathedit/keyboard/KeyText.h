// Texts of the keypad from the message table of the current language, with
// the English text when the table has none.
#pragma once

const char* KeyText(int message, const char* english);
