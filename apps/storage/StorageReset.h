// Wiping the storage drive and putting back what the system needs after
// an initialization.
#pragma once

class UniversalProgressWindow;

// Deletes every file and folder of the storage drive, counting each
// deletion in *counter (and on the window's bar towards total, when a
// window is given). keepAddins 1 leaves the add-in files (".Q2E") and
// their folders. Answers how many entries were deleted.
int DeleteAllFlashData(UniversalProgressWindow* window, int* counter, int total, int keepAddins);

// After an initialization: the registry's system data made anew in main
// memory and the shift-key translator reset.
class CreateSameConditionAfterInit {
public:
    // option 1 also writes the launcher's start-up record.
    void CreateSameConditionAfterInit_Main(int option);
};
