#pragma once

#include "src/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

/// One dot under a carousel; lit for the page in the middle.
class UIHomeLeaguePageDot final : public Component {
public:
    void SetOnOff(bool isOn);

private:
    Ref<Engine::Sprite> m_sprite;

    REFLECT(UIHomeLeaguePageDot, Component, m_sprite)
};

}  // namespace Korvex
