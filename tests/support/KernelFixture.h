// A fixture for the numeric kernel: a fresh main memory, the number mode of
// the test's parameter (1 the decimal arithmetic, 0 binary floating point),
// a scripted break test that answers 1 on its k-th call, and a record of
// the set-up flag writes. Everything is put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "support/BcdText.h"
#include "kernel/common/KernelState.h"
#include "numbers/Primitives.h"
#include "system/SetupFlags.h"

// Runs kernel code against scripted callbacks and compares results as text. SetUp saves the
// kernel's state, then points its break test, flag writer and busy hook at the static functions
// here, which keep their counts and records in one shared object. A test arms a break, fills lists
// from texts, runs the kernel, and reads values, lists and flag writes back. SetUp clears the
// script, so a break must be armed after it; TearDown restores the saved state and mode before it
// frees main memory.
struct KernelScript {
    int breakOn = 0; // 0: never break
    int breakCalls = 0;
    std::vector<std::pair<int, int>> flagWrites;

    // The hooks are static functions without an object argument, so they reach their state through
    // this single instance.
    static KernelScript& get() {
        static KernelScript s;
        return s;
    }
    static unsigned short breakCheck() {
        KernelScript& s = get();
        ++s.breakCalls;
        // Equality, not "at least": with breakOn 3, calls 1 and 2 answer 0, call 3 answers 1 and
        // call 4 answers 0 again.
        return s.breakOn != 0 && s.breakCalls == s.breakOn ? 1 : 0;
    }
    // Records the write before passing it on, so a write that SetGSETUP_FLAG refuses is listed
    // too; the caller still gets the real result.
    static int writeFlag(int n, int value) {
        get().flagWrites.emplace_back(n, value);
        return SetGSETUP_FLAG(n, value);
    }
    static void busyOn() {}
};

class KernelTest : public ::testing::TestWithParam<int> {
public:
    void SetUp() override {
        ASSERT_EQ(BMCSInitial(), 0);
        savedMode = alg_set_obcd_mode(GetParam());
        // Copied before the hooks go in; taken later, the copy would carry them into the state
        // TearDown restores.
        savedState = kernelState();
        KernelScript::get() = KernelScript{};
        kernelState().breakCheck = &KernelScript::breakCheck;
        kernelState().writeSetupFlag = &KernelScript::writeFlag;
        kernelState().busyOn = &KernelScript::busyOn;
    }
    void TearDown() override {
        kernelState() = savedState;
        alg_set_obcd_mode(savedMode);
        BMCSFreeBlock();
    }

    // Answers 1 on the k-th break test from now on (0: never).
    static void breakOnCall(int k) {
        KernelScript::get().breakOn = k;
        // Counting restarts here, so k is relative to this call and not to the start of the test.
        // Recorded flag writes stay.
        KernelScript::get().breakCalls = 0;
    }
    static int breakCalls() { return KernelScript::get().breakCalls; }
    static std::vector<std::pair<int, int>>& flagWrites() { return KernelScript::get().flagWrites; }
    static bool decimalMode() { return GetParam() == 1; }

    // A value as the test expects it: exactly in the decimal mode; in the
    // binary mode, where the last digits differ, numbers to 11 digits.
    static ::testing::AssertionResult sameValue(const obcd& x, const std::string& expected) {
        const std::string got = bcdtest::T(x);
        if (got == expected) return ::testing::AssertionSuccess();
        if (!decimalMode()) {
            const obcd e = bcdtest::X(expected);
            if (obcd_kind(&x) == 0 && obcd_kind(&e) == 0) {
                const double a = std::stod(got), b = std::stod(expected);
                // The tolerance is relative: for an expected 200 it is 2e-9, for an expected 0 it
                // is nothing, so only a zero passes. Values of a kind other than 0 must match as
                // text.
                if (std::abs(a - b) <= 1e-11 * std::abs(b)) return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << got << " is not " << expected;
    }
    // x must hold at least as many values as expected; the first mismatch ends the comparison and
    // is reported with its index.
    static ::testing::AssertionResult sameValues(const obcd* x, const std::vector<std::string>& expected) {
        for (size_t k = 0; k < expected.size(); ++k)
            if (auto r = sameValue(x[k], expected[k]); !r) return r << " (value " << k << ")";
        return ::testing::AssertionSuccess();
    }

    // Element texts: "1.5", "-2", "undef", "err16" real; "c:1,2" complex
    // 1+2i; "s:abc" a string.
    static void makeList(const char* folder, const char* name, const std::vector<std::string>& elements) {
        // The ninth byte stays zero, so a name of 8 characters is still terminated after strncpy.
        char f[9] = {}, n[9] = {};
        std::strncpy(f, folder, 8);
        std::strncpy(n, name, 8);
        // The list starts with real elements throughout; the loop then gives each its own type and
        // size. A failed ASSERT leaves only this function, and the calling test runs on.
        ASSERT_EQ(ClibCreateList(f, n, 12, static_cast<uint32_t>(elements.size()), MCS_TYPE_REAL), 0);
        for (size_t k = 0; k < elements.size(); ++k) {
            const std::string& e = elements[k];
            if (e.rfind("s:", 0) == 0) {
                const std::string text = e.substr(2);
                std::vector<char> bytes(text.begin(), text.end());
                // Rounds up to whole words with at least one zero byte at the end: 3 characters
                // take 4 bytes, 4 take 8.
                bytes.resize((bytes.size() + 4) & ~size_t{3}, 0);
                ASSERT_EQ(ClibSetListData(folder, name, static_cast<uint32_t>(bytes.size()), static_cast<uint32_t>(k),
                                          MCS_TYPE_STRING, bytes.data()),
                          0);
            } else if (e.rfind("c:", 0) == 0) {
                // The comma is required. In "c:1,2" it is at 3, so the parts are substr(2, 1) and
                // substr(4).
                const size_t comma = e.find(',');
                cbcd z{bcdtest::X(e.substr(2, comma - 2)), bcdtest::X(e.substr(comma + 1))};
                ASSERT_EQ(ClibSetListData(folder, name, 24, static_cast<uint32_t>(k), MCS_TYPE_COMPLEX, &z), 0);
            } else {
                const obcd x = bcdtest::X(e);
                ASSERT_EQ(ClibSetListData(folder, name, 12, static_cast<uint32_t>(k), MCS_TYPE_REAL, &x), 0);
            }
        }
    }
    static void makeList(const char* name, const std::vector<std::string>& elements) {
        makeList("main", name, elements);
    }
    // The elements as texts in the form makeList takes.
    static std::vector<std::string> listOf(const char* folder, const char* name) {
        std::vector<std::string> out;
        uint32_t count = 0;
        // A failed look-up gives the single text "missing", which tells it apart from an empty
        // list.
        if (ClibGetListInfo(folder, name, nullptr, nullptr, nullptr, &count)) return {"missing"};
        for (uint32_t k = 0; k < count; ++k) {
            uint32_t size = 0;
            unsigned char* data = nullptr;
            int type = 0;
            ClibGetListElementInfo(folder, name, k, &size, &data, &type);
            if (type == MCS_TYPE_STRING) {
                // Stops at the first zero byte, which drops the padding makeList added, and never
                // reads beyond the element's size.
                out.push_back("s:" + std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size)));
            } else if (type == MCS_TYPE_COMPLEX) {
                cbcd z;
                std::memcpy(&z, data, 24);
                out.push_back("c:" + bcdtest::T(z.re) + "," + bcdtest::T(z.im));
            } else {
                obcd x;
                std::memcpy(&x, data, 12);
                // Clears these two bytes so that whatever the list holds there cannot affect the
                // text.
                x.b[8] = x.b[9] = 0;
                out.push_back(bcdtest::T(x));
            }
        }
        return out;
    }
    static std::vector<std::string> listOf(const char* name) { return listOf("main", name); }
    // The names of the kernel's temporaries ("sta_*", "sim_*") left in
    // "@APLWORK".
    static std::vector<std::string> leftTemporaries() {
        std::vector<std::string> out;
        MCSFolderRecord* r = nullptr;
        // A failed folder search also gives an empty result, the same as no temporaries left.
        if (BMCSSearchFolder("@APLWORK", &r, nullptr)) return out;
        const auto* dir = reinterpret_cast<const MCSDirEntry*>(QtMCSAddAddress(r->area));
        for (int k = 0; k < r->count; ++k) {
            // The length is capped at 8 because a name filling the field need not end in a zero.
            const std::string name(reinterpret_cast<const char*>(dir[k].name),
                                   strnlen(reinterpret_cast<const char*>(dir[k].name), 8));
            if (name.rfind("sta_", 0) == 0 || name.rfind("sim_", 0) == 0) out.push_back(name);
        }
        return out;
    }

private:
    int savedMode = 1;
    KernelState savedState;
};

// Runs a KernelTest suite in number modes 1 and 0.
#define KERNEL_TEST_MODES(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Modes, Suite, ::testing::Values(1, 0),                                           \
                             [](const ::testing::TestParamInfo<int>& i) { return "mode" + std::to_string(i.param); })
