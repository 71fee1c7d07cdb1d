/*
 * Builds the registration's panels and terms page, rocks the chosen team's 3D logo behind them,
 * and gives the tutorial the names chosen so far. RegisterManager::Setup sets up the interface
 * before it builds the effect mapping, and Shutdown takes both down again. Showing a team's logo
 * hides the others first, then wakes the one kept for that team or makes it. A new logo starts as
 * an empty, already swinging holder, and its model is hung beneath it when the load ends.
 */
#include "src/outgame/title/register/RegisterManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/tween/ObjectTweens.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/title/register/UIRegisterPanels.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIWebViewDialog.h"

namespace Korvex {

REGISTER(RegisterUIManager)
REGISTER(RegisterManager)
REGISTER(RegisterManager::EffectTemplate)

// The tutorial's talk names the user and his club by the names being chosen, through this hook.
[[maybe_unused]] static const bool kAnswersTheTutorial = [] {
    // Installed during static initialization, so no call from the registration is needed. The
    // manager is looked up each time the hook is asked, which gives the names as they stand at
    // that moment, and nullopt tells the tutorial that no registration is running.
    TutorialEventUIManager::Registration() = []() -> std::optional<TutorialEventUIManager::RegistrationNames> {
        const Ref<RegisterManager> registration = RegisterManager::I();
        if (!registration) return std::nullopt;
        return TutorialEventUIManager::RegistrationNames{registration->UserName(), registration->TeamName(),
                                                         registration->UserTeam()};
    };
    return true;
}();

namespace {

// The team's number is padded to two digits: 3 gives "Common/Logos/03/swish".
constexpr const char* kLogoBundle = "Common/Logos/{0:D2}/swish";
constexpr const char* kLogoAsset = "3D_Logo";

}  // namespace

void RegisterUIManager::Setup() {
    CreateCollections(1);
    SetupUi();
    SetSetupEnd();
}

void RegisterUIManager::SetupUi() {
    m_uiRegisterSelectTeam = UIRegisterPanel::Instantiate<Korvex::UIRegisterSelectTeam>(Root2D());
    m_uiRegisterTeamConfirm = UIRegisterPanel::Instantiate<Korvex::UIRegisterTeamConfirm>(Root2D());
    m_uiRegisterEntryName = UIRegisterPanel::Instantiate<Korvex::UIRegisterEntryName>(Root2D());
    // A panel whose template could not be made is null and is skipped, so the others still work.
    // Each one is hidden after its set-up and stays so until its own Open shows it.
    for (const Ref<UIRegisterPanel> panel : std::initializer_list<Ref<UIRegisterPanel>>{
             m_uiRegisterSelectTeam, m_uiRegisterTeamConfirm, m_uiRegisterEntryName}) {
        if (!panel) continue;
        panel->Setup();
        panel->Hide();
    }
}

void RegisterUIManager::OpenTerms() {
    // The member doubles as the "page is open" flag: a second tap while the page is up does
    // nothing.
    if (m_uiWebViewDialog) return;
    m_uiWebViewDialog = UIWebViewDialog::Instantiate(Root2D());
    if (!m_uiWebViewDialog) return;
    // Closing must clear the member as well as destroy the page, or the check above would refuse
    // to open the terms again.
    m_uiWebViewDialog->OpenTerms(Bind(this, [this] {
        if (m_uiWebViewDialog) Destroy(m_uiWebViewDialog->Object());
        m_uiWebViewDialog = nullptr;
    }));
}

void RegisterManager::Setup() {
    if (const Ref<RegisterUIManager> ui = RegisterUIManager::I()) ui->Setup();
    m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
}

void RegisterManager::Shutdown() {
    // Once the mapping is gone, ShowCircle returns early, so a late call makes no effect.
    m_effectTemplates.clear();
    if (m_effectMapping) m_effectMapping->Dispose();
    m_effectMapping.reset();
    if (const Ref<RegisterUIManager> ui = RegisterUIManager::I()) ui->Shutdown();
}

// Covers a manager destroyed without Shutdown. After a Shutdown the mapping is already null and
// this step does nothing.
void RegisterManager::OnDestroyed() {
    if (m_effectMapping) m_effectMapping->Dispose();
    m_effectMapping.reset();
    SingletonComponent::OnDestroyed();
}

void RegisterManager::ShowCircle() {
    // The circle is made once and kept: further calls return while it is held. Before Setup there
    // is no mapping to make it from.
    if (m_circleEffect || !m_effectMapping) return;
    m_circleEffect = m_effectMapping->Instantiate(EffectType::BackCircle, {.parent = m_effectRoot});
}

// Hiding first keeps at most one logo active. An entry that holds null counts as missing and is
// made anew.
void RegisterManager::ShowTeamLogo(Baseball::Team team) {
    HideTeamLogo();
    Ref<SceneObject> logo;
    if (m_logoDic.TryGetValue(team, logo) && logo) {
        logo->SetActive(true);
    } else {
        CreateLogo(team);
    }
}

void RegisterManager::HideTeamLogo() {
    // Logos are switched off rather than destroyed, so going back to a team needs no second load.
    for (const auto& [team, logo] : m_logoDic) {
        if (logo) logo->SetActive(false);
    }
}

Ref<SceneObject> RegisterManager::TeamLogo(Baseball::Team team) const {
    Ref<SceneObject> logo;
    m_logoDic.TryGetValue(team, logo);
    return logo;
}

void RegisterManager::CreateLogo(Baseball::Team team) {
    const Ref<SceneObject> logo = SceneObject::Create("Logo");
    logo->SetParent(m_logoRoot, Keep::LocalValues);
    if (m_logoRoot) logo->SetLayer(m_logoRoot->Layer());  // seen by the camera of the screens behind which it turns
    logo->SetLocalPosition(Vector3::Zero);
    // The swing starts at one end, -15 degrees, and the tween turns it to +15 in 2 seconds and
    // back in another 2.
    logo->SetLocalRotation(Quaternion::Euler({0, -kLogoSwingDegrees, 0}));
    // Entered before the load starts, so that the logo can be hidden or found while its model is
    // still on the way. If the user moves to another team meanwhile, the model lands under a
    // hidden holder and does not show.
    m_logoDic[team] = logo;

    const Vector3 scale = logo->LocalScale();
    logo->SetLocalScale({kLogoScale, kLogoScale, scale.z});
    Engine::Tweens::Rotate(logo, {0, kLogoSwingDegrees, 0}, kLogoSwingSeconds)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .Play();

    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(
        Format(kLogoBundle, static_cast<int>(team)), kLogoAsset,
        [logo](Engine::AssetPtr asset) {
            // The load may end after the holder is gone. The callback captures the holder and not
            // the manager, so it does not depend on the manager's life.
            if (!logo) return;
            const Ref<SceneObject> source = Engine::AssetCast<SceneObject>(asset);
            if (!source) return;
            const Ref<SceneObject> copy = Instantiate(source);
            copy->SetParent(logo, Keep::LocalValues);
            // The holder's layer was set before it had children, and the copy brings the layers of
            // its asset, so the whole copy is moved to the holder's layer.
            copy->SetLayerRecursively(logo->Layer());
        },
        {}, PosType::TAIL, [](Network::ErrorCode) {});  // a failed load leaves the logo empty
}

}  // namespace Korvex
