/*
 * Converts an int to a decimal real by way of ltoo.
 */
#include "apps/graphics/PlaneReals.h"

#include "numbers/Primitives.h"

namespace plane {

SCReal Int(int n) {
    obcd x{};
    ltoo(n, &x);
    return SCReal(x);
}

} // namespace plane
