// An exact integer of the CAS held for one scope, so that a break leaves
// nothing behind; the factoring methods keep their numbers in these.
#pragma once

#include "cas/kernel/BigInt.h"

class HeldInteger {
public:
    explicit HeldInteger(ip_integer* v = nullptr) : v_(v) {}
    ~HeldInteger() { ip_delete(v_); }
    HeldInteger(const HeldInteger&) = delete;
    HeldInteger& operator=(const HeldInteger&) = delete;
    const ip_integer* get() const { return v_; }
    ip_integer* copy() const { return ip_copy(v_); }
    ip_integer* release() {
        ip_integer* v = v_;
        v_ = nullptr;
        return v;
    }
    void reset(ip_integer* v) {
        ip_delete(v_);
        v_ = v;
    }

private:
    ip_integer* v_;
};
