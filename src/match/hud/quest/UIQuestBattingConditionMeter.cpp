/*
 * Shows a running score as a gauge with rank borders along it. The meter creates its borders once,
 * hidden, and SetupMission places and activates as many as the selected stage has thresholds for.
 * AddScore only sets a target; OnUpdate moves the shown score towards it, compares it with the
 * borders and then resizes the gauge. A border that is passed gets a flag, which its own update
 * turns into a lit mark once the asynchronously loaded effect is there. A border's active state
 * therefore also tells whether it takes part in the scoring.
 */
#include "src/match/hud/quest/UIQuestBattingConditionMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIQuestBattingConditionMeterBorder)
REGISTER(UIQuestBattingConditionMeter)

// The border.

void UIQuestBattingConditionMeterBorder::Initialize() {
    m_RootObject = Ref<SceneObject>(&Object());
}

void UIQuestBattingConditionMeterBorder::SetPanel(Ref<Engine::Panel> panel) {
    if (m_DepthHelper) m_DepthHelper->SetTarget(std::move(panel));
}

void UIQuestBattingConditionMeterBorder::SetupNorma(int normaScore) {
    m_Norma = normaScore;
    if (m_NormaLabel) m_NormaLabel->SetText(std::to_string(normaScore));
}

std::string UIQuestBattingConditionMeterBorder::RankToLabelEffectName(QuestScoreRank rank) {
    switch (rank) {
        case QuestScoreRank::C: return "ef-60505";
        case QuestScoreRank::B: return "ef-60504";
        case QuestScoreRank::A: return "ef-60503";
        case QuestScoreRank::S: return "ef-60502";
        case QuestScoreRank::SS: return "ef-60501";
    }
    return {};
}

// The rank is stored before the load starts, so Rank() is right even while the mark is missing or
// if it fails to load.
void UIQuestBattingConditionMeterBorder::SetupScoreRank(QuestScoreRank rank) {
    m_Rank = rank;
    const std::string name = RankToLabelEffectName(rank);
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (name.empty() || !resources) return;
    // The mark is for show: a bundle that fails to load leaves the border without it.
    resources->LoadAsync(
        EffectBundle, name, Bind(this, &UIQuestBattingConditionMeterBorder::OnEffectLoaded), {}, PosType::TAIL,
        Bind(this, [name](Network::ErrorCode code) {
            Engine::Log::Warning(Format("the rank mark {0} did not load ({1})", name, static_cast<int>(code)));
        }));
}

void UIQuestBattingConditionMeterBorder::OnEffectLoaded(Engine::AssetPtr asset) {
    const Ref<SceneObject> root = Engine::TemplateRoot(asset);
    if (!root || !m_EffectRoot) return;
    const Ref<SceneObject> effect = Instantiate(root);
    effect->SetParent(m_EffectRoot, Keep::LocalValues);
    const Ref<SyncWidgetDepthHelper> depth = effect->AddComponent<SyncWidgetDepthHelper>();
    if (m_RootObject) depth->SetTargetWidget(m_RootObject->GetComponent<Engine::Widget>(), 2, false);
    // The child "on" is the lit part and starts hidden. Storing it here is also what lets OnUpdate
    // act on an achievement that came before the load ended.
    m_AchieveObj = effect->Find("on");
    if (m_AchieveObj) m_AchieveObj->SetActive(false);
}

void UIQuestBattingConditionMeterBorder::OnUpdate() {
    if (!Object().ActiveInHierarchy()) return;
    // The flag is cleared only once there is a mark to light, so a request isn't lost while the
    // effect loads or the border is hidden.
    if (m_IsAchieve && m_AchieveObj) {
        m_AchieveObj->SetActive(true);
        m_IsAchieve = false;
    }
}

// The meter.

void UIQuestBattingConditionMeter::Initialize() {
    SetupBorders();
}

void UIQuestBattingConditionMeter::SetupBorders() {
    m_Borders.clear();
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources || !m_BorderRoot) return;
    for (int i = 0; i < RankCount; ++i) {
        const Ref<UIQuestBattingConditionMeterBorder> border =
            resources->Instantiate<UIQuestBattingConditionMeterBorder>(BorderTemplate, m_BorderRoot);
        // A border that can't be created is left out, so m_Borders may hold fewer than RankCount
        // entries; SetupMission limits itself to its size.
        if (!border) continue;
        // Only the height is final here; SetupMission sets x from the threshold.
        border->Object().SetLocalPosition(Vector3(0, CORRENTION_BORDER_Y, 0));
        border->SetPanel(GetPanel());
        border->Object().SetActive(false);
        m_Borders.push_back(border);
    }
}

bool UIQuestBattingConditionMeter::IsExistMeter() const {
    return FileManager::GetMainMode() == MainGameMode::Career;
}

void UIQuestBattingConditionMeter::Show() {
    KuiPanel::Show();
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    // The mission is set up again on each showing, which puts the shown score back to 0.
    if (quest && quest->CurrentMissionInfo()) SetupMission(*quest->CurrentMissionInfo());
    ApplyDisp();
}

float UIQuestBattingConditionMeter::BorderX(int score, int maxScore) {
    // The division is done in int and drops the fraction before the offset is added. A threshold
    // of 500 with a maximum of 1500 gives 278000 / 1500 = 185, so x is 167; the highest threshold
    // lands at 538. maxScore must not be 0.
    return CORRENTION_BORDER_X + static_cast<float>(score * X_BORDER_MAX / maxScore);
}

std::optional<int> UIQuestBattingConditionMeter::GaugeWidth(int showScore, int maxScore) {
    // No value means the gauge is switched off, which differs from a width of 0: a score of 1 out
    // of 1500 gives 560 / 1500 = 0 and leaves it active.
    if (showScore < 1) return std::nullopt;
    // A score of 500 out of 1500 gives 186, and a score above the maximum stays at 560. The
    // product is an int, so scores have to stay below about 3.8 million.
    return std::clamp(showScore * WIDTH_GAUGE_ON_MAX / maxScore, 0, WIDTH_GAUGE_ON_MAX);
}

void UIQuestBattingConditionMeter::SetupMission(const QuestMissionInfo& mission) {
    m_showScore = 0;
    // Starts at 1 because BorderX and GaugeWidth divide by it, also when the stage has no
    // thresholds.
    m_maxScore = 1;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<QuestStageModel> stage = global ? global->SelectedQuestStage() : nullptr;
    if (stage && !stage->scoreThreshold.empty()) {
        // Goes through all rows, even those without a border, and has to finish before the first
        // BorderX call, since every position depends on the maximum.
        for (const QuestMiniGameScoreModel& row : stage->scoreThreshold) m_maxScore = std::max(m_maxScore, row.score);
        // A stage gives at most one row a rank; rows past the fifth have no border.
        const size_t count = std::min(stage->scoreThreshold.size(), m_Borders.size());
        for (size_t i = 0; i < count; ++i) {
            const QuestMiniGameScoreModel& row = stage->scoreThreshold[i];
            const Ref<UIQuestBattingConditionMeterBorder>& border = m_Borders[i];
            if (!border) continue;
            border->SetupScoreRank(row.scoreRank);
            border->SetupNorma(row.score);
            Vector3 position = border->Object().LocalPosition();
            position.x = BorderX(row.score, m_maxScore);
            border->Object().SetLocalPosition(position);
            border->Object().SetActive(true);
        }
    }
    // Starting from -1 lets a border at score 0 light at once, as -1 < 0 <= 0. This comes after
    // the borders are activated, because inactive ones are skipped.
    CheckAchieveScoreRank(-1, 0);
    m_QuestType = mission.ModeType();
    m_MissionScore = mission.Achievement();
    if (m_MeterView) m_MeterView->SetActive(IsExistMeter());
}

// A call during a run adds to the target and starts a new full second from the score shown at that
// moment. After AddScore(100) from 0, half a second shows 50; AddScore(60) then runs from 50 to
// 160.
void UIQuestBattingConditionMeter::AddScore(int score) {
    m_startScore = m_showScore;
    m_endScore += score;
    m_time = 0;
    m_state = State::Score;
}

void UIQuestBattingConditionMeter::OnUpdate() {
    if (m_state != State::Score) return;
    m_time += TimeManager::DeltaTime3D();
    const int before = m_showScore;
    // Rounded up, so a run from 0 to 10 shows 3 after a quarter of a second. Time is capped at 1,
    // so a long frame doesn't overshoot the target.
    m_showScore = static_cast<int>(std::ceil(
        Math::Lerp(static_cast<float>(m_startScore), static_cast<float>(m_endScore), std::min(m_time, 1.0f))));
    CheckAchieveScoreRank(before, m_showScore);
    ApplyDisp();
    // Set after the check and the drawing, so the final score still gets both.
    if (m_time >= 1.0f) m_state = State::Idle;
}

void UIQuestBattingConditionMeter::ApplyDisp() {
    if (!m_SpriteGauge) return;
    const std::optional<int> width = GaugeWidth(m_showScore, m_maxScore);
    m_SpriteGauge->Object().SetActive(width.has_value());
    if (width) m_SpriteGauge->SetWidth(*width);
}

void UIQuestBattingConditionMeter::CheckAchieveScoreRank(int beforeScore, int currentScore) {
    if (!IsExistMeter()) return;
    for (const Ref<UIQuestBattingConditionMeterBorder>& border : m_Borders) {
        // Borders the stage gives no rank stay hidden, and count for nothing.
        if (!border || !border->Object().ActiveSelf()) continue;
        // The lower end is excluded and the upper one included, so successive frames don't count a
        // border twice: a step from 90 to 110 passes 100, the next from 110 to 130 doesn't. One
        // large step can pass several borders.
        if (!(beforeScore < border->Norma() && border->Norma() <= currentScore)) continue;
        border->PlayAchieve();
        // The C border lights without a sound; each higher one passed plays it.
        if (border->Rank() != QuestScoreRank::C && SoundManager::IsValid()) {
            SoundManager::I()->PlaySe(SoundId::Quest::ScoreBorder, 1.0f, false);
        }
    }
}

}  // namespace Korvex
