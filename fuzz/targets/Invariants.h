#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// What must hold after a target has taken one input, and which of it did not. The test suite
// reports every broken property of a corpus file; the fuzzer stops at them like at a crash.
class Invariants {
public:
    void Require(bool holds, std::string_view what) {
        if (!holds) {
            Fail(std::string(what));
        }
    }
    void Fail(std::string what) { m_Broken.push_back(std::move(what)); }

    bool Held() const { return m_Broken.empty(); }
    const std::vector<std::string>& Broken() const { return m_Broken; }

    // libFuzzer's answer for one input: a broken property is printed and traps, so the fuzzer
    // keeps the input as a crash and the run stops there.
    int TrapIfBroken() const;

private:
    std::vector<std::string> m_Broken;
};

}  // namespace Fuzz
