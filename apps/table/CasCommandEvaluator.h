// How the critical-point search and the summary table reach the CAS: by
// texts of commands, each evaluated on its own with x and y protected, the
// answer read back as text. The evaluator in use is one process-wide
// pointer, so that tests can answer the commands themselves and see the
// texts that were built.
#pragma once

#include <string>

class CasCommandEvaluator {
public:
    virtual ~CasCommandEvaluator() = default;
    // 0 with result the answer's text, or the CAS error number (result then
    // empty). verify runs the command with the verification flag set.
    virtual int Evaluate(const std::string& text, int verify, std::string& result);
    // A solve: as Evaluate with the verification flag; numeric is set when
    // the solve fell back on the numeric solver.
    virtual int Solve(const std::string& text, std::string& result, bool& numeric);
};

// The evaluator in use (never null); the program's own unless replaced.
CasCommandEvaluator& casCommandEvaluator();
// Replaces the evaluator (null puts the program's own back); the previous
// one is returned.
CasCommandEvaluator* SetCasCommandEvaluator(CasCommandEvaluator* evaluator);
