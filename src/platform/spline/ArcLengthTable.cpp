#include "platform/spline/ArcLengthTable.h"

#include <algorithm>
#include <limits>

namespace Platform {

namespace {

constexpr float kTinyLength = 1e-6f;
const glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};
const glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

glm::quat FacingAlong(const glm::vec3& forward) {
    // Straight up or down the world's up gives no sideways axis; world forward stands in for it.
    const bool vertical = glm::length(glm::cross(forward, kWorldUp)) < 1e-4f;
    return glm::quatLookAtLH(forward, vertical ? kWorldForward : kWorldUp);
}

const glm::quat kFacingForward = FacingAlong(kWorldForward);

// The rotation `fraction` of the way from `from` to `to`, the short way round. Neighbouring samples
// face nearly alike, where this matches a slerp; even facings half a turn apart blend through a
// quarter turn rather than to nothing, since q and -q are the same rotation.
glm::quat Blend(const glm::quat& from, const glm::quat& to, float fraction) {
    const glm::quat near = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - fraction) + near * fraction);
}

}  // namespace

void ArcLengthTable::Clear() {
    m_Positions.clear();
    m_Tangents.clear();
    m_Facings.clear();
    m_Distances.clear();
    m_BucketSpans.clear();
    m_BucketLength = 0.0f;
}

void ArcLengthTable::Reserve(std::size_t samples) {
    m_Positions.reserve(samples);
    m_Tangents.reserve(samples);
    m_Facings.reserve(samples);
    m_Distances.reserve(samples);
    m_BucketSpans.reserve(samples + 1);
}

void ArcLengthTable::Add(const glm::vec3& position, const glm::vec3& tangent) {
    const float travelled = m_Positions.empty() ? 0.0f : GetLength() + glm::length(position - m_Positions.back());
    const float tangentLength = glm::length(tangent);
    m_Positions.push_back(position);
    m_Distances.push_back(travelled);
    m_Tangents.push_back(tangentLength > kTinyLength ? tangent / tangentLength : glm::vec3(0.0f));
    // A sample where the curve stands still takes the direction of the span leading to it.
    if (tangentLength <= kTinyLength && m_Positions.size() > 1) {
        m_Tangents.back() = SpanDirection(m_Positions.size() - 2);
    }
    // Only a first sample can be left without a direction; Finish gives it its span's.
    m_Facings.push_back(m_Tangents.back() == glm::vec3(0.0f) ? kFacingForward : FacingAlong(m_Tangents.back()));
}

void ArcLengthTable::Finish() {
    m_BucketSpans.clear();
    const std::size_t spans = m_Distances.size() < 2 ? 0 : m_Distances.size() - 1;
    if (spans == 0 || GetLength() <= 0.0f) {
        return;
    }
    if (m_Tangents.front() == glm::vec3(0.0f)) {
        m_Facings.front() = FacingAlong(SpanDirection(0));
    }
    m_BucketLength = GetLength() / static_cast<float>(spans);
    std::size_t span = 0;
    for (std::size_t bucket = 0; bucket <= spans; ++bucket) {
        const float start = static_cast<float>(bucket) * m_BucketLength;
        while (span + 1 < spans && m_Distances[span + 1] <= start) {
            ++span;
        }
        m_BucketSpans.push_back(span);
    }
}

ArcLengthTable::Span ArcLengthTable::Locate(float distance) const {
    if (m_Distances.size() < 2) {
        return {0, 0.0f};
    }
    // The spans that can hold `distance`: those of its bucket, or all of them before Finish.
    std::size_t first = 0;
    std::size_t last = m_Distances.size() - 2;
    if (!m_BucketSpans.empty()) {
        const std::size_t buckets = m_BucketSpans.size() - 1;
        const std::size_t bucket = std::min(static_cast<std::size_t>(distance / m_BucketLength), buckets - 1);
        first = m_BucketSpans[bucket];
        last = m_BucketSpans[bucket + 1];
    }
    // The span starts at the last sample at or before `distance` (the first span for less).
    const auto begin = m_Distances.begin();
    const auto after = std::upper_bound(begin + static_cast<std::ptrdiff_t>(first) + 1,
                                        begin + static_cast<std::ptrdiff_t>(last) + 1, distance);
    const std::size_t to = static_cast<std::size_t>(after - begin);
    const std::size_t from = to - 1;
    const float spanLength = m_Distances[to] - m_Distances[from];
    const float fraction = spanLength > 0.0f ? (distance - m_Distances[from]) / spanLength : 0.0f;
    return {from, std::clamp(fraction, 0.0f, 1.0f)};
}

glm::vec3 ArcLengthTable::SpanDirection(std::size_t from) const {
    const glm::vec3 chord = m_Positions[from + 1] - m_Positions[from];
    const float length = glm::length(chord);
    return length > kTinyLength ? chord / length : kWorldForward;
}

glm::vec3 ArcLengthTable::PositionAt(float distance) const {
    if (m_Positions.empty()) {
        return glm::vec3(0.0f);
    }
    if (m_Positions.size() == 1) {
        return m_Positions.front();
    }
    const Span span = Locate(distance);
    return glm::mix(m_Positions[span.from], m_Positions[span.from + 1], span.fraction);
}

ArcLengthTable::Point ArcLengthTable::At(float distance) const {
    if (m_Positions.size() < 2) {
        return {PositionAt(distance), kWorldForward};
    }
    const Span span = Locate(distance);
    return {glm::mix(m_Positions[span.from], m_Positions[span.from + 1], span.fraction), TangentAt(span)};
}

ArcLengthTable::Pose ArcLengthTable::PoseAt(float distance) const {
    if (m_Positions.size() < 2) {
        return {PositionAt(distance), kFacingForward};
    }
    const Span span = Locate(distance);
    return {glm::mix(m_Positions[span.from], m_Positions[span.from + 1], span.fraction),
            Blend(m_Facings[span.from], m_Facings[span.from + 1], span.fraction)};
}

glm::vec3 ArcLengthTable::TangentAt(const Span& span) const {
    const glm::vec3 blended = glm::mix(m_Tangents[span.from], m_Tangents[span.from + 1], span.fraction);
    const float length = glm::length(blended);
    // Tangents that cancel out (a hairpin between two samples) fall back to the span itself.
    return length > kTinyLength ? blended / length : SpanDirection(span.from);
}

float ArcLengthTable::Project(const glm::vec3& point) const {
    float bestDistance = 0.0f;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (std::size_t from = 0; from + 1 < m_Positions.size(); ++from) {
        const glm::vec3 chord = m_Positions[from + 1] - m_Positions[from];
        const float chordSquared = glm::dot(chord, chord);
        const float fraction =
            chordSquared > 0.0f ? std::clamp(glm::dot(point - m_Positions[from], chord) / chordSquared, 0.0f, 1.0f) : 0.0f;
        const glm::vec3 offset = m_Positions[from] + fraction * chord - point;
        const float squared = glm::dot(offset, offset);
        if (squared < bestSquared) {
            bestSquared = squared;
            bestDistance = m_Distances[from] + fraction * (m_Distances[from + 1] - m_Distances[from]);
        }
    }
    return bestDistance;
}

}  // namespace Platform
