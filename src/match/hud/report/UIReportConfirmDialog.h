#pragma once

#include <memory>

#include "src/match/hud/report/UIReportInputDialog.h"

namespace Korvex {

struct ReportResponse;

/// The second dialog of a report: the answers once more, and OK to send them. The outcome shows in a message dialog,
/// whose answer completes the report, after an error as well.
class UIReportConfirmDialog final : public KuiPanel {
public:
    void Open(std::shared_ptr<UIReportInputDialog::ReportData> reportData, Action onComplete);
    void OnButtonOK();
    void OnButtonClose();
    /// Sends nothing and leaves the completion uncalled.
    void Close();

    const std::shared_ptr<UIReportInputDialog::ReportData>& Data() const { return m_reportData; }

protected:
    void Initialize() override;

private:
    void OnResponse(std::shared_ptr<ReportResponse> response);

    Ref<Engine::Label> m_name;
    Ref<Engine::Label> m_rank;
    Ref<Engine::Label> m_question1;
    Ref<Engine::Label> m_question3;
    Ref<Engine::Label> m_question4;
    std::shared_ptr<UIReportInputDialog::ReportData> m_reportData;
    Action m_onComplete;

    REFLECT(UIReportConfirmDialog, KuiPanel, m_name, m_rank, m_question1, m_question3, m_question4, OnButtonOK,
            OnButtonClose)
};

}  // namespace Korvex
