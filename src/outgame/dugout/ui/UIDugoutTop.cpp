#include "src/outgame/dugout/ui/UIDugoutTop.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/widgets/AppUITexture.h"

namespace Korvex {

REGISTER(UIDugoutTopDeckItem)
REGISTER(UIDugoutTop)

void UIDugoutTopDeckItem::Setup(int /*depth*/, ClickAction /*onClick*/) {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::SetupDeck(const std::shared_ptr<DugoutDeck>& /*deck*/) {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::SetupAddFrame(Baseball::Deck /*deck*/) {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::SetDeckType(Baseball::Deck deck) {
    m_deck = deck;
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::SetDeckLeaderChara(const CardPtr& /*leader*/) {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::OnClickDeck() {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::OnClickInfo() {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::OnClickPvp() {
    Engine::Unimplemented();
}
void UIDugoutTopDeckItem::OnClickName() {
    Engine::Unimplemented();
}

void UIDugoutTop::OnStart() {
    DugoutPanel::OnStart();
    Engine::Unimplemented();
}

void UIDugoutTop::Draw() {
    Engine::Unimplemented();
}
void UIDugoutTop::UpdateDeck() {
    Engine::Unimplemented();
}

Ref<UIDugoutTopDeckItem> UIDugoutTop::GetItem(int /*index*/) {
    Engine::Unimplemented();
    return nullptr;
}

void UIDugoutTop::OnClick(UIDugoutTopDeckItem::Result /*result*/, const std::shared_ptr<DugoutDeck>& /*deck*/) {
    Engine::Unimplemented();
}

void UIDugoutTop::InputDeckName(const std::shared_ptr<DugoutDeck>& /*deck*/, Action /*onComplete*/) {
    Engine::Unimplemented();
}

Ref<UIDugoutTopDeckInfo> UIDugoutTop::dugoutTopDeckInfo() {
    Engine::Unimplemented();
    return nullptr;
}

Ref<UIDugoutTopBuyDeck> UIDugoutTop::dugoutTopBuyDeck() {
    Engine::Unimplemented();
    return nullptr;
}

Ref<UIInputDialog> UIDugoutTop::inputDialog() {
    Engine::Unimplemented();
    return nullptr;
}

}  // namespace Korvex
