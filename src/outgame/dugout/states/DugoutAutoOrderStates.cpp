/*
 * Carries automatic ordering in two steps: one state keeps the rule popup on screen, the other
 * sends the request and handles the reply. The chosen rule is not passed between them; the second
 * state reads it from the popup object held by the DugoutUI registry. A successful reply goes
 * through OnComplete, which refreshes the order screen and shows a message before going back. A
 * failed one goes back at once.
 */
#include "src/outgame/dugout/states/DugoutAutoOrderStates.h"

#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderFooter.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/outgame/dugout/ui/popups/UIDugoutPopupAutoOrder.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER_DUGOUT_STATE(DugoutStateAutoOrder, AutoOrder)
REGISTER_DUGOUT_STATE(DugoutStateAutoOrderExecute, AutoOrderExecute)

void DugoutStateAutoOrder::OnEnter() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->ShowUI(DugoutUI::UIType::PopupAutoOrder);
    DugoutCommonState::OnEnter();
}

void DugoutStateAutoOrder::OnEnd() {
    if (const Ref<DugoutUI> registry = DugoutUI::I()) registry->HideUI(DugoutUI::UIType::PopupAutoOrder);
    DugoutCommonState::OnEnd();
}

void DugoutStateAutoOrderExecute::OnEnter() {
    if (const Ref<DugoutIconManager> icons = DugoutIconManager::I()) icons->DeselectIcon();
    const Ref<DugoutUI> registry = DugoutUI::I();
    const Ref<UIDugoutPopupAutoOrder> popup =
        registry ? Ref<UIDugoutPopupAutoOrder>(
                       dynamic_cast<UIDugoutPopupAutoOrder*>(registry->GetUI(DugoutUI::UIType::PopupAutoOrder).Get()))
                 : nullptr;
    const Ref<DugoutManager> manager = DugoutManager::I();
    // Without a popup to read, the request still goes out, with the Team rule.
    const auto type = popup ? popup->AutoOrderType() : DeckAutoOrderRequest::AutoOrderType::Team;
    if (manager) {
        manager->RequestAutoOrder(type, Bind(this, [this] { OnComplete(); }),
                                  Bind(this, [this] { Finish(State::Back); }));
    }
    DugoutCommonState::OnEnter();
}

void DugoutStateAutoOrderExecute::OnComplete() {
    const Ref<DugoutUI> registry = DugoutUI::I();
    if (!registry) return;
    // The reply changes the order behind two views: the swipe is only marked dirty, while the
    // footer is redrawn here.
    if (const Ref<UIDugoutOrderSwipe> order = registry->OrderSwipe()) order->SetDirty();
    if (const Ref<UIDugoutOrderFooter> footer = registry->OrderFooter()) footer->Redraw();
    const Ref<UIDialog> dialog = registry->Dialog();
    // With no dialog or no texts there would be no answer to wait for, so the state goes back
    // immediately.
    if (!dialog || !MessageManager::IsValid()) {
        Finish(State::Back);
        return;
    }
    const Ref<MessageManager> texts = MessageManager::I();
    // The result is ignored because the box only informs; Back is requested when it answers, so
    // the state stays current until then.
    dialog->Open(texts->GetMessage(MessageId::ORDER_AUTO), texts->GetMessage(MessageId::ORDER_AUTO_DONE),
                 UIDialog::Type::Ok, Bind(this, [this](UIDialog::Result) { Finish(State::Back); }));
}

}  // namespace Korvex
