/*
 * Runs the last step of a power-up: the state asks the server for a check, shows the confirmation
 * popup, sends the evolve request and plays the effect. After a level-up it shows the same popup a
 * second time in its after-effect form. State and popup meet through the type and the completion
 * actions, which are set before the popup is shown. Target and materials come from the selection
 * panel, while the previewed card comes from the dugout manager. The parameter rows built for the
 * confirmation stay in the popup after OK, because the second showing reuses them instead of
 * building its own.
 */
#include "src/outgame/dugout/powerup/UIDugoutPopupPowerUpConfirm.h"

#include <cmath>
#include <limits>

#include "engine/assets/AssetTypes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/layout/Grid.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/cards/UICharaDetailParts.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpEffect.h"
#include "src/outgame/dugout/powerup/UIDugoutPowerUpSelectList.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDugoutPopupPowerUpConfirm, UIDugoutPopupPowerUpConfirm::EvolveIcon)
REGISTER_DUGOUT_STATE(DugoutStatePowerUpExecute, PowerUpExecute)

namespace {

// The smallest positive float, so a comparison against it separates a real fraction from zero
// without swallowing small progress.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr const char* kAskLevelUp = "[003366]覚醒してもよろしいですか？[-]";
constexpr const char* kAskExperience = "[003366]  覚醒強化を行います。\nよろしいですか？[-]";
constexpr const char* kRareTitle = "確認";
constexpr const char* kRareMessage = "Aレア以上の選手が選択されています。\n覚醒してもよろしいですか？";
/// A material from this rarity up asks once more.
constexpr int kRareRarity = 3;

// Looked up anew on each call instead of being kept. The result is null when the registry is
// missing or the registered panel is of another class, and callers test for that.
Ref<UIDugoutPowerUpSelectList> SelectList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    return registry ? Ref<UIDugoutPowerUpSelectList>(dynamic_cast<UIDugoutPowerUpSelectList*>(
                          registry->GetUI(DugoutUI::UIType::PowerUpSelect).Get()))
                    : nullptr;
}

Ref<UIDugoutPopupPowerUpConfirm> Popup() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    return registry ? Ref<UIDugoutPopupPowerUpConfirm>(dynamic_cast<UIDugoutPopupPowerUpConfirm*>(
                          registry->GetUI(DugoutUI::UIType::PowerUpConfirm).Get()))
                    : nullptr;
}

std::string Message(MessageId id) {
    return MessageOr(id, "");
}

void SetGauge(const Ref<Engine::ProgressBar>& gauge, float value) {
    if (gauge) gauge->SetValue(value);
}

float GaugeValue(const Ref<Engine::ProgressBar>& gauge) {
    return gauge ? gauge->GetValue() : 0;
}

// Goes two parents up from the lit sprite. Switching that object removes a level's icon
// altogether, while the lit sprite keeps its own switch for reached levels.
Ref<SceneObject> WholeIcon(const Ref<Engine::Sprite>& onIcon) {
    const Ref<SceneObject> parent = onIcon ? onIcon->Object().Parent() : nullptr;
    return parent ? parent->Parent() : nullptr;
}

void SetHeight(const Ref<Engine::Sprite>& sprite, int height) {
    if (sprite) sprite->SetHeight(height);
}

}  // namespace

// A pitcher with three breaking balls gets 920 + 3 * 57 = 1091; a batter, or a card without `p`,
// gets 875.
int UIDugoutPopupPowerUpConfirm::LevelUpHeight(const UserCharaDataModel& target) {
    if (target.p && target.p->EnablePitcher()) {
        return HEIGHT_LEVELUP_PITCHER_DEFAULT + HEIGHT_BREAKING_ADD * static_cast<int>(target.p->breakings.size());
    }
    return HEIGHT_LEVELUP_BATTER_DEFAULT;
}

int UIDugoutPopupPowerUpConfirm::ParamRowCount() const {
    return m_ParamGrid ? static_cast<int>(m_ParamGrid->Object().ChildCount()) : 0;
}

int UIDugoutPopupPowerUpConfirm::BreakingRowCount() const {
    return m_BreakingGrid ? static_cast<int>(m_BreakingGrid->Object().ChildCount()) : 0;
}

int UIDugoutPopupPowerUpConfirm::WindowHeight() const {
    return m_BaseSprite ? m_BaseSprite->Height() : 0;
}

// Empty actions are dropped here, which lets Complete call each stored one without a test.
void UIDugoutPopupPowerUpConfirm::SetOnComplete(Callback<void(bool)> action) {
    if (action) m_onComplete.push_back(std::move(action));
}

// The type must be set before this call, since it decides whether the popup opens at once or only
// after the effect has loaded.
void UIDugoutPopupPowerUpConfirm::Show() {
    if (m_Type == Type::AfterEffect) {
        SetupUpEffect();
        return;
    }
    DugoutPopupPanel::Show();
}

void UIDugoutPopupPowerUpConfirm::SetupUpEffect() {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    // A missing effect root, or an asset that is not a scene object, only leaves the effect out.
    // The popup is shown in either case, so the player still gets the OK button that lets the
    // state finish.
    resources->LoadAsync(kEffectBundle, kEffectAsset, Bind(this, [this](Engine::AssetPtr asset) {
                             if (const Ref<SceneObject> effect = Engine::AssetCast<SceneObject>(asset);
                                 effect && m_UpEffectRoot) {
                                 const Ref<SceneObject> instance = Instantiate(effect, m_UpEffectRoot);
                                 if (instance) {
                                     instance->SetLocalPosition({0, 0, 0});
                                     instance->SetLocalRotation(Quaternion::Identity);
                                     instance->SetLocalScale({1, 1, 1});
                                 }
                                 m_UpEffectRoot->SetActive(false);
                             }
                             // The effect starts with the popup, whose drawing shows its root again.
                             DugoutPopupPanel::Show();
                         }));
}

// The icons and gauges are common to both types; the normal type then returns early, and the rest
// serves the after-effect type alone. Without a target or its `c`, only the base drawing, the flag
// and the depth are done.
void UIDugoutPopupPowerUpConfirm::Draw() {
    DugoutPopupPanel::Draw();
    // Reset ahead of the early return and set again only for the normal type. An answer left from
    // an earlier selection would otherwise make OnPushOK ask the rare-card question again on the
    // after-effect popup.
    m_IsOverA = false;
    SetDepth(kDepth);
    const Ref<DugoutManager> manager = DugoutManager::I();
    const CardPtr target = manager ? manager->CurrentUserChara() : nullptr;
    const CardPtr preview = manager ? manager->PrePowerUpCurrentUserChara : nullptr;
    const Ref<UIDugoutPowerUpSelectList> list = SelectList();
    const CardList materials = list ? list->GetSelectCharaList() : CardList{};
    if (!target || !target->c) return;
    // Without a preview the level counts as unchanged, which leads to the smaller window and the
    // experience question.
    const int previewLevel = preview ? preview->evolveLevel : target->evolveLevel;
    for (size_t i = 0; i < m_EvolveIcons.size(); ++i) {
        const int index = static_cast<int>(i);
        const EvolveIcon& icon = m_EvolveIcons[i];
        // With a maximum of 5, a current level of 2 and a preview of 4, icons 0 and 1 are lit, 2
        // and 3 are marked as rising, 4 shows neither, and from index 5 on the whole icon is
        // hidden.
        if (const Ref<SceneObject> whole = WholeIcon(icon.onIcon)) whole->SetActive(index < target->c->maxEvolveLevel);
        if (icon.onIcon) icon.onIcon->Object().SetActive(index < target->evolveLevel);
        if (icon.upIcon) icon.upIcon->Object().SetActive(target->evolveLevel <= index && index < previewLevel);
    }
    // Placed after the loop because the set of visible icons has just changed.
    if (m_EvolveGrid) m_EvolveGrid->Reposition();
    // Only the progress within the level reached matters here: a rate of 1.25 fills a quarter. A
    // rate of 1.0 or 2.0 leaves no fraction and is drawn as a full gauge, which is how an exactly
    // finished level and the top level appear.
    const float part = std::fmod(PowerUpHelper::GetAddEvolveRate(*target, materials), 1.0f);
    SetGauge(m_AfterEvolveExpSlider, part > kEpsilon ? part : 1.0f);
    const bool risesLevel = target->evolveLevel < previewLevel;
    // When the level rises, the old progress belongs to a different level from the one the after
    // gauge measures, so the before gauge is emptied instead of mixing the two.
    SetGauge(m_BeforeEvolveExpSlider, risesLevel ? 0.0f : PowerUpHelper::GetCurrentEvolveRate(*target));
    const int height = LevelUpHeight(*target);
    if (m_Type == Type::Normal) {
        // Rows left by a power-up that failed after its confirmation would be doubled by this one.
        ClearParam();
        if (risesLevel && preview) {
            SetHeight(m_BaseSprite, height);
            if (m_ParamRoot) m_ParamRoot->SetActive(true);
            // UpdateParam switches the breaking-ball block itself, according to the kind of
            // player; the branch below has to hide it by hand.
            UpdateParam(*target, *preview);
        } else {
            SetHeight(m_BaseSprite, HEIGHT_LEVELSTAY);
            if (m_ParamRoot) m_ParamRoot->SetActive(false);
            if (m_BreakingRoot) m_BreakingRoot->SetActive(false);
        }
        if (m_BaseSprite) m_BaseSprite->SetSpriteName(NAME_NORMAL);
        if (m_okButton) {
            // Only x changes between the types: 143 leaves room for the cancel button, and 0 is
            // used when that button is hidden. The y from the layout is kept.
            m_okButton->Object().SetLocalPosition({X_OKBUTTON_NORMAL, m_okButton->Object().LocalPosition().y, 0});
            // Both press handlers disable the buttons, and the popup is used again for later
            // power-ups, so each drawing has to enable them anew.
            m_okButton->SetInteractable(true);
        }
        if (m_okButtonSprite) KuiTools::SetSpriteName(m_okButtonSprite, Format(FORMAT_BUTTON_BLUE, "yes"), true);
        if (m_cancelButton) {
            m_cancelButton->Object().SetActive(true);
            m_cancelButton->SetInteractable(true);
        }
        // One material of rarity 3 or more is enough: rarities 1, 2 and 3 set the flag, 1 and 2 do
        // not. A material without `c` does not count.
        m_IsOverA = std::ranges::any_of(
            materials, [](const CardPtr& material) { return material->c && material->c->rarity >= kRareRarity; });
        if (m_directionLabel) {
            m_directionLabel->Object().SetActive(true);
            m_directionLabel->SetText(risesLevel ? kAskLevelUp : kAskExperience);
        }
        if (m_TitleLabel) m_TitleLabel->Object().SetActive(true);
        if (m_UpEffectRoot) m_UpEffectRoot->SetActive(false);
        return;
    }
    // The rows shown here are those built when the confirmation was drawn. This path does not call
    // UpdateParam, so clearing the rows on the first OK would leave the block empty.
    if (m_ParamRoot) m_ParamRoot->SetActive(true);
    // For a batter this is 875 - 130 = 745, and for a pitcher with three breaking balls 1091 - 130
    // = 961.
    SetHeight(m_BaseSprite, height - HEIGHT_AFTEREFFECT_LESS);
    if (m_BaseSprite) m_BaseSprite->SetSpriteName(NAME_AFTEREFFECT);
    if (m_okButton) {
        m_okButton->SetInteractable(true);
        m_okButton->Object().SetActive(true);
        m_okButton->Object().SetLocalPosition({X_OKBUTTON_AFTEREFFECT, m_okButton->Object().LocalPosition().y, 0});
    }
    if (m_okButtonSprite) KuiTools::SetSpriteName(m_okButtonSprite, Format(FORMAT_BUTTON_BLUE, "ok"), true);
    if (m_cancelButton) m_cancelButton->Object().SetActive(false);
    if (m_directionLabel) {
        // No question: its light plate would stand empty above the OK button.
        m_directionLabel->SetText("");
        m_directionLabel->Object().SetActive(false);
    }
    if (m_TitleLabel) m_TitleLabel->Object().SetActive(false);
    if (m_UpEffectRoot) m_UpEffectRoot->SetActive(true);
    // The before gauge takes over the value computed above for the after gauge, which is then
    // emptied. The order matters, as emptying first would copy a zero.
    SetGauge(m_BeforeEvolveExpSlider, GaugeValue(m_AfterEvolveExpSlider));
    SetGauge(m_AfterEvolveExpSlider, 0);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Popup2, 1, false);
}

// Only appends rows, so a caller must run ClearParam first or the old ones stay above the new.
// Nothing is changed when either card lacks `p` or the parameter grid is missing. The kind of
// player is taken from the card after the power-up.
void UIDugoutPopupPowerUpConfirm::UpdateParam(const UserCharaDataModel& before, const UserCharaDataModel& after) {
    if (!before.p || !after.p || !m_ParamGrid) return;
    const UserCharaParamModel& b = *before.p;
    const UserCharaParamModel& a = *after.p;
    const Ref<SceneObject> rows(m_ParamGrid->Object());
    // The suffix goes on both values but not on the difference: a speed of 140 rising to 143 gives
    // "140km/h", "143km/h" and "3". The difference has no plus sign, and a drop would show a
    // minus.
    const auto row = [&rows](const std::string& name, int beforeValue, Baseball::Rank beforeRank, int afterValue,
                             Baseball::Rank afterRank, const std::string& suffix = {}) {
        if (const Ref<UICharaParamUpItem> item = UICharaParamUpItem::Instantiate(rows)) {
            item->SetData(name, std::to_string(beforeValue) + suffix, beforeRank, std::to_string(afterValue) + suffix,
                          afterRank, std::to_string(afterValue - beforeValue));
        }
    };
    const bool pitcher = a.EnablePitcher();
    if (pitcher) {
        row(Message(MessageId::ORDER_DETAIL_PITCHER_TITLE_0), b.speed, Baseball::Rank::DISABLE, a.speed,
            Baseball::Rank::DISABLE, "km/h");
        row(Message(MessageId::ORDER_DETAIL_PITCHER_TITLE_1), b.control, b.ControlRank(), a.control, a.ControlRank());
        row(Message(MessageId::ORDER_DETAIL_PITCHER_TITLE_2), b.stamina, b.StaminaRank(), a.stamina, a.StaminaRank());
        // The list from before the power-up decides which breaking balls get a row and in what
        // order. Levels are then looked up by type in both cards, so the two lists need not be
        // sorted alike.
        const std::vector<UserCharaParamModel::UserCharaBreaking> breakings = b.BreakingsOrderByDirection();
        const std::shared_ptr<PitchInfo> pitches =
            GlobalDataManager::IsValid() ? GlobalDataManager::I()->PitchData() : nullptr;
        if (m_BreakingGrid) {
            const Ref<SceneObject> breakingRows(m_BreakingGrid->Object());
            for (const UserCharaParamModel::UserCharaBreaking& breaking : breakings) {
                const UserCharaParamModel::UserCharaBreaking was = b.GetBreakingByType(breaking.breaking);
                const UserCharaParamModel::UserCharaBreaking now = a.GetBreakingByType(breaking.breaking);
                // Without pitch data the row is still made, with an empty name, and its levels and
                // ranks stay readable.
                const std::string name =
                    pitches ? pitches->GetPitchParameter(static_cast<PitchType>(breaking.breaking)).Name : "";
                if (const Ref<UICharaParamUpItem> item = UICharaParamUpItem::Instantiate(breakingRows)) {
                    item->SetData(name, std::to_string(was.level), was.Rank(), std::to_string(now.level), now.Rank(),
                                  std::to_string(now.level - was.level));
                }
            }
            m_BreakingGrid->Reposition();
        }
        if (m_BreakingRoot) {
            m_BreakingRoot->SetActive(true);
            if (const Ref<Engine::Sprite> back = m_BreakingRoot->GetComponent<Engine::Sprite>()) {
                Engine::Anchor anchor = back->GetAnchor();
                // Each breaking ball moves the bottom edge down by the same 57 that LevelUpHeight
                // adds to the window, so both grow together. Three balls give -628 - 171 = -799.
                // It is set from the constant, not from the current anchor, so repeated drawing
                // does not add up.
                anchor.bottom = BREAKING_BOTTOM_ANCHOR - HEIGHT_BREAKING_ADD * static_cast<int>(breakings.size());
                back->SetAnchor(anchor);
            }
        }
    } else {
        row(Message(MessageId::ORDER_DETAIL_FIELD1_TITLE_1), b.meet, b.MeetRank(), a.meet, a.MeetRank());
        row(Message(MessageId::ORDER_DETAIL_FIELD1_TITLE_2), b.power, b.PowerRank(), a.power, a.PowerRank());
        row(Message(MessageId::ORDER_DETAIL_FIELD1_TITLE_3), b.running, b.RunningRank(), a.running, a.RunningRank());
        if (m_BreakingRoot) m_BreakingRoot->SetActive(false);
    }
    // Throwing and defense are shown for pitchers and batters alike, and follow the rows of either
    // kind.
    row(Message(MessageId::ORDER_DETAIL_FIELD1_TITLE_4), b.throwing, b.ThrowingRank(), a.throwing, a.ThrowingRank());
    row(Message(MessageId::ORDER_DETAIL_FIELD1_TITLE_5), b.defense, b.DefenseRank(), a.defense, a.DefenseRank());
    // Runs once, after the last row has been added, so that the layout covers all of them.
    m_ParamGrid->Reposition();
}

// Runs before a normal drawing, on cancel, and on OK of the after-effect popup. OK on the
// confirmation leaves the rows alone, since the second showing still needs them.
void UIDugoutPopupPowerUpConfirm::ClearParam() {
    for (const Ref<Engine::Grid>& grid : {m_ParamGrid, m_BreakingGrid}) {
        if (!grid) continue;
        // Taken out at once, so that the grid lays out only the rows that follow.
        for (const Ref<SceneObject>& child : grid->Object().Children())
            Engine::DestroyImmediate(Ref<Referable>(child.Get()));
        grid->Reposition();
    }
}

// Created on first use and kept for later questions. Its depth is one above the popup's, so that
// the question lies over it. When creation fails the cache stays null, and the next call tries
// again.
Ref<UIDialog> UIDugoutPopupPowerUpConfirm::Dialog() {
    if (!m_UIDialogCache) {
        const Ref<DugoutUI> registry = DugoutUI::I();
        m_UIDialogCache = registry ? UIDialog::Instantiate(registry->Root2D()) : nullptr;
        if (m_UIDialogCache) m_UIDialogCache->SetDepth(kDepth + 1);
    }
    return m_UIDialogCache;
}

// The actions are moved out before they run. One that calls SetOnComplete, as the state does for
// the second showing, then adds to a fresh list instead of the one being walked, and no action
// runs twice.
void UIDugoutPopupPowerUpConfirm::Complete(bool ok) {
    DugoutPopupPanel::Hide();
    std::vector<Callback<void(bool)>> actions = std::move(m_onComplete);
    m_onComplete.clear();
    for (const Callback<void(bool)>& action : actions) action(ok);
}

void UIDugoutPopupPowerUpConfirm::OnPushOK() {
    // Both buttons are blocked before anything else, so a second press cannot complete the popup
    // twice or open a second question.
    if (m_okButton) m_okButton->SetInteractable(false);
    if (m_cancelButton) m_cancelButton->SetInteractable(false);
    const Action go = Bind(this, [this] {
        // Only the after-effect popup is done with its rows at this point.
        if (m_Type == Type::AfterEffect) ClearParam();
        Complete(true);
    });
    if (!m_IsOverA) {
        go();
        return;
    }
    // Without a dialog there is no second question, and the press counts as the confirmation.
    const Ref<UIDialog> dialog = Dialog();
    if (!dialog) {
        go();
        return;
    }
    dialog->Open(kRareTitle, kRareMessage, UIDialog::Type::YesNo, Bind(this, [this, go](UIDialog::Result result) {
                     // Any answer other than Yes returns to the popup: the buttons work again, and
                     // the completion actions stay stored for the next press.
                     if (result == UIDialog::Result::Yes) {
                         go();
                         return;
                     }
                     if (m_okButton) m_okButton->SetInteractable(true);
                     if (m_cancelButton) m_cancelButton->SetInteractable(true);
                 }));
}

void UIDugoutPopupPowerUpConfirm::OnPushCancel() {
    if (m_okButton) m_okButton->SetInteractable(false);
    if (m_cancelButton) m_cancelButton->SetInteractable(false);
    // A cancelled power-up has no second showing, so the rows can go now.
    ClearParam();
    Complete(false);
}

// The execution

namespace {

// Holds ids instead of cards, as the requests take ids. A target of 0 stands for no selection.
struct Choice {
    uint64_t target = 0;
    std::vector<uint64_t> materials;
};

// Target and materials both come from the selection panel. If the panel is missing, the result is
// the default choice with target 0 and no materials, which OnEnter turns into a step back.
Choice CurrentChoice() {
    Choice choice;
    if (const Ref<UIDugoutPowerUpSelectList> list = SelectList()) {
        for (const CardPtr& material : list->GetSelectCharaList()) choice.materials.push_back(material->id);
        if (list->CurrentUserCharaDataCache()) choice.target = list->CurrentUserCharaDataCache()->id;
    }
    return choice;
}

}  // namespace

// The popup opens only from the success callback of the check. A missing target, an empty material
// list, a refused check or a missing popup each lead straight back.
void DugoutStatePowerUpExecute::OnEnter() {
    DugoutCommonState::OnEnter();
    const Choice choice = CurrentChoice();
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager || choice.target == 0 || choice.materials.empty()) {
        Finish(State::Back);
        return;
    }
    const bool sent =
        manager->RequestEvolveCheck(choice.target, choice.materials,
                                    Bind(this,
                                         [this] {
                                             const Ref<UIDugoutPopupPowerUpConfirm> popup = Popup();
                                             if (!popup) {
                                                 Finish(State::Back);
                                                 return;
                                             }
                                             // Type and action are set before showing, because
                                             // Show and Draw both branch on the type, and the
                                             // popup may still hold the after-effect type from an
                                             // earlier level-up.
                                             popup->SetType(UIDugoutPopupPowerUpConfirm::Type::Normal);
                                             popup->SetOnComplete(Bind(this, [this](bool ok) { ConfirmResult(ok); }));
                                             if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                                                 registry->ShowUI(DugoutUI::UIType::PowerUpConfirm);
                                             }
                                         }),
                                    Bind(this, [this] { Finish(State::Back); }));
    // A request that was not sent brings no answer to wait for, so the state ends itself here.
    if (!sent) Finish(State::Back);
}

void DugoutStatePowerUpExecute::ConfirmResult(bool ok) {
    if (!ok) {
        Finish(State::Back);
        return;
    }
    // The choice is read from the panel again, not carried over from the check, so the selection
    // must stay unchanged while the popup is open.
    const Choice choice = CurrentChoice();
    const Ref<DugoutManager> manager = DugoutManager::I();
    if (!manager) return;
    manager->RequestEvolve(
        choice.target, choice.materials,
        Bind(this,
             [this, target = choice.target] {
                 const Ref<UIDugoutPowerUpSelectList> list = SelectList();
                 const Ref<DugoutManager> manager = DugoutManager::I();
                 const CardPtr before = list ? list->CurrentUserCharaDataCache() : nullptr;
                 const CardPtr preview = manager ? manager->PrePowerUpCurrentUserChara : nullptr;
                 // Decided from the preview that the confirmation showed, and before the effect
                 // plays; the continuation receives the finished answer by value.
                 const bool levelUp = before && preview && before->evolveLevel != preview->evolveLevel;
                 CardPtr after;
                 if (manager) {
                     const auto found = manager->UserCharaMap().find(target);
                     if (found != manager->UserCharaMap().end()) after = found->second;
                 }
                 // The continuation after the effect. Without a level-up there are no new
                 // parameters to present, so it goes straight back.
                 const Action then = Bind(this, [this, levelUp] {
                     const Ref<UIDugoutPopupPowerUpConfirm> popup = Popup();
                     if (!levelUp || !popup) {
                         Finish(State::Back);
                         return;
                     }
                     popup->SetType(UIDugoutPopupPowerUpConfirm::Type::AfterEffect);
                     // The flag is ignored, as nothing is left to decide and closing the popup
                     // leads back either way.
                     popup->SetOnComplete(Bind(this, [this](bool) { Finish(State::Back); }));
                     if (const Ref<DugoutUI> registry = DugoutUI::I()) {
                         registry->ShowUI(DugoutUI::UIType::PowerUpConfirm);
                     }
                 });
                 const Ref<DugoutUI> registry = DugoutUI::I();
                 const Ref<UIDugoutPowerUpEffect> effect = registry ? registry->PowerUpEffect() : nullptr;
                 // The effect is presentation only. If it or either card is missing, the
                 // continuation runs at once, and the state still reaches its end.
                 if (!effect || !before || !after) {
                     then();
                     return;
                 }
                 effect->Play(before, after, then);
             }),
        Bind(this, [this] { Finish(State::Back); }));
}

void DugoutStatePowerUpExecute::OnEnd() {
    // The panel is redrawn on leaving, whatever the outcome was, because a power-up may have
    // changed the target and used up materials that it still shows.
    if (const Ref<UIDugoutPowerUpSelectList> list = SelectList()) list->Redraw();
    DugoutCommonState::OnEnd();
}

}  // namespace Korvex
