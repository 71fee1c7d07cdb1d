#include "src/outgame/title/TitleManager.h"

#include "src/outgame/title/UITitle.h"
#include "src/outgame/title/transfer/UIAdvRegDialog.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(TitleUIManager)
REGISTER(TitleManager)
REGISTER(TitleManager::EffectTemplate)

namespace {

/// The message box stands above the title panel and the data-transfer dialogs.
constexpr int kDialogDepth = 100;

}  // namespace

void TitleUIManager::Setup() {
    CreateCollections(1);
    if (m_uiTitle) m_uiTitle->Setup();
    SetSetupEnd();
}

Ref<UIDialog> TitleUIManager::UIDialog() {
    if (!m_uiDialog) {
        m_uiDialog = Korvex::UIDialog::Instantiate(Root2D());
        if (m_uiDialog) {
            // Under the interface root at its own scale, not at the world size of the template.
            m_uiDialog->Object().SetLocalPosition(Vector3::Zero);
            m_uiDialog->Object().SetLocalScale({1, 1, 1});
            m_uiDialog->SetDepth(kDialogDepth);
        }
    }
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
