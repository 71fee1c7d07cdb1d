#pragma once

#include <string>
#include <vector>

#include "src/data/records/CardRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class GameCharacterController;

/// The speech balloons that name a player's card skill as it takes effect: a pool of four, built once from the
/// template's reference balloons, each placed over a bone of the player as the current match camera sees him and
/// shown for three seconds of match time, unless the camera does not show him or he leaves the match first. A request
/// with the pool empty is dropped, and so is one for a player's skill whose balloon is still up.
class UISkillBalloon final : public KuiPanel {
public:
    NESTED_ENUM(SizeType, int, M, L)
    NESTED_ENUM(ModeRole, int, BattingPitcher, BattingBatter, Defense)

    static constexpr float DisplaySeconds = 3.0F;

    /// A reference balloon of the template and its measured layout.
    struct BalloonSizeData {
        Ref<SceneObject> ReferenceRoot;
        SizeType Size = SizeType::M;
        Rect FrameRect;
        Rect Title0Rect;
        Rect Title1Rect;
        Rect SkillRect;
        int Title0FontSize = 0;
        int Title1FontSize = 0;
        int SkillFontSize = 0;

        REFLECT_RECORD(BalloonSizeData, void, ReferenceRoot, Size)
    };

    /// One balloon of the pool.
    struct Balloon {
        /// Whose skill it shows, and of which kind, while it is in use.
        Ref<GameCharacterController> Player;
        UserCharaSkillModel::SkillCategory Category = UserCharaSkillModel::SkillCategory::B_Chance;
        SizeType Size = SizeType::M;
        Ref<SceneObject> TraceTarget;
        Vector3 TargetOffset;
        RoutineHandle Co;
        Ref<SceneObject> Root;
        Ref<Engine::Sprite> SprFrame;
        Ref<Engine::Label> LbTitle0;
        Ref<Engine::Label> LbTitle1;
        Ref<Engine::Label> LbSkill;

        void Show();
        void Hide();
    };

    void Show() override;
    /// Stops every balloon's routine and returns all of them to the pool.
    void Hide() override;
    void PlaySkill(Ref<GameCharacterController> player, UserCharaSkillModel::SkillCategory category);
    void HideAll();

    size_t FreeBalloons() const { return m_PoolBalloons.size(); }
    const std::vector<Balloon*>& UsedBalloons() const { return m_UseBalloons; }
    const BalloonSizeData& Reference(SizeType size) const {
        return size == SizeType::M ? m_BalloonRef_M : m_BalloonRef_L;
    }
    /// Where a balloon of `size` stands whole inside `screen`, both in the panel's units, as near as it can to
    /// `position`, a point of the panel with its origin in the middle. A balloon larger than the screen is centred.
    static Vector3 KeptOnScreen(const Vector3& position, const Vector2& size, const Vector2& screen);
    /// Where a balloon of `size` at `position` stands clear of the balloons already up, `others`, in the same units:
    /// moved up past each one it would cover, or down below it when the screen has no room above.
    static Vector3 ClearOfOthers(const Vector3& position, const Vector2& size, const std::vector<Rect>& others,
                                 const Vector2& screen);

protected:
    void Initialize() override;

private:
    Balloon* Spawn();
    void Despawn(Balloon* balloon, bool force);
    void CreateReference();
    void CreatePool();
    void CreateBalloon(Balloon& balloon, Ref<SceneObject> root);
    void DuplicateBalloon(Balloon& balloon, const Balloon& source);
    static Rect GetReferenceRect(const Ref<SceneObject>& node);
    static int GetFontSize(const Ref<Engine::Label>& label);
    static void SetReferenceRect(const Ref<Engine::Widget>& widget, const Rect& rect);
    static void SetReferenceFontSize(const Ref<Engine::Label>& label, int size);
    void SetupSize(Balloon& balloon);
    void UpdateSize(Balloon& balloon, const BalloonSizeData& data);
    void SetSkillDisplaySetting(Balloon& balloon, const Ref<GameCharacterController>& player);
    Vector3 GetTraceUIPosition(const Balloon* balloon) const;
    /// The match camera shows the traced point neither in its picture nor in front of it.
    bool IsTraceOutOfPicture(const Balloon* balloon) const;
    Routine Co_SkillAnimation(Balloon* balloon);
    Ref<Engine::Label> FindLabel(const Ref<SceneObject>& root, const std::string& name) const;

    std::string m_PartsNameTitle0 = "Title0";
    std::string m_PartsNameTitle1 = "Title1";
    std::string m_PartsNameSkill = "Skill";
    std::vector<BalloonSizeData> m_BalloonReferences;
    BalloonSizeData m_BalloonRef_M;
    BalloonSizeData m_BalloonRef_L;
    std::vector<Balloon> m_Balloons;
    Vector3 m_BattingPitcherModeOffsetY{0, -1, 0};
    Vector3 m_BattingBatterModeOffsetY{0, 0, 0};
    Vector3 m_DefenseModeOffsetY{0, 1, 0};
    int m_PoolMax = 4;
    std::vector<Balloon*> m_PoolBalloons;  ///< the free balloons; the back is the top
    std::vector<Balloon*> m_UseBalloons;

    REFLECT(UISkillBalloon, KuiPanel, m_PartsNameTitle0, m_PartsNameTitle1, m_PartsNameSkill, m_BalloonReferences,
            m_BattingPitcherModeOffsetY, m_BattingBatterModeOffsetY, m_DefenseModeOffsetY, m_PoolMax)
};

}  // namespace Korvex
