#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Camera;
class ClipPlayer;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;
class UIOPlayerIconBase;

/// The base of a scene's UI manager: a redraw request, the creation of screens from templates, and waits for legacy
/// clips. The three roots under which screens are placed come from the scene.
class SceneUI : public Component {
public:
    /// A screen declared now and created on first use.
    struct LoadInfo {
        std::string fname;
        int layer = 9;
    };

    static constexpr const char* PlayerSimpleIconPath = "UIPlayerSimpleIcon";
    static constexpr const char* PlayerParamIconPath = "UIPlayerParamIcon";
    static constexpr const char* PlayerSmallIconPath = "UIPlayerSmallIcon";

    bool IsDirty() const { return m_Dirty; }
    void SetDirty() { m_Dirty = true; }

    /// A new object from the screen template `name` on object layer `layer`; none here.
    virtual Ref<SceneObject> InstantiateUI(const std::string& name, int layer, bool singleton);
    /// The user's data has changed.
    virtual void OnUpdateUserData() {}
    /// A new small portrait of a match player; his in-match soul is shown when `isPlayerInfoSoul`.
    Ref<UIOPlayerIconBase> InstantiatePlayerSimpleIcon(const std::shared_ptr<PlayerInfo>& info, bool isPlayerInfoSoul);
    /// A new small player icon of the card, or of the match player with his card's own soul, among this scene's
    /// screens.
    Ref<UIOPlayerIconBase> InstantiatePlayerSmallIcon(const CardPtr& ucdm);
    Ref<UIOPlayerIconBase> InstantiatePlayerSmallIcon(const std::shared_ptr<PlayerInfo>& info);

    /// Starts the default clip, or the named one, and calls back once it has stopped, one frame after the start at the
    /// earliest.
    void PlayAnimation(Ref<Engine::ClipPlayer> animation, Action onComplete);
    void PlayAnimation(Ref<Engine::ClipPlayer> animation, const std::string& animationName, Action onComplete);
    void WaitForAnimation(Ref<Engine::ClipPlayer> animation, Action onComplete);

    /// A small player icon of the card, or of the match player with his card's own soul, made under `parent` at its
    /// origin with its face loading; none when the template cannot be had.
    static Ref<UIOPlayerIconBase> InstantiatePlayerSmallIconSelf(const CardPtr& ucdm, Ref<SceneObject> parent);
    static Ref<UIOPlayerIconBase> InstantiatePlayerSmallIconSelf(const std::shared_ptr<PlayerInfo>& info,
                                                                 Ref<SceneObject> parent);

    /// A copy of the team's 3D logo from its bundle, unlit when asked; none when the bundle is not loaded.
    static Ref<SceneObject> Instantiate3DLogo(Baseball::Team team, bool unlit);

    Ref<SceneObject> Root2D() const { return m_GameUIRoot; }
    Ref<SceneObject> Root2DBG() const { return m_GameUIBGRoot; }

protected:
    /// The new object's component `T`; the object is activated in any case.
    template <class T>
    Ref<T> InstantiateUI(const std::string& name, int layer, bool singleton) {
        const Ref<SceneObject> created = InstantiateUI(name, layer, singleton);
        if (!created) return nullptr;
        const Ref<T> component = created->GetComponent<T>();
        created->SetActive(true);
        return component;
    }

    bool m_Dirty = false;
    Ref<SceneObject> m_GameUIRoot;
    Ref<SceneObject> m_Game3DUIRoot;
    Ref<SceneObject> m_GameUIBGRoot;

private:
    Routine WaitForAnimationRoutine(Ref<Engine::ClipPlayer> animation, Action onComplete);

    REFLECT(SceneUI, Component, m_GameUIRoot, m_Game3DUIRoot, m_GameUIBGRoot)
};

}  // namespace Korvex
