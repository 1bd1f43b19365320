// The spreadsheet's options kept in main memory between runs: scroll bars
// shown, and where the cursor goes after an entry. Stored as "SSOpts"
// (the picture plot's as "PPOpts") of type 78 in the folder "system".
#pragma once

class QDReadFile;
class QDWriteFile;

class SpreadSheetOptions {
public:
    static constexpr int kAdvanceDown = 1;
    static constexpr int kAdvanceRight = 2;

    void Reset() { scrollBarsShown = advanceDirection = 1; }
    static constexpr int Version() { return 1; }

    // A copy left in the old folder "SheetSys" is moved first. A missing,
    // damaged or newer record gives 1 and 1.
    void Open(bool picturePlot);
    void Open(QDReadFile& file, bool picturePlot);
    bool Save(bool picturePlot);
    void Save(QDWriteFile& file, bool picturePlot);

    int scrollBarsShown = 1;
    // 1 down, 2 right, anything else stays.
    int advanceDirection = 1;
};

class QDString;
// The current main-memory folder's name; the folder function's error
// number (the text unchanged) when it fails.
int GetCurrentFolder(QDString& name);
