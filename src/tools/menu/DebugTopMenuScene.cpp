/*
 * Turns the decisions of the solo-match menu into stored preferences and a scene jump. OnPreRun
 * first deals with a saved match: resuming it leaves this scene at once, while declining deletes
 * the backup and lets the normal start go on. OnRun then opens the menu, whose result comes back
 * through OnSoloModeResult. That method writes FileManager and GlobalDataManager before it
 * requests the match scene.
 */
#include "src/tools/menu/DebugTopMenuScene.h"

#include "engine/scene/Time.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/tools/repro/ReproRecorder.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(DebugTopMenuScene)

void DebugTopMenuScene::OnPreRun() {
    if (UIManager::IsValid()) {
        UIManager::I()->HideLoadScreen();
        UIManager::I()->HideConnectingScreen();
    }
    // The offer needs the saved data as well as the managers for dialogs and texts. If one of
    // these is absent, the scene starts normally and a backup is left untouched.
    if (LocalDataManager::IsValid() && LocalDataManager::I()->IsExiestQuestTemporarySaveData() &&
        UIManager::IsValid() && MessageManager::IsValid()) {
        const Ref<MessageManager> messages = MessageManager::I();
        UIManager::I()->ShowErrorDialog(messages->GetMessage("CONTINUE_DIALOG_TITLE"),
                                        messages->GetMessage("CONTINUE_DIALOG_BODY"), UIDialog::Type::YesNo,
                                        Bind(this, [this](UIDialog::Result answer) {
                                            if (answer == UIDialog::Result::Yes) {
                                                if (AppSceneManager::IsValid()) {
                                                    AppSceneManager::I()->SetIsContinuePlay(true);
                                                    AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
                                                }
                                                return;
                                            }
                                            // Any answer but Yes discards the backup, and only
                                            // then does the base step held back by the return
                                            // below take place.
                                            if (LocalDataManager::IsValid())
                                                LocalDataManager::I()->DeleteInGameBackup();
                                            GameScene::OnPreRun();
                                        }));
        return;
    }
    GameScene::OnPreRun();
}

void DebugTopMenuScene::OnRun() {
    if (m_UI) m_UI->Open(Bind(this, &DebugTopMenuScene::OnSoloModeResult));
    GameScene::OnRun();
}

void DebugTopMenuScene::OnSoloModeResult(UISoloModeTop::Result result, CardPtr card) {
    // Results 0 and 1 start a match. From 2 upwards the scene goes to home before any preference
    // is written or a loaded replay is taken.
    if (static_cast<int>(result) > 1) {
        RequestJumpScene(GameSceneType::HomeLeague);
        return;
    }
    // A reproduction record that a developer loaded plays its match again: its seed, in its stadium.
    const std::optional<KorvexDebug::Ingame::ReproRecorder::Replay> replay =
        KorvexDebug::Ingame::ReproRecorder::TakeReplay();
    FileManager::SetMainMode(MainGameMode::Solo);
    FileManager::SetSkyType(m_UI->selectedSkyType());
    FileManager::SetIngameMode(InGameMode::Normal, result == UISoloModeTop::Result::CreateAllStar);
    const FieldType field = m_UI->SelectedField();
    // A replay whose field is Unknown still supplies its seed, but the stadium then comes from the
    // menu.
    FileManager::SetStageNo(replay && replay->field != FieldType::Unknown ? replay->field : field);
    FileManager::SetInning(static_cast<int>(m_UI->SelectedInning()));
    // The side that bats first is the visiting one, hence Away.
    FileManager::SetStartMode(m_UI->IsBattingFirst() ? StartMode::Away : StartMode::Home);
    if (GlobalDataManager::IsValid()) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        // The system's millisecond tick count, as a signed 32-bit number that wraps.
        data->SetPvpGameRandomSeed(replay ? replay->seed
                                          : static_cast<int>(static_cast<uint32_t>(Engine::Time::TickCount())));
        data->SetSelectStarter(std::move(card));
    }
    RequestJumpScene(GameSceneType::InGameNormal);
}

}  // namespace Korvex
