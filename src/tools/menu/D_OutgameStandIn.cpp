#include "src/tools/menu/D_OutgameStandIn.h"

#include "engine/assets/Resources.h"
#include "src/net/api/cards/CardPackRequestManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIGlobalMenu.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(D_OutgameStandIn)

namespace {

/// Above the menu's own panels.
constexpr int kBarDepth = 100;
constexpr const char* kDebugOptionTemplate = "Prefabs/UI/UIDebugOption";
const Vector3 kGlobalMenuPlace{-300, 360, 0};
const Vector3 kDebugOptionPlace{220, 360, 0};

}  // namespace

void D_OutgameStandIn::OnClickOpen() {
    if (!m_root) return;
    if (m_menu) m_menu->SetActive(false);
    Object().SetActive(false);
    // As an out-game scene's download does, so that the footer's scouting screen has the packs to show and open.
    CardPackRequestManager::RequestPackInfo({});
    if (const Ref<ResourceManager> resources = ResourceManager::I()) resources->CacheRequest("Effects/ef-CardPack", {});
    const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instantiate(m_root, {});
    if (footer) footer->SetDepth(kBarDepth);
    UIUserStatusHeader::Instantiate(m_root, Bind(this, [] {
                                        if (const Ref<UIGlobalFooter> bar = UIGlobalFooter::Instance())
                                            bar->OnClickedScout();
                                    }));
    UIGlobalFooter::Open();
    UIUserStatusHeader::Open();
    // The drop-down menu, which no scene places yet, stands below the header's left end.
    if (const Ref<UIGlobalMenu> menu = UIGlobalMenu::Instantiate(m_root)) {
        menu->Object().SetLocalPosition(kGlobalMenuPlace);
        menu->Show();
    }
    // The developers' batting mode switch.
    if (const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>(kDebugOptionTemplate)) {
        const Ref<SceneObject> option = Engine::Instantiate(source);
        option->SetParent(m_root, Keep::LocalValues);
        option->SetLocalPosition(kDebugOptionPlace);
    }
}

}  // namespace Korvex
