/*
 * Plays the two verdict steps of the report as tween sequences that slide the same root in from
 * the left. PlayRecord and PlayResult each build their effects hidden, put the root at its start
 * position and queue callbacks that reveal the effects with their sounds. Both steps share one
 * sequence, one end action and one playing flag, so a new step replaces a running one. OnComplete
 * ends either step by clearing the flag and calling the end action.
 */
#include "src/outgame/career/report/UICareerMonthTotalRecord.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/outgame/career/report/CareerMonthCharaManager.h"
#include "src/outgame/career/report/ReportEffects.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerMonthTotalRecord)

namespace {

// Without a sound manager the step runs on silently instead of failing.
void PlaySe(SoundId::Career id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id);
}

}  // namespace

// The first entry with the key wins, and 0 means that none has it. With entries {"a", 2} and
// {"total", 4}, the key "total" gives 4; an empty list gives 0.
int UICareerMonthTotalRecord::FindRank(const std::string& key, const std::vector<ResultRankModel>& rank) {
    for (const ResultRankModel& entry : rank) {
        if (entry.key == key) return entry.rank;
    }
    return 0;
}

void UICareerMonthTotalRecord::PlayAvatarAnimation(const Ref<CareerMonthAvatar>& avatar, bool /*isLevelUp*/) {
    // A missing avatar is passed over, so PlayResult keeps its pauses and still reveals its
    // effect.
    if (avatar) avatar->Win();
}

void UICareerMonthTotalRecord::Show() {
    KuiPanel::Show();
    ResetPosition();
}

// Changes x alone; the height is set by SetSlide when a step starts, since the two steps sit at
// different heights.
void UICareerMonthTotalRecord::ResetPosition() {
    if (!m_slideRoot) return;
    Vector3 position = m_slideRoot->LocalPosition();
    position.x = InitPos;
    m_slideRoot->SetLocalPosition(position);
}

// Keeps the root's own z, so placing it for a step does not change its depth.
void UICareerMonthTotalRecord::SetSlide(float x, float y) {
    if (m_slideRoot) m_slideRoot->SetLocalPosition({x, y, m_slideRoot->LocalPosition().z});
}

void UICareerMonthTotalRecord::PlayRecord(const CardPtr& before, const CardPtr& after,
                                          const std::vector<ResultRankModel>& rank, bool isLevelUp, Action onComplete) {
    m_IsPlaying = true;
    // Overwrites the end action of an earlier step, which is then never called if that step was
    // still running.
    m_onComplete = std::move(onComplete);
    // A missing card shows as lv.0.
    KuiTools::SetLabelText(m_bestLevelLabel, "lv." + std::to_string(before ? before->level : 0));

    // The effect is built and its child chosen while the step is prepared, then hidden, so the
    // callback has no more to do than switch the root on.
    ReportEffects::ShowOnlyChild(ReportEffects::New(ReportEffects::Kind::TotalRank, m_rankEffectRoot),
                                 FindRank(TotalKey, rank));
    KuiTools::SetActive(m_rankEffectRoot, false);
    // A kept level gets no effect here. The later callback switches the root and the level label
    // on in both cases, and leaves out the sound when the level was kept.
    if (isLevelUp) {
        ReportEffects::New(ReportEffects::Kind::LevelDecide, m_levelEffectRoot);
        KuiTools::SetActive(m_levelEffectRoot, false);
    }

    // The callback captures this number, so it neither holds the card nor reads it later.
    const int level = after ? after->level : 0;
    KuiTools::SetActive(m_levelRoot, false);
    SetSlide(InitPos, RecordPos);

    // The old sequence must go before the new one is built, or both would move the same root.
    m_animationSequesnce.Kill();
    m_animationSequesnce = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    // With the default durations the slide runs from 0.3 s to 0.5 s, the rank appears at 1.0 s and
    // the level at 1.5 s.
    m_animationSequesnce.AppendInterval(StartDuration);
    if (m_slideRoot) {
        m_animationSequesnce.Append(
            Engine::Tweens::LocalMoveX(m_slideRoot, 0, kSlideSeconds).SetEase(Engine::Ease::InOutCubic));
    } else {
        // A pause as long as the slide keeps the later callbacks at the same times when there is
        // no root to move.
        m_animationSequesnce.AppendInterval(kSlideSeconds);
    }
    m_animationSequesnce.AppendInterval(EffectDuration);
    m_animationSequesnce.AppendCallback(Bind(this, [this] {
        KuiTools::SetActive(m_rankEffectRoot, true);
        PlaySe(SoundId::Career::CareerResult_AssessAll);
    }));
    m_animationSequesnce.AppendInterval(LevelDuration);
    m_animationSequesnce.AppendCallback(Bind(this, [this, level, isLevelUp] {
        KuiTools::SetActive(m_levelEffectRoot, true);
        KuiTools::SetActive(m_levelLabel, true);
        KuiTools::SetLabelText(m_levelLabel, std::to_string(level));
        if (isLevelUp) PlaySe(SoundId::Career::CareerResult_LvFixed);
    }));
    m_animationSequesnce.OnComplete(Bind(this, &UICareerMonthTotalRecord::OnComplete));
}

void UICareerMonthTotalRecord::PlayResult(Ref<CareerMonthAvatar> avatar, bool isLevelUp, Action onComplete) {
    m_IsPlaying = true;
    m_onComplete = std::move(onComplete);
    ReportEffects::New(isLevelUp ? ReportEffects::Kind::CareerHigh : ReportEffects::Kind::LevelNotUp,
                       m_careerEffectRoot);
    KuiTools::SetActive(m_careerEffectRoot, false);

    SetSlide(InitPos, ResultPos);
    m_animationSequesnce.Kill();
    m_animationSequesnce = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    // The slide ends at 0.2 s, the avatar's win motion starts at 0.4 s and the effect appears at
    // 0.6 s.
    if (m_slideRoot) {
        m_animationSequesnce.Append(
            Engine::Tweens::LocalMoveX(m_slideRoot, 0, kSlideSeconds).SetEase(Engine::Ease::InOutCubic));
    } else {
        m_animationSequesnce.AppendInterval(kSlideSeconds);
    }
    m_animationSequesnce.AppendInterval(kResultPause);
    // Captures the avatar reference itself and calls a static method, so unlike the other
    // callbacks it needs nothing from the panel.
    m_animationSequesnce.AppendCallback([avatar, isLevelUp] { PlayAvatarAnimation(avatar, isLevelUp); });
    m_animationSequesnce.AppendInterval(kResultPause);
    m_animationSequesnce.AppendCallback(Bind(this, [this] {
        KuiTools::SetActive(m_careerEffectRoot, true);
        PlaySe(SoundId::Career::CareerResult_Achieved);
    }));
    m_animationSequesnce.OnComplete(Bind(this, &UICareerMonthTotalRecord::OnComplete));
}

void UICareerMonthTotalRecord::Skip() {
    // Completing rather than killing the sequence lets OnComplete run, so the flag is cleared and
    // the caller hears of the end.
    m_animationSequesnce.Complete();
}

void UICareerMonthTotalRecord::OnComplete() {
    // The flag drops first, so IsPlaying already answers false while the end action runs.
    m_IsPlaying = false;
    if (m_onComplete) m_onComplete();
}

}  // namespace Korvex
