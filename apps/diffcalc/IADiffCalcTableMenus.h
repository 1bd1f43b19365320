// The toolbars of the Deriv and D Trace tabs' table modules, which the
// graph module of the same tab also uses. Both carry the graph tool
// drop-down (trace, pinch, zoom in, zoom out, zoom box), whose choice is
// mirrored between the table module and the graph module: a one-shot zoom
// leaves the drop-down showing the tool it returns to.
#pragma once

#include <cstdint>

#include "apps/diffcalc/IADiffCalcButtonRef.h"

class KitThing;
class QDDropDownButton;
class QDMultiButton;
class QDWindow;
struct KitMenuDescriptionML;
struct KitMessage;

class IADiffCalcGraphToolMenu {
public:
    enum : unsigned short { Trace = 3008, Pinch = 3012, ZoomBox = 3035, ZoomIn = 3037, ZoomOut = 3038 };

    void LockGraphButton(bool lock);
    int GetGraphIndex() const;
    void SetGraphIndex(int i);
    // The mirroring of the drop-down's choice between the two modules.
    void UpdateGraphMenu(const KitMessage& m, KitThing* owner);
    int RememberedIndex() const { return remembered; }
    bool ZoomBoxPending() const { return zoomBoxPending; }

protected:
    // The drop-down item of a command; -1 for a command that shows none.
    virtual int ItemOf(const KitMessage& m) const = 0;
    void AddGraphButton(QDWindow* window);
    void Forward(const KitMessage& m, KitThing* owner, unsigned short value);

    IADiffCalcButtonRef<QDDropDownButton> graphButton;
    int graphIndex = 0;
    int remembered = 0;
    bool zoomBoxPending = false;

public:
    virtual ~IADiffCalcGraphToolMenu() = default;
};

class IADiffCalcDerivativeMenu : public IADiffCalcGraphToolMenu {
public:
    enum : unsigned short {
        ViewWindow = 1905, Determ = 3309, ClearRegression = 3310, ClearDetermined = 3311, RegLinear = 1311,
        RegQuad = 1309, RegCubic = 1308, RegSinusoidal = 1302, ClearAll = 1914, Delete = 3118,
    };
    static KitMenuDescriptionML* GetMainMenu();
    void AddToolMenu(QDWindow* window);
    // ZoomOut or Sinusoidal 3, ZoomIn or Cubic 2, PinchInOut or Quadratic
    // 1, ZoomBox 4, the regression's Clear -1, anything else 0.
    static int UpdateGraphMenu(const KitMessage& m);
    using IADiffCalcGraphToolMenu::UpdateGraphMenu;
    void UpdateRegressionMenu(const KitMessage& m, KitThing* owner);
    int GetRegressionIndex() const;
    void SetRegressionIndex(int i);

protected:
    int ItemOf(const KitMessage& m) const override { return UpdateGraphMenu(m); }

private:
    IADiffCalcButtonRef<QDDropDownButton> regressionButton;
    int regressionIndex = 0;
};

class IADiffCalcDerivativeTraceMenu : public IADiffCalcGraphToolMenu {
public:
    enum : unsigned short { ViewWindow = 1905, TableRange = 3005, Change1 = 3313, Change2 = 3314, Change3 = 3315 };
    static KitMenuDescriptionML* GetMainMenu();
    void AddToolMenu(QDWindow* window);
    QDMultiButton* GetTableChangeMenu() const;
    int GetTableChangeIndex() const;
    void SetTableChangeIndex(int i);
    // The stored index ("iadctcng", 0 by default) the first time, -1 later.
    int LoadTableChangeIndex();
    int SaveTableChangeIndex();
    // ZoomOut 3, ZoomIn or TableChange3 2, PinchInOut or TableChange2 1,
    // ZoomBox 4, anything else 0.
    static int UpdateGraphMenu(const KitMessage& m);
    using IADiffCalcGraphToolMenu::UpdateGraphMenu;
    void UpdateTableChangeMenu(const KitMessage& m, KitThing* owner);

protected:
    int ItemOf(const KitMessage& m) const override { return UpdateGraphMenu(m); }

private:
    IADiffCalcButtonRef<QDMultiButton> changeButton;
    int changeIndex = 0;
    bool changeLoaded = false;
};
