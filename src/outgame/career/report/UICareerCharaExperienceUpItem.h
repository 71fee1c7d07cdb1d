#pragma once

#include <string>

#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A row of a parameter's growth: its name, the value before and after with their rank icons, and the gain.
class UICareerCharaExperienceUpItem final : public UIItemBase {
public:
    /// The speed shows km/h and no rank icons.
    void SetData(const std::string& name, int prev, int now, bool isSpeed);

private:
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_PrevLabel;
    Ref<Engine::Sprite> m_PrevSprite;
    Ref<Engine::Label> m_NowLabel;
    Ref<Engine::Sprite> m_NowSprite;
    Ref<Engine::Label> m_DiffLabel;

    REFLECT(UICareerCharaExperienceUpItem, UIItemBase, m_NameLabel, m_PrevLabel, m_PrevSprite, m_NowLabel, m_NowSprite,
            m_DiffLabel)
};

}  // namespace Korvex
