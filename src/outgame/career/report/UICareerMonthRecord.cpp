/*
 * Fills the seven rows of the career's record and plays them in. The role of the finished career
 * picks both the rank keys, which Initialize stores, and the statistics, which Fill reads at each
 * Play. Row i takes its rank from key i and its text from value i, so both lists and the rows of
 * m_param must keep one order. Play prepares the stamps and texts first and then builds a single
 * sequence of slides and stamps, whose completion ends the playing state and calls back.
 */
#include "src/outgame/career/report/UICareerMonthRecord.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/report/ReportEffects.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerMonthRecord)
REGISTER(UICareerMonthRecord::ParamInfo)

namespace {

void PlaySe(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id);
}

void PlaySe(SoundId::Career id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id);
}

void SetSlideX(const Ref<SceneObject>& root, float x) {
    if (!root) return;
    Vector3 position = root->LocalPosition();
    position.x = x;
    root->SetLocalPosition(position);
}

}  // namespace

Career::CareerPosition UICareerMonthRecord::ReportCareerPosition() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<Career::SaveDataWrapper> slot = global ? global->CareerSlotSaveData() : nullptr;
    // The save comes first because it holds the career role directly; the card of the end response
    // only has a position, which CareerHelper turns into a role.
    if (slot && slot->Save()) return slot->Save()->CareerPosition();
    if (CareerDataManager::IsValid()) {
        const std::shared_ptr<CareerEndCareerResponse>& response = CareerDataManager::I()->CareerResultResponse();
        if (response && response->charaAfter) {
            return CareerHelper::GetCareerPosition(
                response->charaAfter->CurrentPosition().value_or(Baseball::Position{}));
        }
    }
    // With neither a save nor a response the report falls back to the batter's rows.
    return Career::CareerPosition::Batter;
}

bool UICareerMonthRecord::IsPitcherRole(Career::CareerPosition position) {
    return position == Career::CareerPosition::Starter || position == Career::CareerPosition::Reliever ||
           position == Career::CareerPosition::Closer;
}

// The order is that of the rows and of the values in Fill. Only the pitcher's first key depends on
// the role: "hold" for a Reliever, "save" for a Closer and "win" for a Starter. The last two keys
// are shared with the batter.
std::array<std::string, UICareerMonthRecord::kRows> UICareerMonthRecord::RankKeys(Career::CareerPosition position) {
    if (!IsPitcherRole(position)) {
        return {"battingAverage", "homeRuns", "rbi", "hits", "ops", "teamResult", "coach"};
    }
    const char* first = position == Career::CareerPosition::Reliever ? "hold"
                        : position == Career::CareerPosition::Closer ? "save"
                                                                     : "win";
    return {first, "era", "strikeout", "outCount", "whip", "teamResult", "coach"};
}

int UICareerMonthRecord::FindRank(const std::vector<ResultRankModel>& rank, const std::string& key) {
    for (const ResultRankModel& entry : rank) {
        if (entry.key == key) return entry.rank;
    }
    // 0 selects no child in ShowOnlyChild, so a row without an entry gets an effect with no stamp
    // visible.
    return 0;
}

std::string UICareerMonthRecord::GenerateRecordString(const CharaResultModel& data) {
    // 10 wins, 3 losses and 1 draw read "10勝3敗1分".
    return std::to_string(data.TeamWin()) + "勝" + std::to_string(data.TeamLose()) + "敗" +
           std::to_string(data.TeamDraw()) + "分";
}

void UICareerMonthRecord::Initialize() {
    // The keys are worked out only here, so the career's save or end response has to be available
    // when the panel is initialized.
    m_paramKey = RankKeys(ReportCareerPosition());
    ResetPosition();
}

void UICareerMonthRecord::Show() {
    KuiPanel::Show();
    ResetPosition();
}

void UICareerMonthRecord::ResetPosition() {
    // Each row waits at the starting x until its own slide moves it to 0.
    for (const ParamInfo& row : m_param) SetSlideX(row.SlideRoot, InitPos);
}

void UICareerMonthRecord::Play(const CharaResultModel& data, const std::vector<ResultRankModel>& rank,
                               Action onComplete) {
    m_IsPlaying = true;
    m_onComplete = std::move(onComplete);
    // The stamps must exist and be hidden before the sequence is built, because its callbacks only
    // turn their roots on.
    SetupRankStamps(rank);
    Fill(data);

    m_animationSequesnce.Kill();
    m_animationSequesnce = Engine::Tweens::NewSequence().SetUnscaled().SetTarget(Ref<Referable>(this));
    for (size_t i = 0; i < m_param.size(); ++i) {
        // Rows overlap: row 0 slides from 0 to 0.2 s, row 1 from 0.12 to 0.32 s, and the seventh
        // from 0.72 to 0.92 s.
        const float start = kRowStagger * static_cast<float>(i);
        if (m_param[i].SlideRoot) {
            m_animationSequesnce.Insert(
                start,
                Engine::Tweens::LocalMoveX(m_param[i].SlideRoot, 0, kSlideSeconds).SetEase(Engine::Ease::InOutCubic));
        }
        // The sound is placed at the moment the row arrives, and is played even for a row without
        // a slide root.
        m_animationSequesnce.InsertCallback(start + kSlideSeconds, [] { PlaySe(SoundId::UISE::BannerSlide); });
    }
    for (const ParamInfo& row : m_param) {
        // Intervals are appended behind everything inserted above, so stamps start only after the
        // last row has landed: with seven rows the first comes at 0.92 + 0.42 = 1.34 s and the
        // seventh at 3.86 s.
        m_animationSequesnce.AppendInterval(kStampInterval);
        // The callback holds its own reference to the stamp root, so it does not depend on the row
        // in m_param.
        const Ref<SceneObject> stamp = row.EffectRoot;
        m_animationSequesnce.AppendCallback([stamp] {
            KuiTools::SetActive(stamp, true);
            PlaySe(SoundId::Career::CareerResult_AssessEach);
        });
    }
    m_animationSequesnce.OnComplete(Bind(this, &UICareerMonthRecord::OnComplete));
}

void UICareerMonthRecord::SetupRankStamps(const std::vector<ResultRankModel>& rank) {
    for (size_t i = 0; i < m_param.size(); ++i) {
        const ParamInfo& row = m_param[i];
        // m_param is filled from outside and may be longer than the keys; a row beyond them counts
        // as rank 0.
        const int value = i < m_paramKey.size() ? FindRank(rank, m_paramKey[i]) : 0;
        // New returns null for a row without an effect root, which ShowOnlyChild accepts.
        ReportEffects::ShowOnlyChild(ReportEffects::New(ReportEffects::Kind::RecordRank, row.EffectRoot), value);
        KuiTools::SetActive(row.EffectRoot, false);
    }
}

void UICareerMonthRecord::Fill(const CharaResultModel& data) {
    const Career::CareerPosition role = ReportCareerPosition();
    const bool pitcher = IsPitcherRole(role);
    using Batter = Career::BatterStatsType;
    using Pitcher = Career::PitcherStatsType;
    // Both lists follow the row order of RankKeys, for example index 1 is Era beside "era" or Hr
    // beside "homeRuns". The seventh value is empty, so the coach row shows only its caption and
    // its stamp.
    const std::array<std::string, kRows> values =
        pitcher ? std::array<std::string, kRows>{data.GetPitcherStatstypeString(Pitcher::Win, role),
                                                 data.GetPitcherStatstypeString(Pitcher::Era, role),
                                                 data.GetPitcherStatstypeString(Pitcher::Strike, role),
                                                 data.GetPitcherStatstypeString(Pitcher::Inning, role),
                                                 data.GetPitcherStatstypeString(Pitcher::WHIP, role),
                                                 data.GetBatterStatstypeString(Batter::Team),
                                                 std::string()}
                : std::array<std::string, kRows>{data.GetBatterStatstypeString(Batter::Avg),
                                                 data.GetBatterStatstypeString(Batter::Hr),
                                                 data.GetBatterStatstypeString(Batter::Rbi),
                                                 data.GetBatterStatstypeString(Batter::Hit),
                                                 data.GetBatterStatstypeString(Batter::OPS),
                                                 data.GetBatterStatstypeString(Batter::Team),
                                                 std::string()};
    for (size_t i = 0; i < m_param.size() && i < values.size(); ++i) {
        // GetRecordSpriteString is given rows counted from 1, so index 5 is team row 6 and index 6
        // is coach row 7.
        const int row = static_cast<int>(i) + 1;
        // The team and coach rows are the same for both sides; the coach's caption is the pitcher's seventh.
        const bool captionPitcher = row == 7 ? true : row == 6 ? false : pitcher;
        KuiTools::SetLabelText(m_param[i].ValueLabel, values[i]);
        KuiTools::SetSpriteName(m_param[i].TextSprite, CareerHelper::GetRecordSpriteString(row, captionPitcher), true);
    }
}

void UICareerMonthRecord::Skip() {
    m_animationSequesnce.Complete();
}

void UICareerMonthRecord::OnComplete() {
    // The flag falls before the action runs, so an action that asks IsPlaying() gets false.
    m_IsPlaying = false;
    if (m_onComplete) m_onComplete();
}

}  // namespace Korvex
