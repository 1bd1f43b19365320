// The link port around dialogs: a dialog closes the port while it is up and
// opens it again when it ends. The desktop has no port; both calls only
// read the stored port flag and change nothing.
#pragma once

void LinkOpen38kPort();
void LinkClose38kPort();
