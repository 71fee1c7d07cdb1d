#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/reflect/Enum.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/registry/GameUISingleton.h"

namespace Engine {
class Camera;
}

namespace Korvex {

/// Shared by every screen registry, whatever its enumeration.
class GameUIBase {
public:
    /// The scene's cameras of the UI under the 2D root.
    static std::vector<Ref<Engine::Camera>> CamerasUnder(Ref<SceneObject> root);
    /// A copy of the screen template `name`, named `name`, under the root of its layer, at the root's origin and on
    /// that layer throughout; none when there is no such template.
    static Ref<SceneObject> CreateScreen(const std::string& name, int layer, Ref<SceneObject> root2D,
                                         Ref<SceneObject> root3D, Ref<SceneObject> rootBG);
};

/// A scene's screens by its screen enumeration: created from templates, or declared and created on first use; shown
/// and hidden, with the list of shown ones; removed. `CLASS` is the concrete registry, `EType` the enumeration.
///
/// The concrete registry creates the four collections in its own set-up, before it adds or declares a screen; until
/// then the look-ups answer none and the rest does nothing. New screens are registered hidden, as `Game` screens with
/// the count of screens as a provisional depth, until their `Setup` applies the layer depth.
template <class CLASS, class EType>
class GameUI : public GameUISingleton<CLASS> {
public:
    using UIKey = int32_t;

    bool IsLoaded() const { return m_SetupEnd; }
    const std::vector<Ref<Engine::Camera>>& Cameras() const { return m_Cameras; }

    /// Ends every registered screen; nothing is hidden or destroyed.
    void Shutdown() {
        if (!m_HasCollections) return;
        for (const Ref<KuiPanel>& panel : m_RegisteredPanelList) {
            if (panel) panel->Shutdown();
        }
    }

    Ref<SceneObject> InstantiateUI(const std::string& name, int layer, bool /*singleton*/) override {
        return GameUIBase::CreateScreen(name, layer, this->m_GameUIRoot, this->m_Game3DUIRoot, this->m_GameUIBGRoot);
    }

    /// The screen of a key; a declared one is created, hidden and set up on its first request.
    Ref<KuiPanel> GetUI(EType type) {
        if (!m_HasCollections) return nullptr;
        if (const Ref<KuiPanel>* panel = m_DicUI.Find(Key(type))) return *panel;
        const SceneUI::LoadInfo* info = m_DicLoadInfo.Find(Key(type));
        if (!info) return nullptr;
        const Ref<KuiPanel> panel = AddUI<KuiPanel>(type, info->fname, info->layer, true);
        if (panel) panel->Setup();
        return panel;
    }
    /// The registry's screen of a key as a `T`; none without a registry, or when the screen is missing or of another
    /// class.
    template <class T>
    static Ref<T> ScreenAs(EType type) {
        const Ref<CLASS> registry = CLASS::I();
        return registry ? Ref<T>(dynamic_cast<T*>(registry->GetUI(type).Get())) : Ref<T>();
    }
    /// The first registered screen whose object has exactly that name.
    Ref<KuiPanel> GetUI(const std::string& uiName) const {
        if (!m_HasCollections) return nullptr;
        for (const Ref<KuiPanel>& panel : m_RegisteredPanelList) {
            if (panel && panel->Object().Name() == uiName) return panel;
        }
        return nullptr;
    }

    virtual Ref<KuiPanel> ShowUI(EType type) {
        const Ref<KuiPanel> panel = GetUI(type);
        if (panel) {
            panel->Show();
            AddShowList(panel);
        }
        return panel;
    }
    template <class T>
    Ref<T> ShowUI(EType type) {
        return Ref<T>(dynamic_cast<T*>(ShowUI(type).Get()));
    }
    virtual void HideUI(EType type) { HideUI(GetUI(type)); }
    void HideUI(Ref<KuiPanel> panel) {
        if (!panel) return;
        panel->Hide();
        RemoveShowList(panel);
    }
    /// Hides every registered screen, and empties the show list of whatever stands in it.
    void HideAll() {
        if (!m_HasCollections) return;
        for (const Ref<KuiPanel>& panel : m_RegisteredPanelList) {
            if (panel) panel->Hide();
        }
        m_ShowList.clear();
    }
    /// Hides, ends, destroys and unregisters; a declaration stays, so the next request makes a fresh copy.
    void RemoveUI(EType type) {
        HideUI(type);
        if (!m_HasCollections) return;
        const Ref<KuiPanel>* found = m_DicUI.Find(Key(type));
        if (!found || !*found) return;
        const Ref<KuiPanel> panel = *found;
        panel->Shutdown();
        std::erase(m_RegisteredPanelList, panel);
        Destroy(panel->Object());
        m_DicUI.erase(Key(type));
    }

    void AddShowList(Ref<KuiPanel> panel) {
        if (!m_HasCollections) return;
        if (std::ranges::find(m_ShowList, panel) == m_ShowList.end()) m_ShowList.push_back(panel);
    }
    void RemoveShowList(Ref<KuiPanel> panel) {
        if (m_HasCollections) std::erase(m_ShowList, panel);
    }
    const std::vector<Ref<KuiPanel>>& ShowList() const { return m_ShowList; }

    /// Refreshes every shown screen, in the order of the show list.
    void OnUpdateUserData() override {
        for (const Ref<KuiPanel>& panel : std::vector<Ref<KuiPanel>>(m_ShowList)) {
            if (panel) panel->OnUpdateUserData();
        }
    }

    void OnFrame() override { OnUpdate(); }

    /// Creates the show list, the screen map, the registered list and the declarations.
    void CreateCollections(size_t capacity) {
        m_HasCollections = true;
        m_RegisteredPanelList.reserve(capacity);
        m_ShowList.reserve(capacity);
    }

protected:
    void Initialize() override {
        m_SetupEnd = false;
        m_Cameras = GameUIBase::CamerasUnder(this->m_GameUIRoot);
    }
    virtual void OnUpdate() {}
    void SetSetupEnd() { m_SetupEnd = true; }

    /// Creates and registers a screen of a new key; none for a key that is taken.
    template <class T>
    Ref<T> AddUI(EType type, const std::string& name, int layer = 9, bool bFirstHide = true) {
        if (m_DicUI.Find(Key(type))) return nullptr;
        const Ref<T> instance = SceneUI::InstantiateUI<T>(name, layer, true);
        RegisterUI<T>(type, instance, bFirstHide);
        return instance;
    }
    /// The object form: no key check, no layer type, depth or first hide.
    Ref<SceneObject> AddUIObject(EType type, const std::string& name, int layer = 9) {
        const Ref<SceneObject> created = InstantiateUI(name, layer, false);
        const Ref<KuiPanel> panel = created ? created->GetComponent<KuiPanel>() : nullptr;
        if (!panel) {
            LogMissingComponent(type);
            return created;
        }
        m_DicUI[Key(type)] = panel;
        m_RegisteredPanelList.push_back(panel);
        return created;
    }
    template <class T>
    void RegisterUI(EType type, Ref<T> instance, bool bFirstHide) {
        if (!instance) {
            LogMissingComponent(type);
            return;
        }
        m_DicUI[Key(type)] = instance;
        m_RegisteredPanelList.push_back(instance);
        instance->SetUILayer(UI::LayerType::Game);
        instance->SetDepth(static_cast<int>(m_DicUI.size()));
        if (bFirstHide) instance->Hide();
    }
    /// A later declaration of the same key replaces the earlier.
    void AddInfo(EType type, const std::string& fname, int layer = 9) { m_DicLoadInfo[Key(type)] = {fname, layer}; }
    template <class T>
    Ref<T> LoadUIFromInfo(EType type) {
        const SceneUI::LoadInfo* info = m_DicLoadInfo.Find(Key(type));
        if (!info) throw std::out_of_range("no screen is declared for " + KeyName(type));
        return AddUI<T>(type, info->fname, info->layer, true);
    }
    template <class T>
    void LoadUI(EType type, Engine::Callback<void(Ref<T>)> onComplete) {
        const Ref<T> ui = LoadUIFromInfo<T>(type);
        if (onComplete) onComplete(ui);
    }

    bool m_SetupEnd = false;
    OrderedMap<UIKey, Ref<KuiPanel>> m_DicUI;
    std::vector<Ref<KuiPanel>> m_RegisteredPanelList;
    std::vector<Ref<KuiPanel>> m_ShowList;
    OrderedMap<UIKey, SceneUI::LoadInfo> m_DicLoadInfo;
    std::vector<Ref<Engine::Camera>> m_Cameras;
    bool m_HasCollections = false;

private:
    static UIKey Key(EType type) { return static_cast<UIKey>(type); }
    static std::string KeyName(EType type) {
        if constexpr (requires { Engine::EnumName(type); }) {
            return std::string(Engine::EnumName(type));
        } else {
            return std::to_string(Key(type));
        }
    }
    void LogMissingComponent(EType type) const {
        Engine::Log::Error("Error no component <" + KeyName(type) + "> in " + this->Object().Name());
    }
};

}  // namespace Korvex
