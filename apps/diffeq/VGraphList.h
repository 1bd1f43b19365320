// The equations of a differential-equation graph and the choice of what is
// plotted. The kind of graph is the list's class: VGraphList is the system
// of n-th order (no field), VGraphDField the first-order equation with a
// slope field, VGraphPPlane the two-equation system with a phase plane.
//
// Variable numbers: 0 t, 1 x, 2 y, n >= 3 "y<n-2>" (3 is y1). The solver's
// state vector holds the independent variable at position 0 and the
// dependent variables of the selected equations after it.
#pragma once

#include <cstdint>

#include "apps/diffeq/QDObArray.h"
#include "cas/kernel/QDFuzzyExpression.h"
#include "core/QDString.h"

class VGraphEquation : public QDSequenceableObject {
public:
    VGraphEquation() = default;
    VGraphEquation(const VGraphEquation& other);
    VGraphEquation& operator=(const VGraphEquation&) = delete;
    ~VGraphEquation() override = default;
    VGraphEquation* Clone() const { return new VGraphEquation(*this); }

    void Read(QDReadFile& file) override;
    void Write(QDWriteFile& file) override;

    // False when the linear text is the same as the held one.
    bool SetExpression(const QDExpression& e);
    bool SetSelected(bool on);
    // The flag, and the expression holds a usable tree.
    bool IsSelected() const;
    bool IsUsable() const { return expression.HasUsableExpression(); }
    void OwnContents() { expression.OwnContents(); }

    uint8_t selected = 0;
    QDFuzzyExpression expression;
};

class VGraphList : public QDObArray {
public:
    static constexpr int kLastVariable = 102;  // y100

    VGraphList();
    // Copies the axes, the independent variable, the t values and every
    // equation; the kinds then set their own defaults on top.
    VGraphList(const VGraphList& other);
    VGraphList& operator=(const VGraphList&) = delete;
    ~VGraphList() override = default;

    QDSequenceableObject* NewObject() override { return new VGraphEquation(); }
    void Read(QDReadFile& file) override;
    void Write(QDWriteFile& file) override;
    virtual VGraphList* Clone() const { return new VGraphList(*this); }
    virtual int GetType() const { return 0; }
    virtual bool HasField() const { return false; }
    virtual int GetXAxisIndex();
    virtual int GetYAxisIndex();
    virtual int GetXAxis() const;
    virtual int GetYAxis(bool avoid) const;
    virtual int GetIndep() const { return indep; }
    virtual void SetXAxis(int n);
    virtual void SetYAxis(int n);
    virtual void SetIndep(int n);
    virtual void GetInDependLabel(QDString& s);
    virtual void GetDependLabel(int i, QDString& s) const;
    virtual void GetVarLabel(int n, QDString& s) const;
    virtual void GetXLabel(QDString& s) const { GetVarLabel(GetXAxis(), s); }
    virtual void GetYLabel(QDString& s) const { GetVarLabel(GetYAxis(true), s); }

    void OwnContents();
    VGraphEquation* EquationAt(int i) const { return static_cast<VGraphEquation*>(GetAt(i)); }
    // Appends an entry first when the list is empty or i is the count; the
    // last entry for i beyond the list.
    VGraphEquation* GetVGraphAt(int i);
    QDFuzzyExpression* GetExpression(int i);
    // Creates the entries up to i when needed.
    bool SetExpression(int i, const QDExpression& e);

    // The (k+1)-th selected equation (flag set, usable), or null.
    VGraphEquation* GetSelectedAt(int k) const;
    QDFuzzyExpression* GetSelectedExpression(int k) const;
    QDFuzzyExpression* GetI() const { return GetSelectedExpression(0); }
    QDFuzzyExpression* GetJ() const { return GetSelectedExpression(1); }
    bool HasI() const { return GetI() != nullptr; }
    bool HasJ() const { return GetJ() != nullptr; }
    int SelectedCount() const;

    bool SetTMinMax(const obcd& t0, const obcd& a, const obcd& b);
    // The independent variable is on neither axis: curves run over
    // t min .. t max from t0.
    bool UseTMinMax() const;

    // State-vector position of a variable number, capped at the number of
    // selected equations.
    int PositionOf(int variable) const;
    int RawGetXAxisIndex() const { return PositionOf(xAxis); }
    int RawGetYAxisIndex() const { return PositionOf(yAxis); }

    int32_t xAxis = 1;
    int32_t yAxis = 3;
    int32_t indep = 1;
    obcd t0{};
    obcd tMin{};
    obcd tMax{};
};

class VGraphDField : public VGraphList {
public:
    VGraphDField();
    explicit VGraphDField(const VGraphList& other);
    VGraphList* Clone() const override { return new VGraphDField(*this); }
    int GetType() const override { return 1; }
    bool HasField() const override;
    int GetXAxisIndex() override { return 0; }
    int GetYAxisIndex() override { return 1; }
    int GetXAxis() const override { return GetIndep(); }
    void GetDependLabel(int i, QDString& s) const override;
};

class VGraphPPlane : public VGraphList {
public:
    VGraphPPlane();
    explicit VGraphPPlane(const VGraphList& other);
    VGraphList* Clone() const override { return new VGraphPPlane(*this); }
    int GetType() const override { return 2; }
    bool HasField() const override;
    int GetXAxisIndex() override { return 1; }
    int GetYAxisIndex() override { return 2; }
    int GetXAxis() const override { return xAxis; }
    void GetInDependLabel(QDString& s) override;
    void GetDependLabel(int i, QDString& s) const override;
};
