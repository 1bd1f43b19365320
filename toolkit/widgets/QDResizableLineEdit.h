// The entry line of the graph, table, sequence and 3D graph windows: a line
// edit that follows its rectangle when the window resizes it, placing its
// Copy and Paste buttons and its text area again.
#pragma once

#include "toolkit/widgets/QDLineEdit.h"

class QDResizableLineEdit : public QDLineEdit {
public:
    using QDLineEdit::QDLineEdit;
    void Resize(KitRect r) override;
};
