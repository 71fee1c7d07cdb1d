#include "src/ui/dialogs/UIDialog.h"

#include "engine/assets/AssetTypes.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/TextLayout.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIDialog)

namespace {

constexpr const char* kTemplate = "UIDialog";
constexpr const char* kFrameWithoutTitle = "common_window_base_2";
constexpr const char* kFrameWithTitle = "common_window_base";

}  // namespace

Ref<UIDialog> UIDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    // Made under its parent, so that its creation does not put it before the camera of its layer.
    const Ref<SceneObject> root = Engine::TemplateRoot(
        ResourceManager::I()->Load(IO::Category::UI, kTemplate, Engine::AssetType::Of<SceneObject>()));
    if (!root) return nullptr;
    return Engine::Instantiate(root, parent)->GetComponent<UIDialog>();
}

void UIDialog::Initialize() {
    if (m_initializedFlag) return;
    m_initializedFlag = true;
    UIDialogBase::Initialize();
    if (!Object().Parent()) {
        FindUICameraWithParent();
    } else if (!Object().GetComponentInParent<Engine::UIRoot>(Inactive::Include)) {
        // Under the system overlays, outside every interface root: it takes the scale of the camera that draws it,
        // as those overlays do.
        if (const Ref<Engine::Camera> camera = Engine::UICamera::CameraForLayer(Object().Layer())) {
            Object().SetLocalScale(camera->Object().WorldScale());
        }
    }
    SetupButton();
    if (m_spriteBg) m_defaultBgHeight = m_spriteBg->Height();
    if (OnInitialize) OnInitialize();
    m_notClose = false;
}

void UIDialog::FindUICameraWithParent() {
    const Ref<Engine::Camera> camera = Engine::UICamera::CameraForLayer(Object().Layer());
    if (!camera) return;
    Object().SetParent(camera->Object());
    Object().ResetLocalTransform();
}

void UIDialog::SetupButton() {
    // Buttons that the template already holds are kept.
    if (!m_buttonYes && m_buttonNullYes) {
        m_buttonYes = InstantiateButton(m_spriteYes, m_buttonNullYes->Object(), UIHelper::ButtonLabel::Yes,
                                        Bind(this, &UIDialog::OnButtonYes));
    }
    if (!m_buttonNo && m_buttonNullNo) {
        m_buttonNo = InstantiateButton(m_spriteNo, m_buttonNullNo->Object(), UIHelper::ButtonLabel::No,
                                       Bind(this, &UIDialog::OnButtonNo));
    }
    if (!m_buttonOK && m_buttonNullOK) {
        m_buttonOK = InstantiateButton(m_spriteOK, m_buttonNullOK->Object(), UIHelper::ButtonLabel::Ok,
                                       Bind(this, &UIDialog::OnButtonOK));
    }
}

void UIDialog::Open(const std::string& title, const std::string& message, Type type, ResultCallback onResultAction,
                    bool notClose) {
    if (!m_initializedFlag) Initialize();
    m_notClose = notClose;
    UIDialogBase::Open(Bind(this, [this, title, message, type, onResultAction] {
        SetupFrameSprite(title.empty());
        KuiTools::SetLabelText(m_labelTitle, title);
        KuiTools::SetLabelText(m_labelBody, message);
        ApplyWindowTint(message);
        m_dialogSizeHeightCache = 0;
        ApplyButtonType(type);
        UpdateDialogSize();
        m_result = Result::No;
        m_onResultAction = onResultAction;
    }));
}

void UIDialog::SetupFrameSprite(bool isExistTitle) {
    if (!m_spriteBg) return;
    m_spriteBg->SetSpriteName(isExistTitle ? kFrameWithoutTitle : kFrameWithTitle);
    if (!m_labelBody) return;
    int top = 0;
    if (const std::shared_ptr<Engine::SpriteAtlas> atlas = m_spriteBg->Atlas()) {
        if (const Engine::SpriteArt* art = atlas->Find(m_spriteBg->SpriteName())) top = art->Edges().top;
    }
    Vector3 position = m_labelBody->Object().LocalPosition();
    position.y = static_cast<float>(-(top / 2));
    m_labelBody->Object().SetLocalPosition(position);
}

void UIDialog::ApplyButtonType(Type type) {
    const auto set = [](const Ref<Engine::Button>& button, bool on) {
        if (!button) return;
        if (on) button->SetInteractable(true);
        button->Object().SetActive(on);
    };
    switch (type) {
        case Type::YesNo:
            set(m_buttonYes, true);
            set(m_buttonNo, true);
            set(m_buttonOK, false);
            break;
        case Type::Ok:
            set(m_buttonOK, true);
            set(m_buttonYes, false);
            set(m_buttonNo, false);
            break;
    }
}

void UIDialog::OnButtonOK() {
    if (m_notClose) {
        NotCloseAction(Result::Yes);
    } else {
        Close(Result::Yes);
    }
}

void UIDialog::OnButtonYes() {
    if (m_buttonNo) m_buttonNo->SetInteractable(false);
    OnButtonOK();
}

void UIDialog::OnButtonNo() {
    if (m_buttonYes) m_buttonYes->SetInteractable(false);
    if (m_notClose) {
        NotCloseAction(Result::No);
    } else {
        Close(Result::No);
    }
}

void UIDialog::NotCloseAction(Result result) {
    m_result = result;
    if (m_onResultAction) m_onResultAction(result);
}

void UIDialog::Close(Result result) {
    // The first answer of a closing stands.
    if (IsClosing()) return;
    m_result = result;
    Close();
}

void UIDialog::OnClosedAction() {
    const ResultCallback callback = m_onResultAction;
    if (callback) callback(m_result);
    UIDialogBase::OnClosedAction();
    if (!IsShow()) {
        m_temporaryWhite = false;
        SetLabelDefaultColor();
    }
}

void UIDialog::OnOpenFirst() {
    if (!m_disableDoF) UIDialogBase::OnOpenFirst();
}

void UIDialog::OnCloseLast() {
    if (!m_disableDoF) UIDialogBase::OnCloseLast();
}

void UIDialog::OnUpdate() {
    UIDialogBase::OnUpdate();
    UpdateDialogSize();
}

void UIDialog::UpdateDialogSize() {
    if (!m_labelBody || !m_spriteBg) return;
    const int height = m_labelBody->Height();
    if (height == m_dialogSizeHeightCache) return;
    m_dialogSizeHeightCache = height;
    m_spriteBg->SetHeight(m_defaultBgHeight + height);
    Resize();
}

void UIDialog::Resize() {
    for (const Ref<Engine::Widget>& place : {m_buttonNullOK, m_buttonNullYes, m_buttonNullNo}) {
        if (place) place->UpdateAnchor();
    }
    if (m_labelTitle) m_labelTitle->UpdateAnchor();
    if (m_labelBody) m_labelBody->UpdateAnchor();
}

Ref<Engine::Panel> UIDialog::OwnPanel() const {
    // The owner may set a dialog up before its creation hook has found the panel.
    if (m_Panel) return m_Panel;
    const Ref<Engine::Panel> own = GetComponent<Engine::Panel>();
    return own ? own : Object().GetComponentInChildren<Engine::Panel>(Inactive::Include);
}

void UIDialog::SetDepth(int depth) {
    const Ref<Engine::Panel> panel = m_panel ? m_panel : OwnPanel();
    if (!panel) return;
    panel->SetDepth(depth);
    if (panel == m_Panel) m_CurrentDepth = depth;
}

void UIDialog::SetLayer(int layer) {
    if (const Ref<Engine::Panel> panel = OwnPanel()) panel->Object().SetLayerRecursively(layer);
}

int UIDialog::GetLayer() const {
    const Ref<Engine::Panel> panel = OwnPanel();
    return panel ? panel->Object().Layer() : 9;
}

void UIDialog::SetRenderQ(int startAt) {
    if (const Ref<Engine::Panel> panel = m_panel ? m_panel : OwnPanel()) panel->SetStartingRenderQueue(startAt);
}

void UIDialog::SetFontSize(int size) {
    if (m_labelBody) m_labelBody->SetFontSize(size);
}

void UIDialog::SetTemporaryLabelWhiteColor() {
    m_temporaryWhite = true;
    if (m_labelBody) m_labelBody->SetColor(Color::White);
    if (m_spriteBg) {
        if (!m_windowTint) m_windowTint = m_spriteBg->GetColor();
        m_spriteBg->SetColor(m_whiteMessageTint);
    }
}

namespace {

/// Whether every letter of a message carries a colour tag of its own, so that the label's colour shows on none.
bool ColoursEveryLetter(std::string_view message) {
    bool letters = false;
    for (const Engine::StyledChar& c : Engine::ParseText(message, true).chars) {
        if (c.code == U' ' || c.code == U'\n' || c.code == U'\u3000') continue;
        if (!c.rgba) return false;
        letters = true;
    }
    return letters;
}

}  // namespace

void UIDialog::ApplyWindowTint(std::string_view message) {
    // The dark window is there for white letters; a message that colours all of its own is written for the light
    // plate, and would be unreadable on the dark one.
    if (!m_temporaryWhite || !m_spriteBg || !m_windowTint) return;
    m_spriteBg->SetColor(ColoursEveryLetter(message) ? *m_windowTint : m_whiteMessageTint);
}

void UIDialog::SetLabelDefaultColor() {
    if (m_labelBody) m_labelBody->SetColor(Color(DEFAULT_COLOR));
    if (m_spriteBg && m_windowTint) m_spriteBg->SetColor(*m_windowTint);
    m_windowTint.reset();
}

}  // namespace Korvex
