// The wizard's graphs of the binomial, Poisson, geometric and
// hypergeometric distributions: one bar per whole number, the probability
// of that number or the cumulative one from the lower bound, drawn by the
// statistics graph window from the hidden lists "DistX" and "DistY" of
// "system".
#pragma once

#include "apps/statistics/Distribution.h"

class DiscreteDistribution : public Distribution {
public:
    DiscreteDistribution(_DistType type, _DistGraphType graph, DistributionSource* source);

    void SetView() override;
    void SetViewWindow(_ViewWindow& window) override;
    void GraphCD() override;
    // P(lower <= X <= x) with the distribution's parameters.
    virtual obcd GetValueAtX(const obcd& x) = 0;

    // The density template eq at the whole number xText (0 below 0, past
    // the number of trials, or where it is undefined).
    obcd GetEquationValueAtX(const QDString& eq, const QDString& xText);
    void DrawDiscreteDistribution(const QDString& eq, const QDString& xText);
    // The cumulative values over the range; true when a break stopped it.
    bool OutputNearbyValues();

    int FirstX() const { return firstX; }
    int WindowEnd() const { return windowEnd; }
    int ValueCount() const { return valueCount; }

    obcd x{};
    int firstX = 0;
    int windowEnd = 0;
    int valueCount = 0;
    obcd largest{};
    obcd lower{};
    obcd upper{};

protected:
    // Reads the bounds and makes the lists once the graph kind is known.
    void Prepare();
    // Writes the next pair; a failing store is kept to be reported.
    void AddPair(const obcd& xValue, const obcd& yValue);
    // Shows the histogram, or the error that kept a pair out.
    void DrawHistogram();

    int counter = 0;
    int storeError = 0;
    bool prepared = false;
};

class BinomialDistribution : public DiscreteDistribution {
public:
    BinomialDistribution(_DistGraphType graph, DistributionSource* source);
    void GraphPD() override;
    obcd GetValueAtX(const obcd& at) override;

private:
    QDString nText, pText;
};

class PoissonDistribution : public DiscreteDistribution {
public:
    PoissonDistribution(_DistGraphType graph, DistributionSource* source);
    void GraphPD() override;
    obcd GetValueAtX(const obcd& at) override;

private:
    QDString meanText;
};

class GeoDistribution : public DiscreteDistribution {
public:
    GeoDistribution(_DistGraphType graph, DistributionSource* source);
    void GraphPD() override;
    obcd GetValueAtX(const obcd& at) override;

private:
    QDString pText;
};

class HypGeoDistribution : public DiscreteDistribution {
public:
    HypGeoDistribution(_DistGraphType graph, DistributionSource* source);
    void GraphPD() override;
    obcd GetValueAtX(const obcd& at) override;

private:
    QDString mText, bigNText, nText;
};
