/*
 * Runs the pitching timing gauge: a cursor travels along a curved line towards the aim, and the
 * distance left when it is stopped decides the result. SetupCurrentPitcher must run before
 * SetupTimingGauge, because the stamina-based width of the Bad band goes into the fills and caps
 * laid out there. UpdateTimingTimer then advances the timer and moves the cursor, and
 * GetTimingNormal grades a progress value against the same widths. The lesson holds the cursor by
 * setting the time scale to 0 and hands control to callbacks. The Play methods start the gauge's
 * clips and pass on completion handlers.
 */
#include "src/match/input/pitching/UIOPitchingTiming3D.h"

#include <cmath>

#include "engine/widgets/Sprite.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/input/pitching/gauge/PitchingEffects.h"
#include "src/match/input/pitching/gauge/UIOPitchingTiming3DGaugeTexture.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/UITapEffect.h"

namespace Korvex {

REGISTER(UIOPitchingTiming3D)

namespace {

using Config = ConfigInfo::ConfigParameter;

/// Where the lesson first holds the cursor, as progress.
constexpr float kTutorialStartStop = 0.15F;

/// The highlight band of each result: how much of the band it fills, its depth, the cap it copies and its cap's size.
struct Highlight {
    float fill;
    int depth;
    // Points at a member of the gauge, so it must not outlive the gauge. The pointer is set in
    // each case, but the sprite reference behind it may be empty.
    const Ref<Engine::Sprite>* cap;
    bool capSize;  ///< the copied cap's width; else kMissCapSize
};
constexpr int kMissCapSize = 2;
// Below the depths 101 to 131 of the other results, so a miss does not cover their bands.
constexpr int kMissDepth = 99;

void SetBandActive(const Ref<UIOPitchingTiming3DGaugeTexture>& band, bool value) {
    if (band) band->Object().SetActive(value);
}

void SetSpriteActive(const Ref<Engine::Sprite>& sprite, bool value) {
    if (sprite) sprite->Object().SetActive(value);
}

// A missing band counts as having no width, so the next cap falls at the very end of the line.
float Fill(const Ref<UIOPitchingTiming3DGaugeTexture>& band) {
    return band ? band->FillAmount() : 0;
}

// Copies the row, so the gauge does not depend on the table's storage, and keeps a missing row
// distinct from one filled with zeros.
std::optional<GameParameterConfigData> Row(const GlobalDataManager& data, Config id) {
    const GameParameterConfigData* row = data.GetGameParameterConfigData(id);
    return row ? std::optional<GameParameterConfigData>(*row) : std::nullopt;
}

}  // namespace

void UIOPitchingTiming3D::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(Object());
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_ConfigTutorialTimingThreshold = Row(*data, Config::Pithing_Timing_Threshold_Tutorial);
        m_ConfigStraightTimingThreshold = Row(*data, Config::Pithing_Timing_Threshold_Straight);
        m_ConfigBreakingTimingThreshold = Row(*data, Config::Pithing_Timing_Threshold_Breaking);
        m_ConfigTimingGaugeSettings =
            Row(*data, Config::Pitching_TimingGaugeSettings).value_or(GameParameterConfigData());
        m_ConfigStaminaTiming = Row(*data, Config::Stamina_Effect_Timing).value_or(GameParameterConfigData());
    }
    // Must be read before SetupTimingGauge overwrites the background's end points. Initializing
    // again after that would take over an offset that may already be mirrored.
    if (m_BG) m_DefaultEndPointOffset = m_BG->StartPosition() - m_BG->EndPosition();
    // The test for children keeps a repeated call from building a second effect under the same
    // root.
    if (m_BadEffectRoot && m_BadEffectRoot->ChildCount() == 0) {
        m_EffectPlayer = PitchingEffects::MakeBadEffect(m_BadEffectRoot, Object());
    }
    m_TimingAdjustScale = 1;
}

void UIOPitchingTiming3D::Hide() {
    if (m_Player) m_Player->StopAll();
    KuiObject::Hide();
}

// An unfinished pitching lesson takes precedence over the pitch type, and each type other than
// Straight uses the breaking row. The pointer leads into a member of this object; null means that
// the row was not found, which the callers turn into a width of 0.
const GameParameterConfigData* UIOPitchingTiming3D::ThresholdRow() const {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    if (tutorial && !tutorial->IsTutorialEnd(TutorialId::Pitching)) {
        return m_ConfigTutorialTimingThreshold ? &*m_ConfigTutorialTimingThreshold : nullptr;
    }
    const std::optional<GameParameterConfigData>& row =
        m_PitchType == PitchType::Straight ? m_ConfigStraightTimingThreshold : m_ConfigBreakingTimingThreshold;
    return row ? &*row : nullptr;
}

// Unlike the other widths this one comes from the pitcher's stamina, not from the threshold row. A
// custom table overrides both, in the order Bad, Perfect, Great, Nice.
float UIOPitchingTiming3D::TimingBad() const {
    return m_CustomTimingTable ? (*m_CustomTimingTable)[0] : m_CurrentPitcherPerfectTimingMin;
}

float UIOPitchingTiming3D::TimingPerfect() const {
    if (m_CustomTimingTable) return (*m_CustomTimingTable)[1];
    const GameParameterConfigData* row = ThresholdRow();
    return row ? row->param2 : 0;
}

float UIOPitchingTiming3D::TimingGreat() const {
    if (m_CustomTimingTable) return (*m_CustomTimingTable)[2];
    const GameParameterConfigData* row = ThresholdRow();
    return row ? row->param3 : 0;
}

float UIOPitchingTiming3D::TimingNice() const {
    if (m_CustomTimingTable) return (*m_CustomTimingTable)[3];
    const GameParameterConfigData* row = ThresholdRow();
    return row ? row->param4 : 0;
}

// Maps stamina from the range param3 to param4 onto the range param1 to param2. If these were 0 to
// 1 and 0.1 to 0.02, a stamina of 0.5 would give a width of 0.06.
float UIOPitchingTiming3D::GetPerfectTimingMinValue(float staminaRate) const {
    const float u = Math::InverseLerp(m_ConfigStaminaTiming.param3, m_ConfigStaminaTiming.param4, staminaRate);
    return Math::Lerp(m_ConfigStaminaTiming.param1, m_ConfigStaminaTiming.param2, u);
}

void UIOPitchingTiming3D::SetupCurrentPitcher() {
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    if (!pitcher) {
        m_CurrentPitcherPerfectTimingMin = kDefaultPerfectTimingMin;
        return;
    }
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    // Full stamina is assumed when the stamina system is off or the pitcher has no data, so the
    // width then comes from the upper part of the configured range.
    float stamina = 1;
    if (settings && settings->IsEnabledStaminaSystem && pitcher->MyData()) stamina = pitcher->MyData()->StaminaRest();
    m_CurrentPitcherPerfectTimingMin = GetPerfectTimingMinValue(stamina);
}

void UIOPitchingTiming3D::SetCustomTiming(const std::vector<float>& timingTable) {
    // The getters index entries 0 to 3 without a check, so a shorter table must not get in. It is
    // refused with an error and the previous widths stay in force; entries after the fourth are
    // not read.
    if (timingTable.size() < 4) {
        Engine::Log::Error("A custom pitching timing needs four widths, got " + std::to_string(timingTable.size()));
        return;
    }
    m_CustomTimingTable = timingTable;
}

// The fills are cumulative widths measured back from the end of the line, not the widths of
// separate strips. With Bad 0.1, Perfect 0.3 and Great 0.6, Perfect counts from 0.1 to 0.3 and
// Great from 0.3 to 0.6; the background stands for the rest.
void UIOPitchingTiming3D::SetupNormalGauge() {
    // The pitching lesson lays the gauge out the same way.
    if (m_ForeBad) m_ForeBad->SetFillAmount(TimingBad());
    if (m_ForePerfect) m_ForePerfect->SetFillAmount(TimingPerfect());
    if (m_ForeGreat) m_ForeGreat->SetFillAmount(TimingGreat());
    if (m_BG) m_BG->SetMainTexture(m_NormalBG);
    SetBandActive(m_ForeBad, true);
    SetBandActive(m_ForePerfect, true);
    SetBandActive(m_ForeGreat, true);
    SetBandActive(m_ForeEffect, false);
    for (const Ref<Engine::Sprite>* cap :
         {&m_BGCap, &m_ForePerfectCap, &m_ForeGreateCap, &m_ForeBadCap, &m_ForeEffectCap}) {
        // The caps are hidden but still needed: SetupTimingGauge places them, and
        // PlayGaugeSelectAnimation copies position and size from them.
        SetSpriteActive(*cap, false);
    }
}

void UIOPitchingTiming3D::PlaceCap(const Ref<Engine::Sprite>& cap, const Ref<UIOPitchingTiming3DGaugeTexture>& band,
                                   float t) const {
    if (!cap || !band) return;
    cap->Object().SetPosition(band->GetPointOnLine(t));
    // Rounds the half width up before doubling, so the cap is never narrower than the band and its
    // size is even: 7.3 gives 16.
    const int size = 2 * static_cast<int>(std::ceil(band->GetWidthOnLine(t)));
    cap->SetSize(size, size);
    cap->Object().SetLocalEulerAngles(CalcSlopeAngle(t));
}

Vector3 UIOPitchingTiming3D::CalcSlopeAngle(float t) const {
    if (!m_BG) return Vector3(0, 0, 0);
    const Vector3 c = m_BG->GetCrossLine(t);
    // The angle of the line across the gauge plus a quarter turn: a cross line of (1, 0) gives 90
    // degrees, one of (0, 1) gives 180.
    return Vector3(0, 0, std::atan2(c.y, c.x) * Math::Rad2Deg + 90);
}

Vector3 UIOPitchingTiming3D::CenterPosition() const {
    return m_ForeFlame ? m_ForeFlame->CenterPosition() : Vector3(0, 0, 0);
}

Vector3 UIOPitchingTiming3D::PefectAreaPosition() const {
    return m_ForePerfect ? m_ForePerfect->GetPointOnLine(1) : Vector3(0, 0, 0);
}

void UIOPitchingTiming3D::SetupTimingGauge(const Vector3& targetPosition, const Vector3& /*targetCenter*/,
                                           PitchType pitchType) {
    m_TimingEndTime = m_ConfigTimingGaugeSettings.param2;
    m_TimingTimer = 0;
    m_TimingAdjustScale = 1;
    // Has to be set before SetupNormalGauge, whose fills depend on the row chosen by pitch type.
    m_PitchType = pitchType;
    const Ref<GameCharacterController> pitcher = CurrentPlayers::Pitcher();
    // True when the pitcher does not throw left-handed, and also when there is no pitcher. The
    // gauge then starts on the mirrored side and the cursor icon is flipped.
    const bool left = !pitcher || !pitcher->IsCurrentLeftHandPitching();
    SetupNormalGauge();

    // The aim in the gauge's own space, where the bands are laid out.
    const Vector3 end = Object().InverseTransformPoint(targetPosition);
    // The end is the aim and the start keeps its original distance from it. With an offset of (30,
    // 80) and an end of (5, 10) the start is (35, 90), or (-25, 90) when mirrored.
    Vector3 offset = m_DefaultEndPointOffset;
    if (left) offset.x = -offset.x;
    const Vector3 start = end + offset;
    // All bands get the same points and curves, so that one progress value means the same place on
    // each of them.
    for (const Ref<UIOPitchingTiming3DGaugeTexture>* band :
         {&m_BG, &m_ForePerfect, &m_ForeGreat, &m_ForeBad, &m_ForeEffect, &m_ForeFlame}) {
        if (!*band) continue;
        (*band)->SetStartPosition(start);
        (*band)->SetEndPosition(end);
        (*band)->SetLineCurve(m_GaugeLineCurve);
        (*band)->SetWidthCurve(m_GaugeWidthCurve);
    }
    if (m_SprCursorIcon) m_SprCursorIcon->SetFlip(left ? Engine::Flip::Horizontal : Engine::Flip::None);
    // The caps sample the bands, so they come after the points, curves and fills. Each sits where
    // its band's own section ends and the previous one begins: fills of 0.1, 0.3 and 0.6 put them
    // at 1, 0.9, 0.7 and 0.4.
    PlaceCap(m_ForeBadCap, m_ForeBad, 1);
    PlaceCap(m_ForePerfectCap, m_ForePerfect, 1 - Fill(m_ForeBad));
    PlaceCap(m_ForeGreateCap, m_ForeGreat, 1 - Fill(m_ForePerfect));
    PlaceCap(m_BGCap, m_BG, 1 - Fill(m_ForeGreat));
    UpdateProgress(0);
}

void UIOPitchingTiming3D::UpdateTimingTimer(float delta) {
    // A scale of 0 freezes the timer while calls go on, which is how the lesson holds the cursor.
    m_TimingTimer += m_TimingAdjustScale * delta;
    UpdateProgress(GetTimingValue());
}

void UIOPitchingTiming3D::UpdateProgress(float progress) {
    if (m_IsTimingTutorial) {
        // The middle of the Perfect section as progress. With Perfect 0.3 and Bad 0.1 the section
        // runs from 0.7 to 0.9 and the middle is 0.8.
        const float middle = 1 - TimingPerfect() + (TimingPerfect() - TimingBad()) * 0.5F;
        if (progress > middle) {
            m_TimingAdjustScale = 0;
            if (m_CallbackOnJustTiming) {
                // Moved out and cleared before the call, so it fires once, and the callback may
                // call EndTutorial or install a new one without destroying the function being run.
                const Action callback = std::move(m_CallbackOnJustTiming);
                m_CallbackOnJustTiming = nullptr;
                callback();
            }
            progress = middle;
        } else if (progress > kTutorialStartStop && m_CallbackOnStartTiming) {
            // Set before the callback, which may call EndStartTutorial at once; setting it
            // afterwards would undo that resumption.
            m_TimingAdjustScale = 0;
            const Action callback = std::move(m_CallbackOnStartTiming);
            m_CallbackOnStartTiming = nullptr;
            callback();
            // Only the drawn position is pulled back. The timer keeps its small overshoot and goes
            // on from there.
            progress = kTutorialStartStop;
        }
    }
    if (m_SprCursorIcon && m_BG) {
        m_SprCursorIcon->Object().SetPosition(m_BG->GetPointOnLine(progress));
        const int size = 2 * Math::RoundToInt(m_BG->GetWidthOnLine(progress));
        m_SprCursorIcon->SetSize(size, size);
        m_SprCursorIcon->Object().SetLocalEulerAngles(CalcSlopeAngle(progress));
    }
}

float UIOPitchingTiming3D::GetTimingValue() const {
    if (m_TimingEndTime <= 0) return 1;  // a gauge without length has run out at once
    return Math::Clamp(m_TimingTimer / m_TimingEndTime, 0.0F, 1.0F);
}

// The order of the tests matters, since the widths are cumulative. With 0.1, 0.3 and 0.6 a
// progress of 0.95 leaves 0.05 and is Bad, 0.8 is Perfect, 0.5 is Great and 0.3 is Nice. The
// comparisons are strict, so a distance equal to a width belongs to the next result. Miss is not
// returned here.
PitchingTimingResult UIOPitchingTiming3D::GetTimingNormal(float rawValue) const {
    if (!CurrentPlayers::Pitcher()) return PitchingTimingResult::Bad;
    const float r = 1 - rawValue;
    if (r < TimingBad()) return PitchingTimingResult::Bad;
    if (r < TimingPerfect()) return PitchingTimingResult::Perfect;
    if (r < TimingGreat()) return PitchingTimingResult::Great;
    return PitchingTimingResult::Nice;
}

void UIOPitchingTiming3D::PlayInAnimation(bool /*left*/, Action onComplete) {
    if (!m_Player) return;
    // Ends a running Out clip before the gauge is shown again. Without a player nothing is shown
    // and onComplete is not called.
    m_Player->StopAll();
    Show();
    AnimationArgs args;
    args.Add("oncomplete", std::move(onComplete));
    m_Player->Play("In", args);
}

void UIOPitchingTiming3D::PlayGaugeSelectAnimation(PitchingTimingResult result, Action onComplete) {
    if (!m_Player) return;
    // Preset for Bad, which also covers a result that has no case below.
    Highlight highlight{Fill(m_ForeBad), 131, &m_ForeBadCap, true};
    switch (result) {
        case PitchingTimingResult::Perfect: highlight = {Fill(m_ForePerfect), 121, &m_ForePerfectCap, true}; break;
        case PitchingTimingResult::Great: highlight = {Fill(m_ForeGreat), 111, &m_ForeGreateCap, true}; break;
        case PitchingTimingResult::Nice: highlight = {1, 101, &m_BGCap, true}; break;
        case PitchingTimingResult::Miss: highlight = {0, kMissDepth, &m_ForeBadCap, false}; break;
        default: break;
    }
    if (m_ForeEffect) {
        m_ForeEffect->SetFillAmount(highlight.fill);
        m_ForeEffect->SetDepth(highlight.depth);
    }
    if (m_ForeEffectCap) {
        const Ref<Engine::Sprite>& reference = *highlight.cap;
        const bool miss = result == PitchingTimingResult::Miss;
        m_ForeEffectCap->SetDepth(miss ? kMissDepth : (reference ? reference->Depth() : 0) + 1);
        const int size = highlight.capSize && reference ? reference->Width() : kMissCapSize;
        m_ForeEffectCap->SetSize(size, size);
        // Relies on the caps that SetupTimingGauge has placed; a miss borrows the position of the
        // Bad cap.
        if (reference) m_ForeEffectCap->Object().SetPosition(reference->Object().Position());
        m_ForeEffectCap->Object().SetLocalEulerAngles(CalcSlopeAngle(highlight.fill));
    }
    Show();
    AnimationArgs args;
    args.Add("Success", result != PitchingTimingResult::Miss);
    args.Add("oncomplete", std::move(onComplete));
    m_Player->Play("GaugeSelect", args);
}

void UIOPitchingTiming3D::PlayDecideAnimation(PitchingTimingResult result, Action onComplete) {
    if (!m_Player) return;
    AnimationArgs args;
    // The clip receives the result as a number, so reordering the enum's values changes what it is
    // told.
    args.Add("result", static_cast<int>(result));
    args.Add("oncomplete", std::move(onComplete));
    m_Player->Play("Effect", args);
    if (result == PitchingTimingResult::Bad && m_EffectPlayer) {
        if (m_BadEffectRoot) m_BadEffectRoot->SetActive(true);
        m_EffectPlayer->PlayOneShot();
    }
}

void UIOPitchingTiming3D::PlayOutAnimation() {
    if (!m_Player) return;
    m_Player->StopAll();
    AnimationArgs args;
    // The gauge hides itself only when the clip has finished, and Hide then stops the remaining
    // clips.
    args.Add("oncomplete", Action(Bind(this, [this] { Hide(); })));
    m_Player->Play("Out", args);
}

// Arms two holds: the first just after progress 0.15, the second in the middle of the Perfect
// section. SetupTimingGauge leaves the flag and callbacks alone, so they survive a new layout.
void UIOPitchingTiming3D::SetupTimingTutorial(Action onStartTiming, Action onJustTiming) {
    m_IsTimingTutorial = true;
    m_CallbackOnStartTiming = std::move(onStartTiming);
    m_CallbackOnJustTiming = std::move(onJustTiming);
}

// Lets the timer run on from the first hold to the second; dropping the start callback keeps the
// first from triggering again.
void UIOPitchingTiming3D::EndStartTutorial() {
    m_CallbackOnStartTiming = nullptr;
    m_TimingAdjustScale = 1;
}

// The time scale is left as it is, so a cursor held in the middle does not run on until the scale
// is set to 1 again, as SetupTimingGauge does.
void UIOPitchingTiming3D::EndTutorial() {
    m_IsTimingTutorial = false;
    m_CallbackOnStartTiming = nullptr;
    m_CallbackOnJustTiming = nullptr;
}

}  // namespace Korvex
