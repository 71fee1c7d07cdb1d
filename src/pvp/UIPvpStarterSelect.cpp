#include "src/pvp/UIPvpStarterSelect.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/ui/panel/KuiParts.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"

namespace Korvex {

REGISTER(UIPlayerSelectItem)
REGISTER(UIPvpStarterSelectItem)
REGISTER(UIPvpStarterSelect)

// Player row

void UIPlayerSelectItem::OnCreated() {
    Engine::Unimplemented();
}

void UIPlayerSelectItem::SetData(const CardPtr&, bool) {
    Engine::Unimplemented();
}

void UIPlayerSelectItem::SetParam(const CardPtr&, bool, Baseball::Hand) {
    Engine::Unimplemented();
}

void UIPlayerSelectItem::Visible() {
    Engine::Unimplemented();
}

void UIPlayerSelectItem::Hidden() {
    Engine::Unimplemented();
}

void UIPlayerSelectItem::SetOnPushPlayer(Action) {
    Engine::Unimplemented();
}

void UIPlayerSelectItem::SetOnPushPlayerInfo(Action) {
    Engine::Unimplemented();
}

// Starter row

void UIPvpStarterSelectItem::OnInitialize() {
    Engine::Unimplemented();
}

void UIPvpStarterSelectItem::Setup(const CardPtr&, bool) {
    Engine::Unimplemented();
}

void UIPvpStarterSelectItem::Disable() {
    Engine::Unimplemented();
}

void UIPvpStarterSelectItem::UpdateIconInfo() {
    Engine::Unimplemented();
}

void UIPvpStarterSelectItem::OnFrame() {}

// Selection

Ref<UIPvpStarterSelect> UIPvpStarterSelect::InstantiateUIPvpStarterSelect(Ref<SceneObject>) {
    Engine::Unimplemented();
    return nullptr;
}

void UIPvpStarterSelect::OnCreated() {}

void UIPvpStarterSelect::Show(bool, Callback<void(CardPtr)>, Action) {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::Hide(Action) {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::SetActiveFrontMask(bool) {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::InitializeTutorialPractice() {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::OnClick_Player(CardPtr) {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::OnClick_Return() {
    Engine::Unimplemented();
}

UIPvpStarterSelect::Starters UIPvpStarterSelect::GetStarters(const CardList*) {
    Engine::Unimplemented();
    return {};
}

bool UIPvpStarterSelect::ComparerStarter(const CardPtr&, const CardPtr&) {
    Engine::Unimplemented();
    return false;
}

bool UIPvpStarterSelect::IsValidStarterInDeck(const Starters*) {
    Engine::Unimplemented();
    return false;
}

Routine UIPvpStarterSelect::_Show() {
    Engine::Unimplemented();
    co_return;
}

void UIPvpStarterSelect::SetupPlayer(const Starters&, bool) {
    Engine::Unimplemented();
}

bool UIPvpStarterSelect::Validate(const Starters&, bool, int) {
    Engine::Unimplemented();
    return false;
}

void UIPvpStarterSelect::GotoRecover(int) {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::GotoOrder() {
    Engine::Unimplemented();
}

void UIPvpStarterSelect::RefreshReturnButton() {
    Engine::Unimplemented();
}

}  // namespace Korvex
