/*
 * Fills in the texts of one scoring play and starts up to three scale animations together,
 * staggered by delays instead of waiting for one another. Play passes a delay through
 * PlayOneBallResult, PlayBonusPoint and PlayTotalPoint in that order, and a step that has nothing
 * to show returns it unchanged, so the later ones move forward. With a result text and a bonus the
 * steps start at 0.2, 0.52 and 0.89 seconds; with neither, the total starts at 0.2.
 */
#include "src/match/hud/quest/UIQuestBattingComboResult.h"

#include <algorithm>
#include <climits>

#include "engine/scene/SceneObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "src/data/storage/FileManager.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UIQuestBattingComboResult)

namespace {

// An empty widget gives an empty object, which AnimScale accepts and ignores.
Ref<SceneObject> ObjectOf(const Ref<Engine::Widget>& widget) {
    return widget ? Ref<SceneObject>(&widget->Object()) : Ref<SceneObject>();
}

}  // namespace

bool UIQuestBattingComboResult::IsExistScore() const {
    return FileManager::GetMainMode() == MainGameMode::Career;
}

void UIQuestBattingComboResult::Play(int count, int basePoint, int bonusPoint, const std::string& oneBallResult,
                                     bool hit) {
    if (!IsExistScore()) return;
    // Stays 0 when there is no quest, no mission or a mode the switch doesn't place.
    float rootY = 0.0f;
    bool homerunBonus = false;
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    const std::optional<QuestModeType> mode =
        quest && quest->CurrentMissionInfo() ? quest->CurrentMissionInfo()->ModeType() : std::nullopt;
    if (mode) {
        switch (*mode) {
            case QuestModeType::Pinball:
            case QuestModeType::PerfectPitch:
            case QuestModeType::WeakPoint: rootY = ROOT_POSITION_Y_PINBALL; break;
            case QuestModeType::Struck:
            case QuestModeType::Sniper: rootY = ROOT_POSITION_Y_STRUCK; break;
            case QuestModeType::Powerful:
                rootY = ROOT_POSITION_Y_POWERFUL;
                homerunBonus = true;
                break;
            default: break;
        }
    }
    if (m_ComboNum) m_ComboNum->text = std::to_string(count);
    // Only y changes; x and z keep the values the object already has.
    if (m_ManualRoot) {
        Vector3 position = m_ManualRoot->LocalPosition();
        position.y = rootY;
        m_ManualRoot->SetLocalPosition(position);
    }
    Show();
    float wait = PlayOneBallResult(hit, oneBallResult, 0.2f);
    wait = PlayBonusPoint(bonusPoint, wait, homerunBonus);
    PlayTotalPoint(basePoint + bonusPoint, wait);
    // The panel hides when the "Play" animation completes, not when the delays run out, so that
    // animation has to last longer than the staggered steps.
    if (m_animationPlayer)
        m_animationPlayer->Play("Play", KuiTools::Hash("oncomplete", Action(Bind(this, [this] { Hide(); }))));
}

float UIQuestBattingComboResult::PlayOneBallResult(bool isHit, const std::string& oneBallResult, float waitSeconds) {
    if (m_OneBallResult) {
        m_OneBallResult->SetText(oneBallResult);
        m_OneBallResult->SetGradientBottom(isHit ? Color32(255, 210, 144, 255) : Color32(99, 133, 180, 255));
    }
    const Ref<SceneObject> widget = ObjectOf(m_WidgetOneBallResult);
    // AnimScale applies the table's first scale at once, and here that is 2.5 times the full size.
    // The widget is therefore kept inactive through the delay and switched on by the sequence's
    // start callback.
    if (widget) widget->SetActive(false);
    if (oneBallResult.empty()) return waitSeconds;
    AnimScale(widget, m_ScaleAnimationTblOneBallResult, waitSeconds, Bind(this, [this] {
                  if (m_WidgetOneBallResult) m_WidgetOneBallResult->Object().SetActive(true);
              }));
    // The length of the default table, 0.2 + 0.06 + 0.06; a change to its durations has to be made
    // here too.
    return waitSeconds + 0.32f;
}

float UIQuestBattingComboResult::PlayBonusPoint(int bonusPoint, float waitSeconds, bool isHomerunBonus) {
    const Ref<SceneObject> combo = ObjectOf(m_WidgetCombo);
    const Ref<SceneObject> point = ObjectOf(m_WidgetPoint);
    const auto placePoint = [&point](float y) {
        if (!point) return;
        Vector3 position = point->LocalPosition();
        position.y = y;
        point->SetLocalPosition(position);
    };
    // Without a bonus the combo part is hidden and the total moves up from -135 to -70, into the
    // free space.
    if (bonusPoint < 1) {
        if (combo) combo->SetActive(false);
        placePoint(PRIMARY_POINT_POSITION_Y);
        return waitSeconds;
    }
    if (m_SpriteComboLabel) {
        m_SpriteComboLabel->SetSpriteName(isHomerunBonus ? "text_homerun_bonus" : "text_combo_bonus");
        const Vector2 size = m_SpriteComboLabel->PictureSize();
        // A picture without a size leaves the sprite at the size it had, instead of shrinking it
        // to nothing.
        if (size.x > 0 && size.y > 0) {
            m_SpriteComboLabel->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        }
    }
    if (m_BonusPoint) m_BonusPoint->text = Format("+{0}p", bonusPoint);
    placePoint(SECONDARY_POINT_POSITION_Y);
    // Can be active during the delay, unlike the result text, because its table starts with a y
    // scale of 0.
    if (combo) combo->SetActive(true);
    AnimScale(combo, m_ScaleAnimationTblBonusPoint, waitSeconds, {});
    // The default table takes 0.26 + 0.06 = 0.32 seconds, which leaves a pause of 0.05 before the
    // total.
    return waitSeconds + 0.37f;
}

float UIQuestBattingComboResult::PlayTotalPoint(int totalPoint, float waitSeconds) {
    // Only the lower bound has an effect on an int: a sum of -30 is shown as "0p".
    if (m_TotalPoint) m_TotalPoint->text = Format("{0}p", std::clamp(totalPoint, 0, INT_MAX));
    const Ref<SceneObject> point = ObjectOf(m_WidgetPoint);
    // Flattened right away, so the total stays unseen until its delay is over.
    if (point) point->SetLocalScale(POINT_SCALE_Y_ZERO);
    AnimScale(point, m_ScaleAnimationTblTotalPoint, waitSeconds, {});
    return waitSeconds;
}

void UIQuestBattingComboResult::AnimScale(Ref<SceneObject> target, const std::vector<ScaleAnimationData>& dataTbl,
                                          float wait, Action onStart) {
    // A table with fewer than two steps plays nothing, and onStart isn't run either.
    if (!target || dataTbl.size() < 2) return;
    target->SetLocalScale(dataTbl.front().From);
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetDelay(wait).SetTarget(Ref<Referable>(this));
    // Only the first step's From is applied; each later step goes on from the scale the one before
    // it reached, so the tables keep every From equal to the previous To.
    for (const ScaleAnimationData& step : dataTbl)
        sequence = sequence.Append(Engine::Tweens::Scale(target, step.To, step.Duration));
    if (onStart) sequence.OnStart(std::move(onStart));
}

}  // namespace Korvex
