#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIDialog;
class UIExperienceSliderHelper;
class UIInputDialog;
class UIOPlayerIconBase;
class UIUserTeamDialog;
struct UserModel;
struct UserPvpStatusModel;

/// The profile card of a user: team and user name, comment, rank and its bar, user id, season record, rating, club
/// symbol, league results, region logo and leader. On the user's own profile it also changes the name, team name,
/// comment and club, and copies the user id. Changes are sent as typed; the server's refusal is shown by the common
/// error handling, and the card then keeps the old values.
class UIUserStatusDialog final : public KuiPanel {
public:
    NESTED_ENUM(ViewMode, int, Self = 0, Other = 1)
    struct Setting {
        ViewMode viewMode = ViewMode::Self;
    };

    static constexpr const char* kTemplate = "UIUserStatusDialog";
    static constexpr int kDepth = 2001;
    static constexpr int kSubDialogDepthStep = 2;

    static Ref<UIUserStatusDialog> Instantiate(Ref<SceneObject> parent);
    /// "<wins>勝 <draws>分 / <average> / <ERA>", with dashes for what is missing.
    static std::string SeasonRecordText(const BattleRecordModel* battle, const TeamRecordModel* team);

    void Open(std::shared_ptr<UserModel> user, std::shared_ptr<UserPvpStatusModel> pvp, Setting setting,
              Action onClose);
    void Open(std::shared_ptr<UserModel> user, std::shared_ptr<UserPvpStatusModel> pvp, Action onClose) {
        Open(std::move(user), std::move(pvp), Setting{}, std::move(onClose));
    }
    void Close();
    void OnPushClose() { Close(); }
    void OnPushUserNameChange();
    void OnPushTeamNameChange();
    void OnPushCommentChange();
    void OnPushTeamChange();
    void OnPushUserIdCopy();
    void OnPushPlayer() {}

    bool IsValidUserName(const std::string& name) const;
    bool IsValidTeamName(const std::string& name) const;
    bool IsValidComment(const std::string& comment) const;
    void ApplyUser(std::shared_ptr<UserModel> user);

    const std::shared_ptr<UserModel>& User() const { return m_user; }
    Ref<UIUserTeamDialog> TeamDialog() const { return m_uiUserTeamDialog; }

protected:
    void Initialize() override;

private:
    void SetupUser(const std::shared_ptr<UserModel>& user);
    void SetupLeader(const CardPtr& leader);
    void EnableChangeButtons(bool enabled);
    /// False, with the refusal shown, while the server plays a match for the user.
    bool CanChange();
    Ref<UIDialog> Dialog();
    Ref<UIInputDialog> InputDialog();
    void OpenInput(const char* caption, const char* operation, const std::string& init, int limit,
                   Callback<void(const std::string&)> onDecide);
    void OpenTeamDialog();
    void OnTeamChosen(Baseball::Team team);

    std::shared_ptr<UserModel> m_user;
    Ref<Engine::Label> m_teamNameLabel;
    Ref<Engine::Label> m_userNameLabel;
    Ref<Engine::Label> m_commentLabel;
    Ref<Engine::Label> m_userIdLabel;
    Ref<Engine::Label> m_seasonRecordLabel;
    Ref<Engine::Label> m_ratingLabel;
    /// The rank number.
    Ref<Engine::Label> m_rankFont;
    Ref<UIExperienceSliderHelper> m_experienceSliderHelper;
    Ref<Engine::Sprite> m_teamSymbolSprite;
    Ref<AppUITexture> m_textureRegionLogoBase;
    Ref<AppUITexture> m_textureRegionLogoIcon;
    std::vector<Ref<Engine::Label>> m_regionRecords;
    Ref<SceneObject> m_iconRoot;
    Ref<UIOPlayerIconBase> m_playerIcon;
    std::vector<Ref<Engine::Button>> m_changeButton;
    std::vector<Ref<SceneObject>> m_selfObject;
    Ref<SceneObject> m_mask;
    Ref<Engine::Panel> m_panel;
    Ref<UIDialog> m_uiDialog;
    Ref<UIInputDialog> m_uiInputDialog;
    Ref<UIUserTeamDialog> m_uiUserTeamDialog;
    std::optional<std::vector<TeamConditionModel>> m_teamConditionsCache;
    Action m_onClose;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;

    REFLECT(UIUserStatusDialog, KuiPanel, m_teamNameLabel, m_userNameLabel, m_commentLabel, m_userIdLabel,
            m_seasonRecordLabel, m_ratingLabel, m_rankFont, m_experienceSliderHelper, m_teamSymbolSprite,
            m_textureRegionLogoBase, m_textureRegionLogoIcon, m_regionRecords, m_iconRoot, m_changeButton, m_selfObject,
            m_mask, m_panel, m_dialogAnimationHelper, OnPushClose, OnPushUserNameChange, OnPushTeamNameChange,
            OnPushCommentChange, OnPushTeamChange, OnPushUserIdCopy, OnPushPlayer)
};

}  // namespace Korvex
