#include "src/outgame/title/TitleManager.h"

#include "src/outgame/title/UITitle.h"
#include "src/outgame/title/transfer/UIAdvRegDialog.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(TitleUIManager)
REGISTER(TitleManager)
REGISTER(TitleManager::EffectTemplate)

void TitleUIManager::Setup() {
    CreateCollections(1);
    if (m_uiTitle) m_uiTitle->Setup();
    SetSetupEnd();
}

Ref<UIDialog> TitleUIManager::UIDialog() {
    if (!m_uiDialog) m_uiDialog = Korvex::UIDialog::Instantiate(Root2D());
    return m_uiDialog;
}

Ref<UIAdvRegDialog> TitleUIManager::UIAdvRegDialog() {
    if (!m_uiAdvRegDialog) m_uiAdvRegDialog = Korvex::UIAdvRegDialog::Instantiate(Root2D());
    return m_uiAdvRegDialog;
}

void TitleManager::Setup() {
    if (const Ref<TitleUIManager> ui = TitleUIManager::I()) ui->Setup();
    m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
}

void TitleManager::OnDestroyed() {
    m_effectTemplates.clear();
    if (m_effectMapping) m_effectMapping->Dispose();
    m_effectMapping.reset();
    SingletonComponent::OnDestroyed();
}

}  // namespace Korvex
