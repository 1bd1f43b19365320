// Restoring a whole-state backup from the storage drive, in mode 200
// (merge) or 201 (replace). The restore itself comes with the backup
// work; until then a stand-in says so.
#pragma once

class KitThing;

class BackupRestore {
public:
    // Answered by the stand-in after it has told the user.
    enum : int { NotAvailable = -1 };

    explicit BackupRestore(int kind) : kind(kind) {}
    // Restores path\file with a progress window of the given title and
    // text over owner: 0, 1 when broken off, another error number, or
    // NotAvailable.
    int RestoreVQD(const char* path, const char* file, const char* title, const char* text, KitThing* owner);

    int kind;
};
