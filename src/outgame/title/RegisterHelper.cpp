/*
 * Both answers rest on the same check of the stored user meta, made afresh at each call and kept
 * nowhere here.
 */
#include "src/outgame/title/RegisterHelper.h"

#include "src/data/storage/FileManager.h"

namespace Korvex {

bool RegisterHelper::IsRegisterFinished() {
    return FileManager::VerifyUserDataMeta();
}

GameSceneType RegisterHelper::GetNextScene() {
    return FileManager::VerifyUserDataMeta() ? GameSceneType::GameEntrance : GameSceneType::Register;
}

}  // namespace Korvex
