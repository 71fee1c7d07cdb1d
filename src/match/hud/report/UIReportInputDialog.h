#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class PopupList;
class TextInput;
}  // namespace Engine

namespace Korvex {

struct ReportRequest;
struct ReportTypeModel;
struct TargetUserModel;

/// The first of the two dialogs that report a real-time opponent for misconduct: who is reported, and three
/// questions (was the user affected himself, which kind of misconduct, what happened). OK stays disabled until every
/// answer is there, and hands the answers on to the confirmation.
class UIReportInputDialog final : public KuiPanel {
public:
    static constexpr const char* kChoose = "選択してください";
    static constexpr const char* kYes = "はい";
    static constexpr const char* kNo = "いいえ";

    /// The answers, from this dialog to the confirmation and on to the server.
    class ReportData {
    public:
        ReportData(uint32_t roomId, std::shared_ptr<TargetUserModel> targetUser, std::string question1,
                   Engine::DateTime question2, std::string question3, std::string question4, int reportType);

        ReportRequest GetReportSendParam() const;
        /// What each answer means, in the words of the form.
        std::string GetConfirmText() const;

        uint32_t roomId = 0;  ///< 0 outside a real-time room
        std::shared_ptr<TargetUserModel> targetUser;
        std::string question1;
        Engine::DateTime question2;  ///< when it happened: the match start
        std::string question3;
        std::string question4;
        int reportType = -1;  ///< -1 when the chosen kind matches none
    };
    using ReportCallback = Engine::Callback<void(std::shared_ptr<ReportData>)>;

    /// Fills the dialog for the opponent and shows it; the answers' widgets keep what they held.
    void Open(const std::vector<ReportTypeModel>& reportTypes, int64_t startMatchUnixTime, ReportCallback callback);
    /// The answers' widgets call it as they change: OK follows whether the form is complete.
    void OnSubmit();
    void OnButtonOK();
    void OnButtonClose();
    void Close();

    bool _Validate() const;
    Engine::DateTime _GetDateTimeByInput() const;

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_name;
    Ref<Engine::Label> m_rank;
    Ref<Engine::Label> m_descroption;
    Ref<Engine::PopupList> m_question1;
    Ref<Engine::TextInput> m_month;
    Ref<Engine::TextInput> m_day;
    Ref<Engine::TextInput> m_hour;
    Ref<Engine::PopupList> m_question3;
    Ref<Engine::TextInput> m_question4;
    Ref<Engine::Button> m_btnOK;
    int64_t m_startMatchUnixTime = 0;
    std::shared_ptr<TargetUserModel> m_targetUserModel;
    ReportCallback m_callback;
    OrderedMap<int, std::string> m_reportTypeDic;

    REFLECT(UIReportInputDialog, KuiPanel, m_name, m_rank, m_descroption, m_question1, m_month, m_day, m_hour,
            m_question3, m_question4, m_btnOK, OnSubmit, OnButtonOK, OnButtonClose)
};

}  // namespace Korvex
