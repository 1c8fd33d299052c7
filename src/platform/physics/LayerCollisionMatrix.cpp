/*
 * Keeps one 32-bit mask per layer, in which a set bit marks a layer it meets. Ignore writes both
 * rows of a pair, so the table stays symmetric and Ignores can read just one.
 */
#include "platform/physics/LayerCollisionMatrix.h"

namespace Platform {

namespace {

bool IsLayer(int layer) { return layer >= 0 && layer < LayerCollisionMatrix::kLayers; }

// Unsigned, so layer 31 gives 0x80000000 without touching a sign bit.
std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }

}  // namespace

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
    if (!IsLayer(a) || !IsLayer(b)) {
        return;
    }
    if (ignore) {
        m_Meets[static_cast<std::size_t>(a)] &= ~Bit(b);
        m_Meets[static_cast<std::size_t>(b)] &= ~Bit(a);
    } else {
        m_Meets[static_cast<std::size_t>(a)] |= Bit(b);
        m_Meets[static_cast<std::size_t>(b)] |= Bit(a);
    }
}

bool LayerCollisionMatrix::Ignores(int a, int b) const {
    return IsLayer(a) && IsLayer(b) && (m_Meets[static_cast<std::size_t>(a)] & Bit(b)) == 0;
}

// An unknown layer meets all, in line with Ignores answering false for it.
std::uint32_t LayerCollisionMatrix::MaskOf(int layer) const {
    return IsLayer(layer) ? m_Meets[static_cast<std::size_t>(layer)] : 0xffffffffu;
}

}  // namespace Platform
