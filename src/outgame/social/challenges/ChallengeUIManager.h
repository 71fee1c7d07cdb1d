#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "src/core/base/SingletonComponent.h"
#include "src/outgame/social/challenges/ChallengeDirector.h"

namespace Engine {
class Camera;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIChallengePanelBase;
class UIDialog;

/// The challenge scene's panels by state, made from their templates under the home interface (or, with no home,
/// under this object), and its message box.
class ChallengeUIManager final : public SingletonComponent<ChallengeUIManager> {
public:
    using State = ChallengeDirector::State;
    static constexpr const char* kPanelPath = "Prefabs/UI/Panel/";
    static constexpr const char* kItemPath = "Prefabs/UI/Item/";
    static constexpr int kDialogDepth = 2000;

    /// Registers the top panel and loads it.
    void Load();
    void AddPanelUIPath(State state, std::string name);
    Ref<UIChallengePanelBase> LoadPanelUI(State state);
    void ShowUI(State state);
    void HideUI(State state);
    void Draw(State state);
    void Open(Action onComplete);
    /// Closes every shown panel; the first of them completes.
    void Close(Action onComplete);
    void HideAllUI();
    void HideAllUIRemoveTarget(State state);
    Ref<UIDialog> dialog();
    Ref<UIChallengePanelBase> Panel(State state) const;

    /// A row of class `T` from its template, under `parent` with its transform reset, whose depths follow `parent`.
    template <class T>
    Ref<T> InstantiateItem(Ref<Engine::Widget> parent);

    const std::vector<Ref<Engine::Camera>>& Cameras() const { return m_Cameras; }

protected:
    void Initialize() override;

private:
    Ref<SceneObject> UIRoot() const;
    Ref<SceneObject> InstantiateItemObject(Ref<Engine::Widget> parent, const std::string& className);

    Ref<UIDialog> m_dialog;
    OrderedMap<State, std::string> m_uiPanelPathDic;
    OrderedMap<State, Ref<UIChallengePanelBase>> m_uiPanelDic;
    std::vector<Ref<Engine::Camera>> m_Cameras;

    REFLECT(ChallengeUIManager, Component)
};

template <class T>
Ref<T> ChallengeUIManager::InstantiateItem(Ref<Engine::Widget> parent) {
    const Ref<SceneObject> created = InstantiateItemObject(parent, T::kTemplate);
    if (!created) return nullptr;
    const Ref<T> item = created->GetComponent<T>();
    if (!item) {
        Destroy(created);
        return nullptr;
    }
    item->SetParentWidget(parent);
    return item;
}

}  // namespace Korvex
