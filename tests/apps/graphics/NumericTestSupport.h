// Functions from lambdas for the numeric toolkit, and a fixture that lets
// the walkers' break test through (a calculator that is running, with no
// break asked for) or breaks after a number of tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "PlaneTestSupport.h"
#include "apps/graphics/SCFunction.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"

namespace planetest {

class Fn : public SCFunction {
public:
    explicit Fn(std::function<SCReal(const SCReal&)> body) : m_body(std::move(body)) {}
    using SCFunction::operator();
    SCReal operator()(SCReal x) override {
        ++calls;
        return m_body(x);
    }
    SCFunction* clone() override { return new Fn(m_body); }
    int calls = 0;

private:
    std::function<SCReal(const SCReal&)> m_body;
};

inline SCReal Sq(const SCReal& x) { return x * x; }
// A new function for an owner that takes it (a curve).
inline Fn* F(std::function<SCReal(const SCReal&)> body) { return new Fn(std::move(body)); }

class NumericTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_wasRunning = IsQuandrelRunning();
        SetQuandrelRunning(1);
        m_savedBreak = shellHooks().breakRequested;
    }
    void TearDown() override {
        shellHooks().breakRequested = m_savedBreak;
        CalcBusyDispOFF();
        SetQuandrelRunning(m_wasRunning);
    }
    // The user breaks at the n-th break test from now on.
    static void BreakAfter(int n) {
        breakTests() = 0;
        breakAt() = n;
        shellHooks().breakRequested = [] { return ++breakTests() >= breakAt(); };
    }
    static int& breakTests() {
        static int n = 0;
        return n;
    }
    static int& breakAt() {
        static int n = 0;
        return n;
    }

private:
    int m_wasRunning = 0;
    bool (*m_savedBreak)() = nullptr;
};

} // namespace planetest
