/*
 * Runs the developers' launcher panel and its server window. The panel keeps its options in
 * FileManager: Initialize resets the game modes, OnStart shows the stored values, and the option
 * handlers write later changes back. The match buttons all go through Launch, which stores the
 * match options before it changes the scene. The server window works separately through
 * ServerList, and ShowChosen redraws it after a choice. Both classes use a flag to keep their own
 * refreshes from being handled as the user's input.
 */
#include "src/tools/launcher/D_UITitle.h"

#include <algorithm>

#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PopupList.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/platform/host/ServerList.h"
#include "src/ui/dialogs/CacheHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(D_UITitle)
REGISTER(D_UIServerSetting)
REGISTER(D_UIProfiler)
REGISTER(D_AIBatting)
REGISTER(D_DisplayRunnerInfo)

namespace {

// The name for loading the match scene directly, when Launch does not go through AppSceneManager.
constexpr const char* kMatchScene = "InGameNormal";
/// The toggles that start from the check-box state stored under their own names.
constexpr std::array<std::string_view, 11> kAvatarToggles{"BodyTypeRandom",
                                                          "BodyTypeA",
                                                          "BodyTypeB",
                                                          "BodyTypeC",
                                                          "BodyTypeD",
                                                          "BodyTypeE",
                                                          "BodyTypeF",
                                                          "ShinSocks",
                                                          "CharaHeightScaleMin",
                                                          "CharaHeightScaleMax",
                                                          "CharaHeightScaleDefault"};
const Color kResumeOn = Color::White;
const Color kResumeOff = Color(0.5f, 0.5f, 0.5f, 1);

}  // namespace

// Life cycle

void D_UITitle::Initialize() {
    if (const auto version = Engine::Resources::Load<Engine::TextAsset>("version")) {
        KuiTools::SetLabelText(m_TextVersion, "ver: #" + version->Text());
    }
    // Holds the toggle handlers back until OnStart has loaded the stored states.
    m_IsFinishSetup = false;
    // Each opening of the launcher starts from a normal match, whatever mode an earlier quest or
    // digest left stored.
    FileManager::SetMainMode(MainGameMode::Match);
    FileManager::SetIngameMode(InGameMode::Normal, false);
}

void D_UITitle::OnStart() {
    // Created here once and reused by OnPushResumePlay, which does nothing when there is no
    // dialog.
    m_Dialog = UIDialog::Instantiate(Object());
    RefreshToggles();
    RefreshModelType();
    RefreshStage();
    RefreshResume();
    // Raised only after the refreshes. If it were raised earlier, a handler called during
    // RefreshToggles could store toggles that had not been loaded yet. For example, restoring
    // BodyTypeRandom could overwrite the stored BodyTypeA with the scene's default.
    m_IsFinishSetup = true;
    KuiPanel::OnStart();
}

// Matches toggles to options by object name, so renaming a toggle in the scene cuts it off from
// its stored state. Inactive toggles are included, since a hidden one must also hold the right
// value when it appears.
void D_UITitle::RefreshToggles() {
    for (const Ref<Engine::Toggle>& toggle : Object().GetComponentsInChildren<Engine::Toggle>(Inactive::Include)) {
        const std::string& name = toggle->Object().Name();
        if (std::find(kAvatarToggles.begin(), kAvatarToggles.end(), name) != kAvatarToggles.end()) {
            toggle->SetOn(FileManager::GetAvatarCheckBoxState(name));
        } else if (name == "DangerDisplay") {
            toggle->SetOn(FileManager::GetDangerDisplayState());
        } else if (name == "TapBatting") {
            toggle->SetOn(FileManager::GetTapBattingMode());
        } else if (name == "PitchingTest") {
            toggle->SetOn(FileManager::GetPitchingTest2016Mode());
        }
        // "QuestMock" and any other toggle keep what the scene gives them.
    }
}

// Labels

void D_UITitle::RefreshModelType() {
    std::string text = "モデルタイプ：";
    switch (FileManager::GetModelTypeMode()) {
        case FileManager::ModelTypeMode::A: text += "普通"; break;
        case FileManager::ModelTypeMode::B: text += "太め"; break;
        case FileManager::ModelTypeMode::C: text += "細め"; break;
        default: break;
    }
    KuiTools::SetLabelText(m_TextType, text);
}

// Looks the stadium up in the master data, which may not be there yet; the label then shows the
// number alone with a dash, as in "Stage0(-)".
void D_UITitle::RefreshStage() {
    const FieldType stage = FileManager::GetStageNo();
    const StadiumModel* model = GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetStadiumModel(stage) : nullptr;
    // A number that no stadium has, such as the default 0, shows a dash for the name.
    KuiTools::SetLabelText(m_TextStage,
                           Format("Stage{0}({1})", static_cast<int>(stage), model ? model->name : std::string("-")));
}

// Shows whether an interrupted match can be resumed. With no record at all, the label keeps its
// text, and the button is grey and disabled just as for an invalid record.
void D_UITitle::RefreshResume() {
    SaveDataInGameBackup* record = LocalDataManager::IsValid() ? LocalDataManager::I()->inGameData() : nullptr;
    bool valid = false;
    if (record) {
        valid = record->IsValid();
        std::string text = "中断データが存在しません";
        if (valid) {
            switch (record->Type()) {
                case ContinueDataType::InGameMatch: text = "通常試合の中断データが存在します。"; break;
                case ContinueDataType::QuestMeet:
                    text = "ミニゲーム：ピッチングマシーンの中断データが存在します。";
                    break;
                case ContinueDataType::QuestMatch: text = "ミニゲーム：試合系中断データが存在します"; break;
                default: break;
            }
        }
        KuiTools::SetLabelText(m_LbResule, text);
    }
    if (m_ButResume) {
        if (const Ref<Engine::Sprite> sprite = m_ButResume->GetComponent<Engine::Sprite>()) {
            KuiTools::SetColor(sprite, valid ? kResumeOn : kResumeOff);
        }
    }
    // The colour only shows the state; this is what blocks the press.
    KuiTools::SetEnabled(m_ButResume, valid);
}

// Launches

void D_UITitle::Launch(StartMode startMode, bool pitching, FileManager::HeadMode headMode,
                       std::optional<FileManager::ModelTypeMode> modelType, bool jump) {
    // The options are stored before either way of changing scene, so they are in place when the
    // match starts.
    FileManager::SetStartMode(startMode);
    // A batting launch leaves the stored pitcher input mode as it was.
    if (pitching) FileManager::SetPitcherInputMode(FileManager::PitcherInputMode::PitchingOneStep);
    FileManager::SetHeadMode(headMode);
    // With no model type given, the one last chosen with the A, B or C option buttons stays in
    // force.
    if (modelType) FileManager::SetModelTypeMode(*modelType);
    if (UIManager::IsValid()) UIManager::I()->ShowLoadingScreen(false);
    // A jump goes through AppSceneManager and its transition, while a load names the match scene
    // directly. Only the two plain four-head buttons jump.
    if (jump) {
        if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
    } else {
        Engine::Scenes::Load(kMatchScene);
    }
}

using Head = FileManager::HeadMode;
using Model = FileManager::ModelTypeMode;

// The user's side follows from baseball's order of play: the away team bats first, so batting
// launches use Away and pitching launches use Home.
void D_UITitle::OnPush4HeadBatting() {
    Launch(StartMode::Away, false, Head::Head4, std::nullopt, true);
}
void D_UITitle::OnPuch4HeadPitching() {
    Launch(StartMode::Home, true, Head::Head4, std::nullopt, true);
}
void D_UITitle::OnPush4HeadBattingA() {
    Launch(StartMode::Away, false, Head::Head4, Model::A, false);
}
void D_UITitle::OnPuch4HeadPitchingA() {
    Launch(StartMode::Home, true, Head::Head4, Model::A, false);
}
void D_UITitle::OnPush4HeadBattingC() {
    Launch(StartMode::Away, false, Head::Head4, Model::C, false);
}
void D_UITitle::OnPuch4HeadPitchingC() {
    Launch(StartMode::Home, true, Head::Head4, Model::C, false);
}
void D_UITitle::OnPush4HeadBattingD() {
    Launch(StartMode::Away, false, Head::Head4, Model::D, false);
}
void D_UITitle::OnPuch4HeadPitchingD() {
    Launch(StartMode::Home, true, Head::Head4, Model::D, false);
}
// The E buttons store the model type D, as the launcher always has.
void D_UITitle::OnPush4HeadBattingE() {
    Launch(StartMode::Away, false, Head::Head4, Model::D, false);
}
void D_UITitle::OnPuch4HeadPitchingE() {
    Launch(StartMode::Home, true, Head::Head4, Model::D, false);
}
void D_UITitle::OnPush3HeadBatting() {
    Launch(StartMode::Away, false, Head::Head3, std::nullopt, false);
}
void D_UITitle::OnPush3HeadPitching() {
    Launch(StartMode::Home, true, Head::Head3, std::nullopt, false);
}

// The tool scenes are loaded by name and store no match options first.
void D_UITitle::OnPushRealtimeMode() {
    Engine::Scenes::Load("RealtimeLobby");
}
void D_UITitle::OnPushMotionCheck() {
    Engine::Scenes::Load("MotionTest");
}
void D_UITitle::OnPushMotionViewer() {
    Engine::Scenes::Load("MotionViewer");
}
void D_UITitle::OnPushStageViewer() {
    Engine::Scenes::Load("StageViewer");
}
void D_UITitle::OnPushMovieDemo() {
    Engine::Scenes::Load("Demo");
}

// Options

void D_UITitle::OnPushA() {
    // Stored first, because RefreshModelType reads the value back from FileManager and takes no
    // argument.
    FileManager::SetModelTypeMode(Model::A);
    RefreshModelType();
}
void D_UITitle::OnPushB() {
    FileManager::SetModelTypeMode(Model::B);
    RefreshModelType();
}
void D_UITitle::OnPushC() {
    FileManager::SetModelTypeMode(Model::C);
    RefreshModelType();
}

// Steps around the 16 entries of the list as a ring, by place in the list and not by enum value.
// From place 0, left gives 15; from place 15, right computes 16, which is not below 16, and so
// gives 0.
FieldType D_UITitle::StepStage(FieldType stored, bool isLeft) {
    const auto n = static_cast<int>(EnableStageList.size());
    const auto found = std::find(EnableStageList.begin(), EnableStageList.end(), stored);
    // A stored number may be missing from the list, so the step restarts at an end instead of
    // failing: left gives the last entry, right the first. The next step then works normally.
    if (found == EnableStageList.end()) {
        Engine::Log::Error("stageListNo is Error");
        return isLeft ? EnableStageList[static_cast<size_t>(n - 1)] : EnableStageList[0];
    }
    const int i = static_cast<int>(found - EnableStageList.begin());
    if (isLeft) return EnableStageList[static_cast<size_t>(i >= 1 ? i - 1 : n - 1)];
    return EnableStageList[static_cast<size_t>(i + 1 < n ? i + 1 : 0)];
}

void D_UITitle::OnPushStageLeft() {
    FileManager::SetStageNo(StepStage(FileManager::GetStageNo(), true));
    RefreshStage();
}
void D_UITitle::OnPushStageRight() {
    FileManager::SetStageNo(StepStage(FileManager::GetStageNo(), false));
    RefreshStage();
}
// Stores the stage as given, without checking it against the list; StepStage and RefreshStage both
// cope with a number they do not know.
void D_UITitle::OnPushSelectStage(FieldType stage) {
    FileManager::SetStageNo(stage);
    RefreshStage();
}

void D_UITitle::OnToggleEditedAvatar() {
    if (!m_IsFinishSetup) return;
    // One change saves every toggle under the panel, by object name. The avatar toggles therefore
    // stay consistent when switching one also changes others, and toggles that are not about the
    // avatar are stored as well.
    for (const Ref<Engine::Toggle>& toggle : Object().GetComponentsInChildren<Engine::Toggle>(Inactive::Include)) {
        FileManager::SetAvatarCheckBoxState(toggle->Object().Name(), toggle->IsOn());
    }
}

void D_UITitle::OnToggleTapBattingMode() {
    if (!m_IsFinishSetup) return;
    // The handler gets no argument, so it asks for the toggle that is being changed; without one,
    // nothing is stored.
    if (const Ref<Engine::Toggle> toggle = Engine::Toggle::Current()) FileManager::SetTapBatting(toggle->IsOn());
}

void D_UITitle::OnTogglePitching2016() {
    if (!m_IsFinishSetup) return;
    if (const Ref<Engine::Toggle> toggle = Engine::Toggle::Current()) FileManager::SetPitchingTest2016(toggle->IsOn());
}

void D_UITitle::OnToggleDangerDisplay() {
    if (!m_IsFinishSetup) return;
    if (const Ref<Engine::Toggle> toggle = Engine::Toggle::Current()) FileManager::SetDangerDisplay(toggle->IsOn());
}

void D_UITitle::OnToggleTapDigest() {
    if (!m_IsFinishSetup) return;
    const Ref<Engine::Toggle> toggle = Engine::Toggle::Current();
    if (!toggle) return;
    FileManager::SetMainMode(MainGameMode::Match);
    // The digest has no option of its own: the toggle switches the in-game mode, which the next
    // opening of the launcher sets back to Normal.
    FileManager::SetIngameMode(toggle->IsOn() ? InGameMode::Digest : InGameMode::Normal, false);
}

void D_UITitle::OnPushResumePlay() {
    if (!m_Dialog) return;
    m_Dialog->Open("中断復帰確認", "中断データでプレイしますか？", UIDialog::Type::YesNo,
                   Bind(this, [](UIDialog::Result answer) {
                       if (answer != UIDialog::Result::Yes || !AppSceneManager::IsValid()) return;
                       // Set only after a Yes and before the jump, so that the match scene starts
                       // as a continuation.
                       AppSceneManager::I()->SetIsContinuePlay(true);
                       AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
                   }));
}

// Server setting

void D_UIServerSetting::OnStarted() {
    std::vector<std::string> names;
    // Names are added in the order of the server list, because OnChangeServer uses the selected
    // row as an index into that same list.
    for (const Engine::ClientSettings& server : Network::ServerList::Servers()) {
        names.push_back(Network::ServerList::Name(server));
    }
    if (m_PopServer) m_PopServer->SetItems(std::move(names));
    ShowChosen();
}

void D_UIServerSetting::OnChangeServer() {
    // ShowChosen sets the list's value itself; without this check, that would come back here as a
    // choice and call ShowChosen again.
    if (!m_PopServer || m_IsShowing) return;
    const int index = m_PopServer->SelectedIndex();
    // A negative index means no selection, and the cast below would turn it into a huge number.
    if (index < 0) return;
    Network::ServerList::Choose(static_cast<size_t>(index));
    ShowChosen();
}

void D_UIServerSetting::OnPushOpen() {
    if (!m_Window) return;
    // Refreshed before it appears, so the window opens on the current choice.
    ShowChosen();
    m_Window->SetActive(true);
}

void D_UIServerSetting::OnPushClose() {
    // An open drop-down is closed before the window that holds it is hidden.
    if (m_PopServer) m_PopServer->Close();
    if (m_Window) m_Window->SetActive(false);
}

void D_UIServerSetting::OnEditServer() {
    // Undoes typing by writing the chosen server's addresses back into the fields.
    if (!m_IsShowing) ShowChosen();
}

// Redraws the window from ServerList, which holds the choice; the widgets are only a view of it.
// Each widget is optional and skipped when not assigned.
void D_UIServerSetting::ShowChosen() {
    const Engine::ClientSettings chosen = Network::ServerList::Chosen();
    const std::string name = Network::ServerList::Name(chosen);
    // Setting the list's value and the fields' texts calls the handlers, which change nothing meanwhile.
    m_IsShowing = true;
    if (m_PopServer) m_PopServer->SetValue(name);
    KuiTools::SetLabelText(m_PopServerText, name);
    if (m_InputAppServer) m_InputAppServer->SetValue(chosen.appUrl);
    if (m_InputImgServer) m_InputImgServer->SetValue(chosen.imageUrl);
    // Lowered only after the last field is set, since each of these changes can call a handler.
    m_IsShowing = false;
    if (m_NextLaunchText) {
        // Compares the choice with the server the running game uses. Only the application address
        // counts, so two servers that differ in image address alone show no notice.
        m_NextLaunchText->Object().SetActive(chosen.appUrl != Engine::Host::Current().Settings().appUrl);
    }
}

void D_UIServerSetting::OnPushStart() {
    // Shown before the load is requested, as a sign that the press was taken.
    if (m_LoadingText) m_LoadingText->Object().SetActive(true);
    Engine::Scenes::Load(std::string(EnumName(GameSceneType::GameEntrance)));
}

void D_UIServerSetting::OnPushCleanCache() {
    // The setting is no screen panel: the blocking message goes over the panel above it, if there is one.
    CacheHelper::Clear(Object().GetComponentInParent<KuiPanel>(Inactive::Include));
}

}  // namespace Korvex
