#pragma once

#include <optional>

#include "src/data/records/QuestRecords.h"
#include "src/match/modes/IMatchQuest.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class BeltHeaderAnimationHelper;
class QuestMissionInfo;

/// The title belt that opens a quest mini-game: the mission's name under the mode's title effect.
class UIQuestBattingStart final : public KuiPanel {
public:
    void Show() override;
    void SetupMission(const QuestMissionInfo& data);
    /// The title effect of a mode; the struck-out one for any mode without its own.
    static IMatchQuest::EffectType TitleEffectOf(std::optional<QuestModeType> mode);

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_subTitle;
    Ref<SceneObject> m_TitleEffectRoot;
    Ref<SceneObject> m_BeltRoot;
    Ref<BeltHeaderAnimationHelper> m_BeltAnimHelper;

    REFLECT(UIQuestBattingStart, KuiPanel, m_subTitle, m_TitleEffectRoot, m_BeltRoot)
};

}  // namespace Korvex
