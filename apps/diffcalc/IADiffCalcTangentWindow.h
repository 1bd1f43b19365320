// The Tangent tab's page: the x of D and E as the user types them, and
// what follows from them through the CAS: both y values, the rise, the run,
// the secant's slope and its equation. D and E are kept in main memory (as
// reals), so the graph beside sees them; when the graph moves a point it
// says so and the page recomputes.
#pragma once

#include <cstdint>

#include "apps/diffcalc/IADiffCalcBaseWindow.h"
#include "core/QDString.h"
#include "numbers/obcd.h"

class IADiffCalcDocument;
class IADiffCalcEditBox;
class KitThing;

class IADiffCalcTangentWindow : public IADiffCalcBaseWindow {
public:
    static constexpr int kFields = 8;
    enum Field : int { DX = 0, DY, EX, EY, Rise, Run, Slope, Equation };
    static constexpr unsigned short kFirstId = 3320;
    static constexpr short kRowHeight = 25;
    static constexpr short kRowGap = 2;
    // The page's state: built, checked, and the graph side closing.
    static constexpr short kStateBuilt = -1;
    static constexpr short kStateChecked = 1;
    static constexpr short kStateClosing = 2;

    IADiffCalcTangentWindow(const KitRect& rect, IADiffCalcDocument* document, unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void Resize(KitRect r) override;
    bool IsComplete(short* next) override;
    void ErrFunction(short error) override;
    int ShowNoCompleteMessage() override;

    // 0, or the first failed write's error (a full memory is 4).
    int SaveMcsData();
    // 0 when both inputs are accepted (and stored); otherwise the error and
    // the field that failed.
    int InputCheck(KitThing** field, short* next);
    void Calcation();
    // A field's input accepted (or refused): 1 when refused.
    int UpdateGraph(const KitMessage& m);
    void SetInitialCoord(int slot, const char* name, obcd* value, const char* start);
    void MoveCursor(const KitMessage& m);
    QDString GetCoordDxStringValue();
    QDString GetCoordExStringValue();
    bool IsCoordChanged();
    // The field whose coordinate is missing or outside the view window.
    KitThing* IsCoordRange();
    bool IsRange(const char* text);

    IADiffCalcEditBox* FieldBox(int i) const { return fields[i].box; }
    const char* FieldText(int i) const;
    int CurrentField() const { return current; }
    short State() const { return state; }
    void SetState(short s) { state = s; }
    const obcd& DValue() const { return dValue; }
    const obcd& EValue() const { return eValue; }
    short LastCheck() const { return lastCheck; }

private:
    struct Slot {
        IADiffCalcEditBox* box = nullptr;
        short leftMargin = 0;
        short rightMargin = 0;
        // After EXE, up, down, left, right; -1 for no move.
        int8_t next[5] = {-1, -1, -1, -1, -1};
    };
    void InitControl();
    void LoadMcsData();
    KitRect FieldRect(int i, const KitRect& r) const;
    unsigned short OnKey(const KitMessage& m);
    void Show(int i, const char* text);
    int IndexOf(const KitThing* thing) const;
    // Checks and stores one coordinate field: 0 or the error.
    int CheckCoordinate(int i);
    void FocusField(int i);
    void AskForDrawing();

    Slot fields[kFields];
    int current = 0;
    obcd dValue{};
    obcd eValue{};
    QDString function;
    bool restricted = false;
    short lastCheck = 0;
    short state = kStateBuilt;
};
