#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/render/Material.h"
#include "platform/spline/SplinePath.h"

namespace Korvel::Track {

// What a track's "Income" level shows on the map: the gates in use, the platform's stage (0 to
// 5 gates stage 0, then one stage per six gates) with its spinning parts, and the stage's sky.
// It works on the track's scene objects, handed in.
class TrackStage {
public:
    using Objects = std::vector<Platform::Ref<Platform::GameObject>>;
    struct Parts {
        Platform::Ref<Platform::GameObject>& gateSlots;  // one child per gate slot
        Platform::Ref<Platform::GameObject>& bodies;     // one child per stage
        Objects& stageParts;                             // per stage, a holder of its spinning parts
        Objects& spinning;                               // the shown stage's spinning parts
        std::vector<Platform::Ref<Platform::Material>>& skies;
    };

    explicit TrackStage(Parts _parts);

    static int StageOf(float _gates);
    int GateSlotCount() const;
    // The first `_gates` slots in use, as a track sets up.
    void OpenGates(float _gates) const;
    // The gate of the count and the stage it puts the platform at; returns the stage.
    int Change(float _gates, std::int32_t _mapIndex);
    void SetSky(std::size_t _stage) const;
    // Design-time: `_count` gates of the template along the spiral, `_spacing` apart.
    void GenerateGates(const std::string& _gateTemplate, const Platform::Ref<Platform::SplinePath>& _spiral, std::int32_t _count,
                       float _spacing) const;
    // Design-time: the spiral's points from `_start` to before `_end` set down onto the platform.
    static void SnapToPlatform(const Platform::Ref<Platform::SplinePath>& _spiral, std::int32_t _start, std::int32_t _end,
                               std::uint32_t _platformLayers);
    // The shown stage's parts turn by `_degrees` about their own axis.
    void Spin(float _degrees) const;

private:
    void SetGateActive(int _slot) const;

    Parts m_Parts;
};

}  // namespace Korvel::Track
