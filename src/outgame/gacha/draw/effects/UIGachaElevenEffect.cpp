/*
 * Plays the reveal of a set draw in stages and shows its players in turn on a single card.
 * Initialize finds the stage nodes by name, switches on the burst and sound that fit each player's
 * rarity and starts the picture loads. After that OnFrame polls which stage is active: the second
 * starts the model fades, the third fills the card through SetPlayer and starts waitEnd. That
 * routine times one player's turn, then moves m_playerIdx on and clears m_waitEndSet, which makes
 * OnFrame begin the next turn; the last turn ends the effect instead.
 */
#include "src/outgame/gacha/draw/effects/UIGachaElevenEffect.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/outgame/gacha/draw/GachaManager.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"
#include "src/outgame/gacha/draw/effects/GachaEffectNodes.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

using namespace GachaNodes;

REGISTER(UIGachaElevenEffect)

namespace {

constexpr float kItemWait = 1.5f;
constexpr float kItemShow = 1.0f;
constexpr float kTurnWait = 2.5f;
constexpr float kLastWait = 5.0f;

bool Tapped() {
    const Ref<GachaManager> manager = GachaManager::I();
    return manager && manager->isTap();
}

}  // namespace

void UIGachaElevenEffect::Initialize() {
    m_animator = Object().GetComponent<Engine::Animator>();
    const Ref<SceneObject> root(&Object());
    for (const Ref<SceneObject>& child : root->Children()) {
        const std::string& name = child->Name();
        if (name == "ef-24004_elevengacha") {
            m_effect1 = child;
            for (int i = 0; i < CHARA_NUM; ++i) {
                const Ref<SceneObject> rot =
                    Child(Child(child, Format("ga_first_ball_000_root_{0:D3}", i)), "ga_first_ball_000_rot");
                m_gacha_ball_root_rare[i] = Child(rot, "gacha_ball_000_rare");
                m_gacha_ball_root_hrare[i] = Child(rot, "gacha_ball_000_hrare");
                m_gacha_ball_root_srare[i] = Child(rot, "gacha_ball_000_srare");
            }
        } else if (name == "ef-24005_elevengacha") {
            m_effect2 = child;
            const Ref<SceneObject> sound = Child(child, "sound");
            for (int i = 0; i < CHARA_NUM; ++i) {
                const Ref<SceneObject> explosion = Child(child, Format("explosion_{0:D3}", i));
                m_explosion_rare[i] = Child(explosion, "explosion_rare");
                m_explosion_hrare[i] = Child(explosion, "explosion_hrare");
                m_explosion_srare[i] = Child(explosion, "explosion_srare");
                m_avatarRoot[i] = Child(child, Format("avt_body_common_new_{0:D3}", i));
                // OnFrame counts this down: 2 is not yet seen active, 1 is seen once, 0 is fade
                // started. Without this stage node the slots keep their default 0.
                m_avatarRootEnable[i] = 2;
                ChildrenOff(m_avatarRoot[i]);
                if (sound) {
                    const Ref<SceneObject> slot = Child(sound, std::to_string(i + 1));
                    m_effect2SoundRare[i] = Child(slot, "2");
                    m_effect2SoundHRare[i] = Child(slot, "3");
                    m_effect2SoundSRare[i] = Child(slot, "4");
                }
                // Every variant goes off here, so that the one switched on below for each drawn
                // player is the only one of its slot. A slot without a player keeps them all off.
                for (const Ref<SceneObject>& off :
                     {m_explosion_rare[i], m_explosion_hrare[i], m_explosion_srare[i], m_effect2SoundRare[i],
                      m_effect2SoundHRare[i], m_effect2SoundSRare[i]}) {
                    SetOn(off, false);
                }
            }
        } else if (name == "ef-24100_elevengacha") {
            // One card serves the whole draw, so every slot refers to the same model root.
            m_avatarRoot2.fill(FindRevealCard(child));
        } else if (name == "Stadium") {
            FindStadium(child);
        }
    }
    const Ref<GachaManager> manager = GachaManager::I();
    const GachaManager::PlayerList players =
        manager ? manager->drawCharaGachaPlayerInfos() : GachaManager::PlayerList{};
    // One record per drawn player, blank until its picture and logo are filled in. The list is
    // sized before any load starts, because LoadTexture refuses an index beyond it.
    m_pd = std::make_shared<std::vector<PlayerData>>(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        if (!players[i]) continue;
        if (i < static_cast<size_t>(CHARA_NUM)) {
            const int variant = GachaRarityVariant(players[i]->BaseRare());
            const Ref<SceneObject> bursts[] = {m_explosion_rare[i], m_explosion_hrare[i], m_explosion_srare[i]};
            const Ref<SceneObject> sounds[] = {m_effect2SoundRare[i], m_effect2SoundHRare[i], m_effect2SoundSRare[i]};
            SetOn(bursts[variant], true);
            SetOn(sounds[variant], true);
        }
        LoadTexture(players[i], static_cast<int>(i));
    }
    m_itemTime = 0;
}

void UIGachaElevenEffect::LoadTexture(const std::shared_ptr<PlayerInfo>& pi, int idx) {
    if (!pi || !m_pd || idx < 0 || static_cast<size_t>(idx) >= m_pd->size()) return;
    // The records outlive a late answer, which then finds them gone with the effect.
    const std::weak_ptr<std::vector<PlayerData>> records = m_pd;
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        resources->LoadAsync(
            pi->ImagePath(), pi->ImageName(),
            [records, idx](Engine::AssetPtr asset) {
                const std::shared_ptr<Engine::Texture> texture = Engine::AssetCast<Engine::Texture>(asset);
                const std::shared_ptr<std::vector<PlayerData>> pd = records.lock();
                // An answer that is no texture, or that comes after OnDestroyed has dropped the
                // records, changes nothing.
                if (!texture || !pd || static_cast<size_t>(idx) >= pd->size()) return;
                PlayerData& record = (*pd)[static_cast<size_t>(idx)];
                record.m_player = texture;
                record.m_width = texture->Width();
                record.m_height = texture->Height();
            },
            {}, PosType::TAIL, [](Network::ErrorCode) {});
    }
    if (const Ref<GachaUIManager> ui = GachaUIManager::I(); ui && pi->Team()) {
        (*m_pd)[static_cast<size_t>(idx)].m_logo = ui->GetLogoTexture(pi->Team()->RealTeamId());
    }
}

// All nine nodes are set on each call, because the card still carries the variant of the player
// before. With variant 1 and frameOn, the hrare frame, background and sound go on and the other
// six nodes off.
void UIGachaElevenEffect::SetCardVariant(int variant, bool frameOn) {
    const Ref<SceneObject> frames[] = {m_gacha_get_rare, m_gacha_get_hrare, m_gacha_get_srare};
    const Ref<SceneObject> backs[] = {m_gacha_get_bg_rare, m_gacha_get_bg_hrare, m_gacha_get_bg_srare};
    const Ref<SceneObject> sounds[] = {m_effect3SoundRare, m_effect3SoundHRare, m_effect3SoundSRare};
    for (int v = 0; v < 3; ++v) {
        SetOn(frames[v], frameOn && v == variant);
        SetOn(backs[v], v == variant);
        SetOn(sounds[v], v == variant);
    }
}

// Dresses the card for one player and makes him the current turn. An index outside the draw leaves
// the card and m_playerIdx as they were. A picture that has not arrived is handed on as null, and
// a missing player takes variant 0.
void UIGachaElevenEffect::SetPlayer(int idx) {
    const Ref<GachaManager> manager = GachaManager::I();
    if (!manager || idx < 0 || static_cast<size_t>(idx) >= manager->drawCharaGachaPlayerInfos().size()) return;
    const std::shared_ptr<PlayerInfo>& p = manager->drawCharaGachaPlayerInfos()[static_cast<size_t>(idx)];
    const PlayerData* record =
        m_pd && static_cast<size_t>(idx) < m_pd->size() ? &(*m_pd)[static_cast<size_t>(idx)] : nullptr;
    ShowPicture(record ? record->m_player : nullptr);
    if (p) ShowNames(*p);
    if (m_logo) m_logo->SetMainTexture(record ? record->m_logo : nullptr);
    SetCardVariant(p ? GachaRarityVariant(p->BaseRare()) : 0, true);
    m_playerIdx = idx;
}

void UIGachaElevenEffect::OnFrame() {
    SkipOnTap();
    if (m_effect2 && m_effect2->ActiveInHierarchy()) {
        for (int i = 0; i < CHARA_NUM; ++i) {
            if (!m_avatarRoot[i] || !m_avatarRoot[i]->ActiveInHierarchy()) continue;
            // The fade starts on the second frame in which the model is seen active, after 2 has
            // become 1; at 0 it is not started again.
            if (m_avatarRootEnable[i] == 2) {
                m_avatarRootEnable[i] = 1;
            } else if (m_avatarRootEnable[i] == 1) {
                m_avatarRoot[i]->GetOrAddComponent<UIGachaEffectCharaAnim>()->StartAnim(i);
                m_avatarRootEnable[i] = 0;
            }
        }
    }
    // The card stays active for many frames, so m_waitEndSet holds this to once a turn. The card
    // is dressed before the routine starts to swap its parts.
    if (m_effect3 && m_effect3->ActiveInHierarchy() && !m_waitEndSet) {
        SetPlayer(m_playerIdx);
        m_waitEndSet = true;
        m_waitEnd = StartRoutine(waitEnd());
    }
}

Routine UIGachaElevenEffect::waitEnd() {
    const int k = m_playerIdx;
    const Ref<GachaManager> manager = GachaManager::I();
    const size_t count = manager ? manager->drawCharaGachaPlayerInfos().size() : 0;
    const std::shared_ptr<PlayerInfo> p = manager && static_cast<size_t>(k) < count
                                              ? manager->drawCharaGachaPlayerInfos()[static_cast<size_t>(k)]
                                              : nullptr;
    const int variant = p ? GachaRarityVariant(p->BaseRare()) : 0;
    const Ref<SceneObject> gears[] = {m_gacha_get_spgear_rare, m_gacha_get_spgear_hrare, m_gacha_get_spgear_srare};
    const Ref<SceneObject> frames[] = {m_gacha_get_rare, m_gacha_get_hrare, m_gacha_get_srare};
    double t = Time::Scaled();
    bool skipped = false;
    // A tap during this first wait passes over the item display and restarts the clock, so the
    // next wait has its full length from the tap.
    while (Time::Scaled() - t < kItemWait) {
        if (Tapped()) {
            skipped = true;
            t = Time::Scaled();
            break;
        }
        co_await NextFrame();
    }
    // A tap is taken by one step only: the next step begins in the next frame.
    if (skipped) co_await NextFrame();
    if (!skipped) {
        // The gear takes the place of the frame and the card's face. They change back only at the
        // handover to the next player, so the item stays in view through the turn wait as well.
        if (manager && manager->ItemAt(static_cast<size_t>(k))) {
            SetOn(gears[variant], true);
            SetOn(frames[variant], false);
            SetCardFaceActive(false);
            t = Time::Scaled();
            co_await NextFrame();
            while (Time::Scaled() - t < kItemShow && !Tapped()) co_await NextFrame();
            m_itemTime += 1;
            co_await NextFrame();
        }
        t = Time::Scaled();
    }
    bool moved = false;
    while (Time::Scaled() - t < kTurnWait) {
        if (Tapped()) {
            moved = true;
            break;
        }
        co_await NextFrame();
    }
    // With 11 players this first holds at k = 10. It also holds when count is 0, for an empty draw
    // or no manager, so the effect still comes to its end.
    if (static_cast<size_t>(k) + 1 >= count) {
        if (moved) co_await NextFrame();
        t = Time::Scaled();
        while (Time::Scaled() - t < kLastWait && !Tapped()) co_await NextFrame();
        if (const Ref<GachaUIManager> ui = GachaUIManager::I()) ui->ForceEffectEnd();
        co_return;
    }
    // There is no wait from here to the end, so OnFrame cannot meet a half-changed card. It finds
    // the card active and m_waitEndSet clear, and starts a new routine for the next player.
    SetOn(m_effect3, false);
    SetOn(gears[variant], false);
    SetOn(frames[variant], true);
    SetCardFaceActive(true);
    ++m_playerIdx;
    SetOn(m_effect3, true);
    m_waitEndSet = false;
}

// m_pd is the lasting owner of the records, so dropping it empties the weak pointers that pending
// loads hold.
void UIGachaElevenEffect::OnDestroyed() {
    DestroyNumbers();
    m_pd.reset();
}

}  // namespace Korvex
