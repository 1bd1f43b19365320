#include "apps/storage/BackupRestore.h"

#include "toolkit/widgets/ErrorWindow.h"

int BackupRestore::RestoreVQD(const char*, const char*, const char* title, const char*, KitThing*) {
    // Stand-in: nothing is read or changed yet.
    ErrorWindow(title, "Restoring a backup is not available yet.", true);
    return NotAvailable;
}
