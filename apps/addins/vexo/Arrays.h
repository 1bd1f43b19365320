// The tutor's worksheet: rows (lines and separators) grouped into zones,
// one zone record per block of lines, at most 100 rows. One worksheet
// exists at a time (Instance/Destroy); code that may outlive it across a
// modal box tests pInstance. Editing, checking and storage are in the
// Arrays*.cpp files beside this one.
#pragma once

#include "apps/addins/vexo/VexoRows.h"
#include "apps/addins/vexo/VexoZones.h"
#include "core/QDString.h"

class KitThing;
class QDReadFile;
class QDWriteFile;
class VexoModule;
class VexoTabArrowMathWindow;
struct VexoStoredWorksheet;

class Arrays {
public:
    static constexpr int kMaxRows = 100;

    static Arrays* Instance();
    static void Destroy();
    static Arrays* pInstance;

    // Brackets a command that may show a modal box: a quit that arrives
    // meanwhile is held until the outermost command has finished, so the
    // worksheet is never destroyed under a running command.
    class CommandScope {
    public:
        CommandScope();
        ~CommandScope();
        CommandScope(const CommandScope&) = delete;
        CommandScope& operator=(const CommandScope&) = delete;
    };
    static bool CommandRunning();

    bool SetPointerToVexoModule(VexoModule* module);
    VexoModule* GetModule() const { return module; }

    // Zone queries.
    bool GetCurrentZoneNumberAndLimits(int& zone, int& first, int& last);
    bool GetCurrentZoneLimits(int& first, int& last);
    bool GetCurrentZoneNumber(int& zone);
    bool GetZoneLimits(int zone, int& first, int& last);
    bool GetZoneNumber(int row, int& zone);
    int AvailableRows() const { return kMaxRows - rows.GetNumRows(); }
    int CountBlocks() const;

    // Rows.
    bool AddRow(int index);
    void RemoveRow(int index);
    void ClearRows();

    // Answers.
    void ClearAnswersInCurrentZone();
    void ClearAnswersInAllZones();

    // Editing.
    void AddSeparator();
    void InsertLine();
    void DeleteLine();
    void NewZone();
    void InsertZone();
    void DeleteZone();
    void DuplicateZone();
    void ClearZone();
    void ClearAll(bool confirm, int lines);
    void CheckAddRowToCurrentZone();
    void CheckAddRow(int zone);
    void FormatMathWindowContents(int row);
    void AddTextAtCursor(const QDString& text);
    char GetAlphabeticallyFirstVariableInCurrentZone();

    // Layout and focus.
    void LayoutObjectsAndRepositionViewport();
    void UserPressedKeyboardButton() { LayoutObjectsAndRepositionViewport(); }
    void UserPressedExe();
    void GiveInputFocusToRowZeroMathsObject();
    void GiveFocusToRow(int row);
    static void ResetFocus(VexoTabArrowMathWindow* line);
    void ResetFocusAndScroll(VexoTabArrowMathWindow* line);
    void MathObjectLosingFocus(KitThing* thing);
    void MathObjectGainingFocus(KitThing* thing);
    void VexoModuleLosingFocus(KitThing* target);
    void VexoModuleGainingFocus();
    void ShowZoneInStatusBar(int zone);

    // Modes of the current zone.
    void ToggleMode1ForCurrentZone();
    void ToggleMode2ForCurrentZone();
    void ToggleMode3ForCurrentZone();
    void SetMode1ForCurrentZone(int mode1);
    void SetMode2ForCurrentZone(int mode2);
    void SetMode3ForCurrentZone(int mode3);
    static void SetMode1(int mode1);
    static void SetMode2(int mode2);
    static void SetMode3(int mode3);

    // Checking.
    void CheckCurrentZone(int checkMode);
    void CheckAllZones(int checkMode);
    void GoCompare(int checkMode, int first, int last);
    bool CheckThatOnlyFirstNonEmptyLineContainsVerticalLines(int first, int last);

    // Storage.
    bool Save_HighLevel(const char* name);
    void Save_LowLevel(QDWriteFile& file, bool userSave, bool* cut = nullptr);
    bool Load_HighLevel(const char* name);
    bool Load_LowLevel(QDReadFile& file, bool format1);
    // The worksheet as stored (texts cut to their stored length), and a
    // stored worksheet put in place of the current one.
    VexoStoredWorksheet ToStored(bool* cut = nullptr) const;
    void FromStored(const VexoStoredWorksheet& sheet, bool format1);

    RowArray rows;
    ZoneArray zones;
    // The stream error of the last save (0 when it was written).
    int lastSaveError = 0;

private:
    Arrays() = default;
    void ApplyZoneModes(int zone);
    void ToggleMode(int which);
    void SetModeForCurrentZone(int which, int value);
    void Redraw();

    VexoModule* module = nullptr;
    KitThing* lastLosing = nullptr;
    KitThing* lastGaining = nullptr;
};
