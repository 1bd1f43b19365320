/*
 * Turns UTF-8 input into host text and back into local 8-bit bytes; both pointer conversions
 * refill one shared buffer, so a new conversion can invalidate an earlier pointer.
 */
#include "core/host/UCString.h"

UCString::UCString(const char* b) : text(b ? QString::fromUtf8(b) : QString()) {}

UCString::UCString(unsigned char* b) : UCString(reinterpret_cast<const char*>(b)) {}

UCString::operator unsigned char*() {
    bytes = text.toLocal8Bit();
    return reinterpret_cast<unsigned char*>(bytes.data());
}

UCString::operator const void*() { return static_cast<unsigned char*>(*this); }
