/*
 * Runs two sequences at boot, each ending in a stored callback. For opening, the mask fades in,
 * OpenCardPack requests the first ready pack, OpeningSequence plays the result and goes back to
 * OpenCardPack, until no pack is ready and EndOpening fades the mask out. For announcing, PackGet
 * shows the pack at m_PackIdx of a copied list, and closing its dialog moves the index on and
 * builds a new dialog. Missing objects and failed requests lead to the end of the sequence, so
 * that the caller still gets its callback.
 */
#include "src/outgame/home/panels/UIHomeCardPackOpen.h"

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/PackMessages.h"
#include "src/outgame/gacha/CardPackOpenManager.h"
#include "src/outgame/gacha/UICardPackGet.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIHomeCardPackOpen)

void UIHomeCardPackOpen::FadeMask(float from, float to, Action onEnd) {
    if (!m_mask) {
        // Without a mask the next step runs at once, since the sequence goes on only through
        // `onEnd`.
        if (onEnd) onEnd();
        return;
    }
    m_mask->Object().SetActive(true);
    m_mask->SetAlpha(from);
    // Ends an earlier fade under the same key first, or two tweens would set the alpha at once.
    TweenUtils::Kill(*this, "mask", false);
    TweenUtils::OwnedBy(TweenUtils::DOAlphaFrom(m_mask, from, to, kMaskFadeSeconds), Ref<Referable>(this), "mask")
        .OnComplete(std::move(onEnd));
}

void UIHomeCardPackOpen::SetupCardOpen(Action onFinish) {
    m_onOpenFinish = std::move(onFinish);
    FadeMask(0, 1, Bind(this, [this] { OpenCardPack(); }));
}

void UIHomeCardPackOpen::OpenCardPack() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    if (packs) {
        for (const UserCardPackModel& pack : packs->UserCardPacks()) {
            const UserPackOpenerModel* opener = packs->GetUserPackOpener(pack);
            // Only a pack with an opener and no points left is ready. With rest points 3, 0 and 0,
            // the first is skipped, the second requested, and the third found by the next scan.
            if (!opener || pack.restPoint >= 1) continue;
            RequestPackOpenPack(opener->orderNumber,
                                Bind(this,
                                     [this](const CardPackModel& master, const DrawCharaGachaModel& result) {
                                         StartRoutine(OpeningSequence(master, result));
                                     }),
                                Bind(this, [this] { EndOpening(); }));
            // One request at a time: the reply removes the pack from this list, so the next pack
            // is looked for in a new scan. An error ends the sequence instead of scanning again,
            // which would find the same pack and repeat the request.
            return;
        }
    }
    EndOpening();
}

void UIHomeCardPackOpen::EndOpening() {
    FadeMask(1, 0, Bind(this, [this] {
                 // The mask goes inactive before the callback, so whatever follows starts with it
                 // out of the way.
                 if (m_mask) m_mask->Object().SetActive(false);
                 if (m_onOpenFinish) m_onOpenFinish();
             }));
}

void UIHomeCardPackOpen::RequestPackOpenPack(int number, OpenCallback onComplete, Action onError) {
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) {
        if (onError) onError();
        return;
    }
    // The method is static, so the reply handler holds copies of the number and the callbacks and
    // no panel; callers bind their callbacks to themselves.
    network->Request<PackOpenPackResponse>(
        PackOpenPackRequest{.openerNumber = number},
        [number, onComplete, onError](std::shared_ptr<PackOpenPackResponse> reply) {
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
            // The common handling has reported a refusal; the pack is the user's still.
            if (reply->HasError() || !reply->charaPackResult || !packs) {
                if (onError) onError();
                return;
            }
            const auto& openers = packs->UserPackOpeners();
            // The number leads to the opener, the opener to the owned pack and the pack to its
            // master row. They are looked up when the reply arrives, as the user's data may have
            // changed since the request. A break anywhere in the chain ends as a null `master`.
            const auto opener = std::ranges::find(openers, number, &UserPackOpenerModel::orderNumber);
            const auto& owned = packs->UserCardPacks();
            const auto pack = opener == openers.end()
                                  ? owned.end()
                                  : std::ranges::find(owned, opener->userCardPackId, &UserCardPackModel::id);
            const CardPackModel* master = pack == owned.end() ? nullptr : pack->GetPackInfo();
            if (!master) {
                Engine::Log::Error(Format("the opener {0} holds no known pack", number));
                if (onError) onError();
                return;
            }
            // Copied before the removal, because the row was reached through the pack that now
            // goes.
            const CardPackModel opened = *master;
            packs->RemoveUserCardPack(pack->id);
            data->UpdateUserCardOpenerData(reply->userPackOpeners);
            // A present count of 0 leaves the stored count as it is.
            if (reply->charaPackResult->presentNum != 0) data->SetUserPresentNum(reply->charaPackResult->presentNum);
            // Runs last, so that the callback sees the user's data without the opened pack.
            if (onComplete) onComplete(opened, *reply->charaPackResult);
        });
}

// Both records are taken by value: the routine runs on over many frames, long after the reply that
// they came from is gone.
Routine UIHomeCardPackOpen::OpeningSequence(CardPackModel pack, DrawCharaGachaModel result) {
    const Ref<CardPackOpenManager> sequence = CardPackOpenManager::Create(pack, result, false, false, false);
    while (sequence && !sequence->isEnd()) co_await NextFrame();
    if (sequence) Destroy(sequence->Object());
    // The pack just shown left the user's list when the reply came, so this scan finds the next
    // one or ends the sequence.
    OpenCardPack();
}

void UIHomeCardPackOpen::SetupPackGet(Action onFinish) {
    m_onGetFinish = std::move(onFinish);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // A copy, so that an exchange changes only what is announced here. Without a user the list is
    // empty, and PackGet then goes straight to the end.
    m_PackList = data && data->User() ? data->User()->LastGotPacks() : std::vector<CardPackModel>{};
    Reset();
    m_PackIdx = 0;
    PackGet();
}

void UIHomeCardPackOpen::Reset() {
    if (m_UIPackGet) Destroy(m_UIPackGet->Object());
    // Cleared before the template is loaded: if loading fails, PackGet finds no dialog and
    // finishes.
    m_UIPackGet = nullptr;
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kPackGetTemplate);
    if (!source) {
        Engine::Log::Error(std::string("no template ") + kPackGetTemplate);
        return;
    }
    // The dialog is made beside this panel, under the same parent.
    const Ref<SceneObject> created = Engine::Instantiate(source, Object().Parent());
    m_UIPackGet = created->GetComponent<UICardPackGet>();
}

void UIHomeCardPackOpen::PackGet() {
    // The sign is tested before the cast, which would turn a negative index into a huge one. An
    // empty list ends here too, with index 0 against size 0.
    if (m_PackIdx < 0 || static_cast<size_t>(m_PackIdx) >= m_PackList.size()) {
        FinishPackGet();
        return;
    }
    if (!m_UIPackGet) {
        // Without the dialog nothing can be announced; the boot goes on.
        FinishPackGet();
        return;
    }
    const Ref<GameScene> scene = GameScene::I();
    m_UIPackGet->Setup(m_PackList[static_cast<size_t>(m_PackIdx)], true,
                       scene ? Ref<SceneObject>(&scene->Object()) : nullptr, Bind(this, [this] { OnPackGetClosed(); }),
                       Bind(this, [this](int exchangeId) {
                           // The index stays where it is, so the exchanged pack is announced in
                           // the same place by a new dialog.
                           ReplaceWithExchangePack(static_cast<size_t>(m_PackIdx), exchangeId);
                           Reset();
                           PackGet();
                       }));
}

void UIHomeCardPackOpen::ReplaceWithExchangePack(size_t index, int exchangeId) {
    if (index >= m_PackList.size()) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const CardPackModel* exchange = data ? data->GetPackModel(exchangeId) : nullptr;
    // An id without a master row would show nothing: the pack that was won is shown instead.
    if (exchange) m_PackList[index] = *exchange;
}

void UIHomeCardPackOpen::OnPackGetClosed() {
    // With three packs, indices 0 and 1 move on and index 2 falls through to the end. Adding 1 on
    // the left avoids `size() - 1`, which would wrap around for an empty list.
    if (static_cast<size_t>(m_PackIdx) + 1 < m_PackList.size()) {
        ++m_PackIdx;
        Reset();
        PackGet();
        return;
    }
    const bool hasBoost = std::ranges::any_of(
        m_PackList, [](const CardPackModel& pack) { return pack.getType == CardPackModel::GetPackType::Boost; });
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const bool boostInUse = data && data->User() && data->User()->usingBoostItemData;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    // The boost notice comes once, after the last pack, and only if a boost pack was among those
    // shown and no boost is in use. The list is read after any exchange, so a boost pack that was
    // swapped away doesn't count.
    if (hasBoost && !boostInUse && screens) {
        const Ref<UIDialog> dialog = UIDialog::Instantiate(screens->Root2D());
        if (dialog) {
            dialog->Open(MessageManager::I()->GetMessage(MessageId::HOME_DIALOG_CONFIRM),
                         MessageManager::I()->GetMessage(MessageId::CARDPACK_END_BOOST), UIDialog::Type::Ok,
                         Bind(this, [this](UIDialog::Result) { FinishPackGet(); }));
            // The sequence now waits for the dialog's answer; if no dialog could be made, it
            // finishes at once below.
            return;
        }
    }
    FinishPackGet();
}

void UIHomeCardPackOpen::FinishPackGet() {
    // Each way out of the announcements comes through here, so the last dialog is gone before the
    // callback runs.
    if (m_UIPackGet) Destroy(m_UIPackGet->Object());
    m_UIPackGet = nullptr;
    if (m_onGetFinish) m_onGetFinish();
}

}  // namespace Korvex
