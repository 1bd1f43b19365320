// The statistics wizard's distribution graphs in the graph window: the
// density of the normal, Student t, chi-square or F distribution with the
// tails or the interval of the result shaded, a line at a density value,
// the box plots of a one-way analysis of variance and the scatter plot and
// line of a linear regression t test. A distribution lives for one Graph()
// and reads every number by label from the wizard's pages.
#pragma once

#include <initializer_list>
#include <string>

#include "apps/stat-engine/DistributionSource.h"
#include "core/QDString.h"
#include "numbers/obcd.h"

struct _ViewWindow;
class GraphWindow;

enum _DistType : int {
    kDistNone = 0,
    kDistNormal = 1,
    kDistT = 2,
    kDistChi = 3,
    kDistF = 4,
    kDistBinomial = 5,
    kDistPoisson = 6,
    kDistGeo = 7,
    kDistAnova = 8,
    kDistHypGeo = 9,
};

enum _DistGraphType : int {
    kGraphTest = 0,
    kGraphTwoSample = 1,
    kGraphPD = 2,
    kGraphCD = 3,
    kGraphOneProp = 4,
    kGraphTwoProp = 5,
    kGraphInterval = 6,
    kGraphDifferenceInterval = 7,
    kGraphInverse = 8,
    kGraphLinReg = 9,
};

class Distribution {
public:
    Distribution(_DistType type, _DistGraphType graph, DistributionSource* source);
    virtual ~Distribution() = default;
    Distribution(const Distribution&) = delete;
    Distribution& operator=(const Distribution&) = delete;

    virtual void SetView();
    virtual void SetViewWindow(_ViewWindow& window);
    virtual void GraphTest() {}
    virtual void GraphTwoSample() { GraphTest(); }
    virtual void GraphPD() {}
    virtual void GraphCD() {}
    virtual void GraphOneProp() {}
    virtual void GraphTwoProp() {}
    virtual void GraphInterval() {}
    virtual void GraphDifferenceInterval() {}
    virtual void GraphInverse() {}
    virtual void GraphLinReg() {}
    virtual void Graph();

    // The value of the result line with that label (undefined without one).
    obcd GetNamedOBCD(const char* label);
    obcd GetNamedOBCD(int message);
    // The text given for the argument with that label.
    QDString GetNamedStat(const char* label);
    // The result line's value as text, else the argument's text.
    QDString GetStatFromEither(const QDString& label);
    // The degrees of freedom: "df", or n - 1 when it is missing.
    QDString GetDOF();
    QDString GetDOFFromSampleSize(const QDString& label);
    // The view window of a normal curve of that deviation and mean.
    void SetNormalView(const QDString& sd, const QDString& mean);
    void DrawPDGraph(const QDString& eq, const QDString& xText);
    void DrawCDGraph(const QDString& eq, obcd lower, obcd upper, const QDString& suffix);
    virtual void DrawAnyTails(const QDString& eq, const QDString& statLabel, int condition, const char* lowerText,
                              const char* upperText);

    _DistType type;
    _DistGraphType graphType;
    DistributionSource* source;
    int selectedCalculation = 0;
};

class NormalDistribution : public Distribution {
public:
    using Distribution::Distribution;
    void GraphTest() override;
    void GraphPD() override;
    void GraphCD() override;
    void GraphInverse() override;
};

class TDistribution : public Distribution {
public:
    using Distribution::Distribution;
    void GraphTest() override;
    void GraphPD() override;
    void GraphCD() override;
    void GraphLinReg() override;
    QDString ConstructTGraphEquation();
};

class ChiDistribution : public Distribution {
public:
    using Distribution::Distribution;
    void SetViewWindow(_ViewWindow& window) override;
    void GraphTest() override;
    void GraphPD() override;
    void GraphCD() override;
    QDString ConstructChiGraphEquation();
    QDString GetMaxChiXString();
};

class FDistribution : public Distribution {
public:
    using Distribution::Distribution;
    void SetViewWindow(_ViewWindow& window) override;
    void GraphTwoSample() override;
    void GraphPD() override;
    void GraphCD() override;
    void DrawFTails(const QDString& eq, int condition, const char* lowerText, const char* upperText);
    static QDString ConstructFGraphEquation(const QDString& n, const QDString& d);
    static QDString GetFGraphBetaLogarithm(const QDString& n, const QDString& d);
};

class AnovaDistribution : public Distribution {
public:
    using Distribution::Distribution;
    void Graph() override;
};

class DistributionFactory {
public:
    virtual ~DistributionFactory() = default;
    // The distribution of the kinds (null for none), the caller's to delete.
    Distribution* MakeDistribution(_DistType type, _DistGraphType graph, DistributionSource* source);
};

// Value and text helpers of the graphs.
// The pattern with each "%s" replaced by the next argument.
std::string FormatEquation(const char* pattern, std::initializer_list<std::string> args);
// The view window's dots from its ranges and the graph area.
void SetViewDots(_ViewWindow& window);
obcd StrToOBCD(const char* text);
QDString SubstituteChar(const char* text, char ch, const QDString& with);
QDString CodeConvert(const QDString& text);
QDString ConvertLnStringToLog(const QDString& s);
obcd Integrate(const QDString& f, const char* a, const char* b, const char* tolerance);
void FindSpacedMinMaxY(const obcd& peak, obcd& ymin, obcd& ymax);
bool IsTwoTailed(int condition);
bool NeedsLeftTail(int condition);
bool NeedsRightTail(int condition);
// The distribution and graph kinds of wizard operation op (0-56).
bool FindOperation(int op, int& distType, int& graphType);
// Shades under eq between lower and upper (nothing when lower >= upper).
void ShadeEquation(const QDString& eq, obcd lower, obcd upper);
void GraphEquation(const QDString& eq);
void ForceGraphRedraw();
// Starts tracing in the graph window shown (queued, so the histogram drawn
// just before is on screen first).
void ForceTrace(GraphWindow* window);
// Draws through the hook the wizard calls.
bool GraphDistribution(int distType, int graphType, DistributionSource& source, int calc);
