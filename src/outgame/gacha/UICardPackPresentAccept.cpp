#include "src/outgame/gacha/UICardPackPresentAccept.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/Widget.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/gacha/CardPackOpenManager.h"
#include "src/outgame/gacha/UICardPackGet.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/outgame/gacha/UserCardPackData.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UICardPackPresentAccept)

namespace {

constexpr const char* kPackGetTemplate = "Prefabs/UI/UICardPackGet";
constexpr int kPackGetEffectCameraDepth = 11;
constexpr int kPackGetCameraDepth = 12;
/// The opening sequences stand this far above the view.
constexpr int kOpeningDepthStep = 2;

}  // namespace

Ref<UICardPackPresentAccept> UICardPackPresentAccept::Instantiate(Ref<SceneObject> parent, int panelDepth) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICardPackPresentAccept> view =
        resources ? resources->Instantiate<UICardPackPresentAccept>(IO::Category::UI, kTemplate, parent) : nullptr;
    if (!view) return nullptr;
    view->Object().ResetLocalTransform();
    if (view->m_mask) view->m_mask->SetAlpha(0);
    if (view->m_panel) view->m_panel->SetDepth(panelDepth);
    return view;
}

void UICardPackPresentAccept::Initialize() {
    ShowPackGetLayer(false);
    if (m_mask) m_mask->SetAlpha(0);
}

void UICardPackPresentAccept::ShowPackGetLayer(bool show) {
    if (m_packGetObj) m_packGetObj->SetActive(show);
    if (m_packGetUIWidgetCamera) m_packGetUIWidgetCamera->SetEnabled(show);
}

void UICardPackPresentAccept::Dim(float alpha) {
    if (!m_mask) return;
    TweenUtils::Kill(*this, "mask", false);
    TweenUtils::OwnedBy(TweenUtils::DOAlpha(m_mask, alpha, kFadeSeconds), Ref<Referable>(this), "mask");
}

Ref<UICardPackSpGet> UICardPackPresentAccept::uiCardPackSpGet() {
    // The board is not built yet; none is made.
    if (!m_uiCardPackSpGet) Engine::Unimplemented();
    return m_uiCardPackSpGet;
}

Ref<UICardPackGet> UICardPackPresentAccept::uiPackGet() {
    if (m_uiPackGet) return m_uiPackGet;
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created =
        resources ? resources->InstantiateSceneObject(kPackGetTemplate, m_packGetRoot) : nullptr;
    if (!created) return nullptr;
    created->ResetLocalTransform();
    m_uiPackGet = created->GetComponent<UICardPackGet>();
    return m_uiPackGet;
}

void UICardPackPresentAccept::OpenPresentPack(const std::vector<CardPackModel>& cardPacks,
                                              const std::vector<DrawCharaGachaModel>& results, Action onComplete) {
    Dim(kDimAlpha);
    StartRoutine(OpenPresentPackRoutine(cardPacks, results, std::move(onComplete)));
}

Routine UICardPackPresentAccept::OpenPresentPackRoutine(std::vector<CardPackModel> cardPacks,
                                                        std::vector<DrawCharaGachaModel> results, Action onComplete) {
    // The two lists go index by index; a pack without its draw has nothing to show.
    for (size_t i = 0; i < cardPacks.size() && i < results.size(); ++i) {
        const Ref<CardPackOpenManager> sequence =
            CardPackOpenManager::Create(cardPacks[i], results[i], false, false, false);
        if (!sequence) continue;
        if (sequence->uiPanel()) sequence->uiPanel()->SetDepth((m_panel ? m_panel->Depth() : 0) + kOpeningDepthStep);
        while (sequence && !sequence->isEnd()) co_await NextFrame();
        if (sequence) Engine::Destroy(sequence->Object());
    }
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::PackGet(const std::vector<UserCardPackModel>& addCardPacks,
                                      const std::vector<UserPackOpenerModel>& newOpeners, Action onComplete) {
    Dim(kDimAlpha);
    ShowPackGetLayer(true);
    ShowPack(addCardPacks, newOpeners, 0, std::move(onComplete));
}

void UICardPackPresentAccept::ShowPack(std::vector<UserCardPackModel> addCardPacks,
                                       std::vector<UserPackOpenerModel> newOpeners, size_t index, Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (index >= addCardPacks.size()) {
        if (data) {
            data->AddUserCardPackData(addCardPacks);
            data->UpdateUserCardOpenerData(newOpeners);
        }
        // The board would drop each pack into its slot and move the scout men on; without it the flow ends here.
        uiCardPackSpGet();
        ShowPackGetLayer(false);
        if (onComplete) onComplete();
        return;
    }
    const CardPackModel* kind = addCardPacks[index].GetPackInfo();
    const Ref<UICardPackGet> screen = kind ? uiPackGet() : nullptr;
    if (!screen) {
        ShowPack(std::move(addCardPacks), std::move(newOpeners), index + 1, std::move(onComplete));
        return;
    }
    screen->SetCameraDepth(kPackGetEffectCameraDepth);
    if (m_packGetUICamera) m_packGetUICamera->SetDepth(kPackGetCameraDepth);
    ShowPackGetLayer(true);
    screen->Setup(*kind, false, nullptr,
                  Bind(this,
                       [this, addCardPacks, newOpeners, index, onComplete] {
                           if (!m_uiPackGet) return;
                           m_uiPackGet->Close(Bind(this, [this, addCardPacks, newOpeners, index, onComplete] {
                               if (m_uiPackGet) Engine::Destroy(m_uiPackGet->Object());
                               m_uiPackGet = nullptr;
                               ShowPackGetLayer(false);
                               ShowPack(addCardPacks, newOpeners, index + 1, onComplete);
                           }));
                       }),
                  [](int) {});
}

void UICardPackPresentAccept::PlayGetAtachScout(const std::vector<UserPackOpenerModel>& newOpeners, Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    const bool nothingToShow =
        !packs || packs->GetChangeActiveOpeners(newOpeners).empty() || packs->GetFreeCardPackCount() == 0;
    if (!nothingToShow) uiCardPackSpGet();  // the board would attach the new scout men to the waiting packs
    if (data) data->UpdateUserCardOpenerData(newOpeners);
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::PlaySpGet(const std::vector<UserCardPackModel>& /*newCardPacks*/, int /*spPoint*/,
                                        Action onComplete) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = data ? data->GetUserCardPackData() : nullptr;
    if (packs && packs->HasCardSetOpener()) uiCardPackSpGet();  // the board would count the points up
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::Close() {
    Dim(0);
    if (m_uiCardPackSpGet) {
        m_uiCardPackSpGet->Close(Bind(this, [this] {
            if (m_uiCardPackSpGet) Engine::Destroy(m_uiCardPackSpGet->Object());
            m_uiCardPackSpGet = nullptr;
        }));
    }
}

}  // namespace Korvex
