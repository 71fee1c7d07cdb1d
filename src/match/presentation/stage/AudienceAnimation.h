#pragma once

#include <memory>

#include "src/Prelude.h"

namespace Engine {
class Material;
}

namespace Korvex {

namespace UI {
NAMED_ENUM(Direction, int, Horizontal, Vertical)
}

/// Marks a crowd block of the stage as the home or the away side's.
class AudienceSide final : public Component {
public:
    NESTED_ENUM(SideType, int, Home, Away)

    SideType sideType() const { return m_sideType; }
    void SetSideType(SideType side) { m_sideType = side; }

private:
    SideType m_sideType = SideType::Home;

    REFLECT(AudienceSide, Component, m_sideType)
};

/// Moves a side's crowd by shifting the texture offset of its one shared material through a strip of frames, so that
/// no crowd object is touched per frame.
class AudienceAnimation final : public Component {
public:
    static const Rect LENGTH_10_RECT;
    static const Rect LENGTH_7_RECT;

    std::shared_ptr<Engine::Material> material;

    int length() const { return m_length; }
    /// Seven frames take the rectangle of a seventh, any other count that of a tenth.
    void SetLength(int value);
    void Refresh();

    Rect SetRect() const { return m_setRect; }
    int CurrentIndex() const { return m_currentIndex; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void ApplyOffset();

    Rect m_setRect = LENGTH_10_RECT;
    UI::Direction m_direction = UI::Direction::Vertical;
    float m_interval = 0.1f;
    int m_length = 10;
    int m_currentIndex = 0;
    float m_timer = 0.0f;

    REFLECT(AudienceAnimation, Component, material, m_direction, m_interval, m_length)
};

}  // namespace Korvex
