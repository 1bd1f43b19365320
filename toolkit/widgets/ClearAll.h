// The "Clear All" confirmation that the applications ask before they clear
// their data: 1002 for OK, 1003 for Cancel; callers clear only on 1002.
#pragma once

unsigned short ClearAll();
