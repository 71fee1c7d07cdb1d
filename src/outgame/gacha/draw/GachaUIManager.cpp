/*
 * Builds the draw scene's screens from templates, fills them with players and decides which of
 * them are visible. A draw begins in OpenDialog, which records whether it is a single or a set
 * draw; that flag later selects the price, the result screen and the way SetResult hands out the
 * players. The dialogs' answers do not switch to a result themselves but force the director into
 * its next state. Setup has to run first, since it creates the screens, and the methods that use a
 * screen skip it while it is null. The player chosen for the detail views is kept in m_resultInfo,
 * m_resultInfoNo and m_resultItem, which one call fills and a later one reads.
 */
#include "src/outgame/gacha/draw/GachaUIManager.h"

#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/scene/GameScene.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/Response.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/effects/GachaEffectNodes.h"
#include "src/outgame/gacha/draw/ui/UIGachaMain.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultOnce.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultSet.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/dialogs/shop/UIDiamondShopDialog.h"

namespace Korvex {

using GachaNodes::Place;
using GachaNodes::SetOn;

REGISTER(GachaUIManager)

namespace {

constexpr int kDialogDepth = 500;

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

// With no tutorial manager the tutorial counts as ended, so OpenDialog falls back to the ordinary
// wording.
bool TutorialEnded() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    return !tutorial || tutorial->IsTutorialEnd(TutorialId::TutorialEnd);
}

// Turns a component into its scene object, so that OnDestroyed can walk components and plain
// objects in one list. A null component stays null.
template <class T>
Ref<SceneObject> ObjectOf(const Ref<T>& component) {
    return component ? Ref<SceneObject>(&component->Object()) : nullptr;
}

void DestroyIf(const Ref<SceneObject>& object) {
    if (object) Destroy(object);
}

}  // namespace

void GachaUIManager::Initialize() {
    m_models.clear();
    m_logoTextures.clear();
    m_effectColors.clear();
    GameUISingleton::Initialize();
}

// Creates one screen under the given parent; "UIGachaMain" is taken from "Prefabs/UI/UIGachaMain".
// When nothing can be created it logs the name and returns null, and Setup then leaves that
// screen's field unset and carries on with the others.
Ref<SceneObject> GachaUIManager::MakeChild(const std::string& templateName, const Ref<SceneObject>& parent,
                                           bool active) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> created =
        resources ? resources->InstantiateSceneObject("Prefabs/UI/" + templateName, parent) : nullptr;
    if (!created) {
        Engine::Log::Error("the gacha screen's template is missing: " + templateName);
        return nullptr;
    }
    created->SetName(templateName);
    Place(created);
    created->SetActive(active);
    return created;
}

// Creates everything the other methods switch and fill. The main screen's four parts start visible
// and the three result screens hidden, the same picture that ChangeTop restores later. The
// argument is not used.
void GachaUIManager::Setup(Action /*closeUIAction*/) {
    if (const Ref<SceneObject> main = MakeChild("UIGachaMain", m_uiGachaRoot, true)) {
        m_uiGachaMain = main->GetComponent<UIGachaMain>();
        if (m_uiGachaMain) m_uiGachaMain->SetCamera(m_ui2DCamera);
    }
    if (const Ref<SceneObject> main3D = MakeChild("UIGachaMain3D", m_uiGachaRoot3D, true)) {
        m_uiGachaMain3D = main3D->GetComponent<UIGachaMain3D>();
    }
    m_uiGachaMainBg = MakeChild("UIGachaMainBg", m_uiGachaRootBg, true);
    m_uiGachaMain3DBg = MakeChild("UIGachaMain3DBg", m_uiGachaRoot3DBg, true);
    // The stadium hangs under the background's first child, so a background without children gets
    // none.
    if (m_uiGachaMain3DBg && m_uiGachaMain3DBg->ChildCount() > 0) {
        const Ref<GachaManager> manager = GachaManager::I();
        if (manager && manager->effectMapping()) {
            m_uiGachaEffectStadium = manager->effectMapping()->Instantiate(GachaManager::EffectType::Stadium);
        }
        if (m_uiGachaEffectStadium) {
            m_uiGachaEffectStadium->SetName("Stadium");
            PlaceStadium(m_uiGachaMain3DBg->Child(0), false);
        }
    }
    // The result screens are made now but stay inactive until ChangeResult, ReturnResultSet or
    // NextResultInfo turns them on.
    if (const Ref<SceneObject> once = MakeChild("UIGachaResultOnce", m_uiGachaRoot, false)) {
        m_uiGachaResultOnce = once->GetComponent<UIGachaResultOnce>();
    }
    if (const Ref<SceneObject> set = MakeChild("UIGachaResultSet", m_uiGachaRoot, false)) {
        m_uiGachaResultSet = set->GetComponent<UIGachaResultSet>();
    }
    if (const Ref<SceneObject> detail = MakeChild("UIGachaResultSetDetail", m_uiGachaRoot, false)) {
        m_uiGachaResultSetDetail = detail->GetComponent<UIGachaResultSetDetail>();
    }
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        m_animatorEventBatter = resources->Load<Engine::AnimatorController>("Animations/GachaEventBatter");
        m_animatorEventPitcher = resources->Load<Engine::AnimatorController>("Animations/GachaEventPitcher");
        m_animatorEventCatcher = resources->Load<Engine::AnimatorController>("Animations/GachaEventCatcher");
        m_animatorEventBatterL = resources->Load<Engine::AnimatorController>("Animations/GachaEventBatter_L");
        m_animatorEventPitcherL = resources->Load<Engine::AnimatorController>("Animations/GachaEventPitcher_L");
        m_animatorEventCatcherL = resources->Load<Engine::AnimatorController>("Animations/GachaEventCatcher_L");
    }
    m_uiUserStatusHeader = UIUserStatusHeader::Instantiate(m_uiGachaRoot, {});
    SetOn(m_uiUserStatusHeader, true);
    m_uiGlobalFooter = UIGlobalFooter::Instantiate(m_uiGachaRoot, Bind(this, [this] {
                                                       // The user data is looked up when the callback runs,
                                                       // not captured here, so the header gets the values
                                                       // held at that moment.
                                                       const Ref<GlobalDataManager> data = GlobalDataManager::I();
                                                       if (m_uiUserStatusHeader && data)
                                                           m_uiUserStatusHeader->SetUser(data->User(), false);
                                                   }));
    SetOn(m_uiGlobalFooter, true);
    // Both bars slide into view.
    UIUserStatusHeader::Open();
    UIGlobalFooter::Open();
    m_Dialog = UIDialog::Instantiate(m_uiGachaRootDialog);
    if (m_Dialog) {
        // Position and scale are set relative to the dialog root, so the dialog sits exactly where
        // that root is, at its size.
        m_Dialog->Object().SetLocalPosition(Vector3::Zero);
        m_Dialog->Object().SetLocalScale(Vector3::One);
        // Over every screen of the scene, the bars included.
        m_Dialog->SetDepth(kDialogDepth);
    }
    m_webViewDialog = UIWebViewDialog::Instantiate(m_uiGachaRootDialog);
}

// Creates one slot per player and then fills the slots by index. Only the 3D half takes player
// data here; the 2D half gets just the count.
void GachaUIManager::SetMain(const PlayerList& playerInfos) {
    const int n = static_cast<int>(playerInfos.size());
    if (m_uiGachaMain3D) m_uiGachaMain3D->CreateInfos(n);
    if (m_uiGachaMain) m_uiGachaMain->CreateInfoDummys(n);
    if (!m_uiGachaMain3D) return;
    for (int i = 0; i < n; ++i) {
        const std::shared_ptr<PlayerInfo>& player = playerInfos[static_cast<size_t>(i)];
        // A null player leaves its slot as created and does not shift the others: with a player, a
        // null and a player, slots 0 and 2 are filled and slot 1 stays bare.
        if (!player) continue;
        if (player->Team()) {
            // Looked up with find, since indexing the map would insert an empty entry for a team
            // whose logo is not held.
            const auto logo = m_logoTextures.find(player->Team()->RealTeamId());
            if (logo != m_logoTextures.end()) m_uiGachaMain3D->SetInfoLogo(i, logo->second);
        }
        m_uiGachaMain3D->SetName(i, player->Name());
        m_uiGachaMain3D->SetPlayerInfo(i, player);
        m_uiGachaMain3D->SetRare(i, player->BaseRare());
        // The flag is true for a fielder, hence the negation.
        m_uiGachaMain3D->SetFielderOrPitcher(i, !player->IsPitcherAptitude());
        m_uiGachaMain3D->SetSoul(i, player->Soul());
        m_uiGachaMain3D->SetSeason(i, player->Season());
        m_uiGachaMain3D->SetSkillName(i, player->GetPassiveSkill(0));
        setPhoto(i, *player);
    }
}

void GachaUIManager::setPhoto(int count, const PlayerInfo& pi) {
    if (m_uiGachaMain3D) m_uiGachaMain3D->SetPhoto(count, pi.Data());
}

bool GachaUIManager::IsMain() const {
    return m_uiGachaMainBg && m_uiGachaMainBg->ActiveSelf();
}

// Asks for confirmation before a draw. Any answer but Yes forces the main state, Yes with enough
// gold forces the send state, and Yes with too little opens a second question in the same dialog.
void GachaUIManager::OpenDialog(bool isSet) {
    // Stored before the dialog opens because the choice outlives this call: the answer's callback
    // takes the price from it, gachaId the id, and ChangeResult and SetResult the screen to use.
    m_isSet = isSet;
    const std::string title = Text(MessageId::GACHA_TEXT_DIALOG_TITLE);
    // The tutorial matters only to a single draw; a set has one wording in both cases.
    const std::string message = isSet             ? Text(MessageId::GACHA_TEXT_DIALOG_MESSAGE_SET)
                                : TutorialEnded() ? Text(MessageId::GACHA_TEXT_DIALOG_MESSAGE_ONCE)
                                                  : Text(MessageId::GACHA_TEXT_DIALOG_MESSAGE_ONCE_TUTORIAL);
    // The three screens that can start a draw are disabled while the question is up. ResetDisable
    // is the counterpart for the same three.
    if (m_uiGachaMain) m_uiGachaMain->SetDisableMain();
    if (m_uiGachaResultOnce) m_uiGachaResultOnce->SetDisable();
    if (m_uiGachaResultSet) m_uiGachaResultSet->SetDisable();
    if (!m_Dialog) return;
    m_Dialog->Open(title, message, UIDialog::Type::YesNo, Bind(this, [this, title](UIDialog::Result result) {
                       if (result != UIDialog::Result::Yes) {
                           GachaDirector::Force(GachaState::Main);
                           return;
                       }
                       const Ref<GlobalDataManager> data = GlobalDataManager::I();
                       // Missing user data counts as 0 gold, so the answer takes the shortage path
                       // and does not reach the send state.
                       const int gold = data && data->User() ? static_cast<int>(data->User()->gold) : 0;
                       const int price = m_isSet ? GachaManager::GACHA_SET_DIA : GachaManager::GACHA_ONCE_DIA;
                       // Gold equal to the price is enough. At a price of 25, 25 gold goes on to
                       // the send state and 24 opens the shortage question.
                       if (gold < price) {
                           // Nothing is sent: the gold held here does not cover the draw.
                           m_Dialog->Open(title, Text(MessageId::GACHA_TEXT_DIALOG_GOLD_NOT_ENOUGH),
                                          UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result shortage) {
                                              OnGoldShortage(static_cast<int>(shortage));
                                          }));
                           return;
                       }
                       GachaDirector::Force(GachaState::Send);
                   }));
}

// Handles the answer to the shortage question: Yes leads to the jewel shop, anything else back to
// the main state. The answer arrives as an int because the header only forward-declares UIDialog
// and so cannot name its nested Result type.
void GachaUIManager::OnGoldShortage(int result) {
    if (static_cast<UIDialog::Result>(result) != UIDialog::Result::Yes) {
        GachaDirector::Force(GachaState::Main);
        return;
    }
    // The jewel shop stands beside the header's bar, not on it: over a result, where the header is put away, only the
    // bar stays hidden, and the header is put away again once the shop has closed.
    const bool wasAway = m_uiUserStatusHeader && !m_uiUserStatusHeader->Object().ActiveSelf();
    const Ref<SceneObject> bar = m_uiUserStatusHeader ? m_uiUserStatusHeader->Object().Find("Root") : nullptr;
    if (wasAway) {
        m_uiUserStatusHeader->Object().SetActive(true);
        if (bar) bar->SetActive(false);
    }
    GachaDirector::Force(IsMain() ? GachaState::Main : GachaState::Result);
    const Ref<UIDiamondShopDialog> shop = m_uiUserStatusHeader ? m_uiUserStatusHeader->DiamondShopDialog() : nullptr;
    if (!shop) return;
    shop->Open(Bind(this, [this, wasAway, bar] {
        // wasAway and bar were captured when the shop opened, so closing undoes exactly what was
        // changed then. A header that was already visible needs no undoing.
        if (!wasAway || !m_uiUserStatusHeader) return;
        // The bar is turned on again before the header is put away. ChangeTop activates only the
        // header object itself, so a bar left off would be missing on the main screen.
        if (bar) bar->SetActive(true);
        m_uiUserStatusHeader->Object().SetActive(false);
    }));
}

void GachaUIManager::ResetDisable() {
    if (m_uiGachaMain) m_uiGachaMain->ResetDisableMain();
    if (m_uiGachaResultOnce) m_uiGachaResultOnce->ResetDisableResult();
    if (m_uiGachaResultSet) m_uiGachaResultSet->ResetDisableResult();
}

void GachaUIManager::DisableGachaButton() {
    if (m_uiGachaMain) m_uiGachaMain->DisableGachaButton();
}

void GachaUIManager::ShowDisablePanel(bool isShow) {
    if (m_uiGachaMain) m_uiGachaMain->ShowDisablePanel(isShow);
}

// Switches the main screen's four parts together, both backgrounds included. A caller that wants a
// background behind another screen has to turn it on again after hiding the main screen.
void GachaUIManager::ShowGachaMain(bool show) {
    SetOn(m_uiGachaMain, show);
    SetOn(m_uiGachaMain3D, show);
    SetOn(m_uiGachaMainBg, show);
    SetOn(m_uiGachaMain3DBg, show);
}

void GachaUIManager::ChangeTop() {
    ShowGachaMain(true);
    SetOn(m_uiGachaResultOnce, false);
    SetOn(m_uiGachaResultSet, false);
    SetOn(m_uiGachaResultSetDetail, false);
    SetOn(m_uiGlobalFooter, true);
    SetOn(m_uiUserStatusHeader, true);
}

// Shows the result that matches the last OpenDialog choice, without header and footer.
void GachaUIManager::ChangeResult() {
    ShowGachaMain(false);
    SetOn(m_uiGachaResultOnce, !m_isSet);
    SetOn(m_uiGachaResultSet, m_isSet);
    if (m_uiGachaResultSet) {
        // Reset runs for a single draw as well, while the set's characters are placed only when
        // the set is the one shown.
        m_uiGachaResultSet->Reset();
        if (m_isSet) m_uiGachaResultSet->SetChara();
    }
    SetOn(m_uiGachaResultSetDetail, false);
    SetOn(m_uiGlobalFooter, false);
    SetOn(m_uiUserStatusHeader, false);
    // These must follow ShowGachaMain(false) above, which has just turned both backgrounds off.
    SetOn(m_uiGachaMainBg, true);
    SetOn(m_uiGachaMain3DBg, true);
}

// Goes back from the set's detail list to the set itself. Unlike ChangeResult it does not depend
// on m_isSet, does not call SetChara again and brings back only the 3D background.
void GachaUIManager::ReturnResultSet() {
    ShowGachaMain(false);
    SetOn(m_uiGachaResultOnce, false);
    SetOn(m_uiGachaResultSet, true);
    if (m_uiGachaResultSet) m_uiGachaResultSet->Reset();
    SetOn(m_uiGachaResultSetDetail, false);
    SetOn(m_uiGlobalFooter, false);
    SetOn(m_uiUserStatusHeader, false);
    SetOn(m_uiGachaMain3DBg, true);
}

// Puts the detail list in place of the set's result. It only switches visibility; SetResultInfo
// does the scrolling and shows the model.
void GachaUIManager::NextResultInfo() {
    ShowGachaMain(false);
    SetOn(m_uiGachaResultSet, false);
    SetOn(m_uiGachaResultSetDetail, true);
    SetOn(m_uiGlobalFooter, false);
    SetOn(m_uiUserStatusHeader, false);
    SetOn(m_uiGachaMain3DBg, true);
}

// Works on the stored selection, so the number and the player must have been set beforehand, by
// SetDetail or by the setters. Both are used together: the number scrolls the list and the player
// is the one whose model is shown.
void GachaUIManager::SetResultInfo() {
    if (m_uiGachaResultSetDetail) m_uiGachaResultSetDetail->SetScroll(m_resultInfoNo);
    ShowCharaModel(m_resultInfoNo, m_resultInfo, false);
}

// Hides every result and both bars and opens the card detail for m_resultInfo, which SetResult
// stores for a single draw and SetDetail for a player picked on the main screen.
void GachaUIManager::NextDetail() {
    ShowGachaMain(false);
    SetOn(m_uiGachaResultOnce, false);
    SetOn(m_uiGachaResultSet, false);
    SetOn(m_uiGachaResultSetDetail, false);
    SetOn(m_uiGlobalFooter, false);
    SetOn(m_uiUserStatusHeader, false);
    m_CharaDetail = UICharaDetail::Instantiate(m_uiRoot);
    if (m_CharaDetail && m_resultInfo) {
        m_CharaDetail->Setup(m_resultInfo->Data(), nullptr,
                             Bind(this,
                                  [this] {
                                      // Closing the detail restores the main screen's visibility
                                      // first and then forces the main state.
                                      ChangeTop();
                                      GachaDirector::Force(GachaState::Main);
                                  }),
                             nullptr, {});
    }
    SetOn(m_uiGachaMainBg, true);
    SetOn(m_uiGachaMain3DBg, true);
}

// Hands the drawn players to the result screens. A set fills one position per player, while a
// single draw uses only the first one and also remembers it, with its item, for the detail view.
void GachaUIManager::SetResult(const PlayerList& playerInfos) {
    const Ref<GachaManager> manager = GachaManager::I();
    // Pairs a player with the item at the same index of the draw; without a manager there is
    // simply no item.
    const auto itemAt = [&manager](size_t index) {
        return manager ? manager->ItemAt(index) : std::optional<GachaManager::ItemList>{};
    };
    if (m_isSet) {
        // The detail list is told its size before the loop fills it by index: eleven players give
        // positions 0 to 10.
        if (m_uiGachaResultSetDetail) m_uiGachaResultSetDetail->Setup(static_cast<int>(playerInfos.size()));
        for (size_t i = 0; i < playerInfos.size(); ++i) {
            setResultInfoSetOnce(playerInfos[i], static_cast<int>(i), itemAt(i));
        }
        // Started after the loop, so the icons arrive in positions that already have their names
        // and rarities.
        StartRoutine(loadCharaIcon(playerInfos));
        ShowCharaModel(-1, nullptr, false);
        return;
    }
    if (playerInfos.empty()) return;
    const std::shared_ptr<PlayerInfo>& first = playerInfos.front();
    const std::optional<GachaManager::ItemList> item = itemAt(0);
    if (m_uiGachaResultOnce) {
        m_uiGachaResultOnce->SetData(first, first->Team() ? GetLogoTexture(first->Team()->RealTeamId()) : nullptr,
                                     false, item);
    }
    m_resultInfo = first;
    m_resultItem = item;
}

// Fills one position in both the set's grid and its detail list. The shared index is what lets a
// number taken from one find the same player in the other. A null player leaves the position
// untouched in both.
void GachaUIManager::setResultInfoSetOnce(const std::shared_ptr<PlayerInfo>& pi, int count,
                                          const std::optional<GachaManager::ItemList>& item) {
    if (!pi) return;
    if (m_uiGachaResultSet) {
        m_uiGachaResultSet->SetPlayerInfo(pi, count, item);
        // No picture yet: SetResult starts the icon loading once all positions are filled.
        m_uiGachaResultSet->SetCharaImage(nullptr, count);
        m_uiGachaResultSet->SetCharaName(pi->Name(), count);
        m_uiGachaResultSet->SetRare(pi->BaseRare(), count);
        // A player without a team is passed as team 0 here and as a null logo to the detail list
        // below.
        m_uiGachaResultSet->SetTeamIcon(pi->Team() ? pi->Team()->RealTeamId() : 0, count);
    }
    if (m_uiGachaResultSetDetail) {
        m_uiGachaResultSetDetail->SetData(pi, count, pi->Team() ? GetLogoTexture(pi->Team()->RealTeamId()) : nullptr,
                                          item);
    }
}

// Remembers the player at this position of the main screen for the detail views. If there is no
// such position, the earlier selection stays. An int argument is needed to get here, as the bool
// overload does nothing.
void GachaUIManager::SetDetail(int no) {
    const Ref<UIGachaMainInfo> info = m_uiGachaMain3D ? m_uiGachaMain3D->GetInfo(no) : nullptr;
    if (!info) return;
    m_resultInfo = info->pi();
    m_resultInfoNo = info->no();
    const Ref<GachaManager> manager = GachaManager::I();
    // A negative number is raised to 0 before the cast, since as a size_t it would become a huge
    // index: -1 asks for item 0.
    m_resultItem = manager ? manager->ItemAt(static_cast<size_t>(std::max(0, no))) : std::nullopt;
}

// Both halves get the same info position, so the 2D arrows keep in step with the 3D camera.
void GachaUIManager::Update3DCameraPos(Vector3 scrollPos, Vector3 infoPos) {
    if (m_uiGachaMain3D) m_uiGachaMain3D->Update3DCameraPos(scrollPos, infoPos);
    if (m_uiGachaMain) m_uiGachaMain->ShowArrow(infoPos);
}

void GachaUIManager::OpenWebView(const std::string& url) {
    if (m_webViewDialog) m_webViewDialog->Open(url, "", WebViewModel::Layout::Default, [] {});
}

// Shows a failed response in the scene's dialog. The response's own message wins; only when it is
// empty is a text looked up by the error code and its numbered places filled in.
void GachaUIManager::OpenDebugErrorDialog(const Network::Response& response, bool goToTitle) {
    if (!m_Dialog || !MessageManager::IsValid()) return;
    std::string message = response.ErrorMessage;
    if (message.empty()) {
        message = MessageManager::I()->GetMessage(response.Error);
        for (size_t i = 0; i < response.ErrorParams.size(); ++i) {
            // Parameter i replaces each "{i}": "{0} of {1}" with "3" and "11" becomes "3 of 11".
            const std::string place = "{" + std::to_string(i) + "}";
            for (size_t at = message.find(place); at != std::string::npos; at = message.find(place, at)) {
                message.replace(at, place.size(), response.ErrorParams[i]);
                // The search goes on behind the inserted text. Starting again at its beginning
                // would never end for a parameter that contains its own place, such as "{0}" put
                // in for {0}.
                at += response.ErrorParams[i].size();
            }
        }
    }
    m_Dialog->Open(Text(MessageId::ERROR_TITLE), message, UIDialog::Type::Ok, Bind(this, [goToTitle](UIDialog::Result) {
                       // The jump waits until the dialog is answered, so the message can be read
                       // first. Without goToTitle the answer changes nothing in the scene.
                       if (!goToTitle) return;
                       if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::Title);
                   }));
}

// Destroys the screens, bars and dialogs that Setup made, skipping those that were never created,
// and lets the base class finish last.
void GachaUIManager::OnDestroyed() {
    for (const Ref<SceneObject>& object :
         {ObjectOf(m_uiGachaMain), ObjectOf(m_uiGachaMain3D), m_uiGachaMainBg, m_uiGachaMain3DBg,
          ObjectOf(m_uiUserStatusHeader), ObjectOf(m_uiGachaResultOnce), ObjectOf(m_uiGachaResultSet),
          ObjectOf(m_uiGachaResultSetDetail), ObjectOf(m_uiGlobalFooter), ObjectOf(m_Dialog),
          ObjectOf(m_webViewDialog)}) {
        DestroyIf(object);
    }
    m_models.clear();
    // The stadium and the effect are destroyed on their own, as neither belongs to the list of
    // screens above.
    DestroyIf(m_uiGachaEffectStadium);
    m_logoTextures.clear();
    DestroyIf(m_effect);
    GameUISingleton::OnDestroyed();
}

}  // namespace Korvex
