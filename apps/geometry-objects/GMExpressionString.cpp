/*
 * Implements an edit field whose constructor passes its arguments to QDKitString and whose Init
 * leaves it outside expression mode with no links.
 */
#include "apps/geometry-objects/GMExpressionString.h"

GMExpressionString::GMExpressionString(const KitRect& rect, const char* text, unsigned short id,
                                       unsigned short style, short maxLength)
    : QDKitString(rect, text, id, style, maxLength) {}

GMExpressionString::~GMExpressionString() = default;

void GMExpressionString::Init() {
    expression_mode = 0;
    window = nullptr;
    view = nullptr;
}
