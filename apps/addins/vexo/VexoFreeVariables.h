// The variables of a zone's lines kept free while the zone is checked: a
// value the user stored (x from a numeric solve) must change no verdict.
// The scope opens a local folder, as a function call does, and declares
// each single-letter variable of the lines in it without a value, so the
// CAS finds them there and leaves them as symbols; the folder closes
// again when the scope ends.
#pragma once

#include <vector>

#include "core/QDString.h"

class VexoFreeVariables {
public:
    explicit VexoFreeVariables(const std::vector<QDString>& lines);
    ~VexoFreeVariables();
    VexoFreeVariables(const VexoFreeVariables&) = delete;
    VexoFreeVariables& operator=(const VexoFreeVariables&) = delete;

private:
    bool open = false;
};
