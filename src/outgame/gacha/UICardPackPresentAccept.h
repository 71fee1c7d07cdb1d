#pragma once

#include <vector>

#include "src/data/records/CardPackRecords.h"
#include "src/data/records/GachaRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
class UICamera;
class Widget;
}  // namespace Engine

namespace Korvex {

class UICardPackGet;
class UICardPackSpGet;

/// Plays the card pack presents over the present box, one kind of event at a time as the box asks: packs opened by
/// the server, packs added, scout men attached and scout points gathered. It dims the box while a flow runs, and
/// each flow calls its `onComplete` once the user has seen it through. The flows that move packs and scout men show
/// them on the scout-point board, which each flow creates and destroys.
class UICardPackPresentAccept final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UICardPackPresentAccept";
    static constexpr float kDimAlpha = 0.6f;
    static constexpr float kFadeSeconds = 0.2f;

    /// Under `parent`, at its origin, undimmed, at `panelDepth`.
    static Ref<UICardPackPresentAccept> Instantiate(Ref<SceneObject> parent, int panelDepth);

    /// The opening of each pack, one after another, above the view.
    void OpenPresentPack(const std::vector<CardPackModel>& cardPacks, const std::vector<DrawCharaGachaModel>& results,
                         Action onComplete);
    /// Each pack on the pack get screen, then into the user's packs with the new scout men.
    void PackGet(const std::vector<UserCardPackModel>& addCardPacks, const std::vector<UserPackOpenerModel>& newOpeners,
                 Action onComplete);
    void PlayGetAtachScout(const std::vector<UserPackOpenerModel>& newOpeners, Action onComplete);
    void PlaySpGet(const std::vector<UserCardPackModel>& newCardPacks, int spPoint, Action onComplete);
    void Close();

    Ref<UICardPackSpGet> uiCardPackSpGet();
    Ref<UICardPackGet> uiPackGet();

protected:
    void Initialize() override;

private:
    void Dim(float alpha);
    void ShowPackGetLayer(bool show);
    Routine OpenPresentPackRoutine(std::vector<CardPackModel> cardPacks, std::vector<DrawCharaGachaModel> results,
                                   Action onComplete);
    void ShowPack(std::vector<UserCardPackModel> addCardPacks, std::vector<UserPackOpenerModel> newOpeners,
                  size_t index, Action onComplete);
    Routine DropRoutine(std::vector<UserCardPackModel> addCardPacks, std::vector<UserPackOpenerModel> newOpeners,
                        size_t index, Action onComplete);
    Routine RefreshRoutine(Ref<UICardPackSpGet> board);
    Routine AttachRoutine(std::vector<UserPackOpenerModel> newOpeners, std::vector<UserPackOpenerModel> changed,
                          Action onComplete);
    Routine CountUpRoutine(Ref<UICardPackSpGet> board);
    void DestroyBoard();
    void CloseBoard(Action then);
    static std::vector<UserCardPackModel> DisplayedPacks();

    Ref<Engine::Panel> m_panel;
    Ref<Engine::Widget> m_mask;
    Ref<SceneObject> m_packGetObj;
    Ref<SceneObject> m_packGetRoot;
    Ref<Engine::Camera> m_packGetUICamera;
    Ref<Engine::UICamera> m_packGetUIWidgetCamera;
    Ref<UICardPackSpGet> m_uiCardPackSpGet;
    Ref<UICardPackGet> m_uiPackGet;

    REFLECT(UICardPackPresentAccept, KuiPanel, m_panel, m_mask, m_packGetObj, m_packGetRoot, m_packGetUICamera,
            m_packGetUIWidgetCamera)
};

}  // namespace Korvex
