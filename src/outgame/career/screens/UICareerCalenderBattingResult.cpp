/*
 * Builds a fixed pool of result rows under the grid, fills them from the day's records and then
 * opens them one at a time. The reveal methods share a cursor that counts the opened rows; SetData
 * rewinds it, so it has to run before a day's first reveal. Clear hides the rows and leaves the
 * cursor where it stands.
 */
#include "src/outgame/career/screens/UICareerCalenderBattingResult.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "src/audio/SoundManager.h"
#include "src/outgame/career/screens/UICareerDailyBattingResultItem.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Korvex {

REGISTER(UICareerCalenderBattingResult)

namespace {

constexpr const char* kRowTemplate = "UICareerDailyBattingResultItem";
constexpr float kPopScale = 2;
constexpr float kPopSeconds = 0.3f;

}  // namespace

void UICareerCalenderBattingResult::Initialize() {
    m_UIRecords.clear();
    // Without a grid no rows are made, and a reveal then returns null.
    for (int i = 0; i < BATTING_RESULT_MAX && m_Grid; ++i) {
        m_UIRecords.push_back(UIItemBase::InstantiateItem<UICareerDailyBattingResultItem>(m_Grid, kRowTemplate));
    }
    m_CurrenIdx = 0;
    Clear();
}

void UICareerCalenderBattingResult::SetData(std::vector<BattingRecord>& records) {
    m_CurrenIdx = 0;
    for (size_t i = 0; i < m_UIRecords.size() && i < records.size(); ++i) {
        if (m_UIRecords[i]) m_UIRecords[i]->SetData(records[i].Result, records[i]);
    }
}

Ref<UICareerDailyBattingResultItem> UICareerCalenderBattingResult::Reveal() {
    if (m_CurrenIdx >= BATTING_RESULT_MAX || static_cast<size_t>(m_CurrenIdx) >= m_UIRecords.size()) return nullptr;
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Career::CareerAuto_AutoTurnResult);
    const Ref<UICareerDailyBattingResultItem> row = m_UIRecords[static_cast<size_t>(m_CurrenIdx)];
    if (row) row->Open();
    // The cursor moves on even past a missing row, so one gap cannot hold up the rows behind it.
    ++m_CurrenIdx;
    return row;
}

void UICareerCalenderBattingResult::ShowSingle() {
    Reveal();
}

void UICareerCalenderBattingResult::ShowSingleWithAnimation() {
    const Ref<UICareerDailyBattingResultItem> row = Reveal();
    if (!row) return;
    row->Object().SetLocalScale({kPopScale, kPopScale, 0});
    Engine::Tweens::Scale(Ref<SceneObject>(row->Object()), Vector3(1, 1, 0), kPopSeconds).SetUnscaled();
}

Ref<UICareerDailyBattingResultItem> UICareerCalenderBattingResult::CurrentRecord() const {
    if (m_UIRecords.empty()) return nullptr;
    // With eight rows opened the cursor is 8, past the last index 7, and row 0 is given instead.
    const size_t index = static_cast<size_t>(m_CurrenIdx) < m_UIRecords.size() ? static_cast<size_t>(m_CurrenIdx) : 0;
    return m_UIRecords[index];
}

void UICareerCalenderBattingResult::Clear() {
    for (const Ref<UICareerDailyBattingResultItem>& row : m_UIRecords) {
        if (row) row->Object().SetActive(false);
    }
}

}  // namespace Korvex
