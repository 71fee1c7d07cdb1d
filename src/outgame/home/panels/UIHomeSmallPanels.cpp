/*
 * Fills three small hub panels from user and card data and reports their buttons through the
 * callback stored by each `Open`. The profile writes its labels once per opening, the trophy panel
 * opens and closes the shared title list along with itself, and the dugout shortcut shows the
 * deck's leader. The leader's picture loads asynchronously, so `m_leaderId` ties an answer to the
 * card that asked for it.
 */
#include "src/outgame/home/panels/UIHomeSmallPanels.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/titles/UIGetTitleList.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIHomeUser, UIHomeTrophy, UIHomeMain)

namespace {

constexpr float kBeltHeight = -150;
constexpr const char* kCardBackgroundBundle = "Card/Textures/Background";

std::string RecordText(uint32_t wins, uint32_t losses, uint32_t draws) {
    return std::to_string(wins) + "勝 " + std::to_string(losses) + "敗 " + std::to_string(draws) + "分";
}

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

std::string UIHomeUser::GenerateSeasonRecordStr(const UserPvpStatusModel& pvp) {
    return RecordText(pvp.seasonWinCount, pvp.seasonLoseCount, pvp.seasonDrawCount);
}

std::string UIHomeUser::GenerateTotalRecordStr(const UserPvpStatusModel& pvp) {
    return RecordText(pvp.winCount, pvp.loseCount, pvp.drawCount);
}

// With a null user the panel still opens and animates, but the labels and the club logo keep their
// earlier content.
void UIHomeUser::Open(const std::shared_ptr<UserModel>& user, ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    if (user) {
        SetLabel(m_nameLabel, user->name);
        SetLabel(m_commentLabel, user->appealComment);
        // Stands in for a user without match records, so both record labels are still written,
        // from a default-made model.
        const UserPvpStatusModel none;
        const UserPvpStatusModel& pvp = user->pvp ? *user->pvp : none;
        SetLabel(m_recordLabel, GenerateSeasonRecordStr(pvp));
        SetLabel(m_totalRecordLabel, GenerateTotalRecordStr(pvp));
        SetLabel(m_rankFont, std::to_string(user->level));
        if (m_teamSymbolTexture) {
            // The club id is padded to two digits: id 3 loads from `Common/Logos/03/primary128`.
            m_teamSymbolTexture->SetAssetBundleAsync(
                Format("Common/Logos/{0:D2}/primary128", static_cast<int>(user->teamId)), "Primary_Logo_128.png");
        }
    }
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
}

// The callback runs while the panel is still shown; hiding comes after it.
void UIHomeUser::OnPushBack() {
    if (m_onResult) m_onResult(Result::Back);
    Close();
}

void UIHomeTrophy::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        // The list gets no callbacks of its own here, so leaving goes through this panel's back
        // button, which closes the list too.
        if (const Ref<UIGetTitleList> list = screens->GetTitleList()) list->Open({}, {});
    }
}

void UIHomeTrophy::OnPushBack() {
    if (m_onResult) m_onResult(Result::Back);
    Close();
}

void UIHomeTrophy::Close() {
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        if (const Ref<UIGetTitleList> list = screens->GetTitleList()) list->Close();
    }
    Hide();
}

void UIHomeMain::Open(ResultCallback onResult) {
    Show();
    m_onResult = std::move(onResult);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && data->User()) SetupOrderButton(data->User()->leader, data->CalcMyDeckSoul());
    if (m_animationPlayer) PlayAnimation(m_animationPlayer, "Show", nullptr);
}

// Rarity 3 of club 5 gives `card_bg_05_3`, with only the club padded; rarity 1 gives `card_bg_1`
// for any club.
std::string UIHomeMain::BackgroundName(const CharaModel& chara) {
    if (chara.rarity >= 2) return Format("card_bg_{0:D2}_{1}", static_cast<int>(chara.teamId), chara.rarity);
    return "card_bg_1";
}

// The strength is written even without a leader; the card's background and picture are then left
// as they were.
void UIHomeMain::SetupOrderButton(const CardPtr& leader, int soul) {
    if (m_soulLabel) m_soulLabel->SetText(std::to_string(soul));
    if (!leader || !leader->c) return;
    const CharaModel& chara = *leader->c;
    if (m_bgTextre) m_bgTextre->SetAssetBundle(kCardBackgroundBundle, BackgroundName(chara));
    // The horizontal offset is negated and the vertical one is not: a face at 40, 10 puts the
    // picture at -40, 10.
    const Vector3 face{-static_cast<float>(chara.facePosX), static_cast<float>(chara.facePosY), 0};
    const uint64_t id = leader->id;
    // Set before the load starts, so that its own answer passes the check below however soon it
    // comes. If leader 7 is replaced by 8 during loading, the answer for 7 finds 8 here.
    m_leaderId = id;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(chara.ImagePath(), chara.ImageName(), Engine::AssetType::Of<Engine::Texture>(),
                         Bind(this,
                              [this, id, face](Engine::AssetPtr asset) {
                                  // An answer for an earlier leader is dropped.
                                  if (m_leaderId != id || !m_charaTexture) return;
                                  m_charaTexture->SetTexture(Engine::AssetCast<Engine::Texture>(asset));
                                  m_charaTexture->HideIndicator();
                                  m_charaTexture->Object().SetLocalPosition(face);
                              }),
                         {}, PosType::TAIL);
}

void UIHomeMain::Push(Result result) {
    if (m_onResult) m_onResult(result);
}

}  // namespace Korvex
