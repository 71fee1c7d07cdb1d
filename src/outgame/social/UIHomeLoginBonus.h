#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class ClipPlayer;
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

struct LoginBonusItemModel;
struct LoginBonusModel;
struct RewardResponse;
struct UserLoginBonusModel;
class UIUserIncentiveItem;

/// The day's login bonus: the bonus effect, the message and the reward's icon, with OK. It shows the login-bonus parts
/// of the last reward answer once: opening the screen forgets them.
class UIHomeLoginBonus final : public UIHomePanel {
public:
    /// The login-bonus parts of a reward answer.
    struct LoginBonusReceiveResponse {
        std::shared_ptr<LoginBonusModel> LoginBonus;
        std::shared_ptr<UserLoginBonusModel> UserLoginBonus;
        std::shared_ptr<LoginBonusItemModel> LoginBonusItem;
    };

    /// How long the message waits, and then fades in; how long the screen fades out after OK.
    static constexpr float kMessageFadeDelay = 0.25F;
    static constexpr float kMessageFadeSeconds = 0.75F;
    static constexpr float kCloseFadeSeconds = 0.25F;

    /// Keeps the answer's login bonus in place of the one kept; a null answer changes nothing.
    static void SetLoginBonusResponse(const RewardResponse* response);
    static void SetLoginBonusResponse(const RewardResponse& response) { SetLoginBonusResponse(&response); }
    static void ResetLoginBonusResponse();
    static bool HasLoginBonus();
    /// The kept record, or none.
    static const std::shared_ptr<LoginBonusReceiveResponse>& StoredResponse();
    /// Whether the record has today's bonus with at least one reward.
    static bool IsExistBonus(const LoginBonusReceiveResponse& bonus);

    /// Shows the screen for the kept record and forgets it; `onFinish` runs when OK is pressed.
    void Open(Action onFinish);
    void SetupIncentive(PresentType type, const std::string& param, const CardPtr& chara);
    void OnPushOK();
    /// Destroys the effect, if there is one.
    void ClearEffect();
    void OnEffectFinished();

    Ref<SceneObject> Effect() const { return m_effect; }
    Ref<UIUserIncentiveItem> Item() const { return m_item; }

protected:
    void OnDestroyed() override;

private:
    /// Fades the effect and the screen out over `kCloseFadeSeconds`, then calls `onComplete`.
    Routine CloseEffect(Action onComplete);

    /// The login-bonus parts of the last reward answer, until a screen shows them.
    static inline std::shared_ptr<LoginBonusReceiveResponse> s_LoginBonusResponse;

    Ref<Engine::Widget> m_alphaWidget;
    Ref<Engine::Widget> m_itemWidget;
    Ref<Engine::Label> m_descriptionText;
    Ref<SceneObject> m_effectRoot;
    Ref<Engine::ClipPlayer> m_animation;
    Ref<UIUserIncentiveItem> m_item;
    Ref<SceneObject> m_effect;
    Action m_onFinish;
    bool m_isClosing = false;

    REFLECT(UIHomeLoginBonus, UIHomePanel, m_alphaWidget, m_itemWidget, m_descriptionText, m_effectRoot, m_animation,
            OnPushOK)
};

}  // namespace Korvex
