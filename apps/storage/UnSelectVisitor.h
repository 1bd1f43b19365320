// The selection visitor that takes the selection away: every math window
// a drag covers loses its selection, the lines outside keep theirs.
#pragma once

#include "mathedit/windows/SelectVisitor.h"

class UnSelectVisitor : public SelectVisitor {
public:
    using SelectVisitor::SelectVisitor;
    void Action(MathWindowQD* w) override;
};
