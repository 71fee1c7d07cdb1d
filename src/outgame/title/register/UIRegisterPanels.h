#pragma once

#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class TextInput;
class Toggle;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class UIDialog;

/// The base of the registration's panels: a full-screen mask that blocks touches while a request is under way.
class UIRegisterPanel : public KuiPanel {
public:
    static constexpr int MaskDepth = 100;

    /// A copy of the UI template named after the panel's class (`T::kTemplate`), under `parent`.
    template <class T>
    static Ref<T> Instantiate(Ref<SceneObject> parent) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        if (!resources) return nullptr;
        const Ref<SceneObject> object = resources->Instantiate(IO::Category::UI, T::kTemplate, parent);
        if (!object) return nullptr;
        // The template's own local values, under the parent.
        object->SetLocalPosition(Vector3::Zero);
        object->SetLocalRotation(Quaternion::Identity);
        object->SetLocalScale({1, 1, 1});
        return object->GetComponent<T>();
    }

    void Show() override;
    void TouchEnable();
    void TouchDisable();
    bool IsTouchEnabled() const;

protected:
    void Initialize() override;

    Ref<Engine::Widget> m_maskWidget;

    REFLECT(UIRegisterPanel, KuiPanel, m_maskWidget)
};

/// One team of the list: its button and its logo.
class UIRegisterTeamItem final : public KuiObject {
public:
    /// Shows the team's logo, with its name beneath.
    void SetData(Baseball::Team team);
    /// Adds the delegate to the button's clicks, after dropping those that `owner` added before.
    void SetOnPushTeam(Ref<Referable> owner, Action onPush);
    void SetupTeamTexture(Baseball::Team team);
    Ref<Engine::Button> TeamButton() const { return m_teamButton; }

protected:
    void Initialize() override {}

private:
    Ref<Engine::Button> m_teamButton;
    Ref<AppUITexture> m_teamLogoTexture;
    Ref<Engine::Label> m_teamNameLabel;

    REFLECT(UIRegisterTeamItem, KuiObject, m_teamButton, m_teamLogoTexture, m_teamNameLabel)
};

/// The list of the twelve teams.
class UIRegisterSelectTeam final : public UIRegisterPanel {
public:
    static constexpr const char* kTemplate = "UIRegisterSelectTeam";
    void Open(Callback<void(Baseball::Team)> onDecide);
    void SetupTeamSymbol();
    void OnPushTeam(int index);
    void Close() { Hide(); }
    /// Asks whether to go back to the title.
    void OnClickBack();

protected:
    void OnUpdate() override;

private:
    std::vector<Ref<UIRegisterTeamItem>> m_teamItem;
    Callback<void(Baseball::Team)> m_onDecide;
    Ref<UIDialog> m_dialog;
    /// When the list was opened, or last stood under the guide's talk, in unscaled seconds: a tap just after it is the
    /// end of the tap that showed it.
    double m_coveredAt = 0;

    REFLECT(UIRegisterSelectTeam, UIRegisterPanel, m_teamItem, OnClickBack)
};

/// The chosen team's name, with cancel and decide.
class UIRegisterTeamConfirm final : public UIRegisterPanel {
public:
    static constexpr const char* kTemplate = "UIRegisterTeamConfirm";
    void Open(Baseball::Team team, Action onCancel, Action onDecide);
    void OnPushCancel();
    void OnPushDecide();
    void Close() { Hide(); }

private:
    Ref<Engine::Label> m_teamNameLabel;
    Action m_onCancel;
    Action m_onDecide;

    REFLECT(UIRegisterTeamConfirm, UIRegisterPanel, m_teamNameLabel, OnPushCancel, OnPushDecide)
};

/// The user name, the terms check box and decide, over the chosen team's logo.
class UIRegisterEntryName final : public UIRegisterPanel {
public:
    static constexpr const char* kTemplate = "UIRegisterEntryName";
    static constexpr int kNameLimit = 12;
    static constexpr int kNameShortest = 2;
    static constexpr const char* LogoBundlePath = "Common/Logos/{0:D2}/world";
    static constexpr const char* LogoAssetPath = "world_logo_256_{0:D2}";

    void Open(Baseball::Team team, Action onBack, Callback<void(const std::string&)> onDecide, Action onTerms);
    /// The name has 2 to 12 units and the terms are accepted.
    bool IsValidButton() const;
    void SetupTeamLogo(Baseball::Team team);
    void Close() { Hide(); }

    void OnChangeName();
    void OnChangeTerms();
    void OnPushBack();
    void OnPushTerms();
    void OnPushDecide();

    Ref<Engine::TextInput> NameInput() const { return m_nameInput; }
    Baseball::Team LogoTeam() const { return m_teamId; }

protected:
    void Initialize() override;

private:
    void UpdateDecideButton();

    Ref<Engine::TextInput> m_nameInput;
    Ref<Engine::Toggle> m_termsToggle;
    Ref<Engine::Button> m_decideButton;
    Ref<Engine::Label> m_cautionLabel;
    Ref<SceneObject> m_holderObject;
    Ref<AppUITexture> m_teamLogoTexture;
    Action m_onBack;
    Callback<void(const std::string&)> m_onDecide;
    Action m_onTerms;
    Baseball::Team m_teamId = Baseball::Team::NONE;
    bool m_isCheckTerms = false;

    REFLECT(UIRegisterEntryName, UIRegisterPanel, m_nameInput, m_termsToggle, m_decideButton, m_cautionLabel,
            m_holderObject, m_teamLogoTexture, OnChangeName, OnChangeTerms, OnPushBack, OnPushTerms, OnPushDecide)
};

}  // namespace Korvex
