// Selected graphs of a drawing: a function or polar graph shows "y=" or
// "r=" and its formula, a parametric curve its pair of formulas, and a
// typed formula replaces the curve's; a point plot shows and copies its
// points as a matrix of rows (x, y).
#pragma once

#include "apps/geometry-objects/GeometrySelection.h"

class QDExpression;

class FunctionGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 8; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    void AsMathInput(CLinearMathObject& result) override;
    // The graph dialog; a formula it leaves that no graph can show is
    // "Invalid Function".
    bool OwnDisplay(GeometryModuleWindow* window, QDString& text) override;
    // A typed formula ("y=" or "r=" in front or not) becomes the curve's;
    // one that does not parse or that no graph can show is refused with an
    // error.
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    bool ReportsRefusedLock() override { return true; }

    static bool IsAcceptableFunction(const QDExpression& e);
    // The text after a leading "y=" or "r=" (blanks allowed around them);
    // any other text whole.
    static QDString CleanString(const QDString& text);
};

class PolarFunctionGeometrySelection : public FunctionGeometrySelection {
public:
    using FunctionGeometrySelection::FunctionGeometrySelection;

    int type() override { return 9; }
    bool OwnDisplay(GeometryModuleWindow* window, QDString& text) override;
};

class ParametricCurveGeometrySelection
    : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 10; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    // x(t) above y(t).
    void AsMathInput(CLinearMathObject& result) override;
    bool OwnDisplay(GeometryModuleWindow* window, QDString& text) override;
    // A typed pair "[x(t),y(t)]" becomes the curve over its parameter range;
    // one that does not read is refused with an error.
    bool OnLockConstraint(constraint_engine* engine, QDString* text) override;
    bool ReportsRefusedLock() override { return true; }
};

class PointPlotGeometrySelection : public RemembersDisplayType<SingleEntityGeometrySelection, kSelectEquation> {
public:
    using RemembersDisplayType::RemembersDisplayType;

    int type() override { return 12; }
    QDDropDownButton* GetSelectorButton() override;
    QDString AsString(uint16_t display_type) override;
    void AsMathInput(CLinearMathObject& result) override;
};
