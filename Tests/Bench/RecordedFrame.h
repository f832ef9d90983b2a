#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Render/Vertex.h"

namespace ombrelast {

/// The draw calls of one frame, kept in ready buffers. Playing them back is the least that the frame can cost.
class RecordedFrame {
public:
    struct Call {
        int program = 0;
        int texture = 0;
        bool blends = false;
        int sourceFactor = 0;
        int destinationFactor = 0;
        std::vector<engine::Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    explicit RecordedFrame(const std::function<void()>& drawFrame);

    /// Clears the surface and draws the calls again.
    void play() const;
    std::size_t callCount() const { return calls_.size(); }

private:
    std::vector<Call> calls_;
};

}  // namespace ombrelast
