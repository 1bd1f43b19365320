// The one-line edit field of the geometry window's toolbar (the measurement
// box): a product edit field that knows its window and view, and whether it
// is editing an expression.
#pragma once

#include "toolkit/widgets/QDKitString.h"

class GeomWindow;
class GeometryModuleWindow;

class GMExpressionString : public QDKitString {
public:
    GMExpressionString(const KitRect& rect, const char* text, unsigned short id, unsigned short style,
                       short maxLength);
    ~GMExpressionString() override;

    // Clears the flag and both pointers; the window then sets the pointers.
    void Init();

    unsigned char expression_mode = 0;
    GeometryModuleWindow* window = nullptr;
    GeomWindow* view = nullptr;
};
