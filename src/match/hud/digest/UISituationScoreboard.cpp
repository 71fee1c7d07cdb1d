/*
 * Keeps nine innings of numbers for both sides and draws them as inning labels and summed totals.
 * SetScore records a half and writes its text, but the label stays transparent until ShowScore,
 * Play or ShowScoreImmediately reveals it. Play chains the recorded halves into one sequence, and
 * the kill callback of that sequence starts the blink of the next half. Two sequence handles, one
 * for the reveal and one for the blink, let a new animation stop the one before it.
 */
#include "src/match/hud/digest/UISituationScoreboard.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UISituationScoreboard)

const AnimationData<Vector3> UISituationScoreboard::ScaleAnimationData{{2, 2, 2}, {1, 1, 1}, 0.1f};

namespace {

// Away is 0 and home is 1, in the stored arrays as well as in the lists of logos and totals.
size_t SideIndex(HomeAway side) {
    return side == HomeAway::HOME ? 1 : 0;
}

}  // namespace

void UISituationScoreboard::Initialize() {
    m_ScoreData = {};
    InitializeDraw();
    m_IsPlaying = false;
    m_AnimationSequence = {};
}

// Clears the labels and stops both animations, but leaves the recorded numbers alone. The inning
// texts become "0" too, so they have to be written again before the next reveal.
void UISituationScoreboard::InitializeDraw() {
    for (const auto* row : {&m_LabelHomeInningScores, &m_LabelAwayInningScores}) {
        for (const Ref<Engine::Label>& label : *row) {
            KuiTools::SetAlpha(label, 0);
            KuiTools::SetLabelText(label, "0");
        }
    }
    for (const auto* row : {&m_LabelScores, &m_LabelHits, &m_LabelErrors}) {
        for (const Ref<Engine::Label>& label : *row) KuiTools::SetLabelText(label, "0");
    }
    // The reveal is killed first because the kill callback set by Play can start a blink, which
    // the second Kill then stops. In the other order that blink would outlive the clearing.
    m_AnimationSequence.Kill(false);
    m_BlinkingSequence.Kill(false);
}

void UISituationScoreboard::Show() {
    KuiPanel::Show();
    if (m_SlideAnimationHelper) m_SlideAnimationHelper->Open(false);
}

void UISituationScoreboard::Hide() {
    InitializeDraw();
    KuiPanel::Hide();
    if (m_SlideAnimationHelper) m_SlideAnimationHelper->Close(true);
}

void UISituationScoreboard::SetupTeam(Baseball::Team homeTeam, Baseball::Team awayTeam) {
    if (m_SpriteTeamLogos.size() < 2) return;
    KuiTools::SetSpriteName(m_SpriteTeamLogos[0], UIHelper::GetCommonSymbolLogoName(awayTeam));
    KuiTools::SetSpriteName(m_SpriteTeamLogos[1], UIHelper::GetCommonSymbolLogoName(homeTeam));
}

Ref<Engine::Label> UISituationScoreboard::InningLabel(int inning, HomeAway side) const {
    const auto& row = side == HomeAway::HOME ? m_LabelHomeInningScores : m_LabelAwayInningScores;
    return KuiTools::GetFromList(&row, GetInningIndex(inning));
}

// The numbers are those of this half alone, not running totals, because DrawTotalCount adds the
// halves up. A second call for the same half replaces the first.
void UISituationScoreboard::SetScore(int inning, HomeAway side, int score, int hits, int errors) {
    if (inning < 0 || inning >= kInningCount) return;
    ScoreData& data = m_ScoreData[static_cast<size_t>(inning)];
    const size_t index = SideIndex(side);
    data.IsValid[index] = true;
    data.Scores[index] = score;
    data.Hits[index] = hits;
    data.Errors[index] = errors;
    DrawInningScore(inning, side);
}

// Reads the record without a range check, so the inning has to be 0 to 8; SetScore checks it
// beforehand.
void UISituationScoreboard::DrawInningScore(int inning, HomeAway side) {
    KuiTools::SetLabelText(InningLabel(inning, side),
                           std::to_string(m_ScoreData[static_cast<size_t>(inning)].Scores[SideIndex(side)]));
}

void UISituationScoreboard::ShowScore(int inning, HomeAway side, bool doAnimation) {
    KuiTools::SetAlpha(InningLabel(inning, side), 1);
    DrawTotalCount(inning, side);
    if (!doAnimation) return;
    // The old sequence has to go before the new one is stored, as its kill callback empties the
    // handle.
    m_AnimationSequence.Kill(false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    m_AnimationSequence = AppendDrawInningLabelSequence(sequence, inning, side);
    m_AnimationSequence.OnKill(Bind(this, [this] { m_AnimationSequence = {}; }));
}

// Adds one half to the end of a sequence: the label appears, the totals are redrawn, a sound plays
// and the label shrinks from double size. The pop takes 0.1 s and the closing pause another 0.1 s,
// so a chain of halves advances by about 0.2 s each. The inning has to be 0 to 8.
Engine::Sequence UISituationScoreboard::AppendDrawInningLabelSequence(Engine::Sequence sequence, int inning,
                                                                      HomeAway side) {
    const Ref<Engine::Label> label = InningLabel(inning, side);
    const float start = sequence.Duration();
    if (label) sequence = sequence.Append(TweenUtils::DOAlpha(label, 1, 0.01f));
    sequence = sequence.AppendCallback(Bind(this, [this, inning, side] { DrawTotalCount(inning, side); }));
    // Fixed while the sequence is built, so a score changed later does not alter the sound; the
    // totals are read when their callback runs.
    const bool scored = m_ScoreData[static_cast<size_t>(inning)].Scores[SideIndex(side)] >= 1;
    sequence = sequence.AppendCallback([scored] {
        if (!SoundManager::IsValid()) return;
        if (scored) {
            SoundManager::I()->PlaySe(SoundId::InGame::Ano_AddScore, 1.0f, false);
        } else {
            SoundManager::I()->PlaySe(SoundId::InGame::Digest_BoardOpen, 1.0f, false);
        }
    });
    // Inserted at the half's own start, so the pop runs with the fade instead of after it.
    if (label) {
        sequence =
            sequence.Insert(start, TweenUtils::DOScaleFrom(Ref<SceneObject>(&label->Object()), ScaleAnimationData.From,
                                                           ScaleAnimationData.To, ScaleAnimationData.Duration));
    }
    return sequence.AppendInterval(SCALE_ANIMATION_INTERVAL);
}

void UISituationScoreboard::DrawTotalCount(int inning, HomeAway side) {
    if (inning < 0) return;
    const size_t index = SideIndex(side);
    int runs = 0;
    int hits = 0;
    int errors = 0;
    // Halves not yet recorded count as zero, and an inning past the last is cut to index 8. Runs
    // of 1, 0 and 2 in innings 0 to 2 give 3 for inning 2.
    for (int i = 0; i <= std::min(inning, kInningCount - 1); ++i) {
        const ScoreData& data = m_ScoreData[static_cast<size_t>(i)];
        runs += data.Scores[index];
        hits += data.Hits[index];
        errors += data.Errors[index];
    }
    KuiTools::SetLabelText(KuiTools::GetFromList(&m_LabelScores, static_cast<int>(index)), std::to_string(runs));
    KuiTools::SetLabelText(KuiTools::GetFromList(&m_LabelHits, static_cast<int>(index)), std::to_string(hits));
    // Errors stored with an away half (index 0) go to label 1, the home side's, and the other way
    // round.
    KuiTools::SetLabelText(KuiTools::GetFromList(&m_LabelErrors, static_cast<int>(1 - index)), std::to_string(errors));
}

void UISituationScoreboard::BlinkInning(int inning, HomeAway side) {
    m_BlinkingSequence.Kill(false);
    const Ref<Engine::Label> label = InningLabel(inning, side);
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    if (label) {
        // One way takes 0.25 s and yoyo plays it back, so a full blink lasts 0.5 s. The loop count
        // is so high that in practice the blink runs until it is killed.
        sequence = sequence.Append(TweenUtils::DOAlphaFrom(label, 0, 1, 0.25f)
                                       .SetEase(Engine::Ease::OutQuad)
                                       .SetLoops(2147483647, Engine::LoopType::Yoyo));
    }
    m_BlinkingSequence = sequence.OnKill(Bind(this, [this] { m_BlinkingSequence = {}; }));
}

void UISituationScoreboard::CloseInning(int inning) {
    if (inning < 0 || inning >= kInningCount) return;
    const int runs = m_ScoreData[static_cast<size_t>(inning)].Scores[SideIndex(HomeAway::HOME)];
    const Ref<Engine::Label> label = InningLabel(inning, HomeAway::HOME);
    // No runs give "x" and 3 runs give "3x". Just the label changes; the record and the totals
    // stay as they are.
    KuiTools::SetLabelText(label, Engine::Format("{0}x", runs < 1 ? std::string() : std::to_string(runs)));
    KuiTools::SetAlpha(label, 1);
}

void UISituationScoreboard::Play() {
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    int lastInning = -1;
    HomeAway lastSide = HomeAway::HOME;
    // Looks for the last recorded half, away before home, and stops at the first gap. With away
    // recorded for innings 0 to 3 and home for 0 to 2, it ends at inning 3, away. With nothing
    // recorded, `lastInning` stays -1 and the side stays home.
    for (int i = 0; i < kInningCount && m_ScoreData[static_cast<size_t>(i)].IsValid[0]; ++i) {
        lastInning = i;
        if (!m_ScoreData[static_cast<size_t>(i)].IsValid[1]) {
            lastSide = HomeAway::AWAY;
            break;
        }
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetTarget(Ref<Referable>(this));
    for (int inning = 0; inning <= lastInning; ++inning) {
        sequence = AppendDrawInningLabelSequence(sequence, inning, HomeAway::AWAY);
        if (inning == lastInning && lastSide == HomeAway::AWAY) break;
        sequence = AppendDrawInningLabelSequence(sequence, inning, HomeAway::HOME);
    }
    // Tied to the kill, not to completion, so a skip or a hide also ends the playing state. After
    // inning 3, away, the blink goes to inning 3, home; after a home half it goes to the next
    // inning's away half. With nothing recorded that is inning 0, away, and after a full ninth
    // there is none.
    m_AnimationSequence = sequence.OnKill(Bind(this, [this, lastInning, lastSide] {
        m_IsPlaying = false;
        m_AnimationSequence = {};
        const int nextInning = lastSide == HomeAway::HOME ? lastInning + 1 : lastInning;
        const HomeAway nextSide = lastSide == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
        if (nextInning < kInningCount) BlinkInning(nextInning, nextSide);
    }));
}

void UISituationScoreboard::SkipAnimation() {
    if (!m_IsPlaying) return;
    // Killing runs the callback of Play, which clears the playing flag and blinks the next half;
    // the call below then shows the recorded halves at full alpha.
    m_AnimationSequence.Kill(true);
    ShowScoreImmediately();
}

void UISituationScoreboard::ShowScoreImmediately() {
    for (int i = 0; i < kInningCount && m_ScoreData[static_cast<size_t>(i)].IsValid[0]; ++i) {
        KuiTools::SetAlpha(InningLabel(i, HomeAway::AWAY), 1);
        if (!m_ScoreData[static_cast<size_t>(i)].IsValid[1]) break;
        KuiTools::SetAlpha(InningLabel(i, HomeAway::HOME), 1);
    }
    // Asking for the last inning sums the whole record, since unplayed halves add nothing.
    DrawTotalCount(kInningCount - 1, HomeAway::AWAY);
    DrawTotalCount(kInningCount - 1, HomeAway::HOME);
}

}  // namespace Korvex
