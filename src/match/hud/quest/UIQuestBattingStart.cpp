/*
 * Opens a quest mini-game with a title belt, the mission's name and the title effect of its mode.
 * Show drives it all: it fills the text while the belt is off, then starts the sound and the
 * effect, and switches the belt on last to play its animation. Without a mission the belt still
 * plays, with the struck-out title as the fallback.
 */
#include "src/match/hud/quest/UIQuestBattingStart.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "src/audio/SoundManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/ui/animation/SmallAnimationHelpers.h"

namespace Korvex {

REGISTER(UIQuestBattingStart)

void UIQuestBattingStart::Initialize() {
    // Looked up once from the belt root, since the helper is not among the reflected fields; it
    // stays null without a root.
    m_BeltAnimHelper = m_BeltRoot ? m_BeltRoot->GetComponent<BeltHeaderAnimationHelper>() : nullptr;
}

IMatchQuest::EffectType UIQuestBattingStart::TitleEffectOf(std::optional<QuestModeType> mode) {
    using Effect = IMatchQuest::EffectType;
    if (!mode) return Effect::TitleStruck;
    switch (*mode) {
        case QuestModeType::Pinball: return Effect::TitlePinball;
        case QuestModeType::Meet: return Effect::TitleMeet;
        case QuestModeType::Powerful: return Effect::TitlePowerful;
        case QuestModeType::Sniper: return Effect::TitleSniper;
        case QuestModeType::PerfectPitch: return Effect::TitlePerfectPitch;
        case QuestModeType::WeakPoint: return Effect::TitleWeakPoint;
        case QuestModeType::Bunt: return Effect::TitleBunt;
        // Listed although it shares the fallback, so that the switch names this mode too; an
        // unlisted value ends at the same return.
        case QuestModeType::Struck: break;
    }
    return Effect::TitleStruck;
}

void UIQuestBattingStart::Show() {
    KuiPanel::Show();
    // Switched off first, so that turning it on again below is a real activation even when the
    // panel was already showing.
    if (m_BeltRoot) m_BeltRoot->SetActive(false);
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    const std::shared_ptr<QuestMissionInfo> mission = quest ? quest->CurrentMissionInfo() : nullptr;
    if (mission) SetupMission(*mission);
    const IMatchQuest::EffectType effect = TitleEffectOf(mission ? mission->ModeType() : std::nullopt);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Quest::StartBand, 1.0f, false);
    // The effect belongs to the quest, so without one the belt and the sound play alone.
    if (quest) quest->EffectMapping().Show(effect, {.parent = m_TitleEffectRoot});
    if (m_BeltRoot) m_BeltRoot->SetActive(true);
    // An empty sound of our own keeps the belt's sound from playing.
    if (m_BeltAnimHelper) m_BeltAnimHelper->Play(0, [] {});
}

void UIQuestBattingStart::SetupMission(const QuestMissionInfo& data) {
    if (m_subTitle) m_subTitle->SetText(data.MissionName());
}

}  // namespace Korvex
