#pragma once

#include <memory>
#include <string>

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class BeltHeaderAnimationHelper;

/// The profile of the user behind a home character: name, comment, season and all-time records, level and club.
class UIHomeUser final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Back)
    using ResultCallback = Callback<void(Result)>;

    void Open(const std::shared_ptr<UserModel>& user, ResultCallback onResult);
    void Close() { Hide(); }
    void OnPushBack();

    /// "12勝 3敗 1分": this season's wins, losses and draws.
    static std::string GenerateSeasonRecordStr(const UserPvpStatusModel& pvp);
    static std::string GenerateTotalRecordStr(const UserPvpStatusModel& pvp);

private:
    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Label> m_commentLabel;
    Ref<Engine::Label> m_recordLabel;
    Ref<Engine::Label> m_totalRecordLabel;
    /// The level; a label in place of the sprite letters.
    Ref<Engine::Label> m_rankFont;
    Ref<AppUITexture> m_teamSymbolTexture;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<BeltHeaderAnimationHelper> m_beltAnimationHelper;
    ResultCallback m_onResult;

    REFLECT(UIHomeUser, UIHomePanel, m_nameLabel, m_commentLabel, m_recordLabel, m_totalRecordLabel, m_rankFont,
            m_teamSymbolTexture, m_animationPlayer, m_beltAnimationHelper, OnPushBack)
};

/// A trophy screen over the achieved titles list.
class UIHomeTrophy final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Back)
    using ResultCallback = Callback<void(Result)>;

    void Open(ResultCallback onResult);
    void Close();
    void OnPushBack();

private:
    Ref<KuiAnimationPlayer> m_animationPlayer;
    ResultCallback m_onResult;

    REFLECT(UIHomeTrophy, UIHomePanel, m_animationPlayer, OnPushBack)
};

/// A dugout shortcut with the leader card of the user's deck and the deck's strength.
class UIHomeMain final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Order, OrderPowerUp, OrderSell)
    using ResultCallback = Callback<void(Result)>;

    void Open(ResultCallback onResult);
    void Close() { Hide(); }
    void SetupOrderButton(const CardPtr& leader, int soul);
    /// The background of a leader's card: by club and rarity from rarity 2, else the plain one.
    static std::string BackgroundName(const CharaModel& chara);

    void OnPushOrder() { Push(Result::Order); }
    void OnPushOrderPowerUp() { Push(Result::OrderPowerUp); }
    void OnPushOrderSell() { Push(Result::OrderSell); }

private:
    void Push(Result result);

    Ref<AppUITexture> m_bgTextre;
    Ref<AppUITexture> m_charaTexture;
    Ref<Engine::Label> m_soulLabel;
    Ref<KuiAnimationPlayer> m_animationPlayer;
    Ref<Engine::Button> m_order;
    Ref<Engine::Button> m_powerUp;
    Ref<Engine::Button> m_sell;
    ResultCallback m_onResult;
    uint64_t m_leaderId = 0;

    REFLECT(UIHomeMain, UIHomePanel, m_bgTextre, m_charaTexture, m_soulLabel, m_animationPlayer, m_order, m_powerUp,
            m_sell, OnPushOrder, OnPushOrderPowerUp, OnPushOrderSell)
};

}  // namespace Korvex
