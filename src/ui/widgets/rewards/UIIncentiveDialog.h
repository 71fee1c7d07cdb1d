#pragma once

#include <string>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/ui/panel/KuiObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Grid;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UIListAnimationHelper;
class UIUserIncentiveItem;

/// The names and captions that the reward screens share.
class UIIncentiveDialogHelper {
public:
    NESTED_ENUM(IncentiveType, int, RankUp = 1, Once = 2, Career = 3)

    /// The text-table name of a reward: by kind and id for items, by kind for the rest.
    static std::string GetIncentiveName(const UserIncentiveModel& model);
    /// Empty for a type that has no caption.
    static std::string GetIncentiveCaptionText(IncentiveType type);
};

/// One row of the reward list: the reward's icon, name and count.
class UIIncentiveItem final : public KuiObject {
public:
    static constexpr const char* kTemplate = "UIIncentiveItem";
    static constexpr int kIconDepth = 5;

    using KuiObject::Setup;
    void Setup(int type, const UserIncentiveModel& userIncentive);
    void OnDestroyed() override;

protected:
    void Initialize() override {}

private:
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_CountLabel;
    Ref<SceneObject> m_IconParent;
    Ref<UIUserIncentiveItem> m_IconObj;

    REFLECT(UIIncentiveItem, KuiObject, m_NameLabel, m_CountLabel, m_IconParent)
};

/// The rewards that a quest match granted, one row each, sliding in one after another under a caption. A single
/// reward is shown in the one-reward dialog instead. The dialog is made per result and destroys itself once closed,
/// after its completion has run.
class UIIncentiveDialog final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIIncentiveDialog";
    static constexpr int DEFAULT_WINDOW_HEIGHT = 300;

    static Ref<UIIncentiveDialog> InstantiateIncentiveDialog(Ref<SceneObject> parent);

    void Open(UIIncentiveDialogHelper::IncentiveType type, const std::vector<UserIncentiveModel>* userIncentives,
              Action onComplete);
    void OpenOne(UIIncentiveDialogHelper::IncentiveType type, const UserIncentiveModel& userIncentive);
    void OnPushOk();
    void Close();

    int WindowHeight() const;
    const std::vector<Ref<UIIncentiveItem>>& Items() const { return m_UIIncentiveItemList; }

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    using KuiPanel::Setup;
    void Setup(UIIncentiveDialogHelper::IncentiveType type, const std::vector<UserIncentiveModel>& userIncentives);

    Ref<Engine::Sprite> m_WindowSprite;
    Ref<Engine::Label> m_CaptionLabel;
    Ref<Engine::Grid> m_UIGrid;
    std::vector<Ref<Engine::Widget>> m_UnchorWidgets;
    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    std::vector<Ref<UIIncentiveItem>> m_UIIncentiveItemList;
    std::unique_ptr<UIListAnimationHelper> m_UIListAnimationHelper;
    Action m_OnComplete;

    REFLECT(UIIncentiveDialog, KuiPanel, m_WindowSprite, m_CaptionLabel, m_UIGrid, m_UnchorWidgets,
            m_DialogAnimationHelper, OnPushOk)
};

}  // namespace Korvex
