#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "src/audio/SoundId.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/CareerRecords.h"
#include "src/match/hud/digest/AnimationData.h"
#include "src/match/modes/IMatchQuest.h"
#include "src/match/story/AdventureTypes.h"
#include "src/match/teams/digest/InGameInstructionManager.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class ParticleSystem;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class AppUITalkLabel;
class PlayerInfo;
class SyncWidgetDepthHelper;

// The career manager's panels in a digest game: his instruction before a step-in, the button that opens it again,
// his substitution in the playback, the player's result after the step-in and his graded reaction to it. Every panel
// that shows the manager has the story characters' camera on while it is shown.

/// What an instruction's effect grade chooses for the explanation and the result cut-in.
struct InstructionLook {
    bool Rare = false;
    IMatchQuest::EffectType BackEffect{};
    IMatchQuest::EffectType FrameEffect{};
    SoundId::Career EffectSound{};
    Adventure::CHARA_ANIM ManagerAnimation{};

    static InstructionLook Of(InstructionEffect effect);
};

/// What a grade chooses for the result cut-in; no effect and no sound for an ungraded instruction.
struct InstructionResultLook {
    std::optional<IMatchQuest::EffectType> ResultEffect;
    std::optional<SoundId::Career> ResultSound;
    Adventure::CHARA_ANIM ManagerAnimation{};

    static InstructionResultLook Of(Career::InstructionResult result);
};

/// The instruction cut-in: the manager, the instruction's text, a back and a frame effect and sounds, closed by its
/// back button. Opened by the user while the match is paused, it runs on unscaled time.
class UIInstructionExplanation final : public KuiPanel {
public:
    static constexpr int DescriptionDepth = 1000;
    static constexpr float EachInterval = 0.25f;
    static const AnimationData<Vector3> Scale;

    struct EffectData {
        Ref<SceneObject> Effect;
        std::vector<Ref<Engine::ParticleSystem>> Particle;
    };

    void Setup() override;
    void Show() override;
    void Hide() override;
    void PlayDigest(const InstructionData& data, Ref<AdventureCharaAvatar> avatar, Action onComplete);
    void PlayDescription(const InstructionData& data, Ref<AdventureCharaAvatar> avatar, Action onComplete);
    void Play(const InstructionData& data, Ref<AdventureCharaAvatar> avatar, bool isSelf, Action onComplete);
    /// The back button: the caller's callback hides the panel.
    void OnPushBack();

    Ref<SceneObject> BackEffect() const { return m_backEffect.Effect; }
    Ref<SceneObject> FrameEffect() const { return m_frameEffect.Effect; }
    bool IsSelf() const { return m_isSelf; }

protected:
    void Initialize() override {}
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void DestroyEffects();

    Ref<SceneObject> m_charaWidget;
    Ref<SceneObject> m_instructionWidget;
    Ref<Engine::Label> m_instructionLabel;
    Ref<SceneObject> m_backEffectRoot;
    Ref<SceneObject> m_frameEffectRoot;
    Ref<SyncWidgetDepthHelper> m_backEffectDepth;
    Ref<SyncWidgetDepthHelper> m_frameEffectDepth;
    Color m_standardColor{1, 1, 1, 1};
    Color m_rareColor{1, 0.85f, 0.3f, 1};
    EffectData m_backEffect;
    EffectData m_frameEffect;
    int m_defaultDepth = 0;
    bool m_isSelf = false;
    Action m_onComplete;

    REFLECT(UIInstructionExplanation, KuiPanel, m_charaWidget, m_instructionWidget, m_instructionLabel,
            m_backEffectRoot, m_frameEffectRoot, m_backEffectDepth, m_frameEffectDepth, m_standardColor, m_rareColor,
            OnPushBack)
};

/// A button that opens the current instruction again while the user plays; the match pauses while it is open.
class UIInstructionDescription final : public KuiPanel {
public:
    bool IsExistInstruction() const;
    void Show() override;
    void OnPushInstruction();

protected:
    void Initialize() override {}

private:
    Ref<UIInstructionExplanation> m_UIInstruction;

    REFLECT(UIInstructionDescription, KuiPanel, OnPushInstruction)
};

/// The manager's substitution in the playback: a thinking pose and a fixed line typed out.
class UIInstructionChange final : public KuiPanel {
public:
    static constexpr float EachInterval = 0.25f;
    static const AnimationData<Vector3> InstructionScaleAnimation;

    void Show() override;
    void Hide() override;
    void Play(Ref<AdventureCharaAvatar> avatar);
    void Stop() { Hide(); }

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_charaWidget;
    Ref<SceneObject> m_instructionWidget;
    Ref<AppUITalkLabel> m_instructionLabel;

    REFLECT(UIInstructionChange, KuiPanel, m_charaWidget, m_instructionWidget, m_instructionLabel)
};

/// The career player's result after an instruction: his batting result and runs batted in, or his pitching line of
/// the inning.
class UIInstructionResult final : public KuiPanel {
public:
    static constexpr float EachInterval = 0.25f;
    static const AnimationData<Vector3> ScaleAnimation;

    struct BatterParts {
        static constexpr float LeftPos = -115;
        static constexpr float CenterPos = 0;
        Ref<SceneObject> Root;
        Ref<Engine::Label> BattingLabel;
        Ref<Engine::Label> RbiLabel;

        REFLECT_RECORD(BatterParts, void, Root, BattingLabel, RbiLabel)
    };
    struct PitcherParts {
        Ref<SceneObject> Root;
        Ref<Engine::Label> StrikeOutLabel;
        Ref<Engine::Label> HitsAllowedLabel;
        Ref<Engine::Label> RunsAllowedLabel;

        REFLECT_RECORD(PitcherParts, void, Root, StrikeOutLabel, HitsAllowedLabel, RunsAllowedLabel)
    };

    void Play(std::shared_ptr<PlayerInfo> pi, const std::optional<InstructionData>& data, bool isBatter);
    void Stop() { Hide(); }

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_instructionWidget;
    Ref<Engine::Label> m_instructionLabel;
    Ref<SceneObject> m_resultObject;
    BatterParts m_batter;
    PitcherParts m_pitcher;

    REFLECT(UIInstructionResult, KuiPanel, m_instructionWidget, m_instructionLabel, m_batter, m_pitcher)
};

/// The manager's graded reaction to the player's result, with effects and sounds.
class UIInstructionResultCutin final : public KuiPanel {
public:
    static constexpr float EachInterval = 0.25f;
    static constexpr float EffetInterval = 1.0f;
    static const AnimationData<Vector3> InstructionScaleAnimation;
    static constexpr Vector3 AfterEffectPosition{222, -105, 0};
    static constexpr Vector3 AfterEffectScale{0.5f, 0.5f, 1};

    void Show() override;
    void Hide() override;
    void Play(const std::optional<InstructionData>& data, Ref<AdventureCharaAvatar> avatar);
    bool IsFinished() const { return !m_isPlaying; }
    void Stop() { Hide(); }
    void HideResult();

    Ref<SceneObject> ResultEffect() const { return m_resultEffect; }
    Ref<SceneObject> BackEffect() const { return m_backEffect; }

protected:
    void Initialize() override;
    void OnDestroyed() override;

private:
    void DestroyEffects();
    void PlayResultEffect();

    Ref<SceneObject> m_instructionWidget;
    Ref<SceneObject> m_cutinEffectRoot;
    Ref<SceneObject> m_resultEffectRoot;
    Ref<SceneObject> m_backEffect;
    Ref<SceneObject> m_resultEffect;
    std::optional<SoundId::Career> m_resultSe;
    Vector3 m_EffectRootTransform;
    bool m_isPlaying = false;

    REFLECT(UIInstructionResultCutin, KuiPanel, m_instructionWidget, m_cutinEffectRoot, m_resultEffectRoot)
};

/// One row of a list of a match's evaluation lines.
class UIInstructionResultItem final : public KuiObject {
public:
    static constexpr int Height = 62;

    void SetData(const Career::MatchEvalRecord& record);
    /// The sprite of a score: the label kind for the instruction's line, the icon kind for the others.
    static std::string ScoreSpriteName(int score, bool isInstruction);

protected:
    void Initialize() override {}

private:
    Ref<Engine::Label> m_captionLabel;
    Ref<Engine::Sprite> m_scoreSprite;
    Ref<SceneObject> m_instructionObject;
    Ref<SceneObject> m_captionLabelRoot;
    Ref<SceneObject> m_captionInstructionLabelRoot;

    REFLECT(UIInstructionResultItem, KuiObject, m_captionLabel, m_scoreSprite, m_instructionObject, m_captionLabelRoot,
            m_captionInstructionLabelRoot)
};

}  // namespace Korvex
