// Delivers every queued destroy message (type 3 with a source) to the
// presentation manager, one at a time, until none is left.
#pragma once

int ProcessDestroyMessages();
