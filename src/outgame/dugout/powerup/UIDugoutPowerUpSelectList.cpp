/*
 * Lets the user choose materials for the manager's current player and shows beforehand what they
 * would give. BuildList creates one slot per player in the order of the user's map, and
 * RebuildList refits those slots when the data changes. A push on a slot adds it to m_IconList or
 * takes it out; the count, the reached level, the gauge and the disabled icons are then worked out
 * again from that list. Draw fills in the target's card and texts and starts the same calculation.
 * m_sliderValueCache carries the gauge's position from one tween to the next, so a new choice
 * moves it on from where it stands.
 */
#include "src/outgame/dugout/powerup/UIDugoutPowerUpSelectList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutCollection.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/players/DugoutPlayerList.h"
#include "src/outgame/dugout/powerup/PowerUpHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/tween/TweenUtils.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UIDugoutPowerUpSelectList, UIDugoutPowerUpSelectList::EvolveIcon)

namespace {

// The smallest positive float, so a comparison with it asks in effect whether a fraction is above
// zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr int kDialogDepth = DugoutPanel::DialogDepth + 1;

CardList Players() {
    CardList players;
    if (const Ref<DugoutManager> manager = DugoutManager::I()) {
        for (const auto& [id, player] : manager->UserCharaMap()) players.push_back(player);
    }
    return players;
}

bool IsNew(uint64_t id) {
    const Ref<DugoutManager> manager = DugoutManager::I();
    return manager && std::ranges::find(manager->NewUserCharaIdList, id) != manager->NewUserCharaIdList.end();
}

template <class Id>
void PlaySe(Id id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

void SetGauge(const Ref<Engine::ProgressBar>& gauge, float value) {
    if (gauge) gauge->SetValue(value);
}

/// The icon whose parts these are: the grandparent of the reached star.
Ref<SceneObject> WholeIcon(const Ref<Engine::Sprite>& onIcon) {
    const Ref<SceneObject> parent = onIcon ? onIcon->Object().Parent() : nullptr;
    return parent ? parent->Parent() : nullptr;
}

}  // namespace

CardPtr UIDugoutPowerUpSelectList::Target() {
    const Ref<DugoutManager> manager = DugoutManager::I();
    return manager ? manager->CurrentUserChara() : nullptr;
}

bool UIDugoutPowerUpSelectList::IsMaterialFiltered(const UserCharaDataModel& player, const UserCharaDataModel& target) {
    if (!player.p || !target.p) return true;
    // Both abilities have to match. A target who can pitch and field refuses a player who only
    // pitches, since the fielding flags differ.
    if (player.p->EnablePitcher() != target.p->EnablePitcher()) return true;
    return player.p->EnableFielder() != target.p->EnableFielder();
}

// The order of the tests matters: a player for whom HasNomalCharaDeck holds is left out even when
// chosen, while a chosen one skips the tests after that, so a filter changed later does not take
// him off the list.
bool UIDugoutPowerUpSelectList::IsLeftOut(const UserCharaDataModel& player, const UserCharaDataModel& target,
                                          bool chosen) {
    if (player.HasNomalCharaDeck()) return true;
    if (chosen) return false;
    if (player.id == target.id || player.leader) return true;
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    if (icons && icons->IsFilteredIcon(&player)) return true;
    if (IsMaterialFiltered(player, target)) return true;
    const Ref<DugoutManager> manager = DugoutManager::I();
    return manager && manager->IsUseChara(player.id);
}

// The number holds the year in its hundreds and the season in its last two digits: 2103 gives
// "SEASON.3" here and "2021" in YearText, which needs a year part of two digits.
std::string UIDugoutPowerUpSelectList::SeasonText(int season) {
    return "SEASON." + std::to_string(season % 100);
}

std::string UIDugoutPowerUpSelectList::YearText(int season) {
    return "20" + std::to_string(season / 100);
}

void UIDugoutPowerUpSelectList::OnStart() {
    DugoutPanel::OnStart();
    if (const Ref<DugoutUI> registry = DugoutUI::I()) {
        m_Collection = registry->InstantiateCollection(m_CollectionParent, DugoutUI::OrderMode::PowerUpSelect);
    }
    m_CharaCard = UICharaCard::Instantiate(m_CardRoot);
    // The face draws with the screen, on its layer.
    if (m_CharaCard && m_CardRoot) m_CharaCard->Object().SetLayerRecursively(m_CardRoot->Layer());
    // At this size the face's names, number and season could not be read; the plate beside it writes the player's
    // year, season and name.
    if (m_CharaCard) m_CharaCard->SetLetteringShown(false);
}

Ref<UIDialog> UIDugoutPowerUpSelectList::Dialog() {
    if (!m_dialog) {
        m_dialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_dialog) m_dialog->SetDepth(kDialogDepth);
    }
    return m_dialog;
}

void UIDugoutPowerUpSelectList::DrawCounts() {
    if (m_Collection && m_Collection->Count()) {
        m_Collection->Count()->DrawUseLimitCount(static_cast<int>(m_IconList.size()), kSelectLimit);
    }
}

void UIDugoutPowerUpSelectList::Draw() {
    DugoutPanel::Draw();
    if (m_PlayerList) m_PlayerList->Draw(false);
    DrawCounts();
    if (m_Button) m_Button->SetInteractable(!m_IconList.empty());
    if (m_BackButton) m_BackButton->SetInteractable(true);
    const CardPtr target = Target();
    // Without a target the count and the buttons are still up to date, and the rest of the screen
    // stays as it was.
    if (!target || !target->c) return;
    if (m_CharaCard) {
        m_CharaCard->SetDepth(Depth() + 1);
        m_CharaCard->Setup(target);
        m_CharaCard->Show();
    }
    const int season = target->c->season;
    if (m_Season) m_Season->SetText(SeasonText(season));
    if (m_Year) m_Year->SetText(YearText(season));
    if (m_NameLabel) m_NameLabel->SetText(target->c->name);
    if (m_TeamIcon) {
        m_TeamIcon->SetAssetBundle(Format("Common/Logos/{0:D2}/symbol128", static_cast<int>(target->c->teamId)),
                                   "Symbol_Logo_128");
    }
    // The same player keeps his gauge and levels even when his record has been replaced.
    if (!m_currentUserCharaDataCache || m_currentUserCharaDataCache->id != target->id) {
        // For a new target the gauge starts at his own rate. For the same one the cached value is
        // left alone, so the next tween goes on from the point the last one had reached.
        m_sliderValueCache = PowerUpHelper::GetCurrentEvolveRate(*target);
        if (m_LevelLabel) m_LevelLabel->SetText(std::to_string(target->level));
        if (m_MaxLevelLabel) m_MaxLevelLabel->SetText("/" + std::to_string(target->maxLevel));
    }
    if (m_MaxExp) {
        // A fully evolved player has no next level, so his stored experience is shown as the limit
        // too.
        const int next = target->IsMaxEvolved()
                             ? target->evolveExp
                             : PowerUpHelper::GetMaxEvolveExp(target->c->rarity, target->evolveLevel);
        m_MaxExp->SetText(Format("/{0}", next));
    }
    UpdeteEvolveExpParam();
    // Stored last, because the id test above needs the target of the previous draw.
    m_currentUserCharaDataCache = target;
}

void UIDugoutPowerUpSelectList::UpdeteEvolveExpParam() {
    const CardPtr target = Target();
    if (!target || !target->c) return;
    const CardList materials = GetSelectCharaList();
    const int top = target->c->maxEvolveLevel;
    const int level = target->evolveLevel;
    const int reached = PowerUpHelper::GetAddEvolveLevel(*target, materials);
    if (m_EvolveProgressText) m_EvolveProgressText->SetText(Format("{0}/{1}", reached, top));
    // The old tween has to go first, since both would write m_sliderValueCache; the new one starts
    // from the value left there.
    TweenUtils::Kill(*this, kTweenId, false);
    for (size_t i = 0; i < m_EvolveIcons.size(); ++i) {
        const int index = static_cast<int>(i);
        const EvolveIcon& icon = m_EvolveIcons[i];
        // With a top of 5, a level of 2 and a reached level of 4, icons 0 to 4 are shown, 0 and 1
        // are lit as owned, and 2 and 3 are marked as gained.
        if (const Ref<SceneObject> whole = WholeIcon(icon.onIcon)) whole->SetActive(index < top);
        if (icon.onIcon) icon.onIcon->Object().SetActive(index < level);
        if (icon.upIcon) icon.upIcon->Object().SetActive(level <= index && index < reached);
    }
    const float current = PowerUpHelper::GetCurrentEvolveRate(*target);
    const Ref<Referable> self(this);
    if (reached < top) {
        // In the gauge value one whole is one level. From 0.4 to a rate of 1.3 the before gauge
        // stays at 0.4 while the after gauge fills; from 1 on the before gauge is 0 and the after
        // gauge runs on to 0.3.
        const float rate = PowerUpHelper::GetAddEvolveRate(*target, materials);
        const bool gains = reached != level;
        TweenUtils::OwnedBy(Engine::Tweens::FromTo<float>(
                                Bind(this,
                                     [this, current, gains](float value) {
                                         m_sliderValueCache = value;
                                         SetGauge(m_BeforeEvolveExpSlider, value >= 1 ? 0.0f : current);
                                         const float part = std::fmod(value, 1.0f);
                                         // At a whole value the fraction is 0. After a gained
                                         // level that means a full gauge, so 1 is shown; with no
                                         // gain it stays empty.
                                         SetGauge(m_AfterEvolveExpSlider, part > kEpsilon ? part : gains ? 1.0f : part);
                                     }),
                                m_sliderValueCache, rate, kGaugeSeconds),
                            self, kTweenId);
    } else {
        // The stored part is still visible only when a single level is gained: from level 4 to a
        // top of 5 it shows the current rate, from level 3 it shows 0.
        SetGauge(m_BeforeEvolveExpSlider, reached == level + 1 ? current : 0.0f);
        // The run ends at the next whole value, which draws as a full gauge: from 0.4 it goes to
        // 1, from 1.3 to 2.
        const float end = std::trunc(m_sliderValueCache) + 1.0f;
        const bool atTop = target->IsMaxEvolved();
        TweenUtils::OwnedBy(Engine::Tweens::FromTo<float>(Bind(this,
                                                               [this](float value) {
                                                                   m_sliderValueCache = value;
                                                                   const float part = std::fmod(value, 1.0f);
                                                                   SetGauge(m_AfterEvolveExpSlider,
                                                                            part > kEpsilon ? part : 1.0f);
                                                               }),
                                                          m_sliderValueCache, end, kGaugeSeconds)
                                .OnComplete(Bind(this,
                                                 [this, atTop] {
                                                     // A player who was at the top already has no level
                                                     // to gain, so the fill is moved from the after gauge
                                                     // to the before gauge.
                                                     if (!atTop) return;
                                                     SetGauge(m_AfterEvolveExpSlider, 0);
                                                     SetGauge(m_BeforeEvolveExpSlider, 1);
                                                 })),
                            self, kTweenId);
    }
    // The reached level is tested, not the present one, so further cards are blocked once the
    // chosen ones are enough.
    SetDisabledIcon(reached >= top, target->p && target->p->EnablePitcher());
    const int gained = PowerUpHelper::GetAddEvolveExp(target, materials);
    if (m_CurrentExp) {
        // With 30 stored and 20 gained the label shows 50 in the gain colour; with nothing gained
        // it shows 30 in the stored colour.
        const bool gains = target->evolveExp < target->evolveExp + gained;
        m_CurrentExp->SetText(std::to_string(gains ? target->evolveExp + gained : target->evolveExp));
        m_CurrentExp->SetColor(gains ? kGainColor : kStoredColor);
    }
}

void UIDugoutPowerUpSelectList::SkipExpAnimation() {
    TweenUtils::Kill(*this, kTweenId, true);
}

void UIDugoutPowerUpSelectList::SetDisabledIcon(bool isMaxLevel, bool isEnablePitcher) {
    if (!m_Collection) return;
    const bool full = isMaxLevel || static_cast<int>(m_IconList.size()) >= kSelectLimit;
    for (const Ref<DugoutPlayerIconContainer>& slot : m_Collection->Icons()) {
        if (!slot) continue;
        if (full) {
            // Chosen icons stay enabled, or the user could not take one back once the limit or the
            // top is reached.
            slot->SetIconDisabled(!slot->UseSelectFlag());
            continue;
        }
        const CardPtr& player = slot->UserChara();
        const bool otherKind =
            player && player->IsMaterial() && player->p && player->p->EnablePitcher() != isEnablePitcher;
        // Written for enabled slots as well, so those blocked while the choice was full come back
        // when a card is taken out. An empty slot counts as enabled.
        slot->SetIconDisabled(otherKind);
    }
}

void UIDugoutPowerUpSelectList::SetDisabledIcon() {
    const CardPtr target = Target();
    if (!target || !target->c) return;
    // Works the level out afresh for BuildList and RebuildList, which refill slots without going
    // through UpdeteEvolveExpParam.
    const CardList materials = GetSelectCharaList();
    SetDisabledIcon(PowerUpHelper::GetAddEvolveLevel(*target, materials) >= target->c->maxEvolveLevel,
                    target->p && target->p->EnablePitcher());
}

CardList UIDugoutPowerUpSelectList::GetSelectCharaList() const {
    CardList list;
    for (const Ref<DugoutPlayerIconContainer>& slot : m_IconList) {
        if (slot && slot->UserChara()) list.push_back(slot->UserChara());
    }
    return list;
}

void UIDugoutPowerUpSelectList::BuildList() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<DugoutManager> manager = DugoutManager::I();
    const CardPtr target = Target();
    if (!registry || !manager || !m_Collection) return;
    const CardList players = Players();
    // One slot for each player, so that slot i keeps player i even when the box holds more than its capacity.
    const size_t count =
        std::max(players.size(), static_cast<size_t>(std::max(0, manager->MaxCapacity()) + kExtraSlots));
    m_Icons.clear();
    for (size_t index = 0; index < count; ++index) {
        const Ref<DugoutPlayerIconContainer> slot = registry->InstantiateLazyIcon(m_Collection->GridTransform());
        if (!slot) continue;
        m_Icons.push_back(slot);
        // The slot is kept before this test, so a player who is left out still takes up his index
        // with an empty slot.
        if (index >= players.size() || !target || IsLeftOut(*players[index], *target, false)) continue;
        const CardPtr& player = players[index];
        slot->SetupIcon(player, Baseball::Position::NONE, false, false, DugoutPlayerIcon::Mode::Default);
        slot->ShowIconLock(player->lock);
        slot->ShowIconLeader(player->leader);
        slot->ShowIconNew(IsNew(player->id));
    }
    SetDisabledIcon();
    m_Collection->SetActive(true);
    m_Collection->SetMaxCount(kCollectionMaxCount);
    m_Collection->SetInitialized();
    m_Collection->Reposition(false);
    ShowNoMaterials();
}

void UIDugoutPowerUpSelectList::ShowNoMaterials() {
    // The list always holds its capacity in slots, filled or not: the marker tells that none holds a player.
    if (!m_noHasRoot || !m_Collection) return;
    const auto& slots = m_Collection->Icons();
    m_noHasRoot->SetActive(std::ranges::none_of(slots, [](const auto& slot) { return slot && slot->UserChara(); }));
}

void UIDugoutPowerUpSelectList::RebuildList() {
    if (!m_Collection) return;
    const CardPtr target = Target();
    const CardList players = Players();
    // Read before the slots change, since removing or updating an icon changes which record a slot
    // holds.
    const CardList chosen = GetSelectCharaList();
    // Players received since the first build get slots of their own.
    for (const Ref<DugoutUI> registry = DugoutUI::I(); registry && m_Icons.size() < players.size();) {
        const Ref<DugoutPlayerIconContainer> slot = registry->InstantiateLazyIcon(m_Collection->GridTransform());
        // The loop has no step of its own and ends when m_Icons is long enough; without this break
        // a slot that cannot be made would keep it running forever.
        if (!slot) break;
        m_Icons.push_back(slot);
    }
    const std::vector<Ref<DugoutPlayerIconContainer>> slots = m_Collection->Icons();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<DugoutPlayerIconContainer>& slot = slots[i];
        if (!slot) continue;
        const CardPtr player = i < players.size() ? players[i] : nullptr;
        if (!player || player->HasNomalCharaDeck()) {
            slot->RemoveIcon();
            continue;
        }
        const bool isChosen = std::ranges::any_of(chosen, [&](const CardPtr& one) { return one->id == player->id; });
        if (!target || IsLeftOut(*player, *target, isChosen)) {
            slot->RemoveIcon();
        } else {
            if (slot->UserCharaId() != 0 || (player->c && player->c->id == 0)) {
                slot->UpdateIcon(player, Baseball::Position::NONE, false);
            } else {
                slot->SetupIcon(player, Baseball::Position::NONE, false, true, DugoutPlayerIcon::Mode::Default);
            }
            // A slot may now hold another player than before, so a select mark left from the last
            // one is cleared.
            if (slot->UseSelectFlag() && !isChosen) slot->SetIconUseSelect(false);
        }
        slot->ShowIconNew(IsNew(player->id));
        slot->ShowIconDetailButton(false);
        slot->ShowIconLock(true);
        slot->ShowIconLeader(true);
        slot->ShowRest(false);
    }
    SetDisabledIcon();
    m_Collection->Reposition(true);
    ShowNoMaterials();
}

void UIDugoutPowerUpSelectList::OnPushPlayerButton(Ref<DugoutPlayerIconContainer> slot) {
    if (!slot || !slot->UserChara()) return;
    const CardPtr player = slot->UserChara();
    // While the question is open the push chooses nothing, and a granted unlock does not choose
    // the card either: the user pushes again.
    if (player->lock) {
        m_IsShowDialog = true;
        if (const Ref<UIDialog> dialog = Dialog(); dialog && MessageManager::IsValid()) {
            const Ref<MessageManager> texts = MessageManager::I();
            const uint64_t id = player->id;
            dialog->Open(texts->GetMessage(MessageId::ORDER_LOCK), texts->GetMessage(MessageId::ORDER_UNLOCK_CONFIRM),
                         UIDialog::Type::YesNo, Bind(this, [this, id](UIDialog::Result result) {
                             const Ref<DugoutManager> manager = DugoutManager::I();
                             // Each way out of the question must clear m_IsShowDialog: refusal, a
                             // request not sent, success and failure. Left set, later pushes would
                             // toggle nothing and fall into the branch that removes the slot.
                             if (result != UIDialog::Result::Yes || !manager) {
                                 m_IsShowDialog = false;
                                 return;
                             }
                             const bool sent = manager->RequestLock(id,
                                                                    Bind(this,
                                                                         [this] {
                                                                             DugoutPlayerList::SetDirtyAll();
                                                                             m_IsShowDialog = false;
                                                                         }),
                                                                    Bind(this, [this] { m_IsShowDialog = false; }));
                             if (!sent) m_IsShowDialog = false;
                         }));
        } else {
            m_IsShowDialog = false;
        }
    }
    if (!m_IsShowDialog) slot->SetIconUseSelect(!slot->UseSelectFlag());
    if (slot->UseSelectFlag() && !m_IsShowDialog) {
        PlaySe(SoundId::UISE::Button1);
        // A slot entered twice would count its card twice in the level and towards the limit.
        if (std::ranges::find(m_IconList, slot) == m_IconList.end()) m_IconList.push_back(slot);
    } else {
        // Reached as well when the dialog has just opened; erasing a slot that is not in the list
        // changes nothing.
        PlaySe(SoundId::UISE::Cancel);
        std::erase(m_IconList, slot);
    }
    DrawCounts();
    // Also refreshes the disabled icons, so the limit takes effect with this push.
    UpdeteEvolveExpParam();
    slot->WithInScrollView();
    if (m_Button) m_Button->SetInteractable(!m_IconList.empty());
}

}  // namespace Korvex
