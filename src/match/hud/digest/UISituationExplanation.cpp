/*
 * Stages the opening of a match situation in the digest: an inning badge with an afterglow, a
 * batter or pitcher box that unrolls, and a cut-in effect carrying the player's picture.
 * SetupForDigest fills the texts, picks the box and creates the effect, then loads the picture
 * asynchronously and reports through its callback. Play is meant to follow that callback, since it
 * switches on the effect that set-up keeps hidden during the load and animates the box that set-up
 * left in m_WidgetRoll. Hide destroys the effect and puts the widgets back into their starting
 * pose for the next round.
 */
#include "src/match/hud/digest/UISituationExplanation.h"

#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/StatsRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/digest/DigestPanelSupport.h"
#include "src/match/hud/production/UIOTodayResult.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UISituationExplanation)
REGISTER(UISituationExplanation::BatterInfo)
REGISTER(UISituationExplanation::PitcherInfo)
REGISTER(UISituationExplanation::InningInfo)

const AnimationData<Vector3> UISituationExplanation::InningInfoScaleAnimData{{5, 5, 1}, {1, 1, 1}, 0.25f};
const AnimationData<Vector3> UISituationExplanation::InningAfterglowScaleAnimData{{1, 1, 1}, {1.5f, 1.5f, 1}, 1.5f};
const AnimationData<float> UISituationExplanation::InningAfterglowAlphaAnimData{1, 0, 1.5f};
// Vertical scale of the unrolling box: it overshoots to 1.2 in 0.25 s, then settles at 1 in 0.1 s,
// 0.35 s in all.
const std::array<AnimationData<float>, 2> UISituationExplanation::TurnAnimTbl{{{0, 1.2f, 0.25f}, {0, 1, 0.1f}}};

namespace {

/// The node of the cut-in effect that carries the player's picture.
constexpr const char* kPlayerPicturePath = "CutIn/Player";

// Passes a missing widget on as a null object, so callers test one reference before they animate.
Ref<SceneObject> ObjectOf(const Ref<Engine::Widget>& widget) {
    return widget ? Ref<SceneObject>(&widget->Object()) : nullptr;
}

}  // namespace

void UISituationExplanation::Initialize() {
    InitializeDrawing();
    // A default box, so Play has something to unroll even when set-up matches no career position.
    m_WidgetRoll = m_WidgetBatter;
}

// The starting pose: the badge is transparent and both boxes are flattened to zero height. Play
// raises only the box in m_WidgetRoll, so the other one stays invisible.
void UISituationExplanation::InitializeDrawing() {
    KuiTools::SetAlpha(m_WidgetInning, 0);
    for (const Ref<Engine::Widget>& box : {m_WidgetBatter, m_WidgetPitcher}) {
        if (box) box->Object().SetLocalScale({1, 0, 1});
    }
}

void UISituationExplanation::SetupForDigest(std::shared_ptr<PlayerInfo> pi, Action onSetupEnd) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr;
    // The career position, not the player passed in, decides between the pitching and the batting
    // box. Without career data the switch runs on the enum's zero value.
    switch (career ? career->CareerPosition() : Career::CareerPosition{}) {
        case Career::CareerPosition::Starter:
        case Career::CareerPosition::Reliever:
        case Career::CareerPosition::Closer: SetupPitcher(pi); break;
        case Career::CareerPosition::Batter:
        case Career::CareerPosition::PinchHitter: SetupBatter(pi); break;
        default: break;
    }
    // A second set-up without a hide keeps only the newest effect.
    if (m_Effect) Engine::Destroy(m_Effect);
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<Engine::Panel> parent = ui ? ui->EffectNormalPriorityPanel() : nullptr;
    m_Effect = DigestPanelSupport::MakeQuestEffect(IMatchQuest::EffectType::MatchSituation,
                                                   parent ? Ref<SceneObject>(&parent->Object()) : nullptr);
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        // The score book's inning is raised by one for display, so a stored 0 is shown as 1.
        SetupInning(book->CurrentInning() + 1, book->IsCurrentTop());
    }
    // Comes last because the callback can run before this call returns, and by then the texts, the
    // box and m_Effect must be in place.
    SetupEffect(m_Effect, pi ? pi->Data() : nullptr, std::move(onSetupEnd));
}

void UISituationExplanation::SetupInning(int inning, bool isTop) {
    // The badge shows a single digit: inning 12 appears as 9, and 0 would appear as 1.
    const int shown = std::clamp(inning, 1, 9);
    // The afterglow is a second copy of the badge and needs the same texts, or a different inning
    // would fade out over it.
    for (const InningInfo* info : {&m_InningInfo, &m_InningAfterglowAnimation}) {
        if (info->SpriteFontInningNum) info->SpriteFontInningNum->text = std::to_string(shown);
        KuiTools::SetSpriteName(info->SpriteTopBottom, Engine::Format("text_{0}", isTop ? "top" : "bottom"));
    }
}

void UISituationExplanation::SetupBatter(const std::shared_ptr<PlayerInfo>& pi) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    const std::shared_ptr<PlayerInfo> career = digest ? digest->CareerCarrentPlayer() : nullptr;
    const size_t records =
        book && career ? book->PickUpTargetBatterRecords(career->Id(), DigestPanelSupport::SideOf(career)).size() : 0;
    // The coming at-bat is one more than the career player's records so far: two records show 3.
    // With no score book or no career player it shows 1.
    if (m_BatterInfo.SpriteFontAtBatNum) m_BatterInfo.SpriteFontAtBatNum->text = std::to_string(records + 1);
    if (m_TodayResult) m_TodayResult->Play(pi);
    m_WidgetRoll = m_WidgetBatter;
}

void UISituationExplanation::SetupPitcher(const std::shared_ptr<PlayerInfo>& pi) {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Missing stats are shown as zeros rather than leaving the labels with old numbers. The pitch
    // count below comes from the player himself, not from these stats.
    const std::optional<PitcherStats> stats =
        book && pi ? book->PickUpTargetPitcherStats(pi->Id(), DigestPanelSupport::SideOf(pi), -1) : std::nullopt;
    KuiTools::SetLabelText(m_PitcherInfo.LabelStrikeOut, std::to_string(stats ? stats->StrikeOut : 0));
    KuiTools::SetLabelText(m_PitcherInfo.LabelHitsAllowed, std::to_string(stats ? stats->HitsAllowed : 0));
    KuiTools::SetLabelText(m_PitcherInfo.LabelRunsAllowed, std::to_string(stats ? stats->RunsAllowed : 0));
    KuiTools::SetLabelText(m_PitcherInfo.LabelBall, std::to_string(pi ? pi->PitchingCount() : 0));
    if (m_TodayResult) m_TodayResult->Object().SetActive(false);
    m_WidgetRoll = m_WidgetPitcher;
}

// Every path ends in onSetupEnd: at once when there is nothing to load or to load with, otherwise
// through PlayCutIn, whether the load succeeds or fails. A caller waiting for it is therefore not
// held up by a missing picture.
void UISituationExplanation::SetupEffect(Ref<SceneObject> effect, const CardPtr& model, Action onSetupEnd) {
    if (!model || !effect || !ResourceManager::IsValid()) {
        if (onSetupEnd) onSetupEnd();
        return;
    }
    // Kept inactive while the picture loads; Play activates it together with the rest of the
    // staging.
    effect->SetActive(false);
    const std::string bundle = model->c ? model->c->ImagePath() : std::string();
    const std::string asset = model->c ? model->c->ImageName() : std::string();
    ResourceManager::I()->LoadAsync(bundle, asset,
                                    Bind(this,
                                         [this, effect, onSetupEnd](Engine::AssetPtr loaded) {
                                             m_PlayerTexture = Engine::AssetCast<Engine::Texture>(loaded);
                                             PlayCutIn(effect, onSetupEnd);
                                         }),
                                    {}, PosType::TAIL, Bind(this, [this, effect, onSetupEnd](Network::ErrorCode) {
                                        m_PlayerTexture = nullptr;
                                        PlayCutIn(effect, onSetupEnd);
                                    }));
}

// Only puts the picture on the effect's node and reports the end of set-up; the effect itself
// stays hidden until Play. An effect without that node still gets the callback.
void UISituationExplanation::PlayCutIn(Ref<SceneObject> effect, Action onSetupEnd) {
    const Ref<SceneObject> node = effect ? effect->Find(kPlayerPicturePath) : nullptr;
    if (const Ref<Engine::SpriteRenderer> renderer = node ? node->GetComponent<Engine::SpriteRenderer>() : nullptr) {
        renderer->SetTexture(m_PlayerTexture);
        renderer->SetPivot({0.5f, 0.5f});
        // One texture pixel becomes one unit, so a picture 512 pixels wide measures 512 units
        // before the node's own scale.
        renderer->SetPixelsPerUnit(1);
        // Without a picture the node shows nothing rather than its blank look.
        renderer->SetEnabled(m_PlayerTexture != nullptr);
    }
    if (onSetupEnd) onSetupEnd();
}

void UISituationExplanation::Play() {
    // A call during a running staging is ignored; the flag is cleared when the sequence completes.
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    KuiTools::SetAlpha(m_WidgetInning, 1);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Gacha::GachaResult2, 1.0f, false);
    if (m_Effect) KuiTools::SetActive(m_Effect, true);

    const Ref<SceneObject> badge = ObjectOf(m_WidgetInning);
    // The badge is already opaque here, so without the zero scale it would stand at its old size
    // during the first interval, before its tween starts from 5.
    if (badge) badge->SetLocalScale({0, 0, 0});
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    sequence = sequence.AppendInterval(EACH_STAGING_INTERVAL);
    if (badge) {
        sequence = sequence.Append(TweenUtils::DOScaleFrom(
            badge, InningInfoScaleAnimData.From, InningInfoScaleAnimData.To, InningInfoScaleAnimData.Duration));
    } else {
        // Keeps the timing of the later steps the same when there is no badge.
        sequence = sequence.AppendInterval(InningInfoScaleAnimData.Duration);
    }
    const float afterglowStart = sequence.Duration();
    sequence = sequence.AppendInterval(EACH_STAGING_INTERVAL);
    const Ref<SceneObject> roll = ObjectOf(m_WidgetRoll);
    // Flattens the box again so that a replay without a Hide also unrolls from zero height; width
    // and depth keep their values.
    if (roll) roll->SetLocalScale({roll->LocalScale().x, 0, roll->LocalScale().z});
    for (const AnimationData<float>& turn : TurnAnimTbl) {
        if (roll) {
            sequence = sequence.Append(Engine::Tweens::ScaleY(roll, turn.To, turn.Duration));
        } else {
            sequence = sequence.AppendInterval(turn.Duration);
        }
    }
    sequence = sequence.AppendInterval(EACH_STAGING_INTERVAL);
    if (const Ref<SceneObject> afterglow = ObjectOf(m_WidgetInningAfterglow)) {
        // Inserted at a fixed time instead of appended, so the afterglow runs alongside the
        // unrolling box. It ends at I + 1.75 s, while the box settles at 2I + 0.6 s.
        sequence = sequence.Insert(afterglowStart, TweenUtils::DOScaleFrom(afterglow, InningAfterglowScaleAnimData.From,
                                                                           InningAfterglowScaleAnimData.To,
                                                                           InningAfterglowScaleAnimData.Duration));
        sequence = sequence.Insert(
            afterglowStart,
            TweenUtils::DOAlphaFrom(m_WidgetInningAfterglow, InningAfterglowAlphaAnimData.From,
                                    InningAfterglowAlphaAnimData.To, InningAfterglowAlphaAnimData.Duration));
    }
    sequence.OnComplete(Bind(this, [this] { m_IsPlaying = false; }));
}

void UISituationExplanation::Hide() {
    DestroyEffectResources();
    InitializeDrawing();
    KuiPanel::Hide();
}

// Clearing the references makes a repeated call harmless, as when Hide is followed by OnDestroyed.
void UISituationExplanation::DestroyEffectResources() {
    if (m_Effect) Engine::Destroy(m_Effect);
    m_Effect = nullptr;
    m_PlayerTexture = nullptr;
}

void UISituationExplanation::OnDestroyed() {
    // Covers a panel destroyed without a Hide: the effect is created under the in-game UI's effect
    // panel, not under this one, so it has to be removed explicitly.
    DestroyEffectResources();
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
