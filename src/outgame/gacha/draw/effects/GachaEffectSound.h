#pragma once

#include "src/Prelude.h"
#include "src/audio/SoundId.h"

namespace Korvex {

/// A sound node of the draw effects: it plays its sound each time it is switched on, so the effect's timeline and the
/// rarity's choice of nodes decide what is heard.
class GachaEffectSound final : public Component {
public:
    SoundId::Gacha Sound() const { return m_sound; }

protected:
    void OnEnabled() override;

private:
    SoundId::Gacha m_sound = SoundId::Gacha::None;

    REFLECT(GachaEffectSound, Component, m_sound)
};

}  // namespace Korvex
