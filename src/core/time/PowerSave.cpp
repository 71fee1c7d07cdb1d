#include "src/core/time/PowerSave.h"

#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/presentation/shadow/PlaneProjectionShadow.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/characters/HomeNpc.h"

namespace Korvex {

void PowerSave::SetEnablePowerSave(bool enable) {
    m_EnablePowerSave = enable;
    Apply();
}

void PowerSave::Apply() {
    if (InGameCharacterManager::IsValid()) ApplyToMatch();
    if (HomeCharaManager::IsValid()) ApplyToHome();
    m_OnChangeFramerate(Time::TargetFrameRate());
}

void PowerSave::SetHighFramerate() {
    Time::SetTargetFrameRate(FRAMERATE_HIGH);
}

void PowerSave::SetLowFramerate() {
    Time::SetTargetFrameRate(FRAMERATE_LOW);
}

void PowerSave::ApplyGameCharacterAvatar(Ref<GameCharacterAvatar> avatar) const {
    if (!avatar || !avatar->GetPlaneProjectionShadow()) return;
    ApplyPlaneProjectionShadow(avatar->GetPlaneProjectionShadow());
    ApplyPlaneProjectionShadow(avatar->PlaneProjectionShadowOnBat());
}

void PowerSave::ApplyGameCharacterNpc(Ref<HomeNpc> npc) const {
    if (!npc) return;
    for (const auto& shadow : npc->ProjectionShadows()) ApplyPlaneProjectionShadow(shadow);
}

void PowerSave::ApplyPlaneProjectionShadow(Ref<PlaneProjectionShadow> shadow) const {
    if (!shadow) return;
    shadow->SetType(m_EnablePowerSave ? PlaneProjectionShadow::Type::Single : PlaneProjectionShadow::defaultShadowType);
}

void PowerSave::ApplyToMatch() const {
    const auto characters = InGameCharacterManager::I();
    for (const auto& avatar : characters->Object().GetComponentsInChildren<GameCharacterAvatar>(Inactive::Include))
        ApplyGameCharacterAvatar(avatar);

    const auto applyTo = [this](const auto& controller) {
        if (controller) ApplyGameCharacterAvatar(controller->MyAvatar());
    };
    applyTo(characters->FirstCoacherController());
    applyTo(characters->ThirdCoacherController());
    applyTo(characters->UmpireController());
    for (const auto& umpire : characters->BaseUmpireControllers()) applyTo(umpire);
}

void PowerSave::ApplyToHome() const {
    const Ref<SceneObject> root = HomeCharaManager::I()->CharaRoot();
    if (!root) return;
    for (const auto& avatar : root->GetComponentsInChildren<GameCharacterAvatar>(Inactive::Include))
        ApplyGameCharacterAvatar(avatar);
    for (const auto& npc : root->GetComponentsInChildren<HomeNpc>(Inactive::Include)) ApplyGameCharacterNpc(npc);
}

}  // namespace Korvex
