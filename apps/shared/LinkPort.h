// The 38k link port flag (one byte of the system state, through
// QD_Clib_COMM38KFlagInfo) and the link port around dialogs: a dialog closes the port while it is up and
// opens it again when it ends. The desktop has no port; both calls only
// read the stored port flag and change nothing.
#pragma once

// A program start clears the 38k-port flag.
void LinkInit38kPort();
void LinkOpen38kPort();
void LinkClose38kPort();
