/*
 * Walks a report from the input form to the confirmation dialog and checks the request built from
 * it. The form hands its ReportData to a callback that keeps it in m_Sent, where null means
 * nothing was sent; the confirmation is then opened on that same object. The opponent and the room
 * come from GlobalDataManager, and the time of the match is turned into calendar fields by the
 * process's time zone, which the fixture fixes for each test and puts back afterwards.
 */
#include <cstdlib>
#include <ctime>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/TextInput.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/report/UIReportConfirmDialog.h"
#include "src/match/hud/report/UIReportInputDialog.h"
#include "src/net/api/account/ReportMessages.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using ReportData = UIReportInputDialog::ReportData;

/// The two report dialogs from their templates, against an opponent of level 42, with the clock read in UTC.
class UIReportDialogsTest : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        // Copied into a string because the pointer from getenv may no longer hold after setenv. An
        // absent variable is kept apart from an empty one, so TearDown can restore either.
        m_Zone = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed variable before a time is converted.
        tzset();
        const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        auto target = std::make_shared<TargetUserModel>();
        target->id = 8;
        target->name = "カザミ";
        target->level = 42;
        data->SetTargetUser(target);
        m_Input = Make<UIReportInputDialog>("Prefabs/UI/UIReportInputDialog");
        m_Confirm = Make<UIReportConfirmDialog>("Prefabs/UI/UIReportConfirmDialog");
    }
    void TearDown() override {
        if (m_Zone) {
            setenv("TZ", m_Zone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Setup runs only if the template has the component. Otherwise a null Ref comes back, which
    // the tests catch with ASSERT_TRUE.
    template <class T>
    static Ref<T> Make(const char* path) {
        const Ref<T> panel = Instantiate(Engine::Resources::Load<SceneObject>(path))->GetComponent<T>();
        if (panel) panel->Setup();
        return panel;
    }
    // Hands out a reference into the panel, valid only while the panel lives; the path must lead
    // to a node with that component.
    template <class T>
    T& Part(const Ref<KuiPanel>& panel, const char* path) {
        return *panel->Object().Find(path)->GetComponent<T>();
    }

    /// Opens the form with three kinds, two of them with one text, and a match that began at 2026-05-03 19:07 UTC.
    void Open() {
        m_Input->Open({{3, "暴言"}, {5, "チート"}, {7, "チート"}}, 1777835220,
                      [this](std::shared_ptr<ReportData> data) { m_Sent = std::move(data); });
    }

    std::optional<std::string> m_Zone;
    Ref<UIReportInputDialog> m_Input;
    Ref<UIReportConfirmDialog> m_Confirm;
    std::shared_ptr<ReportData> m_Sent;
};

TEST_F(UIReportDialogsTest, TheFormNeedsTheDetailsAndNamesTheFirstKindOfItsText) {
    ASSERT_TRUE(m_Input);
    EXPECT_FALSE(m_Input->Object().ActiveSelf()) << "created inactive";
    Open();
    EXPECT_TRUE(m_Input->IsShow());
    EXPECT_EQ(Part<Engine::Label>(m_Input, "Root/Name").Text(), "カザミ");
    EXPECT_EQ(Part<Engine::Label>(m_Input, "Root/Rank").Text(), "42");
    auto& question1 = Part<Engine::PopupList>(m_Input, "Root/Question1");
    auto& question3 = Part<Engine::PopupList>(m_Input, "Root/Question3");
    auto& details = Part<Engine::TextInput>(m_Input, "Root/Question4");
    auto& ok = Part<Engine::Button>(m_Input, "Root/OK");
    EXPECT_EQ(question1.Items(), (std::vector<std::string>{"選択してください", "はい", "いいえ"}));
    EXPECT_EQ(question3.Items(), (std::vector<std::string>{"選択してください", "暴言", "チート", "チート"}))
        << "one entry per kind id, in the server's order";

    // Both popups on their first entry and no details: OK stays off and a press does nothing.
    m_Input->OnSubmit();
    EXPECT_FALSE(ok.Interactable());
    // Called directly, past the disabled button, to show that the handler checks the form itself.
    m_Input->OnButtonOK();
    EXPECT_FALSE(m_Sent);
    EXPECT_TRUE(m_Input->IsShow());

    // The details alone are enough: both popups still stand on their first entry when OK becomes
    // available.
    details.SetValue("打球が消えました");
    m_Input->OnSubmit();
    EXPECT_TRUE(ok.Interactable());
    m_Input->OnButtonOK();
    ASSERT_TRUE(m_Sent);
    EXPECT_FALSE(m_Input->IsShow());
    EXPECT_EQ(m_Sent->reportType, -1) << "the first entry names no kind";
    EXPECT_EQ(m_Sent->roomId, 0U) << "no room";
    EXPECT_EQ(m_Sent->GetReportSendParam().isSelf, 0);

    // Cleared so that the next assertion can only be met by a new report.
    m_Sent = nullptr;
    auto room = std::make_shared<QuickRoomModel>();
    room->quickRoomId = 4711;
    GlobalDataManager::I()->SetPvpQuickRoom(room);
    // The details are not typed again after reopening, yet the second request still carries them.
    Open();
    question1.SetValue("はい");
    // The choice is matched by its text, and kinds 5 and 7 share this one. The first in the list
    // wins, so 5 is sent.
    question3.SetValue("チート");
    m_Input->OnButtonOK();
    ASSERT_TRUE(m_Sent);
    EXPECT_EQ(m_Sent->reportType, 5) << "the kind listed first with that text";
    const ReportRequest request = m_Sent->GetReportSendParam();
    EXPECT_EQ(request.lid, 4711U);
    EXPECT_EQ(request.tuid, 8U);
    // The month counts from one, so May is 5. The hour 19 holds only because the fixture set the
    // zone to UTC.
    EXPECT_EQ(request.m, 5);
    EXPECT_EQ(request.d, 3);
    EXPECT_EQ(request.h, 19);
    EXPECT_EQ(request.rt, 5);
    EXPECT_EQ(request.isSelf, 1);
    EXPECT_EQ(request.b, "打球が消えました");
    EXPECT_NE(m_Sent->GetConfirmText().find("・不正行為を確認した日時\n2026年5月3日19時07分頃\n\n"), std::string::npos);
    EXPECT_NE(m_Sent->GetConfirmText().find("プレイヤー名【カザミ】\nランク【42】"), std::string::npos);
}

TEST_F(UIReportDialogsTest, AMatchStartOfZeroIsAValidDateAndTheConfirmationShowsTheAnswers) {
    // Zero is the start of 1970 in UTC and must not be taken for a missing date. With no kinds,
    // the popup keeps just its prompt entry.
    m_Input->Open({}, 0, [this](std::shared_ptr<ReportData> data) { m_Sent = std::move(data); });
    EXPECT_EQ(Part<Engine::PopupList>(m_Input, "Root/Question3").Items(), std::vector<std::string>{"選択してください"});
    Part<Engine::TextInput>(m_Input, "Root/Question4").SetValue("x");
    EXPECT_TRUE(m_Input->_Validate());
    m_Input->OnButtonOK();
    ASSERT_TRUE(m_Sent);

    ASSERT_TRUE(m_Confirm);
    bool completed = false;
    m_Confirm->Open(m_Sent, [&completed] { completed = true; });
    EXPECT_TRUE(m_Confirm->IsShow());
    EXPECT_EQ(Part<Engine::Label>(m_Confirm, "Root/Name").Text(), "カザミ");
    // A question left unanswered is shown with the prompt text, not as a blank.
    EXPECT_EQ(Part<Engine::Label>(m_Confirm, "Root/Question1").Text(), "選択してください");
    EXPECT_EQ(Part<Engine::Label>(m_Confirm, "Root/Question4").Text(), "x");
    // Closing also switches the object off and must leave the completion callback alone.
    m_Confirm->OnButtonClose();
    EXPECT_FALSE(m_Confirm->IsShow());
    EXPECT_FALSE(m_Confirm->Object().ActiveSelf());
    EXPECT_FALSE(completed) << "closing sends nothing";
}

}  // namespace
}  // namespace Korvex::Testing
