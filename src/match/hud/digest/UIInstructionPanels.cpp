/*
 * Runs the panels that show a manager's instruction, its result and his reaction. Each Play fills
 * the labels, flattens the widgets to nothing and builds a tween sequence that opens them in turn,
 * with effects and avatar animations started by callbacks on the way. The look tables turn an
 * instruction's grade or result into effects, sound and animation. The explanation panel serves
 * both the digest and a paused match; in the second case its tweens and particles run on unscaled
 * time. The panels that create quest effects own them and destroy them on replay, on hiding and on
 * destruction.
 */
#include "src/match/hud/digest/UIInstructionPanels.h"

#include "engine/render/renderers/ParticleSystem.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/StatsRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/digest/DigestPanelSupport.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/match/teams/digest/CareerRules.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/AppUILabel.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIInstructionExplanation, UIInstructionDescription, UIInstructionChange, UIInstructionResult,
         UIInstructionResultCutin, UIInstructionResultItem)
REGISTER(UIInstructionResult::BatterParts)
REGISTER(UIInstructionResult::PitcherParts)

namespace {

using EffectType = IMatchQuest::EffectType;
using Anim = Adventure::CHARA_ANIM;

// Width and depth are full from the start and only the height grows, from 0 to 1 in a quarter of a
// second. Being constexpr, it has its value before the panels' static members below are
// initialised from it.
constexpr AnimationData<Vector3> kPopIn{{1, 0, 1}, {1, 1, 1}, 0.25f};
constexpr float kAfterEffectMoveTime = 0.3f;
constexpr float kDropOutReturnWait = 1.5f;

// Panels that show the avatar turn this camera on before they appear and off after they hide, so
// each Show needs its Hide.
void StoryCamera(bool enabled) {
    if (ScenarioCharaManager::IsValid()) ScenarioCharaManager::I()->SetCameraEnabled(enabled);
}

void PlaySe(SoundId::Career id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1.0f, false);
}

void PlayManager(const Ref<AdventureCharaAvatar>& avatar, Anim animation) {
    if (avatar) avatar->PlayAnimation(animation);
}

/// The widget opens vertically from a flat line.
Engine::Tween PopIn(const Ref<SceneObject>& widget, const AnimationData<Vector3>& data) {
    return TweenUtils::DOScaleFrom(widget, data.From, data.To, data.Duration);
}

// Keeps a widget out of sight until its pop-in gives it a size; without this it would stand at
// full size during the opening wait.
void Flatten(const Ref<SceneObject>& widget) {
    if (widget) widget->SetLocalScale({0, 0, 0});
}

// The effect is created inactive, so that it starts when a sequence callback activates it and not
// when it is built. The result may be null.
Ref<SceneObject> MakeEffect(EffectType type, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> effect = DigestPanelSupport::MakeQuestEffect(type, parent);
    if (effect) effect->SetActive(false);
    return effect;
}

// Takes the reference itself and clears it, so a second call does nothing and no caller keeps a
// destroyed object.
void DestroyObject(Ref<SceneObject>& object) {
    if (object) Engine::Destroy(object);
    object = nullptr;
}

}  // namespace

// A and B differ only in the manager's animation, and so do C and the default. Rare, the leading
// flag, selects the label color in the explanation panel.
InstructionLook InstructionLook::Of(InstructionEffect effect) {
    switch (effect) {
        case InstructionEffect::C:
            return {false, EffectType::InstructionBack00, EffectType::InstructionFrame00,
                    SoundId::Career::CareerMisson_thunder, Anim::ANGRY};
        case InstructionEffect::B:
            return {true, EffectType::InstructionBack01, EffectType::InstructionFrame01,
                    SoundId::Career::CareerMisson_fire, Anim::YES};
        case InstructionEffect::A:
            return {true, EffectType::InstructionBack01, EffectType::InstructionFrame01,
                    SoundId::Career::CareerMisson_fire, Anim::ENCOURAGE};
        default:
            return {false, EffectType::InstructionBack00, EffectType::InstructionFrame00,
                    SoundId::Career::CareerMisson_thunder, Anim::YES};
    }
}

// The default has an effect but no sound, which is why the sound is optional and PlayResultEffect
// tests it.
InstructionResultLook InstructionResultLook::Of(Career::InstructionResult result) {
    using Result = Career::InstructionResult;
    switch (result) {
        case Result::Bad: return {EffectType::InstructionResultFailed, SoundId::Career::CareerB, Anim::NO};
        case Result::Normal: return {EffectType::InstructionResultGood, SoundId::Career::CareerA, Anim::YES};
        case Result::Good: return {EffectType::InstructionResultSuccess, SoundId::Career::CareerS, Anim::GOOD};
        case Result::Great: return {EffectType::InstructionResultGreat, SoundId::Career::CareerSS, Anim::HAPPY};
        default: return {EffectType::InstructionResultFailed, std::nullopt, Anim::YES};
    }
}

// The instruction cut-in.

const AnimationData<Vector3> UIInstructionExplanation::Scale = kPopIn;

void UIInstructionExplanation::Setup() {
    KuiPanel::Setup();
    // Taken before anything plays, because PlayDescription changes the depth and PlayDigest has to
    // bring this one back.
    m_defaultDepth = Depth();
}

void UIInstructionExplanation::Show() {
    StoryCamera(true);
    KuiPanel::Show();
}

void UIInstructionExplanation::Hide() {
    // Stops the manual particle stepping in OnUpdate before the effects go away.
    m_isSelf = false;
    DestroyEffects();
    KuiPanel::Hide();
    StoryCamera(false);
}

void UIInstructionExplanation::DestroyEffects() {
    DestroyObject(m_backEffect.Effect);
    DestroyObject(m_frameEffect.Effect);
    // The lists refer to particle systems inside the effects just destroyed, so they must be
    // emptied along with them.
    m_backEffect.Particle.clear();
    m_frameEffect.Particle.clear();
}

void UIInstructionExplanation::OnDestroyed() {
    DestroyEffects();
    KuiPanel::OnDestroyed();
}

// Plays on scaled time at the panel's own depth. Neither this nor Play shows the panel, so the
// caller calls Show as well.
void UIInstructionExplanation::PlayDigest(const InstructionData& data, Ref<AdventureCharaAvatar> avatar,
                                          Action onComplete) {
    SetDepth(m_defaultDepth);
    Play(data, std::move(avatar), false, std::move(onComplete));
}

// The variant for a user reading in a stopped match: it uses the description depth and unscaled
// time.
void UIInstructionExplanation::PlayDescription(const InstructionData& data, Ref<AdventureCharaAvatar> avatar,
                                               Action onComplete) {
    SetDepth(DescriptionDepth);
    Play(data, std::move(avatar), true, std::move(onComplete));
}

// Needs data.Data to be set, as it is read without a check. The callback does not run when the
// sequence ends; it is stored and runs when the user presses back.
void UIInstructionExplanation::Play(const InstructionData& data, Ref<AdventureCharaAvatar> avatar, bool isSelf,
                                    Action onComplete) {
    m_onComplete = std::move(onComplete);
    const InstructionLook look = InstructionLook::Of(data.Data->effect);
    KuiTools::SetLabelText(m_instructionLabel, data.Data->description);
    KuiTools::SetColor(m_instructionLabel, look.Rare ? m_rareColor : m_standardColor);

    // Removes the effects of an earlier Play first; otherwise the new ones would overwrite the
    // references and the old objects would stay under their roots.
    DestroyEffects();
    m_backEffect.Effect = MakeEffect(look.BackEffect, m_backEffectRoot);
    m_frameEffect.Effect = MakeEffect(look.FrameEffect, m_frameEffectRoot);
    Flatten(m_charaWidget);
    Flatten(m_instructionWidget);

    // With EachInterval at 0.2, the back effect starts at 0, the frame effect and the manager's
    // animation at 0.2, and both widgets open from 0.2 to 0.45.
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    sequence = sequence.AppendCallback(Bind(this, [this] {
        KuiTools::SetActive(m_backEffect.Effect, true);
        if (m_backEffectDepth) m_backEffectDepth->Refresh(true);
    }));
    sequence = sequence.AppendInterval(EachInterval);
    sequence = sequence.AppendCallback(Bind(this, [this, avatar, look] {
        KuiTools::SetActive(m_frameEffect.Effect, true);
        if (m_frameEffectDepth) m_frameEffectDepth->Refresh(true);
        PlayManager(avatar, look.ManagerAnimation);
    }));
    // Read once before the loop, because the first insert lengthens the sequence; reading it again
    // would open the second widget after the first and not together with it.
    const float popAt = sequence.Duration();
    for (const Ref<SceneObject>& widget : {m_charaWidget, m_instructionWidget}) {
        if (widget) sequence = sequence.Insert(popAt, PopIn(widget, Scale).SetUnscaled(isSelf));
    }
    // At time scale 0 a scaled sequence would never advance, so the stopped match needs unscaled
    // time here and on the inserted tweens.
    sequence.SetUnscaled(isSelf);

    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Career::CareerMisson_Appear, 1.0f, false);
    PlaySe(look.EffectSound);

    if (isSelf) {
        for (EffectData* effect : {&m_backEffect, &m_frameEffect}) {
            // Inactive objects have to be included, since both effects are still switched off
            // until the sequence reaches their callbacks.
            effect->Particle = effect->Effect
                                   ? effect->Effect->GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Include)
                                   : std::vector<Ref<Engine::ParticleSystem>>{};
        }
    }
    m_isSelf = isSelf;
}

void UIInstructionExplanation::OnPushBack() {
    if (m_onComplete) m_onComplete();
}

void UIInstructionExplanation::OnUpdate() {
    if (!m_isSelf) return;
    // The match stands at time scale 0 while the user reads it.
    for (const EffectData* effect : {&m_backEffect, &m_frameEffect}) {
        for (const Ref<Engine::ParticleSystem>& particle : effect->Particle) {
            // Steps the particles by hand with the real frame time, as the scaled frame time is
            // zero here.
            if (particle) particle->Simulate(TimeManager::UnscaledDeltaTime(), true, false);
        }
    }
}

// The description button.

bool UIInstructionDescription::IsExistInstruction() const {
    return InGameInstructionManager::IsValid() && InGameInstructionManager::I()->IsPlayingInstruction();
}

// Without an instruction in play the call does nothing and the button stays as it was.
void UIInstructionDescription::Show() {
    if (IsExistInstruction()) KuiPanel::Show();
}

void UIInstructionDescription::OnPushInstruction() {
    // The instruction is dereferenced further down, so this check has to come first.
    if (!IsExistInstruction()) return;
    if (InGameManager::IsValid()) InGameManager::I()->SetTouchpadEnable(false);
    if (TimeManager::IsValid()) TimeManager::I()->TemporaryChangeTimeScale(0);
    const Ref<InGameUI> ui = InGameUI::I();
    if (ui) {
        if (const Ref<UIProduction> production = ui->GetUIProduction()) production->DisableScoreAddEffect3DObj();
    }
    const Ref<KuiPanel> panel = ui ? ui->GetUI(InGameUI::UIType::InstructionExplanation) : nullptr;
    m_UIInstruction = panel ? panel.As<UIInstructionExplanation>() : nullptr;
    if (!m_UIInstruction) return;
    const Ref<InGameInstructionManager> instructions = InGameInstructionManager::I();
    m_UIInstruction->Show();
    m_UIInstruction->SetDepth(UIInstructionExplanation::DescriptionDepth);
    const Ref<UIInstructionExplanation> explanation = m_UIInstruction;
    const Ref<AdventureCharaAvatar> avatar = instructions->ManagerAvatar();
    // The callback undoes the steps taken above when the user presses back: it hides the panel,
    // restores the time scale and the touchpad, resets the avatar and brings the score effect
    // back. It captures the panel and the avatar but not this button, so it does not depend on the
    // button still being there. A new step added above needs its reverse here.
    m_UIInstruction->Play(*instructions->PlayingInstruction(), avatar, true, [explanation, avatar] {
        if (explanation) explanation->Hide();
        if (TimeManager::IsValid()) TimeManager::I()->RevertTimeScale();
        if (InGameManager::IsValid()) InGameManager::I()->SetTouchpadEnable(true);
        if (avatar) avatar->ResetAnimation();
        if (const Ref<InGameUI> hud = InGameUI::I()) {
            if (const Ref<UIProduction> production = hud->GetUIProduction()) production->EnableScoreAddEffect3DObj();
        }
    });
}

// The substitution.

const AnimationData<Vector3> UIInstructionChange::InstructionScaleAnimation = kPopIn;

void UIInstructionChange::Show() {
    StoryCamera(true);
    KuiPanel::Show();
}

void UIInstructionChange::Hide() {
    KuiPanel::Hide();
    StoryCamera(false);
}

// Opens the two widgets one after the other: with EachInterval at 0.2, the character opens from
// 0.2 to 0.45 and the text box from 0.45 to 0.7. A widget that is not set takes no time in the
// sequence.
void UIInstructionChange::Play(Ref<AdventureCharaAvatar> avatar) {
    Show();
    Flatten(m_charaWidget);
    Flatten(m_instructionWidget);
    // Clears the line of an earlier substitution, which would otherwise show while the box opens;
    // the new line starts once the sequence is complete.
    if (m_instructionLabel) m_instructionLabel->SetText("");
    PlayManager(avatar, Anim::THINK);
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    sequence = sequence.AppendInterval(EachInterval);
    if (m_charaWidget) sequence = sequence.Append(PopIn(m_charaWidget, InstructionScaleAnimation));
    if (m_instructionWidget) sequence = sequence.Append(PopIn(m_instructionWidget, InstructionScaleAnimation));
    sequence.OnComplete(Bind(this, [this] {
        if (m_instructionLabel) m_instructionLabel->Play("よし、ここで交代だ！\nご苦労だったな。");
    }));
}

// The player's result.

const AnimationData<Vector3> UIInstructionResult::ScaleAnimation = kPopIn;

// Fills either the batter's or the pitcher's parts, then opens the chosen part together with the
// instruction text. The branch must set m_resultObject before the flattening below, which works on
// that object.
void UIInstructionResult::Play(std::shared_ptr<PlayerInfo> pi, const std::optional<InstructionData>& data,
                               bool isBatter) {
    Show();
    if (data) KuiTools::SetLabelText(m_instructionLabel, data->Data->description);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (isBatter) {
        const BattingRecord& record = book ? book->LastBatterRecord() : InGameScoreManager::InvalidRecord();
        const Ref<SceneObject> battingGroup =
            m_batter.BattingLabel ? Ref<SceneObject>(m_batter.BattingLabel->Object().Parent()) : nullptr;
        const Ref<SceneObject> rbiGroup =
            m_batter.RbiLabel ? Ref<SceneObject>(m_batter.RbiLabel->Object().Parent()) : nullptr;
        // With runs batted in, the batting group moves left to make room for the second group;
        // with none, that group is hidden and batting stands alone in the center. Both positions
        // are set explicitly because the panel is reused and may still hold the other arrangement.
        if (record.Rbi >= 1) {
            KuiTools::SetLabelText(m_batter.RbiLabel, CareerRules::GetBatterRbiEvalString(record.Rbi));
            KuiTools::SetActive(rbiGroup, true);
            if (battingGroup) battingGroup->SetLocalPosition({BatterParts::LeftPos, -18, 0});
        } else {
            KuiTools::SetActive(rbiGroup, false);
            if (battingGroup) battingGroup->SetLocalPosition({BatterParts::CenterPos, -18, 0});
        }
        KuiTools::SetLabelText(m_batter.BattingLabel, CareerRules::GetRecordEvalString(record.Result));
        m_resultObject = m_batter.Root;
    } else {
        // Asks for the pitcher's figures in the current inning. If the score book, the player or
        // the figures are missing, the labels show 0.
        const std::optional<PitcherStats> stats =
            book && pi ? book->PickUpTargetPitcherStats(pi->Id(), DigestPanelSupport::SideOf(pi), book->CurrentInning())
                       : std::nullopt;
        KuiTools::SetLabelText(m_pitcher.StrikeOutLabel, std::to_string(stats ? stats->StrikeOut : 0));
        KuiTools::SetLabelText(m_pitcher.HitsAllowedLabel, std::to_string(stats ? stats->HitsAllowed : 0));
        KuiTools::SetLabelText(m_pitcher.RunsAllowedLabel, std::to_string(stats ? stats->RunsAllowed : 0));
        m_resultObject = m_pitcher.Root;
    }
    KuiTools::SetActive(m_batter.Root, isBatter);
    KuiTools::SetActive(m_pitcher.Root, !isBatter);
    Flatten(m_instructionWidget);
    Flatten(m_resultObject);
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    sequence = sequence.AppendInterval(EachInterval);
    const float popAt = sequence.Duration();
    for (const Ref<SceneObject>& widget : {m_instructionWidget, m_resultObject}) {
        if (widget) sequence = sequence.Insert(popAt, PopIn(widget, ScaleAnimation));
    }
}

// The manager's reaction.

const AnimationData<Vector3> UIInstructionResultCutin::InstructionScaleAnimation = kPopIn;

void UIInstructionResultCutin::Initialize() {
    // Remembers where the effect root rests, since each Play ends by moving and shrinking or
    // growing it.
    if (m_resultEffectRoot) m_EffectRootTransform = m_resultEffectRoot->LocalPosition();
}

void UIInstructionResultCutin::Show() {
    StoryCamera(true);
    KuiPanel::Show();
}

void UIInstructionResultCutin::Hide() {
    DestroyEffects();
    KuiPanel::Hide();
    StoryCamera(false);
}

void UIInstructionResultCutin::DestroyEffects() {
    DestroyObject(m_backEffect);
    DestroyObject(m_resultEffect);
}

void UIInstructionResultCutin::OnDestroyed() {
    DestroyEffects();
    KuiPanel::OnDestroyed();
}

void UIInstructionResultCutin::HideResult() {
    KuiTools::SetActive(m_resultEffectRoot, false);
}

// With EachInterval at 0.2 and EffetInterval at 0.5, the manager reacts at 0.2, the text box is
// open at 0.45, the result effect starts at 0.65 and travels from 1.15 to 1.45, and the closing
// wait ends at 2.95. Without data there is no result effect or sound, and the manager plays YES.
void UIInstructionResultCutin::Play(const std::optional<InstructionData>& data, Ref<AdventureCharaAvatar> avatar) {
    if (m_resultEffectRoot) {
        // Undoes the move and scale left by the last run, so the new effect starts from its
        // resting place at normal size.
        m_resultEffectRoot->SetLocalPosition(m_EffectRootTransform);
        m_resultEffectRoot->SetLocalScale({1, 1, 1});
    }
    Show();
    m_isPlaying = true;
    DestroyEffects();
    const InstructionLook look = InstructionLook::Of(data ? data->Data->effect : InstructionEffect::None);
    m_backEffect = MakeEffect(look.BackEffect, m_cutinEffectRoot);
    Anim animation = Anim::YES;
    // Drops the sound of the previous result, which would otherwise play again when there is no
    // data.
    m_resultSe.reset();
    if (data) {
        const InstructionResultLook result = InstructionResultLook::Of(data->Result);
        if (result.ResultEffect) m_resultEffect = MakeEffect(*result.ResultEffect, m_resultEffectRoot);
        m_resultSe = result.ResultSound;
        animation = result.ManagerAnimation;
    }
    // In the result table HAPPY belongs to Great alone, so this is true just for that result.
    // Giving HAPPY to another result would add the return to IDOL there too.
    const bool isDropOut = animation == Anim::HAPPY;
    Flatten(m_instructionWidget);

    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    sequence = sequence.AppendCallback(Bind(this, [this] { KuiTools::SetActive(m_backEffect, true); }));
    sequence = sequence.AppendInterval(EachInterval);
    sequence = sequence.AppendCallback([avatar, animation] { PlayManager(avatar, animation); });
    if (m_instructionWidget) {
        sequence = sequence.Append(PopIn(m_instructionWidget, InstructionScaleAnimation));
    } else {
        // Waits as long as the missing pop-in would take, so the later steps keep their timing.
        sequence = sequence.AppendInterval(InstructionScaleAnimation.Duration);
    }
    sequence = sequence.AppendInterval(EachInterval);
    sequence = sequence.AppendCallback(Bind(this, [this] {
        PlayResultEffect();
        // The flag drops as soon as the result appears, while the move and the closing wait are
        // still to come; it does not mark the end of the sequence.
        m_isPlaying = false;
    }));
    sequence = sequence.AppendInterval(EffetInterval);
    if (m_resultEffectRoot) {
        // Taken before the move is appended, so that the scaling is inserted at the move's start
        // and both run over the same 0.3 seconds.
        const float at = sequence.Duration();
        sequence =
            sequence.Append(Engine::Tweens::LocalMove(m_resultEffectRoot, AfterEffectPosition, kAfterEffectMoveTime));
        sequence =
            sequence.Insert(at, Engine::Tweens::Scale(m_resultEffectRoot, AfterEffectScale, kAfterEffectMoveTime));
    }
    sequence = sequence.AppendInterval(kDropOutReturnWait);
    // The wait before this is added for every result, but only this case uses it to hold the
    // manager's pose before he changes to IDOL.
    if (isDropOut) sequence = sequence.AppendCallback([avatar] { PlayManager(avatar, Anim::IDOL); });
    PlaySe(look.EffectSound);
}

void UIInstructionResultCutin::PlayResultEffect() {
    KuiTools::SetActive(m_resultEffect, true);
    if (m_resultSe) PlaySe(*m_resultSe);
}

// An evaluation line.

std::string UIInstructionResultItem::ScoreSpriteName(int score, bool isInstruction) {
    // Scores below 1 give grade 1, 1 to 5 grade 2, 6 to 29 grade 3, and 30 or more grade 4. An
    // instruction line with score 12 thus uses "ingame_result_label_3".
    const int grade = score < 1 ? 1 : score <= 5 ? 2 : score <= 29 ? 3 : 4;
    return Engine::Format(isInstruction ? "ingame_result_label_{0}" : "ingame_result_icon_{0}", grade);
}

// Sets every part for both kinds of line, so an item can be refilled without traces of its
// previous record.
void UIInstructionResultItem::SetData(const Career::MatchEvalRecord& record) {
    KuiTools::SetLabelText(m_captionLabel, record.Caption);
    KuiTools::SetColor(m_captionLabel, record.IsHighLight ? Color{1, 0.92f, 0.016f, 1} : Color{1, 1, 1, 1});
    KuiTools::SetSpriteName(m_scoreSprite, ScoreSpriteName(record.Score, record.IsInstruction), true);
    KuiTools::SetActive(m_instructionObject, record.IsInstruction);
    // One caption label serves both layouts: it takes the local position of the matching
    // placeholder, which lines up as long as the label and the placeholders share the same parent
    // space.
    const Ref<SceneObject> place = record.IsInstruction ? m_captionInstructionLabelRoot : m_captionLabelRoot;
    if (m_captionLabel && place) m_captionLabel->Object().SetLocalPosition(place->LocalPosition());
}

}  // namespace Korvex
