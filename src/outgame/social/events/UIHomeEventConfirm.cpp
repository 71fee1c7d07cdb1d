/*
 * Shows the chosen stage before its quest starts and reports Decide or Back through one callback.
 * Open fills the texts and reward slots at once, while the mode's effect is loaded asynchronously
 * and attached when it arrives. Because that reply can come after Close, OnEffectLoaded checks
 * that the panel is still shown. ClearEffect is the single place that destroys the effect, and it
 * runs before a load, before an attach and on Close.
 */
#include "src/outgame/social/events/UIHomeEventConfirm.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/rewards/UIIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIHomeEventIncentiveItem)
REGISTER(UIHomeEventConfirm)

namespace {

constexpr const char* kEffectBundle = "Effects/ef-Quest";

}  // namespace

std::pair<PresentType, uint64_t> UIHomeEventIncentiveItem::IconOf(const UserIncentiveModel& incentive) {
    // Both the type and the character record are tested: a CHARA reward without its record falls
    // through and keeps its own type and item id.
    if (incentive.itemType == PresentType::CHARA && incentive.chara &&
        incentive.chara->category == CharaModel::CharaCategory::EVOLVE_MATERIAL) {
        return {PresentType::EVOLVE_MATERIAL, incentive.chara->profileId};
    }
    return {incentive.itemType, incentive.itemId};
}

void UIHomeEventIncentiveItem::Setup(const UserIncentiveModel& incentive) {
    // A character is named from its record; without the record the name comes from the helper, as
    // for other rewards.
    const bool chara = incentive.itemType == PresentType::CHARA && incentive.chara;
    KuiTools::SetLabelText(m_nameLabel,
                           chara ? incentive.chara->name : UIIncentiveDialogHelper::GetIncentiveName(incentive));
    KuiTools::SetLabelText(m_numLabel, Format("x{0}", incentive.itemNum));
    // The icon is created on the first Setup and reused afterwards, so showing another stage does
    // not stack icons under the root. A count of 3 above reads "x3".
    if (!m_item && m_iconRoot) m_item = UIUserIncentiveItem::Instantiate(m_iconRoot, UIUserIncentiveItem::Size::Medium);
    if (!m_item) return;
    const auto [type, id] = IconOf(incentive);
    m_item->SetData(type, id);
    // The icon takes the depth of the template's widget, so it is drawn at the level laid out for
    // it.
    if (m_iconWidget) m_item->SetDepth(m_iconWidget->Depth());
}

std::string UIHomeEventConfirm::ConvertRuleMessage(const std::string& text, const QuestStageModel& stage, int line) {
    const int mode = stage.mission ? static_cast<int>(stage.mission->modeType) : 0;
    std::string result = Format(text, line, mode);
    if (!stage.mission) return result;
    result = Engine::Text::Replace(result, "<try>", std::to_string(stage.mission->tryMax));
    return Engine::Text::Replace(result, "<achieve>", std::to_string(stage.mission->achievement));
}

std::string UIHomeEventConfirm::EffectName(QuestModeType mode) {
    // Pads the mode to three digits: mode 7 gives "ef-26007".
    return Format("ef-26{0:D3}", static_cast<int>(mode));
}

void UIHomeEventConfirm::Open(std::shared_ptr<QuestStageModel> stage, ResultCallback onResult) {
    Show();
    // Stored before the stage is checked, so both buttons still answer when there is no stage to
    // show.
    m_onResult = std::move(onResult);
    if (!stage) return;
    if (stage->mission) {
        KuiTools::SetLabelText(m_subTitleLabel, stage->mission->missionName);
        const std::string* rules[] = {&stage->mission->ruleText1, &stage->mission->ruleText2,
                                      &stage->mission->ruleText3};
        for (size_t k = 0; k < m_ruleLabel.size() && k < std::size(rules); ++k) {
            KuiTools::SetLabelText(m_ruleLabel[k], ConvertRuleMessage(*rules[k], *stage, static_cast<int>(k) + 1));
        }
    }
    PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
    SetupIncentive(*stage);
    if (stage->mission) LoadEffect(stage->mission->modeType);
}

void UIHomeEventConfirm::SetupIncentive(const QuestStageModel& stage) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Walks the slots, not the rewards. With four slots and two reward ids, slots 2 and 3 are
    // hidden, while rewards beyond the last slot are not shown.
    for (size_t i = 0; i < m_item.size(); ++i) {
        const Ref<UIHomeEventIncentiveItem> slot = m_item[i];
        if (!slot) continue;
        // A reward id that the stage list did not describe has nothing to show: its slot stays hidden.
        const UserIncentiveModel* incentive =
            i < stage.incentiveIds.size() && data ? data->FindQuestIncentive(stage.incentiveIds[i]) : nullptr;
        slot->Object().SetActive(incentive != nullptr);
        if (incentive) slot->Setup(*incentive);
    }
}

void UIHomeEventConfirm::LoadEffect(QuestModeType mode) {
    // Removes the previous stage's effect at once instead of leaving it visible until the new one
    // has loaded.
    ClearEffect();
    if (!ResourceManager::IsValid()) return;
    // The empty error handler means that a failed load only leaves the panel without an effect;
    // the buttons keep working.
    ResourceManager::I()->LoadAsync(kEffectBundle, EffectName(mode), Bind(this, &UIHomeEventConfirm::OnEffectLoaded),
                                    {}, PosType::TAIL, Bind(this, [](Network::ErrorCode) {}));
}

void UIHomeEventConfirm::OnEffectLoaded(Engine::AssetPtr asset) {
    if (!asset || !ResourceManager::IsValid() || !IsShow()) return;
    // Two loads can be under way when the panel is opened again quickly, so an effect that has
    // already been attached is destroyed before this one replaces it.
    ClearEffect();
    const Ref<SceneObject> effect = ResourceManager::I()->Instantiate(asset);
    if (!effect) return;
    if (m_effectRoot) {
        // Keeps the effect's own local position and scale under the new parent, and gives its
        // whole tree the root's layer.
        effect->SetParent(m_effectRoot, Keep::LocalValues);
        effect->SetLayerRecursively(m_effectRoot->Layer());
    }
    m_effect = effect;
}

void UIHomeEventConfirm::ClearEffect() {
    if (m_effect) Destroy(m_effect);
    m_effect = nullptr;
}

void UIHomeEventConfirm::Close() {
    ClearEffect();
    Hide();
}

void UIHomeEventConfirm::OnPushDecide() {
    if (m_onResult) m_onResult(Result::Decide);
}

void UIHomeEventConfirm::OnPushBack() {
    if (m_onResult) m_onResult(Result::Back);
}

}  // namespace Korvex
