#include "apps/storage/VariableManager.h"

namespace {

int standIn() { return 1000; }

VariableManagerRun current = standIn;

} // namespace

int VariableManagerMain() { return current(); }

VariableManagerRun SetVariableManagerRun(VariableManagerRun run) {
    VariableManagerRun previous = current;
    current = run ? run : standIn;
    return previous;
}
