#pragma once

#include <memory>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

struct UserModel;
struct UserPvpStatusModel;

/// The profile card of a user, with the changes of name, team name, comment and team on the user's own.
class UIUserStatusDialog final : public KuiPanel {
public:
    NESTED_ENUM(ViewMode, int, Self = 0, Other = 1)
    struct Setting {
        ViewMode viewMode = ViewMode::Self;
    };

    static constexpr const char* kTemplate = "UIUserStatusDialog";

    static Ref<UIUserStatusDialog> Instantiate(Ref<SceneObject> parent);
    void Open(std::shared_ptr<UserModel> user, std::shared_ptr<UserPvpStatusModel> pvp, Setting setting,
              Action onClose);
    void Open(std::shared_ptr<UserModel> user, std::shared_ptr<UserPvpStatusModel> pvp, Action onClose) {
        Open(std::move(user), std::move(pvp), Setting{}, std::move(onClose));
    }

protected:
    void Initialize() override;

    REFLECT(UIUserStatusDialog, KuiPanel)
};

}  // namespace Korvex
