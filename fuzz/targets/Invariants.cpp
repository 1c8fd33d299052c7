/*
 * Returns zero when nothing broke; otherwise prints each failure and flushes before the trap,
 * which never returns.
 */
#include "targets/Invariants.h"

#include <cstdio>

namespace Fuzz {

int Invariants::TrapIfBroken() const {
    if (Held()) {
        return 0;
    }
    for (const std::string& what : m_Broken) {
        std::fprintf(stderr, "broken invariant: %s\n", what.c_str());
    }
    std::fflush(stderr);
    __builtin_trap();
}

}  // namespace Fuzz
