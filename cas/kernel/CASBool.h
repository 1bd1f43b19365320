// Three-valued truth of CAS comparisons: true, false, or undetermined (the
// CAS could not decide).
#pragma once

class CASBOOL {
public:
    static constexpr int True = 0;
    static constexpr int False = 1;
    static constexpr int Undetermined = 2;

    constexpr CASBOOL() = default;
    constexpr explicit CASBOOL(int v) : value_(v == True || v == False ? v : Undetermined) {}
    constexpr int Value() const { return value_; }

private:
    int value_ = Undetermined;
};

// 0 -> 1, 1 -> 0, 2 -> 2.
constexpr CASBOOL operator!(CASBOOL a) {
    return a.Value() == CASBOOL::Undetermined ? a : CASBOOL(a.Value() == CASBOOL::True ? CASBOOL::False : CASBOOL::True);
}
// False when either is false; true when both are true; else undetermined.
constexpr CASBOOL operator&&(CASBOOL a, CASBOOL b) {
    if (a.Value() == CASBOOL::False || b.Value() == CASBOOL::False) return CASBOOL(CASBOOL::False);
    if (a.Value() == CASBOOL::True && b.Value() == CASBOOL::True) return CASBOOL(CASBOOL::True);
    return CASBOOL(CASBOOL::Undetermined);
}
// True when either is true; false when both are false; else undetermined.
constexpr CASBOOL operator||(CASBOOL a, CASBOOL b) {
    if (a.Value() == CASBOOL::True || b.Value() == CASBOOL::True) return CASBOOL(CASBOOL::True);
    if (a.Value() == CASBOOL::False && b.Value() == CASBOOL::False) return CASBOOL(CASBOOL::False);
    return CASBOOL(CASBOOL::Undetermined);
}
// Undetermined when either is; else true when they agree.
constexpr CASBOOL operator==(CASBOOL a, CASBOOL b) {
    if (a.Value() == CASBOOL::Undetermined || b.Value() == CASBOOL::Undetermined)
        return CASBOOL(CASBOOL::Undetermined);
    return CASBOOL(a.Value() == b.Value() ? CASBOOL::True : CASBOOL::False);
}
