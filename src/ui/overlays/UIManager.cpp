#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UIManager)

void UIManager::FadeIn(Action) {
    Engine::Unimplemented();
}

void UIManager::FadeOut(Action) {
    Engine::Unimplemented();
}

void UIManager::OnEnterScene() {
    Engine::Unimplemented();
}

void UIManager::ShowConnectingScreen() {
    Engine::Unimplemented();
}

void UIManager::HideConnectingScreen() {
    Engine::Unimplemented();
}

void UIManager::ShowConnectingScreenForResume() {
    Engine::Unimplemented();
}

void UIManager::HideConnectingScreenForResume() {
    Engine::Unimplemented();
}

void UIManager::SetConnectingScreenInGameOffset(bool) {
    Engine::Unimplemented();
}

void UIManager::ShowDownloadScreen() {
    Engine::Unimplemented();
}

void UIManager::ShowLoadingScreen(bool) {
    Engine::Unimplemented();
}

void UIManager::HideLoadScreen() {
    Engine::Unimplemented();
}

void UIManager::SetDownloadProgress(float) {
    Engine::Unimplemented();
}

void UIManager::StartTips() {
    Engine::Unimplemented();
}

void UIManager::EndTips() {
    Engine::Unimplemented();
}

void UIManager::ShowErrorDialog(const std::string&, const std::string&, UIDialog::Type, UIDialog::ResultCallback) {
    Engine::Unimplemented();
}

void UIManager::ShowErrorDialog(const std::string&, UIDialog::Type, UIDialog::ResultCallback) {
    Engine::Unimplemented();
}

void UIManager::ShowErrorDialog(Network::ErrorCode, UIDialog::Type, UIDialog::ResultCallback) {
    Engine::Unimplemented();
}

void UIManager::HideDownloadScreen() {
    Engine::Unimplemented();
}

void UIManager::ShowErrorDialog(Network::ErrorCode, const std::vector<std::string>&, UIDialog::Type,
                                UIDialog::ResultCallback) {
    Engine::Unimplemented();
}

void UIManager::ShowRetryDialog(Network::ErrorCode, UIDialog::ResultCallback) {
    Engine::Unimplemented();
}

bool UIManager::IsShowErrorDialog() const {
    Engine::Unimplemented();
    return false;
}

void UIManager::ShowErrorSupportDialog(const std::string&, Action) {
    Engine::Unimplemented();
}

void UIManager::OpenPopups(std::queue<std::shared_ptr<PopupModel>>&, Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
