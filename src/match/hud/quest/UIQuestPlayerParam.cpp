/*
 * Fills a player's ability sheet, with one page for pitchers and one for fielders, from rows that
 * pair a text with a rank animation. SetPitchingMode has to come before ApplyCharaData, which uses
 * the stored mode to choose the page to fill. The row's SetData overloads narrow down to two basic
 * steps, setting the label and playing the capability animation, and the trajectory and
 * breaking-ball setters build on these.
 */
#include "src/match/hud/quest/UIQuestPlayerParam.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/KTool.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"

namespace Korvex {

REGISTER(UIQuestPlayerParamHolder)
REGISTER(UIQuestPlayerParam)

namespace {

using ExtensionMethod::SetActive;

// Half grey, the tint of a direction in which the pitcher has no breaking ball.
constexpr Color kNoBreakingColor{0.5f, 0.5f, 0.5f, 1};

std::string PitchName(PitchType type) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The nullptr branch makes the whole expression a temporary; binding it to a const reference
    // keeps the pitch data alive until the return. Without data the name is empty.
    const std::shared_ptr<PitchInfo>& pitches = global ? global->PitchData() : nullptr;
    return pitches ? pitches->GetPitchParameter(type).Name : std::string();
}

}  // namespace

// A row.

void UIQuestPlayerParamHolder::SetData(const std::string& str) {
    if (m_ValueLabel) m_ValueLabel->SetText(str);
}

void UIQuestPlayerParamHolder::SetData(const std::string& str, Baseball::Rank rank) {
    SetData(str);
    SetData(rank);
}

void UIQuestPlayerParamHolder::SetData(Baseball::Rank rank) {
    // The cast picks the overload that takes a number, which plays the animation named by CAP.
    SetData(static_cast<int>(rank), CAP);
}

void UIQuestPlayerParamHolder::SetData(int value, const std::string& signature) {
    if (!m_Capability) return;
    AnimationArgs args;
    // The signature serves twice, as the name of the argument and as the name of the animation
    // that reads it.
    args.Add(signature, value);
    m_Capability->Play(signature, args);
}

void UIQuestPlayerParamHolder::SetTrajectory(const std::string& str, int trajectory) {
    SetData(str);
    // The trajectory is a plain number and not a rank, so it plays BAL instead of CAP.
    SetData(trajectory, BAL);
}

void UIQuestPlayerParamHolder::SetBreaking(const std::string& name, int param, float angle) {
    if (m_NameLabel) m_NameLabel->SetText(name);
    SetData(std::to_string(param), Baseball::Logic::Param::ToRank(param));
    // The row may last have shown an empty slot, so its labels are switched on again and the icon
    // below goes back to white.
    SetBreakingShown(true);
    if (m_Icon) {
        m_Icon->Object().SetLocalEulerAngles({0, 0, angle});
        m_Icon->SetColor(Color(1, 1, 1, 1));
    }
}

void UIQuestPlayerParamHolder::SetNoBreaking(float angle) {
    SetBreakingShown(false);
    if (m_Icon) {
        // An empty slot keeps its arrow turned to the slot's direction; just the texts and the
        // rank disappear.
        m_Icon->Object().SetLocalEulerAngles({0, 0, angle});
        m_Icon->SetColor(kNoBreakingColor);
    }
}

void UIQuestPlayerParamHolder::SetBreakingShown(bool shown) {
    if (m_NameLabel) SetActive(Ref<SceneObject>(m_NameLabel->Object()), shown);
    if (m_ValueLabel) SetActive(Ref<SceneObject>(m_ValueLabel->Object()), shown);
    if (m_Capability) SetActive(Ref<SceneObject>(m_Capability->Object()), shown);
}

// The sheet.

void UIQuestPlayerParam::SetPitchingMode(bool isPitching) {
    SetActive(m_PitcherPage, isPitching);
    SetActive(m_FielderPage, !isPitching);
    m_IsPitching = isPitching;
}

void UIQuestPlayerParam::ApplyCharaData(const UserCharaDataModel& data) {
    if (!data.p) return;
    if (m_IsPitching) {
        // The pitcher page also needs the character record, because the throwing hand decides how
        // the breaking balls are laid out. Without it the page keeps its old values.
        if (data.c) UpdatePitcherAbilityParam(*data.p, *data.c);
    } else {
        UpdateFielderAbilityParam(*data.p);
    }
}

void UIQuestPlayerParam::UpdatePitcherAbilityParam(const UserCharaParamModel& p, const CharaModel& c) {
    if (m_Speed) m_Speed->SetData(std::to_string(p.speed));
    if (m_Control) m_Control->SetData(std::to_string(p.control), p.ControlRank());
    // Slots, rows and BALL_ANGLE_TABLE are matched by index, so their orders must agree.
    const std::array<KTool::BreakingBall, KTool::kBreakingChartSlots> slots =
        KTool::GetBraking(p.breakings, c.pitchingHand);
    for (size_t i = 0; i < m_Breaking.size(); ++i) {
        const Ref<UIQuestPlayerParamHolder>& row = m_Breaking[i];
        if (!row) continue;
        // A row beyond the end of the table gets angle 0, and one beyond the slots is drawn as
        // empty, so a longer row list does not read out of range.
        const float angle = i < BALL_ANGLE_TABLE.size() ? BALL_ANGLE_TABLE[i] : 0.0f;
        // A breaking value of 0 marks an unused slot; other values are the pitch type used to look
        // up the name.
        if (i < slots.size() && slots[i].breaking != 0) {
            row->SetBreaking(PitchName(static_cast<PitchType>(slots[i].breaking)), slots[i].level, angle);
        } else {
            row->SetNoBreaking(angle);
        }
    }
}

void UIQuestPlayerParam::UpdateFielderAbilityParam(const UserCharaParamModel& p) {
    if (m_Trajectory) m_Trajectory->SetTrajectory(std::to_string(p.trajectory), p.trajectory);
    if (m_Meet) m_Meet->SetData(std::to_string(p.meet), p.MeetRank());
    if (m_Power) m_Power->SetData(std::to_string(p.power), p.PowerRank());
    if (m_Running) m_Running->SetData(std::to_string(p.running), p.RunningRank());
    if (m_BaseRunning) m_BaseRunning->SetData(std::to_string(p.running), p.RunningRank());
}

}  // namespace Korvex
