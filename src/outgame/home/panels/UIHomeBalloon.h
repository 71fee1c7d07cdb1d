#pragma once

#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/outgame/home/panels/UIHomeDepthPanel.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// The speech balloon over a home character; a press on it is a tap on the character.
class UIHomeBalloon : public UIHomeDepthPanel {
public:
    /// Where the balloon stands over a character of a rank.
    struct PositionSetting {
        Baseball::Rank rank{};
        float y = 0;
        float z = 0;

        REFLECT_RECORD(PositionSetting, void, rank, y, z)
    };

    /// Shows the panel and plays "Show".
    void Show() override;
    /// The first setting of the rank gives the place; without one nothing changes.
    void InitPosition(Baseball::Rank rank);
    void SetIndex(int index) { m_index = index; }
    int Index() const { return m_index; }
    void SetSpriteName(const std::string& name);
    void SetPanelDepth(int depth);
    void OnPushBalloonButton();

protected:
    Ref<Engine::Sprite> m_balloonSprite;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    std::vector<PositionSetting> m_positionSettings;
    int m_index = -1;

    REFLECT(UIHomeBalloon, UIHomeDepthPanel, m_balloonSprite, m_animationPlayer, m_positionSettings,
            OnPushBalloonButton)
};

/// The balloon over another user's character, with his name.
class UIHomeBalloonUser final : public UIHomeBalloon {
public:
    void SetUserName(const std::string& name);

private:
    Ref<Engine::Label> m_labelName;

    REFLECT(UIHomeBalloonUser, UIHomeBalloon, m_labelName)
};

}  // namespace Korvex
