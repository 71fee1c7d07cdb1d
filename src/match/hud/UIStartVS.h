#pragma once

#include <array>
#include <string>

#include "src/audio/voices/AudioObject.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/teams/skills/TeamSoulHelper.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class Panel;
class ProgressBar;
class Sprite;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

/// The versus screen before the first pitch, in four acts: the team names fly in with the 3D versus logo; each side's
/// five combination rows slide in and out, leaving the combination bonus; both total souls count up on their gauges;
/// and the side whose soul is clearly higher is marked ahead, with a word when that is the user's side. The match
/// flow waits for `IsFinished`; the presentation cannot be skipped.
class UIStartVS final : public KuiPanel {
public:
    static constexpr const char* PROGRESS_SPRITE_NAME_FORMAT = "ingame_start_soulgauge_{0:D2}";
    static constexpr int COMBO_ITEM_NUM = 5;
    static constexpr float OFFSET_VISITOR_X = 1000.0F;
    static constexpr float OFFSET_HOME_X = -1000.0F;
    static constexpr float ComboListOffset = 75.0F;

    NESTED_ENUM(Step, int, Idle, Logo, ComboList, Soul, AheadBehind, Finish)

    /// One side of the screen.
    struct TeamParts {
        Ref<SceneObject> NameRoot;
        Ref<SceneObject> SkillTotalRoot;
        Ref<SceneObject> MyObj;
        Ref<SceneObject> SoulEffect;
        Ref<SceneObject> ProgressBarEffect;
        Ref<Engine::Label> NameLabel;
        Ref<SceneObject> SkillItemRoot;
        Ref<Engine::Label> SkillTotalLabel;
        Ref<Engine::Label> SoulLabel;
        Ref<Engine::ProgressBar> ProgressBar;
        Ref<Engine::Sprite> ProgressFrontBar;
        Ref<Engine::TextureWidget> MaskProgressBar;
        Ref<Engine::Sprite> ProgressBarFrontSprite;
        Ref<SceneObject> FireEffect;

        REFLECT_RECORD(TeamParts, void, NameRoot, SkillTotalRoot, MyObj, SoulEffect, ProgressBarEffect, NameLabel,
                       SkillItemRoot, SkillTotalLabel, SoulLabel, ProgressBar, ProgressFrontBar, MaskProgressBar,
                       ProgressBarFrontSprite, FireEffect)
    };

    void Show() override;
    bool IsFinished() const { return m_isFinished; }
    Step CurrentStep() const { return m_step; }
    /// Does nothing: the presentation always runs to its end.
    void Skip() {}

    /// The user's side against the other: `Lose` when its soul times the ratio is below the other's, `Win` when the
    /// other's times the ratio is below its own, else `Draw`; `value` is the difference, truncated.
    TeamSoulHelper::ResultType GetResultType(HomeAway homeAway, int& value) const;

    void SetupVsEffect();
    void SetupSoulEffect();
    void ShowVsEffect();
    void SkipLogo();
    void SkipComboList();
    void SkipSoul();
    void PlayCountUpAudio();
    void StopCountUpAudio(int fade);

    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnStart() override;

private:
    Routine PlayEffect();
    Routine PlayLogo();
    Routine PlayComboList();
    Routine PlayComboEffect(Ref<SceneObject> item, bool isComboActiveSe);
    Routine PlaySoul();
    Routine PlayAheadBehind();
    /// Until the practice step is cleared, the running tutorial talks here and the screen waits for the talk's end.
    Routine WaitTutorialTalk();
    TeamParts& Parts(int team) { return team == 0 ? m_HomeParts : m_AwayParts; }
    void SetTotalLabels();
    void SetSoulDisplay(int home, int away, int max);

    Ref<Engine::Panel> m_PanelBack;
    Ref<Engine::Panel> m_PanelMiddle;
    Ref<Engine::Panel> m_PanelFront;
    TeamParts m_HomeParts;
    TeamParts m_AwayParts;
    Ref<SceneObject> m_vsEffectRoot;
    float m_behindOrAheadRatio = 1.1F;
    Ref<SceneObject> m_CommonSoulArea;
    Ref<SceneObject> m_CommonSkillTitle;
    float m_AnimationInMoveTime = 0.25F;
    float m_timeBeforeLogo = 0;
    float m_timeAfterLogo = 0;
    float m_timeAfterComboListBg = 0;
    float m_timeComboListItemBg = 0;
    float m_timeNextComboListItemDisp = 0;
    float m_timeAfterComboListItemDisp = 0;
    float m_timeBeforeComboListItemEffect = 0;
    float m_timeBeforeRawSoul = 0;
    float m_timeSoulMax = 0;
    float m_timeAfterRawSoul = 0;
    float m_WordEffectTime = 0;
    Vector3 OffsetVisitor{OFFSET_VISITOR_X, 0, 0};
    Vector3 OffsetHome{OFFSET_HOME_X, 0, 0};
    std::array<Ref<SceneObject>, COMBO_ITEM_NUM> m_homeComboItemList;
    std::array<Ref<SceneObject>, COMBO_ITEM_NUM> m_awayComboItemList;
    Ref<SceneObject> m_VsEffectRoot;
    Ref<SceneObject> m_VsEffect_Vs;
    Ref<SceneObject> m_VsEffect_Word;
    AudioHandle m_CountUpAudio;
    Step m_step = Step::Idle;
    bool m_isFinished = false;
    bool m_talkEnded = false;

    REFLECT(UIStartVS, KuiPanel, m_PanelBack, m_PanelMiddle, m_PanelFront, m_HomeParts, m_AwayParts, m_vsEffectRoot,
            m_behindOrAheadRatio, m_CommonSoulArea, m_CommonSkillTitle, m_AnimationInMoveTime, m_timeBeforeLogo,
            m_timeAfterLogo, m_timeAfterComboListBg, m_timeComboListItemBg, m_timeNextComboListItemDisp,
            m_timeAfterComboListItemDisp, m_timeBeforeComboListItemEffect, m_timeBeforeRawSoul, m_timeSoulMax,
            m_timeAfterRawSoul, m_WordEffectTime, Skip)
};

}  // namespace Korvex
