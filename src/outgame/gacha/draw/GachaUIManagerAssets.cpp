// What the gacha UI manager loads and builds for the players it shows: team logos, pose animations, the drawn
// players' avatar bundles and models dressed for their role, the set's icons and the model turntable.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "src/avatar/AvatarConstants.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/ui/UIGachaResultSet.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// Team numbers run from 1 to this value; loadBundle asks for a logo for each of them.
constexpr int kTeamCount = 12;
constexpr int kCharacterLayer = 14;
constexpr uint32_t kStadium = 1;
// The team number is padded to two digits, so team 3 reads from Common/Logos/03/primary256.
constexpr const char* kLogoBundle = "Common/Logos/{0:D2}/primary256";
constexpr const char* kLogoAsset = "Primary_Logo_256";

enum Role { kBatter = 0, kPitcher = 1, kCatcher = 2 };

// The layer is set object by object, inactive ones included, so a part that is switched on later
// is already on the characters' layer.
void PutOnCharacterLayer(const Ref<SceneObject>& piece) {
    if (!piece) return;
    for (const Ref<SceneObject>& object : piece->Subtree(Inactive::Include)) object->SetLayer(kCharacterLayer);
}

// Makes a piece of equipment and returns its controller of type T, adding one if the prefab
// carries none. Null means the piece could not be made; DressModel then leaves that item off and
// goes on with the rest.
template <class T>
Ref<T> Equipment(IO::Category category, const char* name) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> piece = resources ? resources->Instantiate(category, name) : nullptr;
    if (!piece) return nullptr;
    PutOnCharacterLayer(piece);
    const Ref<T> present = piece->GetComponent<T>();
    return present ? present : piece->AddComponent<T>();
}

}  // namespace

// Refills the logo table from nothing, then reports loaded one frame later. A team whose logo is
// not found gets no entry, and m_isLoaded is still set.
Routine GachaUIManager::loadBundle(PlayerList /*playerInfos*/) {
    m_logoTextures.clear();
    for (int team = 1; team <= kTeamCount; ++team) LoadLogoTexture(team);
    co_await NextFrame();
    m_isLoaded = true;
}

void GachaUIManager::AssetBundleLoad(PlayerList playerInfos) {
    StartRoutine(loadBundle(std::move(playerInfos)));
}

void GachaUIManager::LoadLogoTexture(int no) {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
    if (!bundles) return;
    if (std::shared_ptr<Engine::Texture> logo = bundles->Get<Engine::Texture>(Format(kLogoBundle, no), kLogoAsset)) {
        m_logoTextures[no] = std::move(logo);
    }
}

// Looks the logo up without adding an entry; a team that has none gives null, so callers must
// accept a null texture.
std::shared_ptr<Engine::Texture> GachaUIManager::GetLogoTexture(int teamId) const {
    const auto logo = m_logoTextures.find(teamId);
    return logo != m_logoTextures.end() ? logo->second : nullptr;
}

// The first request goes through AssetBundleLoad, later ones through LoadCharaAssetBundle. Without
// a load manager, onComplete runs at once so that the caller is not left waiting, and
// m_bundleLoaded stays false, so the next call still takes the first path.
void GachaUIManager::LoadCharaAssetBundle(const PlayerList& playerInfos, Action onComplete) {
    const Ref<AvatarLoadManager> avatars = AvatarLoadManager::I();
    if (!avatars) {
        if (onComplete) onComplete();
        return;
    }
    if (!m_bundleLoaded) {
        avatars->AssetBundleLoad(playerInfos, kStadium, std::move(onComplete));
        // Marks that the first load was asked for, not that it has finished; completion is told
        // through onComplete alone.
        m_bundleLoaded = true;
    } else {
        avatars->LoadCharaAssetBundle(playerInfos, kStadium, std::move(onComplete));
    }
}

// Pitching aptitude decides before any fielding place is looked at. For the others, B as catcher
// and C at first base gives kCatcher, the other way round gives kBatter.
int GachaUIManager::RoleOf(const PlayerInfo& pi) {
    if (pi.IsPitcherAptitude()) return kPitcher;
    // The best fielding place wins, from rank G up; a tie keeps the earlier entry.
    Baseball::Rank best = Baseball::Rank::G;
    // Stays empty when no place ranks above G or the player has no data. An empty value never
    // equals CATCHER, so such a player is dressed as a batter.
    std::optional<Baseball::Position> position;
    if (pi.Data() && pi.Data()->p) {
        for (const UserCharaParamModel::UserCharaFielder& fielder : pi.Data()->p->fielders) {
            if (fielder.rank > best) {
                best = fielder.rank;
                position = fielder.position;
            }
        }
    }
    return position == Baseball::Position::CATCHER ? kCatcher : kBatter;
}

// Fits the model out by role: cap or helmet, the role's gear, hand shapes and pose. Pitchers and
// catchers choose the mirrored pose by throwing hand, batters by batting hand. The model must not
// be null; CreateCharaModel checks that before the call.
void GachaUIManager::DressModel(const Ref<GameCharacterAvatar>& model, const PlayerInfo& pi) {
    const Ref<Engine::Animator> animator = model->MyAnimator();
    const bool left = pi.PitchingHands() == Baseball::Hand::LEFT;
    std::shared_ptr<Engine::AnimatorController> pose;
    switch (RoleOf(pi)) {
        case kPitcher:
            if (const auto cap = Equipment<CapAndHelmetControllerSkelton>(IO::Category::Cap, "itm_met")) {
                model->AttachCapAndHelmet(cap, RoleType::Pitcher, pi, HomeAway::HOME, kStadium);
            }
            if (const auto glove = Equipment<BaseballGloveControllerSkelton>(IO::Category::Glove, "BasicGlove")) {
                model->AttachGlove(glove, RoleType::Pitcher, pi);
            }
            model->ChangeHand(AvatarHandType::Pitching);
            pose = left ? m_animatorEventPitcherL : m_animatorEventPitcher;
            break;
        case kCatcher:
            if (const auto cap = Equipment<CapAndHelmetControllerSkelton>(IO::Category::Cap, "itm_met")) {
                model->AttachCapAndHelmet(cap, RoleType::Catcher, pi, HomeAway::HOME, kStadium);
            }
            if (const auto glove = Equipment<BaseballGloveControllerSkelton>(IO::Category::Glove, "BasicGlove")) {
                model->AttachGlove(glove, RoleType::Catcher, pi);
            }
            if (const auto protector = Equipment<CatcherProtectorControllerSkelton>(IO::Category::AvatarParts,
                                                                                    "protector/itm_catcher_protect")) {
                model->AttachCatcherProtector(protector, pi);
            }
            model->ChangeHand(AvatarHandType::BareHands_Hold);
            pose = left ? m_animatorEventCatcherL : m_animatorEventCatcher;
            break;
        default:
            if (const auto cap = Equipment<CapAndHelmetControllerSkelton>(IO::Category::Cap, "itm_met")) {
                model->AttachCapAndHelmet(cap, RoleType::Batter, pi, HomeAway::HOME, kStadium);
            }
            if (const auto bat = Equipment<BatControllerSkelton>(IO::Category::Bat, "Basic")) {
                model->AttachBat(bat, pi.BattingHands(), pi.Bat(), false, false);
            }
            // A switch hitter holds and opens his hands as a left-hander does, and takes the right-hander's pose.
            if (pi.BattingHands() == Baseball::Hand::RIGHT) {
                model->ChangeHand(AvatarHandType::Gloves_Hold, AvatarHandType::Gloves_Open);
            } else {
                model->ChangeHand(AvatarHandType::Gloves_Open, AvatarHandType::Gloves_Hold);
            }
            pose = pi.BattingHands() == Baseball::Hand::LEFT ? m_animatorEventBatterL : m_animatorEventBatter;
            break;
    }
    // The pose goes on last, and the model keeps the controller it has when no pose is set for the
    // role.
    if (animator && pose) animator->SetController(pose);
}

// Replaces all current models. m_models[i] belongs to pis[i], which ShowCharaModel and the
// effect's calls by number rely on.
void GachaUIManager::CreateCharaModel(const PlayerList& pis, AVATAR_MODE mode,
                                      const std::vector<Ref<SceneObject>>& root) {
    for (const Ref<GameCharacterAvatar>& model : m_models) {
        if (model) Destroy(Ref<SceneObject>(&model->Object()));
    }
    m_models.clear();
    const Ref<AvatarLoadManager> avatars = AvatarLoadManager::I();
    for (size_t i = 0; i < pis.size(); ++i) {
        // Stops at the first missing player or when the roots run out: five players with three
        // roots give three models. Stopping rather than skipping keeps the numbers aligned.
        if (!pis[i] || i >= root.size()) break;
        const Ref<GameCharacterAvatar> model =
            avatars ? avatars->CreateCharaModel(*pis[i], root[i], AvatarCategory::Batter, HomeAway::HOME, false, true)
                    : nullptr;
        // Only the draw effect dresses its models here; in other modes they stay as the load
        // manager made them.
        if (model && mode == AVATAR_MODE::EFFECT) DressModel(model, *pis[i]);
        // A model that could not be made is stored as null to hold its place, so every loop over
        // m_models has to check for null.
        m_models.push_back(model);
    }
}

// Puts all the models under one shared root, where ShowCharaModel can then leave a single one
// visible.
void GachaUIManager::CreateCharaModel(const PlayerList& pis, AVATAR_MODE mode, const Ref<SceneObject>& root) {
    CreateCharaModel(pis, mode, std::vector<Ref<SceneObject>>(pis.size(), root));
}

void GachaUIManager::DeleteCharaModel() {
    for (const Ref<GameCharacterAvatar>& model : m_models) {
        if (model) Destroy(Ref<SceneObject>(&model->Object()));
    }
    m_models.clear();
}

// Shows model `no` and hides the others; a number outside the list, such as -1, hides them all and
// leaves the turntable as it is.
void GachaUIManager::ShowCharaModel(int no, const std::shared_ptr<PlayerInfo>& pi, bool isDetail) {
    for (size_t i = 0; i < m_models.size(); ++i) {
        if (m_models[i]) m_models[i]->Object().SetActive(static_cast<int>(i) == no);
    }
    if (no < 0 || no >= static_cast<int>(m_models.size()) || !m_avatarRoot) return;
    // Details take 155 degrees whatever the batting hand. Otherwise a left-handed batter gets 180,
    // and everyone else, switch hitters and a missing player included, gets -140.
    const float yaw = isDetail ? 155.0f : pi && pi->BattingHands() == Baseball::Hand::LEFT ? 180.0f : -140.0f;
    m_avatarRoot->SetLocalEulerAngles({0, yaw, 0});
}

void GachaUIManager::SetAvatarRotate(float diff) {
    if (!m_avatarRoot) return;
    Vector3 angles = m_avatarRoot->LocalEulerAngles();
    // Half a degree for each unit of drag, in the opposite sense: from a yaw of 155, a drag of 10
    // gives 150.
    angles.y += diff * -0.5f;
    m_avatarRoot->SetLocalEulerAngles(angles);
}

// Loads the icons strictly one after another. The list is taken by value because the loop refers
// into it across suspensions, so the routine needs a copy of its own.
Routine GachaUIManager::loadCharaIcon(PlayerList playerInfos) {
    int counter = 0;
    for (const std::shared_ptr<PlayerInfo>& player : playerInfos) {
        // Raised before the request, since a missing player clears it again within the call;
        // raised afterwards, it would never come down and the routine would wait forever.
        m_isLoadCharaIconWait = true;
        loadCharaIconOnce(player, counter);
        co_await Until([this] { return !m_isLoadCharaIconWait; });
        // Missing players are counted too, so an icon's place in the result set equals the
        // player's place in the list.
        ++counter;
    }
}

// Every way out has to clear m_isLoadCharaIconWait, as loadCharaIcon does not go on until it is
// down.
void GachaUIManager::loadCharaIconOnce(const std::shared_ptr<PlayerInfo>& pi, int count) {
    if (!pi) {
        m_isLoadCharaIconWait = false;
        return;
    }
    RequestCharaIcon(*pi, Bind(this, [this, count](std::shared_ptr<Engine::Texture> texture) {
        // A failed icon arrives as none: its place stays empty and the next one is asked for.
        if (texture && m_uiGachaResultSet) m_uiGachaResultSet->SetCharaImage(texture, count);
        m_isLoadCharaIconWait = false;
    }));
}

namespace {

// Shared by the icon and full picture requests, which differ in `reportFailure`: when set, a
// failed load calls onComplete with null; otherwise a failure is silent and onComplete is not
// called.
void RequestImage(const Ref<Referable>& owner, std::string bundle, std::string asset,
                  Callback<void(std::shared_ptr<Engine::Texture>)> onComplete, bool reportFailure) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(
        std::move(bundle), std::move(asset),
        [onComplete](Engine::AssetPtr asset) {
            if (onComplete) onComplete(Engine::AssetCast<Engine::Texture>(asset));
        },
        {}, PosType::TAIL,
        [onComplete, reportFailure](Network::ErrorCode) {
            if (reportFailure && onComplete) onComplete(nullptr);
        });
    (void)owner;
}

}  // namespace

// Reports failures, because loadCharaIcon waits for an answer before it asks for the next icon.
void GachaUIManager::RequestCharaIcon(const PlayerInfo& pi,
                                      Callback<void(std::shared_ptr<Engine::Texture>)> onComplete) {
    RequestImage(this, pi.IconSmallThumbnailPath(), pi.IconSmallThumbnailName(), std::move(onComplete), true);
}

// Stays silent on a failed load, so a caller must not wait for onComplete to go on.
void GachaUIManager::RequestCharaTexture(const PlayerInfo& pi,
                                         Callback<void(std::shared_ptr<Engine::Texture>)> onComplete) {
    RequestImage(this, pi.ImagePath(), pi.ImageName(), std::move(onComplete), false);
}

}  // namespace Korvex
