/*
 * Shows a user's profile and carries out the changes made from it. Open stores the user and fills
 * the card through SetupUser. A change handler first asks CanChange, then takes input, checks it
 * and sends a request; a good answer goes through ApplyUser, which updates the shared data and
 * refills the card. Changing the club takes a longer path: the release conditions are fetched
 * once, the team dialog reports its choice to OnTeamChosen, and that dialog announces the accepted
 * change. The message, input and team dialogs are created on first use and kept for later ones.
 */
#include "src/outgame/common/profile/UIUserStatusDialog.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/account/UserMessages.h"
#include "src/outgame/common/profile/UIUserTeamDialog.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/FriendUIManager.h"
#include "src/platform/host/Native.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/helpers/UIHelper.h"
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"

namespace Korvex {

REGISTER(UIUserStatusDialog)

namespace {

// Shown by CanChange in place of the requested input or team dialog.
constexpr const char* kAutoMatchRefusal = "オート対戦中のため変更できません";

}  // namespace

// Returns null when there is no resource manager or the template can't be instantiated, so callers
// must test the result; only the second case is logged. The new dialog keeps its template's local
// placement under the parent.
Ref<UIUserStatusDialog> UIUserStatusDialog::Instantiate(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIUserStatusDialog> dialog =
        ResourceManager::I()->Instantiate<UIUserStatusDialog>(IO::Category::UI, kTemplate);
    if (!dialog) {
        Engine::Log::Error(std::string("the profile's template is missing: ") + kTemplate);
        return nullptr;
    }
    dialog->Object().SetParent(parent, Keep::LocalValues);
    return dialog;
}

void UIUserStatusDialog::Initialize() {
    // A fixed depth gives the card its place among the panels; the dialogs opened from it are
    // placed relative to Depth().
    if (m_panel) m_panel->SetDepth(kDepth);
}

// Either record may be null, and the two halves of the text fall back separately. With 12 wins, 3
// draws and no team record the result is "12勝 3分 / - / -".
std::string UIUserStatusDialog::SeasonRecordText(const BattleRecordModel* battle, const TeamRecordModel* team) {
    if (battle && team) {
        return Format("{0}勝 {1}分 / {2} / {3}", battle->winCount, battle->drawCount,
                      Baseball::Logic::Format::ToRateString(team->battingAverage), team->era);
    }
    if (!battle && !team) return "- 勝 - 分 / - / -";
    // A team record without a battle record counts as no matches won or drawn, so zeros stand
    // here; dashes for wins and draws appear only when both records are missing.
    if (team)
        return Format("0勝 0分 / {0} / {1}", Baseball::Logic::Format::ToRateString(team->battingAverage), team->era);
    return Format("{0}勝 {1}分 / - / -", battle->winCount, battle->drawCount);
}

// Opening and filling.

void UIUserStatusDialog::Open(std::shared_ptr<UserModel> user, std::shared_ptr<UserPvpStatusModel> /*pvp*/,
                              Setting setting, Action onClose) {
    // The handler is kept until Close calls it, and a later Open replaces it.
    m_onClose = std::move(onClose);
    Object().SetActive(true);
    Show();
    SetupUser(user);
    // The objects listed in m_selfObject belong to the user's own profile, so they are switched
    // off when somebody else is shown.
    if (setting.viewMode == ViewMode::Other) {
        for (const Ref<SceneObject>& object : m_selfObject) KuiTools::SetActive(object, false);
    }
    EnableChangeButtons(true);
    KuiTools::SetActive(m_mask, false);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIUserStatusDialog::Close() {
    // The opener is told first, while the card is still showing; it must not take this call as a
    // sign that the panel is already hidden.
    if (m_onClose) m_onClose();
    KuiTools::SetActive(m_mask, true);
    // Hiding is handed over as an action instead of being done here, so that it can follow the
    // closing animation.
    const Action hide = Bind(this, [this] { Hide(); });
    PlayBackOrCall(m_dialogAnimationHelper, hide);
}

// Serves both the first filling and the refill after a change, so it has to be repeatable. A null
// user is stored too, which makes the change handlers return early, while the labels keep their
// last text.
void UIUserStatusDialog::SetupUser(const std::shared_ptr<UserModel>& user) {
    m_user = user;
    if (!user) return;
    KuiTools::SetLabelText(m_teamNameLabel, user->teamName);
    KuiTools::SetLabelText(m_userNameLabel, user->name);
    KuiTools::SetLabelText(m_commentLabel, user->appealComment);
    KuiTools::SetLabelText(m_rankFont, Format("{0}", user->level));
    if (m_experienceSliderHelper) m_experienceSliderHelper->Setup(*user);
    KuiTools::SetLabelText(m_userIdLabel, user->playerCode);
    // A match that the server still plays for the user would be missing from the record: the notice says so.
    const std::string autoMatch = UIHelper::AutoMatchRecordNotice(user->teamRecord.get());
    // An empty notice lets the figures through; otherwise the notice takes the whole label and no
    // figures are shown.
    KuiTools::SetLabelText(m_seasonRecordLabel, autoMatch.empty()
                                                    ? SeasonRecordText(user->battleRecord.get(), user->teamRecord.get())
                                                    : autoMatch);
    // A user without PvP status is shown with a rating of 0.
    KuiTools::SetLabelText(m_ratingLabel, Format("{0}", user->pvp ? user->pvp->ratingPoint : 0));
    KuiTools::SetSpriteName(m_teamSymbolSprite, UIHelper::GetCommonSymbolLogoName(user->teamId));

    const Ref<GlobalDataManager> data = GlobalDataManager::IsValid() ? GlobalDataManager::I() : nullptr;
    const int regions = data ? data->GetNormalRegionNum() : 0;
    // The label list comes from the template and may be shorter than the six entries used below.
    // An index past its end yields an empty Ref instead of reading outside the vector.
    const auto label = [this](size_t i) {
        return i < m_regionRecords.size() ? m_regionRecords[i] : Ref<Engine::Label>();
    };
    // Label 0 holds the regions still to be won and labels 1 to 5 the league victory counts.
    // Without a battle record nothing is deducted: with 8 regions, label 0 reads "のこり 8" and the
    // others "0".
    if (!user->battleRecord) {
        KuiTools::SetLabelText(label(0), Format("のこり {0}", regions));
        for (size_t i = 1; i <= 5; ++i) KuiTools::SetLabelText(label(i), "0");
    } else {
        const BattleRecordModel& record = *user->battleRecord;
        // The recorded regions are taken off the total, so 8 regions with 3 recorded give "のこり 5".
        // Without the data manager both terms are 0.
        KuiTools::SetLabelText(label(0),
                               Format("のこり {0}", regions - (data ? data->GetNormalRegionRecordeCount() : 0)));
        const int counts[] = {record.leagueVictoryCount1, record.leagueVictoryCount2, record.leagueVictoryCount3,
                              record.leagueVictoryCount4, record.leagueVictoryCount5};
        // The counts start at 0 but their labels at 1, because label 0 is taken: counts[0], which
        // is leagueVictoryCount1, goes to label 1.
        for (size_t i = 0; i < 5; ++i) KuiTools::SetLabelText(label(i + 1), Format("{0}", counts[i]));
    }
    SetupLeader(user->leader);

    if (data) {
        // The region and its league record come from the shared game data, not from the user
        // passed in. A region without a record passes no win streak at all, which stays distinct
        // from a streak of 0.
        const RegionId region = data->CurrentSelectedRegionId();
        const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel(region);
        HomeUIManager::SetupRegionLogo(region, record ? std::optional<uint32_t>(record->bestWinStreak) : std::nullopt,
                                       m_textureRegionLogoBase, m_textureRegionLogoIcon);
    }
}

void UIUserStatusDialog::SetupLeader(const CardPtr& leader) {
    // The leader's icon is made among the friend screens, whose registry the opener provides.
    if (!leader || !m_iconRoot || !FriendUIManager::IsValid()) return;
    // The icon is made once and then updated in place; making one on each refill would pile up
    // icons under m_iconRoot.
    if (!m_playerIcon) {
        m_playerIcon = SceneUI::InstantiatePlayerSmallIconSelf(leader, m_iconRoot);
    } else {
        m_playerIcon->UpdateIcon(leader, true);
    }
}

// Changes.

void UIUserStatusDialog::EnableChangeButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_changeButton) {
        if (button) button->SetInteractable(enabled);
    }
}

// Creates the message dialog on first use as a child of the card, two depth steps above it so that
// it is drawn over the card. When creation fails the member stays empty, so the caller must test
// the result and the next call tries again.
Ref<UIDialog> UIUserStatusDialog::Dialog() {
    if (!m_uiDialog) {
        m_uiDialog = UIDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_uiDialog) {
            m_uiDialog->Object().ResetLocalTransform();
            m_uiDialog->SetDepth(Depth() + kSubDialogDepthStep);
        }
    }
    return m_uiDialog;
}

// Follows the same create-once rule as Dialog(), but keeps a separate object for text entry.
Ref<UIInputDialog> UIUserStatusDialog::InputDialog() {
    if (!m_uiInputDialog) {
        m_uiInputDialog = UIInputDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_uiInputDialog) {
            m_uiInputDialog->Object().ResetLocalTransform();
            m_uiInputDialog->SetDepth(Depth() + kSubDialogDepthStep);
        }
    }
    return m_uiInputDialog;
}

bool UIUserStatusDialog::CanChange() {
    // Without the data manager no running match can be known, and the change is let through.
    if (!GlobalDataManager::IsValid() || !GlobalDataManager::I()->IsExistRunningMatch()) return true;
    // The answer is still false when the message dialog can't be made; only the explanation is
    // then lost.
    if (const Ref<UIDialog> dialog = Dialog()) {
        dialog->Open("", kAutoMatchRefusal, UIDialog::Type::Ok,
                     Bind(this, [this](UIDialog::Result) { EnableChangeButtons(true); }));
    }
    return false;
}

// Refuses an empty name and the current one, so that confirming the input without an edit sends no
// request. Without a stored user only the emptiness test applies. The team name and comment checks
// follow the same rule.
bool UIUserStatusDialog::IsValidUserName(const std::string& name) const {
    return !name.empty() && !(m_user && name == m_user->name);
}

bool UIUserStatusDialog::IsValidTeamName(const std::string& name) const {
    return !name.empty() && !(m_user && name == m_user->teamName);
}

bool UIUserStatusDialog::IsValidComment(const std::string& comment) const {
    return !comment.empty() && !(m_user && comment == m_user->appealComment);
}

void UIUserStatusDialog::ApplyUser(std::shared_ptr<UserModel> user) {
    // The shared data is replaced before the card is refilled, because SetupUser also reads from
    // GlobalDataManager.
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->SetUser(user);
    SetupUser(user);
}

// Common entry for the three text changes. The length limit and the text conversion are handed to
// the input dialog here; the validity checks run later by the callers look only at emptiness and
// at whether the text differs.
void UIUserStatusDialog::OpenInput(const char* caption, const char* operation, const std::string& init, int limit,
                                   Callback<void(const std::string&)> onDecide) {
    const Ref<UIInputDialog> input = InputDialog();
    if (!input) return;
    input->Open({.caption = caption,
                 .operation = operation,
                 .init = init,
                 .charaLimit = limit,
                 .isPermitReturn = false,
                 .onConvert = [](const std::string& text) { return UIHelper::ConvertInputString(text); }},
                std::move(onDecide), {});
}

void UIUserStatusDialog::OnPushUserNameChange() {
    // CanChange comes first because it has a visible effect: during a running match the refusal
    // appears even when no user is stored.
    if (!CanChange() || !m_user) return;
    OpenInput("ユーザー名変更", "ユーザー名を入力して下さい", m_user->name, UserModel::USER_NAME_MAX_LENGTH,
              Bind(this, [this](const std::string& name) {
                  // The name is compared with m_user at the moment of deciding, not with the text
                  // the input was opened with.
                  if (!IsValidUserName(name) || !AppNetworkManager::IsValid()) return;
                  AppNetworkManager::I()->Request<UserNameChangeResponse>(
                      UserNameChangeRequest{.name = name},
                      Bind(this, [this](std::shared_ptr<UserNameChangeResponse> response) {
                          if (!response->HasError() && response->user) ApplyUser(response->user);
                      }));
              }));
}

void UIUserStatusDialog::OnPushTeamNameChange() {
    if (!CanChange() || !m_user) return;
    OpenInput("球団名変更", "球団名を入力して下さい", m_user->teamName, UserModel::USER_TEAM_NAME_MAX_LENGTH,
              Bind(this, [this](const std::string& name) {
                  if (!IsValidTeamName(name) || !AppNetworkManager::IsValid()) return;
                  AppNetworkManager::I()->Request<UserTeamNameChangeResponse>(
                      UserTeamNameChangeRequest{.teamName = name},
                      Bind(this, [this](std::shared_ptr<UserTeamNameChangeResponse> response) {
                          // The answer carries the whole user, so the card is refilled from it
                          // instead of patching the team name alone.
                          if (!response->HasError() && response->user) ApplyUser(response->user);
                      }));
              }));
}

void UIUserStatusDialog::OnPushCommentChange() {
    if (!CanChange() || !m_user) return;
    OpenInput("コメント編集", "コメントを入力して下さい", m_user->appealComment, UserModel::USER_COMMENT_MAX_LENGTH,
              Bind(this, [this](const std::string& comment) {
                  if (!IsValidComment(comment) || !AppNetworkManager::IsValid()) return;
                  AppNetworkManager::I()->Request<UserCommentChangeResponse>(
                      UserCommentChangeRequest{.comment = comment},
                      Bind(this, [this](std::shared_ptr<UserCommentChangeResponse> response) {
                          // An answer without a user is treated like an error: neither the shared
                          // data nor the card is touched.
                          if (!response->HasError() && response->user) ApplyUser(response->user);
                      }));
              }));
}

void UIUserStatusDialog::OnPushTeamChange() {
    if (!CanChange() || !m_user) return;
    // Once fetched, the conditions serve every later press for as long as this object lives,
    // without another request.
    if (m_teamConditionsCache) {
        OpenTeamDialog();
        return;
    }
    if (!AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<UserSelectTeamListResponse>(
        UserSelectTeamListRequest{}, Bind(this, [this](std::shared_ptr<UserSelectTeamListResponse> response) {
            // Without the conditions closed clubs could not be told apart: an error opens and keeps nothing.
            if (response->HasError()) return;
            // Stored before the team dialog opens, because OpenTeamDialog reads the conditions
            // from this member.
            m_teamConditionsCache = response->teamConditions;
            OpenTeamDialog();
        }));
}

void UIUserStatusDialog::OpenTeamDialog() {
    if (!m_uiUserTeamDialog) {
        m_uiUserTeamDialog = UIUserTeamDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_uiUserTeamDialog) m_uiUserTeamDialog->SetDepth(Depth() + kSubDialogDepthStep);
    }
    if (!m_uiUserTeamDialog || !m_user) return;
    // The pointer into the cache has to hold only during this call, since the team dialog copies
    // the list. An empty cache is passed as null, which leaves the symbols' enabled states alone.
    m_uiUserTeamDialog->Open(m_user->teamId, Bind(this, &UIUserStatusDialog::OnTeamChosen),
                             m_teamConditionsCache ? &*m_teamConditionsCache : nullptr);
}

void UIUserStatusDialog::OnTeamChosen(Baseball::Team team) {
    // The team dialog also reports a decision for the unchanged club; it ends here without a
    // request, and the dialog closes by itself.
    if (!m_user || team == m_user->teamId || !AppNetworkManager::IsValid()) return;
    AppNetworkManager::I()->Request<UserTeamChangeResponse>(
        UserTeamChangeRequest{.teamId = team}, Bind(this, [this](std::shared_ptr<UserTeamChangeResponse> response) {
            // A refusal has been shown by the common handling; the team dialog stays as it was.
            if (response->HasError() || !response->user) return;
            // The answer brings a manager along with the user, and both go into the shared data
            // before the change is announced.
            if (GlobalDataManager::IsValid()) GlobalDataManager::I()->SetManager(response->manager);
            ApplyUser(response->user);
            // The team dialog is still open at this point, because it doesn't close itself when
            // another club is decided.
            if (m_uiUserTeamDialog) m_uiUserTeamDialog->ShowTeamChanged();
        }));
}

void UIUserStatusDialog::OnPushUserIdCopy() {
    // The text is taken from the label, so what is copied is exactly the id on display.
    Native::CopyToClipboard(m_userIdLabel ? m_userIdLabel->Text() : std::string());
    if (const Ref<UIDialog> dialog = Dialog()) {
        const std::string text = MessageOr("COPY_USER_ID_CLIPBOARD", "");
        dialog->Open("", text, UIDialog::Type::Ok, {});
    }
}

}  // namespace Korvex
