/*
 * Collects the answers about a reported opponent and packs them into a ReportData for the callback
 * given to Open. Each change of an answer runs OnSubmit, which sets the OK button by _Validate,
 * and OnButtonOK validates once more before it builds the data. ReportData then turns the same
 * fields into the server request and into the confirmation text. The time of the incident comes
 * from the match start passed to Open.
 */
#include "src/match/hud/report/UIReportInputDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/core/time/UnixTime.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/account/ReportMessages.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIReportInputDialog)

namespace {

// A popup that is not there reads as an empty answer, which _Validate takes as unanswered, so OK
// stays disabled.
std::string PopupValue(const Ref<Engine::PopupList>& popup) {
    return popup ? popup->GetValue() : std::string();
}

std::string InputValue(const Ref<Engine::TextInput>& input) {
    return input ? input->GetValue() : std::string();
}

}  // namespace

UIReportInputDialog::ReportData::ReportData(uint32_t roomId, std::shared_ptr<TargetUserModel> targetUser,
                                            std::string question1, Engine::DateTime question2, std::string question3,
                                            std::string question4, int reportType)
    : roomId(roomId),
      targetUser(std::move(targetUser)),
      question1(std::move(question1)),
      question2(question2),
      question3(std::move(question3)),
      question4(std::move(question4)),
      reportType(reportType) {}

// Only month, day and hour of the time are sent: a match begun on 3 May at 21:47 gives m = 5, d =
// 3 and h = 21.
ReportRequest UIReportInputDialog::ReportData::GetReportSendParam() const {
    ReportRequest request;
    request.lid = roomId;
    request.tuid = targetUser ? targetUser->id : 0;
    request.m = question2.Month();
    request.d = question2.Day();
    request.h = question2.Hour();
    request.rt = reportType;
    // The answer is compared with the same constant that fills the popup in Open, so a new wording
    // has to go through kYes. Any other text gives 0.
    request.isSelf = question1 == kYes ? 1 : 0;
    request.b = question4;
    return request;
}

std::string UIReportInputDialog::ReportData::GetConfirmText() const {
    // Only the minutes are padded to two digits, so 9:05 reads 9時05分.
    const std::string when = Engine::Format("{0}年{1}月{2}日{3}時{4:D2}分頃", question2.Year(), question2.Month(),
                                            question2.Day(), question2.Hour(), question2.Minute());
    return Engine::Format(
        "※以下の内容でおまちがいないかご確認下さい\n\n・不正行為を確認した日時\n{0}"
        "\n\n・報告相手のプレイヤー名とランク\n"
        "プレイヤー名【{1}】\nランク【{2}】\n\n・不正行為によるトラブルに遭われたご本人様ですか？\n{3}\n\n"
        "・主にあてはまる不正行為を選んでください\n{4}\n\n・不正行為の詳細\n{5}\n\n内容にお間違いなければ、\n"
        "以下のボタンから通報を行ってください。",
        when, targetUser ? targetUser->name : std::string(), targetUser ? static_cast<int>(targetUser->level) : 0,
        question1, question3, question4);
}

void UIReportInputDialog::Initialize() {
    // The form starts incomplete, so OK waits for the first OnSubmit that finds it valid.
    if (m_btnOK) m_btnOK->SetInteractable(false);
    KuiTools::SetActive(m_ManualRoot, false);
    Object().SetActive(false);
}

void UIReportInputDialog::Open(const std::vector<ReportTypeModel>& reportTypes, int64_t startMatchUnixTime,
                               ReportCallback callback) {
    m_startMatchUnixTime = startMatchUnixTime;
    m_callback = std::move(callback);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The opponent is taken once, at opening, and this reference goes into the report, so the
    // names shown and the user reported stay the same even if the global target changes meanwhile.
    m_targetUserModel = global ? global->TargetUser() : nullptr;
    KuiTools::SetLabelText(m_name, m_targetUserModel ? m_targetUserModel->name : std::string());
    KuiTools::SetLabelText(m_rank, m_targetUserModel ? std::to_string(m_targetUserModel->level) : std::string());
    if (m_question1) m_question1->SetItems({kChoose, kYes, kNo});
    // Emptied first, so that kinds from an earlier opening do not mix with the new ones.
    m_reportTypeDic = {};
    for (const ReportTypeModel& type : reportTypes) m_reportTypeDic.emplace(type.rt, type.t);
    std::vector<std::string> kinds{kChoose};
    // The popup holds texts only; the ids stay in the map, where OnButtonOK looks the chosen text
    // up again.
    for (const auto& [id, text] : m_reportTypeDic) kinds.push_back(text);
    if (m_question3) m_question3->SetItems(std::move(kinds));
    KuiTools::SetActive(m_ManualRoot, true);
    Object().SetActive(true);
    KuiPanel::Show();
}

Engine::DateTime UIReportInputDialog::_GetDateTimeByInput() const {
    return UnixTime::FromUnixTime(m_startMatchUnixTime);
}

// All three answers must be non-empty, and a time equal to DateTime::MinValue counts as no time.
bool UIReportInputDialog::_Validate() const {
    return !PopupValue(m_question1).empty() && !PopupValue(m_question3).empty() && !InputValue(m_question4).empty() &&
           _GetDateTimeByInput() != Engine::DateTime::MinValue;
}

void UIReportInputDialog::OnSubmit() {
    if (m_btnOK) m_btnOK->SetInteractable(_Validate());
}

void UIReportInputDialog::OnButtonOK() {
    if (!_Validate()) return;
    // The dialog closes before the callback runs, so a dialog opened by the callback does not
    // compete with this one. The answers are read from the widgets afterwards, which relies on
    // them keeping their values while hidden.
    Close();
    if (!m_callback) return;
    const std::string kind = PopupValue(m_question3);
    int reportType = -1;
    // Turns the text back into its id: with kinds 1 "A" and 2 "B", choosing "B" gives 2. If two
    // kinds share a text, the first in map order wins.
    for (const auto& [id, text] : m_reportTypeDic) {
        if (text == kind) {
            reportType = id;
            break;
        }
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<QuickRoomModel> room = global ? global->PvpQuickRoom() : nullptr;
    m_callback(std::make_shared<ReportData>(room ? room->quickRoomId : 0, m_targetUserModel, PopupValue(m_question1),
                                            _GetDateTimeByInput(), kind, InputValue(m_question4), reportType));
}

void UIReportInputDialog::OnButtonClose() {
    Close();
}

void UIReportInputDialog::Close() {
    KuiPanel::Hide();
    Object().SetActive(false);
}

}  // namespace Korvex
