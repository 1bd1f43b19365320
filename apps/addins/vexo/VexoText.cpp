#include "apps/addins/vexo/VexoText.h"

#include "core/CalculatorCharset.h"

VexoCodes VexoDecode(const char* text) {
    VexoCodes out;
    if (!text)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        // A lead byte right before the end stands alone rather than eat the
        // terminator.
        if (IsLeadByte(*p) && p[1]) {
            out.push_back(static_cast<unsigned short>(p[0] << 8 | p[1]));
            p += 2;
        } else {
            out.push_back(*p++);
        }
    }
    return out;
}

VexoCodes VexoDecode(const QDString& text) { return VexoDecode(text.Text()); }

std::string VexoBytes(const VexoCodes& codes) {
    std::string s;
    s.reserve(codes.size());
    for (unsigned short c : codes) {
        if (c > 0xFF) {
            s.push_back(static_cast<char>(c >> 8));
            s.push_back(static_cast<char>(c & 0xFF));
        } else if (c != 0) {
            s.push_back(static_cast<char>(c));
        }
    }
    return s;
}

QDString VexoEncode(const VexoCodes& codes) { return QDString(VexoBytes(codes).c_str()); }

VexoCodes VexoSlice(const VexoCodes& codes, size_t from, size_t to) {
    if (to > codes.size())
        to = codes.size();
    if (from >= to)
        return {};
    return VexoCodes(codes.begin() + static_cast<long>(from), codes.begin() + static_cast<long>(to));
}

unsigned short VexoLower(unsigned short code) {
    return code >= 'A' && code <= 'Z' ? static_cast<unsigned short>(code + 32) : code;
}

bool VexoHas(const VexoCodes& codes, unsigned short code) {
    for (unsigned short c : codes)
        if (c == code)
            return true;
    return false;
}
