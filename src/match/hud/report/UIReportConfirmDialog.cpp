/*
 * Shows a report's answers for a last look, sends them on OK and tells the user the outcome. Open
 * keeps the answers and the completion as members, since the request is built later in OnButtonOK
 * and the completion runs later still, from the message dialog that OnResponse opens.
 */
#include "src/match/hud/report/UIReportConfirmDialog.h"

#include "engine/widgets/Label.h"
#include "src/data/records/UserRecords.h"
#include "src/match/hud/InGameUI.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/ReportMessages.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIReportConfirmDialog)

namespace {

constexpr int kDialogLayer = 29;

}  // namespace

void UIReportConfirmDialog::Initialize() {
    Object().SetActive(false);
}

void UIReportConfirmDialog::Open(std::shared_ptr<UIReportInputDialog::ReportData> reportData, Action onComplete) {
    m_reportData = std::move(reportData);
    m_onComplete = std::move(onComplete);
    const std::shared_ptr<TargetUserModel> user = m_reportData ? m_reportData->targetUser : nullptr;
    // Each label is written on every opening, with an empty text where data is absent, so nothing
    // of an earlier report stays on screen.
    KuiTools::SetLabelText(m_name, user ? user->name : std::string());
    KuiTools::SetLabelText(m_rank, user ? std::to_string(user->level) : std::string());
    KuiTools::SetLabelText(m_question1, m_reportData ? m_reportData->question1 : std::string());
    KuiTools::SetLabelText(m_question3, m_reportData ? m_reportData->question3 : std::string());
    KuiTools::SetLabelText(m_question4, m_reportData ? m_reportData->question4 : std::string());
    KuiTools::SetActive(m_ManualRoot, true);
    Object().SetActive(true);
    KuiPanel::Show();
}

void UIReportConfirmDialog::OnButtonOK() {
    // Without answers or a network manager the press does nothing and the dialog stays open.
    if (!m_reportData || !AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<ReportResponse>(m_reportData->GetReportSendParam(),
                                                    Bind(this, &UIReportConfirmDialog::OnResponse));
}

void UIReportConfirmDialog::OnResponse(std::shared_ptr<ReportResponse> response) {
    // The screen may be gone by the time the response arrives, so the reference is tested before
    // both uses, and the message dialog then gets a null parent.
    const Ref<InGameUI> ui = InGameUI::I();
    if (ui) ui->CloseReportInputDialog();
    Close();
    const Ref<UIDialog> dialog = UIDialog::Instantiate(ui ? ui->Root2D() : nullptr);
    if (!dialog) return;
    dialog->SetLayer(kDialogLayer);
    // A null response counts as a failure too, but has no ErrorMessage to read, so the error
    // dialog then shows an empty message.
    const bool failed = !response || response->HasError();
    const std::string title = failed ? "エラー" : "報告完了";
    const std::string message =
        failed ? (response ? response->ErrorMessage : std::string()) : "報告ありがとうございました";
    dialog->Open(title, message, UIDialog::Type::Ok, Bind(this, [this](UIDialog::Result) {
                     if (m_onComplete) m_onComplete();
                 }));
}

void UIReportConfirmDialog::OnButtonClose() {
    Close();
}

void UIReportConfirmDialog::Close() {
    KuiPanel::Hide();
    Object().SetActive(false);
}

}  // namespace Korvex
