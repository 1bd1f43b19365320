/*
 * Arithmetic on signed integers held as a sign and a vector of 32-bit limbs, least significant
 * first. Each limb step works in 64 bits, storing the low half and passing the high half or a
 * borrow on. The signed operators pick a magnitude routine by the operands' signs and wrap its
 * result through make, while the in-place methods restore the same form themselves. That form has
 * no zero limb at the top and no negative zero, and isZero and compareMagnitudes give right
 * answers only while it holds.
 */
#include "kernel/regression/ExactInteger.h"

#include <algorithm>
#include <utility>

ExactInteger ExactInteger::fromUnsigned(uint64_t v) {
    std::vector<uint32_t> mag;
    while (v) {
        mag.push_back(static_cast<uint32_t>(v));
        v >>= 32;
    }
    return make(false, std::move(mag));
}

ExactInteger ExactInteger::fromSigned(int64_t v) {
    // Negating in unsigned arithmetic keeps the lowest int64_t defined: -2^63 becomes the
    // magnitude 2^63, which int64_t cannot hold.
    const ExactInteger m = fromUnsigned(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
    return v < 0 ? -m : m;
}

// Builds the value from the left: "305" goes through 3, 30 and 305. The characters are not
// checked, so they must be '0' to '9'; an empty string gives zero.
ExactInteger ExactInteger::fromDigits(const char* digits) {
    ExactInteger r;
    for (const char* p = digits; *p; ++p) {
        r.multiplySmall(10);
        r += fromUnsigned(static_cast<uint64_t>(*p - '0'));
    }
    return r;
}

ExactInteger ExactInteger::make(bool negative, std::vector<uint32_t> mag) {
    trim(&mag);
    ExactInteger r;
    // Tested after the trim, so a result of zero loses its sign whatever the caller passed, as
    // when zero is negated.
    r.negative_ = negative && !mag.empty();
    r.mag_ = std::move(mag);
    return r;
}

void ExactInteger::trim(std::vector<uint32_t>* v) {
    while (!v->empty() && v->back() == 0) v->pop_back();
}

int ExactInteger::compareMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // More limbs mean a larger value only because neither operand has a zero limb at the top.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

std::vector<uint32_t> ExactInteger::addMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    const std::vector<uint32_t>& longer = a.size() >= b.size() ? a : b;
    const std::vector<uint32_t>& shorter = a.size() >= b.size() ? b : a;
    std::vector<uint32_t> r(longer.size() + 1);
    uint64_t carry = 0;
    for (size_t i = 0; i < longer.size(); ++i) {
        // The carry stands first so that the sum is formed in 64 bits; it is at most 2^33 - 1, so
        // the next carry is 0 or 1.
        const uint64_t s = carry + longer[i] + (i < shorter.size() ? shorter[i] : 0);
        r[i] = static_cast<uint32_t>(s);
        carry = s >> 32;
    }
    r[longer.size()] = static_cast<uint32_t>(carry);
    trim(&r);
    return r;
}

// Needs a >= b, since a borrow left after the top limb is dropped. Example: 2^32 - 1 is {0, 1}
// minus {1}; the low limb becomes 0xFFFFFFFF with a borrow, the high one 0, and the trim leaves
// one limb.
std::vector<uint32_t> ExactInteger::subtractMagnitudes(const std::vector<uint32_t>& a,
                                                       const std::vector<uint32_t>& b) {
    std::vector<uint32_t> r(a.size());
    int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int64_t d = static_cast<int64_t>(a[i]) - borrow - (i < b.size() ? static_cast<int64_t>(b[i]) : 0);
        borrow = 0;
        if (d < 0) {
            d += int64_t{1} << 32;
            borrow = 1;
        }
        r[i] = static_cast<uint32_t>(d);
    }
    trim(&r);
    return r;
}

ExactInteger ExactInteger::operator-() const { return make(!negative_, mag_); }

ExactInteger ExactInteger::operator+(const ExactInteger& b) const {
    if (negative_ == b.negative_) return make(negative_, addMagnitudes(mag_, b.mag_));
    const int c = compareMagnitudes(mag_, b.mag_);
    if (c == 0) return ExactInteger();
    // With unlike signs the larger magnitude gives the sign and is the one subtracted from: 3 +
    // (-5) takes the last return and gives -(5 - 3) = -2.
    if (c > 0) return make(negative_, subtractMagnitudes(mag_, b.mag_));
    return make(b.negative_, subtractMagnitudes(b.mag_, mag_));
}

ExactInteger ExactInteger::operator-(const ExactInteger& b) const { return *this + (-b); }

ExactInteger ExactInteger::operator*(const ExactInteger& b) const {
    ExactInteger r;
    multiply(*this, b, &r);
    return r;
}

void ExactInteger::multiply(const ExactInteger& a, const ExactInteger& b, ExactInteger* out) {
    std::vector<uint32_t>& r = out->mag_;
    if (a.isZero() || b.isZero()) {
        r.clear();
        out->negative_ = false;
        return;
    }
    // Clears out's limbs before the operands are read, which is why out must not be a or b.
    r.assign(a.mag_.size() + b.mag_.size(), 0);
    for (size_t i = 0; i < a.mag_.size(); ++i) {
        uint64_t carry = 0;
        const uint64_t ai = a.mag_[i];
        for (size_t j = 0; j < b.mag_.size(); ++j) {
            // Cannot overflow: (2^32 - 1)^2 + 2(2^32 - 1) is exactly 2^64 - 1.
            const uint64_t t = ai * b.mag_[j] + r[i + j] + carry;
            r[i + j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        // Stored rather than added, because earlier rows have not reached this limb yet.
        r[i + b.mag_.size()] = static_cast<uint32_t>(carry);
    }
    trim(&r);
    out->negative_ = a.negative_ != b.negative_;
}

ExactInteger& ExactInteger::operator+=(const ExactInteger& b) {
    if (b.isZero()) return *this;
    // Unlike signs may shrink the number, so they go through operator+ and new storage. Below this
    // line the value is zero or has b's sign, and the magnitudes simply add.
    if (negative_ != b.negative_ && !isZero()) return *this = *this + b;
    negative_ = b.negative_;
    if (mag_.size() < b.mag_.size()) mag_.resize(b.mag_.size(), 0);
    uint64_t carry = 0;
    // Ends once b is used up and no carry is left, so adding a short number to a long sum touches
    // few limbs. No trim is needed, as the magnitude cannot shrink.
    for (size_t i = 0; i < mag_.size() && (carry || i < b.mag_.size()); ++i) {
        const uint64_t s = carry + mag_[i] + (i < b.mag_.size() ? b.mag_[i] : 0);
        mag_[i] = static_cast<uint32_t>(s);
        carry = s >> 32;
    }
    if (carry) mag_.push_back(static_cast<uint32_t>(carry));
    return *this;
}

// m must not be 0: there is no trim here, so zero limbs would stay. The callers pass powers of
// ten.
void ExactInteger::multiplySmall(uint32_t m) {
    uint64_t carry = 0;
    for (uint32_t& limb : mag_) {
        const uint64_t t = static_cast<uint64_t>(limb) * m + carry;
        limb = static_cast<uint32_t>(t);
        carry = t >> 32;
    }
    if (carry) mag_.push_back(static_cast<uint32_t>(carry));
    if (mag_.empty()) negative_ = false;
}

ExactInteger ExactInteger::shiftedLeft(int bits) const {
    if (isZero()) return *this;
    const size_t limbs = static_cast<size_t>(bits / 32);
    const int rest = bits % 32;
    // The extra limb takes the bits pushed out of the top one; make drops it if it stays zero.
    std::vector<uint32_t> r(mag_.size() + limbs + 1, 0);
    for (size_t i = 0; i < mag_.size(); ++i) {
        const uint64_t w = static_cast<uint64_t>(mag_[i]) << rest;
        r[i + limbs] |= static_cast<uint32_t>(w);
        r[i + limbs + 1] |= static_cast<uint32_t>(w >> 32);
    }
    return make(negative_, std::move(r));
}

ExactInteger ExactInteger::shiftedRight(int bits) const {
    ExactInteger r = *this;
    r.shiftRight(bits);
    return r;
}

void ExactInteger::shiftRight(int bits) {
    const size_t limbs = static_cast<size_t>(bits / 32);
    const int rest = bits % 32;
    if (limbs >= mag_.size()) {
        mag_.clear();
    } else {
        const size_t n = mag_.size() - limbs;
        for (size_t i = 0; i < n; ++i) {
            const uint64_t high = i + limbs + 1 < mag_.size() ? mag_[i + limbs + 1] : 0;
            // Each new limb is cut from a 64-bit window over two old ones. Going upwards is what
            // allows working in place, since the limbs read lie at or above the one written. The
            // sign is left out of the shift, so -5 shifted by 1 gives -2.
            mag_[i] = static_cast<uint32_t>(((high << 32) | mag_[i + limbs]) >> rest);
        }
        mag_.resize(n);
        trim(&mag_);
    }
    if (mag_.empty()) negative_ = false;
}

void ExactInteger::divideSmall(uint32_t d) {
    uint64_t rest = 0;
    for (size_t i = mag_.size(); i-- > 0;) {
        // rest is below d, so cur is below d·2^32 and the quotient fits one limb.
        const uint64_t cur = (rest << 32) | mag_[i];
        mag_[i] = static_cast<uint32_t>(cur / d);
        rest = cur % d;
    }
    trim(&mag_);
    if (mag_.empty()) negative_ = false;
}

ExactInteger ExactInteger::timesPowerOfTen(int k) const {
    ExactInteger r = *this;
    // 10^9 is the largest power of ten in 32 bits. For k = 20 this multiplies twice by 10^9, and
    // the rest of the method once by 100.
    for (; k >= 9; k -= 9) r.multiplySmall(1000000000u);
    uint32_t m = 1;
    while (k-- > 0) m *= 10;
    if (m != 1) r.multiplySmall(m);
    return r;
}

void ExactInteger::divide(const ExactInteger& a, const ExactInteger& b, ExactInteger* quotient,
                          ExactInteger* remainder) {
    // Results are built here and moved out at the end, so quotient or remainder may be the same
    // object as a or b, and either may be null.
    ExactInteger q, r;
    if (b.isZero() || compareMagnitudes(a.mag_, b.mag_) < 0) {
        r = b.isZero() ? ExactInteger() : a;
    } else if (b.mag_.size() == 1) {
        // Short division.
        std::vector<uint32_t> qm(a.mag_.size());
        uint64_t rest = 0;
        for (size_t i = a.mag_.size(); i-- > 0;) {
            const uint64_t cur = (rest << 32) | a.mag_[i];
            qm[i] = static_cast<uint32_t>(cur / b.mag_[0]);
            rest = cur % b.mag_[0];
        }
        q = make(a.negative_ != b.negative_, std::move(qm));
        // The signs follow truncation: -7 / 2 gives the quotient -3 and the remainder -1.
        r = make(a.negative_, {static_cast<uint32_t>(rest)});
    } else {
        // Long division of normalised operands, one quotient limb per step
        // estimated from the top two limbs and corrected at most twice.
        int shift = 0;
        // Scales both operands until the divisor's top bit is set, which keeps the estimates below
        // close. The quotient is unchanged by this, and the remainder is scaled back at the end.
        // The loop ends because the top limb is never zero.
        for (uint32_t top = b.mag_.back(); !(top & 0x80000000u); top <<= 1) ++shift;
        auto shifted = [shift](const std::vector<uint32_t>& v, size_t extra) {
            std::vector<uint32_t> s(v.size() + extra);
            for (size_t i = 0; i < v.size(); ++i) {
                const uint64_t w = static_cast<uint64_t>(v[i]) << shift;
                s[i] |= static_cast<uint32_t>(w);
                if (i + 1 < s.size()) s[i + 1] |= static_cast<uint32_t>(w >> 32);
            }
            return s;
        };
        const std::vector<uint32_t> d = shifted(b.mag_, 0);
        std::vector<uint32_t> u = shifted(a.mag_, 1);
        const size_t n = d.size(), m = a.mag_.size() - n;
        std::vector<uint32_t> qm(m + 1);
        const uint64_t base = uint64_t{1} << 32;
        for (size_t j = m + 1; j-- > 0;) {
            const uint64_t top = (static_cast<uint64_t>(u[j + n]) << 32) | u[j + n - 1];
            uint64_t qhat = top / d[n - 1], rhat = top % d[n - 1];
            // The divisor has at least two limbs here, so d[n - 2] exists. Testing against the
            // next limb leaves qhat at most one too large. Once rhat reaches 2^32 the test could
            // no longer hold, and the shift of rhat would overflow, hence the break.
            while (qhat >= base || qhat * d[n - 2] > ((rhat << 32) | u[j + n - 2])) {
                --qhat;
                rhat += d[n - 1];
                if (rhat >= base) break;
            }
            int64_t borrow = 0;
            uint64_t carry = 0;
            for (size_t i = 0; i < n; ++i) {
                const uint64_t p = qhat * d[i] + carry;
                carry = p >> 32;
                // Subtracts qhat times the divisor from u in place, lined up at limb j; t is at
                // least -2^32, so a borrow of 1 is enough.
                const int64_t t = static_cast<int64_t>(u[i + j]) - borrow - static_cast<int64_t>(p & 0xFFFFFFFFu);
                u[i + j] = static_cast<uint32_t>(t);
                borrow = t < 0 ? 1 : 0;
            }
            const int64_t t = static_cast<int64_t>(u[j + n]) - borrow - static_cast<int64_t>(carry);
            u[j + n] = static_cast<uint32_t>(t);
            if (t < 0) {
                // The estimate was one too large: add the divisor back.
                --qhat;
                uint64_t c = 0;
                for (size_t i = 0; i < n; ++i) {
                    const uint64_t s = static_cast<uint64_t>(u[i + j]) + d[i] + c;
                    u[i + j] = static_cast<uint32_t>(s);
                    c = s >> 32;
                }
                // The final carry cancels the borrow that made t negative and drops out in the
                // 32-bit cast.
                u[j + n] = static_cast<uint32_t>(u[j + n] + c);
            }
            qm[j] = static_cast<uint32_t>(qhat);
        }
        // What is left in the low n limbs of u is the remainder times 2^shift, so it is shifted
        // back.
        std::vector<uint32_t> rm(n);
        for (size_t i = 0; i < n; ++i) {
            const uint64_t w = (static_cast<uint64_t>(i + 1 < u.size() ? u[i + 1] : 0) << 32) | u[i];
            rm[i] = static_cast<uint32_t>(w >> shift);
        }
        q = make(a.negative_ != b.negative_, std::move(qm));
        r = make(a.negative_, std::move(rm));
    }
    if (quotient) *quotient = std::move(q);
    if (remainder) *remainder = std::move(r);
}

ExactInteger ExactInteger::operator/(const ExactInteger& b) const {
    ExactInteger q;
    divide(*this, b, &q, nullptr);
    return q;
}

std::string ExactInteger::digits() const {
    if (isZero()) return "0";
    std::vector<uint32_t> v = mag_;
    std::string out;
    while (!v.empty()) {
        uint64_t rest = 0;
        for (size_t i = v.size(); i-- > 0;) {
            const uint64_t cur = (rest << 32) | v[i];
            v[i] = static_cast<uint32_t>(cur / 1000000000u);
            rest = cur % 1000000000u;
        }
        trim(&v);
        // Every group but the last gives nine digits, keeping inner zeros; the last stops at its
        // leading digit. 5000000012 yields 12 as "210000000", then "5", and is reversed
        // afterwards. The trim must come first, since an empty v marks the last group.
        for (int k = 0; k < 9 && (!v.empty() || rest); ++k) {
            out.push_back(static_cast<char>('0' + rest % 10));
            rest /= 10;
        }
    }
    std::reverse(out.begin(), out.end());
    return out;
}

uint64_t ExactInteger::magnitude(bool* fits) const {
    *fits = mag_.size() <= 2;
    if (!*fits) return 0;
    uint64_t v = 0;
    // At most two limbs get here, so nothing is shifted out. The sign is ignored, and zero gives 0
    // with *fits true.
    for (size_t i = mag_.size(); i-- > 0;) v = (v << 32) | mag_[i];
    return v;
}
