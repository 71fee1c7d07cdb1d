#pragma once

#include <array>
#include <functional>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class BoxCollider2D;
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;

/// The six buttons of a pitcher's repertoire shown at the start of every pitch: each shows the pitch thrown in its
/// direction, its rank as a letter and as pips, and is enabled only when the pitcher has such a pitch and no filter
/// hides it. A push hands the direction to the pitching panel. The button objects are named by the number of their
/// pitch direction (Left 9, LeftDown 7, Down 6, RightDown 5, Right 3, Up 0).
class UIOPitchingButtons final : public KuiObject {
public:
    NESTED_ENUM(ButtonIndex, int, Left, LeftDown, Down, RightDown, Right, Up, Max)

    struct GaugeData {
        static constexpr int GaugeNum = 9;
        std::vector<Ref<Engine::Sprite>> SprGaugeIcons;

        REFLECT_RECORD(GaugeData, void, SprGaugeIcons)
    };

    struct ButtonData {
        Ref<Engine::Widget> Root;
        Ref<Engine::Widget> BG;
        Ref<Engine::Button> Btn;
        Ref<Engine::BoxCollider2D> RootCollider;
        Ref<Engine::Sprite> SprName;
        Ref<Engine::Sprite> SprRank;
        GaugeData Gauge;

        REFLECT_RECORD(ButtonData, void, Root, BG, Btn, SprName, SprRank, Gauge)
    };

    void Show() override;
    void Hide() override;
    void Initialize() override;
    void UpdateButtons();
    void PlayButton(std::function<void(int)> onComplete);
    void SetFilter(ButtonIndex index, bool isActive);
    void ResetFilter();
    bool CheckValidButtonIndex(ButtonIndex index) const { return !m_DirectionFilter[static_cast<int>(index)]; }
    void OnPushButton();
    static std::string GetPitchNameSpriteName(PitchType type);
    /// Shows as many pips as the rank's number, in the rank's colour.
    static void UpdateGauge(const GaugeData& gauge, Baseball::Rank rank);

private:
    void UpdateButtonOne(bool valid, const ButtonData& data, int course, Baseball::Rank rank);

    std::array<ButtonData, 6> m_ButtonData;
    Ref<Engine::Label> m_speed;
    std::array<bool, 6> m_DirectionFilter{};
    std::function<void(int)> m_OnCompleteCallback;
    Ref<Engine::Widget> m_Root;

    REFLECT(UIOPitchingButtons, KuiObject, m_ButtonData, m_speed, m_Root, OnPushButton)
};

/// The animations of one pitch button.
class UIOPitchingButton final : public KuiObject {
public:
    void Hide() override;
    void Initialize() override;
    void PlayIn(Action onComplete);
    void PlayIdle();

private:
    Ref<KuiAnimationPlayer> m_MyPlayer;

    REFLECT(UIOPitchingButton, KuiObject)
};

}  // namespace Korvex
