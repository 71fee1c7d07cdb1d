#pragma once

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DugoutPlayerIconContainer;

/// One of the two panels beside an exchange on the order screen: the chosen player's main position, name and soul at
/// the place in question, and his pitching or his fielding abilities by whether that place is a pitcher's. An empty
/// panel shows a placeholder, with a hint while it is the next to be chosen.
class DugoutOrderStatus final : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Parts/DugoutOrderStatus";

    /// 1 or 2: which of the two choices the panel shows.
    void Setup(int number);
    void Draw();
    /// Whether a player on `place` (NONE: the other place, then his own ability) shows his pitching half.
    static bool ShowsPitching(Baseball::Position place, const UserCharaParamModel& params);
    /// The breaking-ball categories from left to right, mirrored for a left-hander.
    static std::array<int, 5> BreakingCategories(Baseball::Hand pitchingHand);

    int Number() const { return m_Number; }
    bool IsPitcherShown() const;

private:
    static void DrawBreakingRank(const Ref<Engine::Sprite>& sprite, Baseball::Rank rank);
    static void DrawRank(const Ref<Engine::Sprite>& sprite, Baseball::Rank rank);

    Ref<Engine::Sprite> m_NumberSprite;
    Ref<SceneObject> m_EmptyObject;
    Ref<SceneObject> m_NextObject;
    Ref<SceneObject> m_FrameObject;
    Ref<Engine::Label> m_PositionLabel;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_SoulLabel;
    Ref<SceneObject> m_PitcherObject;
    Ref<Engine::Label> m_SpeedLabel;
    Ref<Engine::Sprite> m_ControlRankSprite;
    Ref<Engine::Sprite> m_StaminaRankSprite;
    Ref<Engine::Sprite> m_BreakingLeftRankSprite;
    Ref<Engine::Sprite> m_BreakingDownLeftRankSprite;
    Ref<Engine::Sprite> m_BreakingDownRankSprite;
    Ref<Engine::Sprite> m_BreakingDownRightRankSprite;
    Ref<Engine::Sprite> m_BreakingRightRankSprite;
    Ref<SceneObject> m_FielderObject;
    Ref<Engine::Sprite> m_MeetRankSprite;
    Ref<Engine::Sprite> m_PowerRankSprite;
    Ref<Engine::Sprite> m_RunningRankSprite;
    Ref<Engine::Sprite> m_ThrowingRankSprite;
    Ref<Engine::Sprite> m_DefenseRankSprite;
    int m_Number = 1;

    REFLECT(DugoutOrderStatus, Component, m_NumberSprite, m_EmptyObject, m_NextObject, m_FrameObject, m_PositionLabel,
            m_NameLabel, m_SoulLabel, m_PitcherObject, m_SpeedLabel, m_ControlRankSprite, m_StaminaRankSprite,
            m_BreakingLeftRankSprite, m_BreakingDownLeftRankSprite, m_BreakingDownRankSprite,
            m_BreakingDownRightRankSprite, m_BreakingRightRankSprite, m_FielderObject, m_MeetRankSprite,
            m_PowerRankSprite, m_RunningRankSprite, m_ThrowingRankSprite, m_DefenseRankSprite)
};

}  // namespace Korvex
