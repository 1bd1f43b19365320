// A CAS that answers the summary table's commands from a script keyed by
// the exact command text, so that the search's control flow and the texts
// it builds are tested without the CAS commands themselves. Rules answer
// whole families of commands (the real-point checks of a bisection).
// Anything unscripted fails the test, or goes to the real CAS when
// fallBack is set.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "apps/table/CasCommandEvaluator.h"

namespace tabletest {

struct Answer {
    int code = 0;
    std::string text;
    bool numeric = false;
};

inline Answer A(const std::string& text) { return {0, text, false}; }
inline Answer E(int code) { return {code, "", false}; }

class FakeCas : public CasCommandEvaluator {
public:
    using Rule = std::function<bool(const std::string& command, Answer& out)>;

    FakeCas() : previous(SetCasCommandEvaluator(this)) {}
    ~FakeCas() override { SetCasCommandEvaluator(previous); }
    FakeCas(const FakeCas&) = delete;
    FakeCas& operator=(const FakeCas&) = delete;

    FakeCas& On(const std::string& command, Answer answer) {
        script[command] = std::move(answer);
        return *this;
    }
    FakeCas& Rule_(Rule rule) {
        rules.push_back(std::move(rule));
        return *this;
    }
    // Every "approx(im(" check answers real (0) where real(x) holds.
    FakeCas& RealWhere(const std::string& f, std::function<bool(double)> real) {
        const std::string head = "approx(im(" + f + "|x=";
        return Rule_([head, real](const std::string& c, Answer& out) {
            if (c.rfind(head, 0) != 0)
                return false;
            const double x = std::atof(c.substr(head.size()).c_str());
            out = real(x) ? A("0") : E(17);
            return true;
        });
    }

    int Evaluate(const std::string& text, int verify, std::string& result) override {
        asked.push_back(text);
        verified.push_back(verify);
        Answer a;
        if (!Find(text, a)) {
            if (fallBack)
                return CasCommandEvaluator::Evaluate(text, verify, result);
            ADD_FAILURE() << "unscripted command: " << text;
            a = E(2);
        }
        result = a.code ? "" : a.text;
        return a.code;
    }
    int Solve(const std::string& text, std::string& result, bool& numeric) override {
        Answer a;
        const bool known = Find(text, a);
        const int code = Evaluate(text, 1, result);
        numeric = known && a.numeric;
        return code;
    }

    bool Asked(const std::string& command) const {
        for (const std::string& c : asked)
            if (c == command)
                return true;
        return false;
    }

    std::vector<std::string> asked;
    std::vector<int> verified;
    bool fallBack = false;

private:
    bool Find(const std::string& text, Answer& a) const {
        if (auto it = script.find(text); it != script.end()) {
            a = it->second;
            return true;
        }
        for (const Rule& r : rules)
            if (r(text, a))
                return true;
        return false;
    }

    std::map<std::string, Answer> script;
    std::vector<Rule> rules;
    CasCommandEvaluator* previous;
};

} // namespace tabletest
