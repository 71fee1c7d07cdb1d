#pragma once

#include <array>
#include <optional>

#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/storage/FileManager.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class PopupList;
class Sprite;
class TextInput;
}  // namespace Engine

namespace Korvex {

class UIDialog;

/// The developers' launcher: match options kept in the preferences, the stadium, test matches in the match scene, the
/// tool scenes by name, and the resumption of an interrupted match. It keeps no state of its own: every option lives in
/// the preferences.
class D_UITitle final : public KuiPanel {
public:
    /// The stadiums that the stage arrows step through.
    static constexpr std::array<FieldType, 16> EnableStageList{
        FieldType::SapporoDoom,        FieldType::MiyagiStudium,   FieldType::SeibuDoom,
        FieldType::ChibaStudium,       FieldType::TokyoDoom,       FieldType::ZinguStudium,
        FieldType::YokohamaStudium,    FieldType::NagoyaDoom,      FieldType::OsakaDoom,
        FieldType::KousienStudium,     FieldType::HirosimaStudium, FieldType::FukuokaDoom,
        FieldType::PrefecturalStadium, FieldType::RiverbedStadium, FieldType::MunicipalStudium,
        FieldType::LocalStudium};

    /// The stage that one step from `stored` reaches; a number outside the list is logged and replaced by the list's
    /// last (left) or first (right) entry.
    static FieldType StepStage(FieldType stored, bool isLeft);

    void OnPush4HeadBatting();
    void OnPuch4HeadPitching();
    void OnPush4HeadBattingA();
    void OnPuch4HeadPitchingA();
    void OnPush4HeadBattingC();
    void OnPuch4HeadPitchingC();
    void OnPush4HeadBattingD();
    void OnPuch4HeadPitchingD();
    void OnPush4HeadBattingE();
    void OnPuch4HeadPitchingE();
    void OnPush3HeadBatting();
    void OnPush3HeadPitching();

    void OnPushRealtimeMode();
    void OnPushMotionCheck();
    void OnPushMotionViewer();
    void OnPushStageViewer();
    void OnPushMovieDemo();

    void OnPushA();
    void OnPushB();
    void OnPushC();
    void OnPushStageLeft();
    void OnPushStageRight();
    void OnPushSelectStage(FieldType stage);
    void OnToggleEditedAvatar();
    void OnToggleTapBattingMode();
    void OnTogglePitching2016();
    void OnToggleDangerDisplay();
    void OnToggleTapDigest();
    void OnPushResumePlay();
    void OnPushCpuLevelLeft() {}
    void OnPushCpuLevelRight() {}
    void OnPushQuickMotion() {}

protected:
    void Initialize() override;
    void OnStart() override;

private:
    /// How a test match is launched: its start mode, whether the user pitches, its head and model types, and whether
    /// it passes through the transition scene.
    void Launch(StartMode startMode, bool pitching, FileManager::HeadMode headMode,
                std::optional<FileManager::ModelTypeMode> modelType, bool jump);
    void RefreshToggles();
    void RefreshModelType();
    void RefreshStage();
    void RefreshResume();

    Ref<Engine::Label> m_TextLevel;
    Ref<Engine::Label> m_TextType;
    Ref<Engine::Label> m_TextVersion;
    Ref<Engine::Label> m_TextStage;
    Ref<Engine::Label> m_TextCpuLevel;
    Ref<Engine::Label> m_LbResule;
    Ref<Engine::Sprite> m_SprIconEasy;
    Ref<Engine::Sprite> m_SprIconNormal;
    Ref<Engine::Button> m_ButResume;
    bool m_IsFinishSetup = false;
    Ref<UIDialog> m_Dialog;

    REFLECT(D_UITitle, KuiPanel, m_TextLevel, m_TextType, m_TextVersion, m_TextStage, m_TextCpuLevel, m_LbResule,
            m_SprIconEasy, m_SprIconNormal, m_ButResume, OnPush4HeadBatting, OnPuch4HeadPitching, OnPush4HeadBattingA,
            OnPuch4HeadPitchingA, OnPush4HeadBattingC, OnPuch4HeadPitchingC, OnPush4HeadBattingD, OnPuch4HeadPitchingD,
            OnPush4HeadBattingE, OnPuch4HeadPitchingE, OnPush3HeadBatting, OnPush3HeadPitching, OnPushRealtimeMode,
            OnPushMotionCheck, OnPushMotionViewer, OnPushStageViewer, OnPushMovieDemo, OnPushA, OnPushB, OnPushC,
            OnPushStageLeft, OnPushStageRight, OnToggleEditedAvatar, OnToggleTapBattingMode, OnTogglePitching2016,
            OnToggleDangerDisplay, OnToggleTapDigest, OnPushResumePlay, OnPushCpuLevelLeft, OnPushCpuLevelRight,
            OnPushQuickMotion)
};

/// Chooses the server of the next launch among those of the command line, shows the chosen server's two addresses,
/// starts the game from the entrance scene, or clears the download caches. The addresses come with the server's keys
/// from its settings file, so the two fields show them and take no edits. The game talks to the server it started
/// on until the next launch: everything it holds came from that one.
class D_UIServerSetting final : public Component {
public:
    void OnChangeServer();
    void OnEditServer();
    void OnPushStart();
    void OnPushCleanCache();
    /// Opens and closes the window of the list and the addresses.
    void OnPushOpen();
    void OnPushClose();

protected:
    void OnStarted() override;

private:
    /// The chosen server's name in the list, and its addresses in the two fields.
    void ShowChosen();

    Ref<Engine::PopupList> m_PopServer;
    Ref<Engine::Label> m_PopServerText;
    Ref<Engine::TextInput> m_InputAppServer;
    Ref<Engine::TextInput> m_InputImgServer;
    Ref<Engine::Label> m_LoadingText;
    /// Says that the chosen server serves from the next launch on, while the game still talks to another.
    Ref<Engine::Label> m_NextLaunchText;
    Ref<Engine::SceneObject> m_Window;
    bool m_IsShowing = false;

    REFLECT(D_UIServerSetting, Component, m_PopServer, m_PopServerText, m_InputAppServer, m_InputImgServer,
            m_LoadingText, m_NextLaunchText, m_Window, OnChangeServer, OnEditServer, OnPushStart, OnPushCleanCache,
            OnPushOpen, OnPushClose)
};

/// A place for a frame-time display; it shows nothing of its own.
class D_UIProfiler final : public KuiPanel {
protected:
    void Initialize() override {}

    REFLECT(D_UIProfiler, KuiPanel)
};

/// A place for a scripted batter; it does nothing of its own.
class D_AIBatting final : public Component {
    REFLECT(D_AIBatting, Component)
};

/// A debug display of the runners; it draws nothing of its own.
class D_DisplayRunnerInfo final : public Component, public KuiDisplayDebug {
    REFLECT(D_DisplayRunnerInfo, Component)
};

}  // namespace Korvex
