#pragma once

#include <memory>

#include "src/data/baseball/BaseballEnums.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

class PlayerInfo;
class UIPlayerBenchConfirmIcon;

/// Confirms a pinch hitter, a pinch runner or a relief pitcher: the standard message box with the outgoing and the
/// incoming player, the position the newcomer takes and, when he is weaker there than his own rating, a warning
/// with both souls.
class UIMiniBenchChangeDialog final : public UIDialog {
public:
    /// Each time the bench menu opens: makes the two icons on first use.
    void Init(bool isUseableAll);
    /// Shows both players; nothing for the fielder change (`isPitcher` with `idx` 1), which has its own dialog.
    void UpdateIcon(const std::shared_ptr<PlayerInfo>& oldPi, const std::shared_ptr<PlayerInfo>& newPi, bool isPitcher,
                    int idx);
    void SetPitcher();
    void SetPosition(bool isError, Baseball::Position position, int soulOld, int soulNew);
    void SetButtonYes(bool isEnable);
    void ResetButton();

    Ref<UIPlayerBenchConfirmIcon> OldIcon() const { return m_oldIcon; }
    Ref<UIPlayerBenchConfirmIcon> NewIcon() const { return m_newIcon; }

protected:
    void OnDestroyed() override;

private:
    Ref<SceneObject> m_defaultRoot;
    Ref<SceneObject> m_oldIconRoot;
    Ref<SceneObject> m_newIconRoot;
    Ref<SceneObject> m_positionRoot;
    Ref<Engine::Label> m_positionLabel;
    Ref<SceneObject> m_positionErrorRoot;
    Ref<Engine::Label> m_positionLabelError;
    Ref<Engine::Label> m_errorTitle;
    Ref<Engine::Label> m_soulOld;
    Ref<Engine::Label> m_soulNew;

    bool m_isUseableAll = false;
    bool m_hasYesColours = false;
    Color m_yesButtonColour{1.0F, 1.0F, 1.0F, 1.0F};
    Color m_yesPlateColour{1.0F, 1.0F, 1.0F, 1.0F};
    Color m_yesTextColour{1.0F, 1.0F, 1.0F, 1.0F};
    Ref<UIPlayerBenchConfirmIcon> m_oldIcon;
    Ref<UIPlayerBenchConfirmIcon> m_newIcon;

    REFLECT(UIMiniBenchChangeDialog, UIDialog, m_defaultRoot, m_oldIconRoot, m_newIconRoot, m_positionRoot,
            m_positionLabel, m_positionErrorRoot, m_positionLabelError, m_errorTitle, m_soulOld, m_soulNew)
};

/// Confirms a defensive substitute; its two player icons are the children "New" and "Old", which the bench menu
/// fills.
class UIMiniBenchChangeDefenseDialog final : public UIDialog {
public:
    void SetPosition(bool isError, Baseball::Position position, int soulOld, int soulNew);

private:
    Ref<SceneObject> m_positionRoot;
    Ref<SceneObject> m_positionErrorRoot;
    Ref<Engine::Label> m_positionLabel;
    Ref<Engine::Label> m_positionLabelError;
    Ref<Engine::Label> m_errorTitle;
    Ref<Engine::Label> m_soulOld;
    Ref<Engine::Label> m_soulNew;
    Ref<SceneObject> m_rootRoot;
    Ref<SceneObject> m_black;

    REFLECT(UIMiniBenchChangeDefenseDialog, UIDialog, m_positionRoot, m_positionErrorRoot, m_positionLabel,
            m_positionLabelError, m_errorTitle, m_soulOld, m_soulNew, m_rootRoot, m_black)
};

}  // namespace Korvex
