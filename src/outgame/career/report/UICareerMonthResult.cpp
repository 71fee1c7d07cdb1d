/*
 * Shows what the career changed on the card: the level, the parameters and, for a pitcher, the
 * breaking balls. Play fills everything first, then prepares the level effect hidden, and last
 * starts the slide whose callback reveals it. A card that did not level up is compared with
 * itself, so the same code serves both outcomes. The arrows only ask CenterOnChild to center a
 * page; which arrow is visible is decided in the Centered callback.
 */
#include "src/outgame/career/report/UICareerMonthResult.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/Grid.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/report/ReportEffects.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerMonthResult, UICareerMonthResultBreaking)
REGISTER(UICareerMonthResult::Param)

namespace {

// The names of the page objects under the content panel. They are used both to find a page and to
// recognise the centered one, so they must match the objects' names exactly.
constexpr const char* kFirstPage = "Content1";
constexpr const char* kSecondPage = "Content2";
// The breaking type that SetupBreakings leaves out of the list.
constexpr int kStraight = 1;

std::string Message(std::string_view key) {
    return MessageOr(key, key);
}

// 52 to 55 gives "(+3)", and equal values give "(+0)".
std::string Gain(int before, int after) {
    return "(+" + std::to_string(after - before) + ")";
}

}  // namespace

void UICareerMonthResultBreaking::SetData(const CardPtr& before, const CardPtr& after, int type) {
    using Breaking = UserCharaParamModel::UserCharaBreaking;
    // A missing card or parameter set counts as a default Breaking, so the row can be filled from
    // one side alone.
    const Breaking was = before && before->p ? before->p->GetBreakingByType(type) : Breaking{};
    const Breaking now = after && after->p ? after->p->GetBreakingByType(type) : Breaking{};
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global && global->PitchData()) {
        // Without pitch data the title keeps its present text while the levels are still filled
        // in.
        KuiTools::SetLabelText(m_TitleLabel, global->PitchData()->GetPitchParameter(static_cast<PitchType>(type)).Name);
    }
    KuiTools::SetLabelText(m_BeforeLabel, std::to_string(was.level));
    KuiTools::SetLabelText(m_AfterLabel, std::to_string(now.level));
    KuiTools::SetLabelText(m_ExtentionLabel, Gain(was.level, now.level));
    UICareerMonthResult::SetupRankSprite(was.Rank(), m_BeforeSprite);
    UICareerMonthResult::SetupRankSprite(now.Rank(), m_AfterSprite);
    Object().SetActive(true);
}

void UICareerMonthResult::SetupRankSprite(Baseball::Rank rank, const Ref<Engine::Sprite>& sprite) {
    // The sprite name is built from the enumerator's name, so renaming a Baseball::Rank value also
    // changes the sprite that is looked up.
    KuiTools::SetSpriteName(sprite, "common_icon_capability_" + EnumName(rank));
}

void UICareerMonthResult::Initialize() {
    // The paging component sits on the content panel's own object. Without it the arrow buttons
    // have no effect and no centering is reported.
    m_CenterOnChild = m_ContentPanel ? m_ContentPanel->Object().GetComponent<Engine::CenterOnChild>() : nullptr;
    if (m_CenterOnChild) m_CenterOnChild->Centered.Add(Bind(this, &UICareerMonthResult::HandleOnCenterCallback));
}

void UICareerMonthResult::Show() {
    KuiPanel::Show();
    ResetPosition();
}

void UICareerMonthResult::ResetPosition() {
    if (!m_slideRoot) return;
    Vector3 position = m_slideRoot->LocalPosition();
    position.x = InitPos;
    m_slideRoot->SetLocalPosition(position);
}

void UICareerMonthResult::Play(const CardPtr& before, const CardPtr& after, bool isLevelUp, Action onComplete) {
    m_IsPlaying = true;
    m_onComplete = std::move(onComplete);
    ApplyDisp(before, after, isLevelUp);
    SetupLevelEffect(isLevelUp);
    PlayAnimation();
}

void UICareerMonthResult::ApplyDisp(const CardPtr& before, const CardPtr& after, bool isLevelUp) {
    // Without a level-up the old card stands on both sides, so each gain reads "(+0)" even if
    // `after` differs.
    const CardPtr& shown = isLevelUp ? after : before;
    // Returning here leaves the panel's contents as they were; Play still runs the animation and
    // its end action.
    if (!before || !before->p || !shown || !shown->p) return;
    const UserCharaParamModel& was = *before->p;
    const UserCharaParamModel& now = *shown->p;
    // The role is read from `after` even when `before` is the card shown; without `after` the
    // batter's rows are used.
    const bool pitcher = after && after->p && after->p->EnablePitcher();

    const auto row = [](const Param& param, int from, int to, const std::string& unit) {
        KuiTools::SetLabelText(param.BeforeLabel, std::to_string(from) + unit);
        KuiTools::SetLabelText(param.AfterLabel, std::to_string(to) + unit);
        KuiTools::SetLabelText(param.ExtentionLabel, Gain(from, to));
    };
    const auto ranks = [](const Param& param, Baseball::Rank from, Baseball::Rank to) {
        SetupRankSprite(from, param.BeforeSprite);
        SetupRankSprite(to, param.AfterSprite);
    };
    // The level row shows the soul value of the parameters.
    row(m_paramLevel, was.soul, now.soul, "");
    if (pitcher) {
        // A pitcher reuses the batter's first three rows: meet shows speed, power shows control
        // and running shows stamina. Their titles are therefore replaced here, while the batter's
        // branch leaves the titles alone.
        row(m_paramMeet, was.speed, now.speed, "km/h");
        KuiTools::SetSpriteName(m_paramMeet.BeforeSprite, "");
        KuiTools::SetSpriteName(m_paramMeet.AfterSprite, "");
        KuiTools::SetLabelText(m_paramMeet.TitleLabel, Message("ORDER_DETAIL_PITCHER_TITLE_0"));
        row(m_paramPower, was.control, now.control, "");
        ranks(m_paramPower, was.ControlRank(), now.ControlRank());
        KuiTools::SetLabelText(m_paramPower.TitleLabel, Message("ORDER_DETAIL_PITCHER_TITLE_1"));
        row(m_paramRunning, was.stamina, now.stamina, "");
        ranks(m_paramRunning, was.StaminaRank(), now.StaminaRank());
        KuiTools::SetLabelText(m_paramRunning.TitleLabel, Message("ORDER_DETAIL_PITCHER_TITLE_2"));
    } else {
        row(m_paramMeet, was.meet, now.meet, "");
        ranks(m_paramMeet, was.MeetRank(), now.MeetRank());
        row(m_paramPower, was.power, now.power, "");
        ranks(m_paramPower, was.PowerRank(), now.PowerRank());
        row(m_paramRunning, was.running, now.running, "");
        ranks(m_paramRunning, was.RunningRank(), now.RunningRank());
    }
    row(m_paramDefense, was.defense, now.defense, "");
    ranks(m_paramDefense, was.DefenseRank(), now.DefenseRank());
    row(m_paramControl, was.throwing, now.throwing, "");
    ranks(m_paramControl, was.ThrowingRank(), now.ThrowingRank());

    if (pitcher) {
        SetupBreakings(before, shown);
    } else if (m_RightArrowObj && m_RightArrowObj->Parent()) {
        // A batter has no breaking balls to page to, so the object that holds the right arrow is
        // turned off, as is the grid's parent below.
        m_RightArrowObj->Parent()->SetActive(false);
    }
    if (m_BreakingGrid && m_BreakingGrid->Object().Parent()) m_BreakingGrid->Object().Parent()->SetActive(pitcher);

    // The layers are relative to this panel: at depth 5 the content gets 6 and the arrows 7, which
    // keeps the arrows above the content.
    if (m_ContentPanel) m_ContentPanel->SetDepth(Depth() + 1);
    if (m_LeftArrowObj && m_LeftArrowObj->Parent()) {
        if (const Ref<Engine::Panel> arrows = m_LeftArrowObj->Parent()->GetComponent<Engine::Panel>()) {
            arrows->SetDepth(Depth() + 2);
        }
    }
    if (m_descriptionLabel) {
        m_descriptionLabel->SetText(Message(isLevelUp ? "CAREER_RESULT_UPDATE_LEVEL" : "CAREER_RESULT_HOLD_LEVEL"));
        // Only the vertical spacing depends on the outcome; x is kept.
        m_descriptionLabel->SetSpacing({m_descriptionLabel->Spacing().x, isLevelUp ? 10.0F : 20.0F});
    }
    KuiTools::SetActive(m_LineSprite, isLevelUp);
}

void UICareerMonthResult::SetupBreakings(const CardPtr& before, const CardPtr& after) {
    // The old rows go before the check for a usable card, so an early return leaves an empty list
    // and not the rows of an earlier card.
    for (const Ref<UICareerMonthResultBreaking>& item : m_Breakings) {
        if (item) Destroy(item->Object());
    }
    m_Breakings.clear();
    if (!m_BreakingGrid || !after || !after->p) return;
    const Ref<SceneObject> grid(&m_BreakingGrid->Object());
    // `after` is the card that Play chose to show, so its breaking balls decide which rows exist;
    // a type found only on `before` gets no row.
    for (const UserCharaParamModel::UserCharaBreaking& breaking : after->p->BreakingsOrderByDirection()) {
        if (breaking.breaking == kStraight) continue;
        const Ref<UICareerMonthResultBreaking> item =
            UIItemBase::InstantiateItem<UICareerMonthResultBreaking>(grid, UICareerMonthResultBreaking::kTemplate);
        if (!item) continue;
        item->SetData(before, after, breaking.breaking);
        m_Breakings.push_back(item);
    }
    // The grid is laid out once, after the last row has been added.
    m_BreakingGrid->Reposition();
}

void UICareerMonthResult::SetupLevelEffect(bool isLevelUp) {
    if (!isLevelUp) return;
    ReportEffects::New(ReportEffects::Kind::LevelUp, m_levelEffectRoot);
    // The effect is made now but its root stays hidden until the slide has ended.
    KuiTools::SetActive(m_levelEffectRoot, false);
}

void UICareerMonthResult::PlayAnimation() {
    ResetPosition();
    m_animationSequesnce.Kill();
    m_animationSequesnce = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    m_animationSequesnce.AppendInterval(kWaitSeconds);
    if (m_slideRoot) {
        m_animationSequesnce.Append(
            Engine::Tweens::LocalMoveX(m_slideRoot, 0, kSlideSeconds).SetEase(Engine::Ease::InOutCubic));
    } else {
        // A missing slide root is replaced by a pause of the same length, so the effect and the
        // end action keep their timing.
        m_animationSequesnce.AppendInterval(kSlideSeconds);
    }
    // The root is turned on in both outcomes; without a level-up, SetupLevelEffect has put no
    // effect under it.
    m_animationSequesnce.AppendCallback(Bind(this, [this] { KuiTools::SetActive(m_levelEffectRoot, true); }));
    m_animationSequesnce.OnComplete(Bind(this, &UICareerMonthResult::OnComplete));
}

void UICareerMonthResult::Skip() {
    m_animationSequesnce.Complete();
}

void UICareerMonthResult::OnComplete() {
    // As the flag is cleared first, the action can already treat the panel as finished.
    m_IsPlaying = false;
    if (m_onComplete) m_onComplete();
}

void UICareerMonthResult::CenterOn(const char* page) {
    if (!m_CenterOnChild || !m_ContentPanel) return;
    // A page that is not found leaves the current one centered.
    if (const Ref<SceneObject> child = m_ContentPanel->Object().Find(page)) m_CenterOnChild->CenterOn(child);
}

void UICareerMonthResult::OnPushRight() {
    CenterOn(kSecondPage);
}

void UICareerMonthResult::OnPushLeft() {
    CenterOn(kFirstPage);
}

void UICareerMonthResult::HandleOnCenterCallback(Ref<SceneObject> centered) {
    const std::string name = centered ? centered->Name() : std::string();
    // On "Content1" the left arrow is hidden and the right one shown, on "Content2" the reverse.
    // With nothing centered the name matches neither page and both arrows are shown.
    KuiTools::SetActive(m_LeftArrowObj, name != kFirstPage);
    KuiTools::SetActive(m_RightArrowObj, name != kSecondPage);
}

}  // namespace Korvex
