// Wiping the storage drive, the room left in its root, and putting back
// what the system needs after an initialization.
#pragma once

#include <cstdint>

class UniversalProgressWindow;

// Whether one more entry fits into the storage root. Only a drive whose
// host folder is a drive root ("E:\", three characters or fewer) has the
// limit of a 512-entry root folder, where a name longer than 12
// characters takes two entries: up to 509 entries in use there is room,
// at 510 only for a new name (path after "\\fls0\") shorter than 13
// bytes, at 511 none. True for an empty check text and on every other
// host folder.
bool IsMakeFile(const char* check, const char* path);
// The same for a drive held by the given host folder.
bool IsMakeFileIn(const char* hostFolder, const char* check, const char* path);

// Deletes every file and folder in the storage drive's root, read-only
// ones too, adding 1 to *count per entry (and moving the window's bar to
// *count of total when a window is given). An add-in or language file is
// kept when keepAddins is 1. When no such file was met and every deletion
// succeeded, the drive is formatted and mounted afresh. Answers 0, or the
// storage error of the first deletion (or of the format) that failed; a
// failed deletion leaves the drive unformatted, with what could not be
// deleted still on it.
int DeleteAllFlashData(UniversalProgressWindow* window, int* count, int total, int keepAddins);

// After an initialization: the registry's system data made anew in main
// memory, the launcher's record when asked for, and the shift-key
// translator reset.
class CreateSameConditionAfterInit {
public:
    CreateSameConditionAfterInit();
    // dummyMenu 1 also writes the launcher's record.
    void CreateSameConditionAfterInit_Main(int dummyMenu);
    // Creates "ICONMENP" in "@REV3" (type 78, 12 bytes) holding the three
    // words below in the host's byte order: 1, or 0 when it exists already
    // or cannot be made (then nothing changes).
    int MakeDummyIconMenuData();

private:
    int32_t words[3];
};
