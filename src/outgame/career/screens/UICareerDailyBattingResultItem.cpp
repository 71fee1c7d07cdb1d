/*
 * Turns one at-bat record into a caption and puts it on one of three labels, picked by the result
 * type. SetData adjusts the record, builds the text through CaptionOf, then shows the chosen label
 * and hides the others.
 */
#include "src/outgame/career/screens/UICareerDailyBattingResultItem.h"

#include <array>

#include "engine/widgets/Label.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerDailyBattingResultItem)

namespace {

std::string Text(const std::string& key) {
    return MessageOr(key, key);
}

}  // namespace

std::string UICareerDailyBattingResultItem::CaptionOf(const BattingRecord& record) {
    static constexpr std::array<const char*, 4> kRbiMarks{"①", "②", "③", "④"};
    std::string text = Text(Format("INGAME_TODAY_{0}", static_cast<int>(record.Result)));
    // The mark for n runs sits at index n - 1, so 2 runs append "②". The range test keeps the
    // index inside the four marks; 0 or 5 runs add nothing.
    if (InGameExtension::IsWithRbi(record.Result) && record.Rbi >= 1 && record.Rbi <= 4) {
        text += kRbiMarks[static_cast<size_t>(record.Rbi - 1)];
    }
    return text;
}

void UICareerDailyBattingResultItem::SetData(BattingResultType type, BattingRecord& record) {
    // Must precede CaptionOf, which reads record.Result; the caller's own record changes too.
    if (record.Result == BattingResultType::DeadBall) record.Result = BattingResultType::FourBall;
    const std::string text = CaptionOf(record);
    Ref<Engine::Label> used = m_NameLabel;
    if (InGameExtension::IsHit(type)) {
        used = m_HitNameLabel;
    } else if (InGameExtension::IsWalk(type)) {
        used = m_WalkNameLabel;
    }
    for (const Ref<Engine::Label>& label : {m_NameLabel, m_WalkNameLabel, m_HitNameLabel}) {
        if (label) KuiTools::SetActive(Ref<SceneObject>(label->Object()), label == used);
    }
    KuiTools::SetLabelText(used, text);
}

void UICareerDailyBattingResultItem::Open() {
    Object().SetActive(true);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::InGame::Digest_BoardOpen);
}

}  // namespace Korvex
