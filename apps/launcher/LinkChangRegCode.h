// The application-status groups of a data transfer as bits of the
// transfer's group mask.
#pragma once

// The group's bit, by name without regard to case; 0 for any other name.
unsigned LinkChangRegCode(const char* name);
