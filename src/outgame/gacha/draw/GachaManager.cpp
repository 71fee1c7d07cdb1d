/*
 * Turns card lists and bonus item strings into the data that the draw screens show, and press and
 * release events into a tap flag. The cabinet's players and those of the last draw are built the
 * same way but kept apart, so filling one list leaves the other alone. Touch handlers are
 * registered under this object from `Setup` until `Shutdown`, which destruction also calls.
 */
#include "src/outgame/gacha/draw/GachaManager.h"

#include <charconv>

#include "engine/input/Gestures.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"

namespace Korvex {

REGISTER(GachaManager, GachaManager::ItemList, GachaManager::EffectTemplate)

void GachaManager::Initialize() {
    m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
}

void GachaManager::OnDestroyed() {
    // The touch handlers capture `this`, so they are removed before anything else is torn down.
    Shutdown();
    m_effectTemplates.clear();
    if (m_effectMapping) m_effectMapping->Dispose();
    m_effectMapping.reset();
    SingletonComponent::OnDestroyed();
}

void GachaManager::Build(const CardList& ucdms, PlayerList& players) {
    players.clear();
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    for (const CardPtr& ucdm : ucdms) {
        // A null card, or one without `c`, is left out, as the club and batting hand are read from
        // `c` below.
        if (!ucdm || !ucdm->c) continue;
        // Each player in a team of his own real club, so that he shows its logo and uniform whatever the user's is.
        auto player = std::make_shared<PlayerInfo>(ucdm, user, ucdm->c->teamId);
        player->SetBattingHands(ucdm->c->battingHand);
        players.push_back(std::move(player));
    }
}

void GachaManager::CreateCharaGachaCabinetListPlayerInfo(const CardList& ucdms) {
    Build(ucdms, m_charaGachaCabinetListPlayerInfo);
}

std::optional<GachaManager::ItemList> GachaManager::ParseItem(const std::string& entry) {
    if (entry.empty()) return std::nullopt;
    const size_t colon = entry.find(':');
    if (colon == std::string::npos) return std::nullopt;
    // A second colon ends the count and the rest is ignored: "12:3:9" has colons at 2 and 4, so
    // the id is "12" and the count has 4 - 2 - 1 = 1 character, "3".
    const size_t end = entry.find(':', colon + 1);
    const std::string_view id(entry.data(), colon);
    const std::string_view count(entry.data() + colon + 1, (end == std::string::npos ? entry.size() : end) - colon - 1);
    ItemList item;
    // The server sends decimal numbers only; an entry that is not one is no item.
    const auto readId = std::from_chars(id.data(), id.data() + id.size(), item.m_itemId);
    const auto readCount = std::from_chars(count.data(), count.data() + count.size(), item.m_num);
    // The pointer checks demand that the whole field was read: "12x:3" stops at the x and is
    // refused. An empty or overflowing field fails through `ec`.
    if (readId.ec != std::errc() || readId.ptr != id.data() + id.size() || readCount.ec != std::errc() ||
        readCount.ptr != count.data() + count.size()) {
        return std::nullopt;
    }
    return item;
}

void GachaManager::CreateDrawCharaGachaPlayerInfo(const CardList& ucdms, const std::vector<std::string>& itemList) {
    Build(ucdms, m_drawCharaGachaPlayerInfos);
    // An entry that does not parse leaves its place empty, so later ones keep their index: "12:3",
    // "" and "7:1" give an item, nothing and an item.
    m_itemList.assign(itemList.size(), std::nullopt);
    for (size_t i = 0; i < itemList.size(); ++i) m_itemList[i] = ParseItem(itemList[i]);
}

void GachaManager::Setup() {
    Engine::Gestures& gestures = Engine::Gestures::Events();
    // The mouse is the first finger, so these serve the mouse and the touches alike.
    gestures.TouchDown.Add(this, [this](Vector2 position) { OnTouchDown(position); });
    gestures.TouchUp.Add(this, [this](Vector2 position) { OnTouchUp(position); });
}

void GachaManager::Shutdown() {
    Engine::Gestures& gestures = Engine::Gestures::Events();
    gestures.TouchDown.RemoveAll(Ref<const Referable>(this));
    gestures.TouchUp.RemoveAll(Ref<const Referable>(this));
}

void GachaManager::OnTouchDown(Vector2 /*position*/) {
    m_isTouch = true;
}

void GachaManager::OnTouchUp(Vector2 /*position*/) {
    // A release counts after a press seen here, so a finger already down at `Setup` gives no tap.
    // With two fingers down, the first release makes the tap and the second is ignored.
    if (!m_isTouch) return;
    m_isTouch = false;
    m_isTap = true;
}

}  // namespace Korvex
