/*
 * Works through a queue of won packs, creating one `UICardPackGet` for each and destroying it when
 * it reports back. `CardPackGet` is the hub: the close callback, the refusal callback and
 * `SlotRoutine` all return to it until the queue is empty. The entry being shown stays at the
 * front until its screen closes, so a refusal can change it and show it again. The optional board
 * `m_uiSpGet` decides the ending: a refresh of its scouting, a plain OK button, or the end action
 * at once.
 */
#include "src/outgame/gacha/UICardPackGetBase.h"

#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/outgame/gacha/UICardPackGet.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UICardPackGetBase)

namespace {

constexpr const char* kPackGetTemplate = "Prefabs/UI/UICardPackGet";

}  // namespace

// Appends to the queue without clearing it, so a second call with the same arrays would show each
// pack twice. The arrays are matched by index: 3 kinds with 2 records queue nothing rather than
// pair a pack with the wrong record.
void UICardPackGetBase::InitCardPackGetAnim() {
    if (!m_CardPackModels || !m_UserCardPackModels) {
        Engine::Log::Error("cardPackModels == null || UserCardPackModel == null");
        return;
    }
    if (m_CardPackModels->size() != m_UserCardPackModels->size()) {
        Engine::Log::Error("cardPackModels.Length != userCardPackModels.Length");
        return;
    }
    for (size_t i = 0; i < m_CardPackModels->size(); ++i) {
        m_cardPackGetAnimReqQueue.push_back({(*m_CardPackModels)[i], (*m_UserCardPackModels)[i]});
    }
}

bool UICardPackGetBase::ShouldGoRefreshCardPackScout() const {
    return m_uiSpGet && m_uiSpGet->HasScoutableCardPack();
}

// The board must exist when this is called; both callers have checked it. It only sets what OK
// does, and the end action waits for that click. The handler tests the board again because the
// click comes later.
void UICardPackGetBase::EndBoard() {
    m_uiSpGet->SetOnClickOk(Bind(this, [this] {
        if (!m_uiSpGet) return;
        m_uiSpGet->Close({});
        m_uiSpGet->Hide();
        if (m_OnEndAction) m_OnEndAction();
    }));
}

void UICardPackGetBase::CardPackGet() {
    if (!m_OnEndAction) {
        Engine::Log::Error("null == m_OnEndAction");
        return;
    }
    if (!m_SceneRootTransform) {
        Engine::Log::Error("null == m_SceneRootTransform");
        return;
    }
    // With the queue empty there are three endings. A board with a pack to scout runs the refresh,
    // no board at all runs the end action directly, and any other board is shown with its OK
    // button, which runs the end action.
    if (m_cardPackGetAnimReqQueue.empty()) {
        if (ShouldGoRefreshCardPackScout()) {
            GoRefreshCardPackScout();
        } else if (!m_uiSpGet) {
            m_OnEndAction();
        } else {
            EndBoard();
            m_uiSpGet->Show();
            m_uiSpGet->ShowAddScoutButton();
            m_uiSpGet->OpenOkButton();
        }
        return;
    }
    if (m_uiSpGet) m_uiSpGet->Hide();
    // The entry is copied but not removed. It leaves the queue in the close callback, which lets
    // the refusal callback still find it at the front.
    const CardPackGetAnimRequest request = m_cardPackGetAnimReqQueue.front();
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created =
        resources ? resources->InstantiateSceneObject(kPackGetTemplate, Object().Parent()) : nullptr;
    m_current = created ? created->GetComponent<UICardPackGet>() : nullptr;
    if (!m_current) {
        Engine::Log::Error(Format("the template {0} holds no pack get screen", kPackGetTemplate));
        return;
    }
    // An entry without a user record found no slot, so the absent record becomes `isMax` and the
    // screen offers to open the pack or let it go.
    m_current->Setup(request.cardPackModel, !request.userCardPackModel, m_SceneRootTransform,
                     Bind(this,
                          [this] {
                              // Copied before the pop, because the record is still needed below to
                              // put the pack into its slot.
                              const CardPackGetAnimRequest shown = m_cardPackGetAnimReqQueue.front();
                              m_cardPackGetAnimReqQueue.pop_front();
                              if (m_current) Engine::Destroy(m_current->Object());
                              m_current = nullptr;
                              // Takes the slot animation for a stored pack when the board has
                              // room; `SlotRoutine` then carries the queue on. In the other cases
                              // the next entry is shown directly.
                              if (shown.userCardPackModel && m_uiSpGet && m_uiSpGet->HasFreeSlot()) {
                                  GoSetNewCardToFreeSlot(shown);
                              } else {
                                  CardPackGet();
                              }
                          }),
                     Bind(this, [this](int exchangePackId) {
                         if (m_current) Engine::Destroy(m_current->Object());
                         m_current = nullptr;
                         const Ref<GlobalDataManager> data = GlobalDataManager::I();
                         const CardPackModel* exchange = data ? data->GetPackModel(exchangePackId) : nullptr;
                         // An exchange of no known kind would show nothing: the pack that was won is shown again.
                         if (exchange && !m_cardPackGetAnimReqQueue.empty())
                             m_cardPackGetAnimReqQueue.front().cardPackModel = *exchange;
                         // Shows the front entry again in a new screen. The entry was not popped,
                         // so with 2 packs queued there are still 2, the first now of the
                         // exchanged kind if that kind was found.
                         CardPackGet();
                     }));
}

void UICardPackGetBase::GoSetNewCardToFreeSlot(CardPackGetAnimRequest request) {
    if (!m_uiSpGet) return;
    StartRoutine(SlotRoutine(std::move(request)));
}

// The request must hold a user record, as it is dereferenced below; `CardPackGet` checks this
// before coming here. The routine waits both for the animation coroutine and for its callback.
// After the last pack it goes straight to the refresh, otherwise back to `CardPackGet`.
Routine UICardPackGetBase::SlotRoutine(CardPackGetAnimRequest request) {
    m_uiSpGet->Show();
    m_uiSpGet->CloseOkButton();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    if (!packs || !packs->HasCardSetOpener()) m_uiSpGet->PlayOpenAnimation();
    const auto done = std::make_shared<bool>(false);
    co_await m_uiSpGet->PlaySetNewGetCardToFreeSlotImpl(*request.userCardPackModel, [done] { *done = true; });
    while (!*done) co_await NextFrame();
    if (m_cardPackGetAnimReqQueue.empty()) {
        GoRefreshCardPackScout();
    } else {
        CardPackGet();
    }
}

void UICardPackGetBase::GoRefreshCardPackScout() {
    if (!m_uiSpGet) return;
    StartRoutine(RefreshRoutine());
}

// The OK action is set first but the button stays closed during the refresh, so the end action
// cannot run before the animation is over.
Routine UICardPackGetBase::RefreshRoutine() {
    EndBoard();
    m_uiSpGet->Show();
    m_uiSpGet->CloseOkButton();
    const auto done = std::make_shared<bool>(false);
    co_await m_uiSpGet->PlayRefreshCardPackScoutImpl([done] { *done = true; });
    while (!*done) co_await NextFrame();
    m_uiSpGet->ShowAddScoutButton();
    m_uiSpGet->OpenOkButton();
}

}  // namespace Korvex
