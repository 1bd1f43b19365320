// Fills the geometry window's file table when the program loads: the
// storage dialog and the program language's check of a variable target.
#include "apps/geometry/GeometryFileHooks.h"
#include "apps/program/SentenceLet.h"
#include "apps/storage/StorageManager.h"

namespace {

unsigned short ChooseVariable(QDString* name, QDString* folder, int action, unsigned type, const char* title) {
    auto* dialog = new StorageManager(name, folder, action, type, title);
    return dialog->Execute();
}

int CheckVariablePath(const char* path, int length) {
    SentenceTarget target{};
    return SentenceLetedVar(path, length, &target, SENTENCE_USAGE_VARIABLE, 0);
}

[[maybe_unused]] const bool geometryFileHooksInstalled = [] {
    GeometryFileHooks& h = geometryFileHooks();
    h.ChooseVariable = &ChooseVariable;
    h.CheckVariablePath = &CheckVariablePath;
    return true;
}();

} // namespace
