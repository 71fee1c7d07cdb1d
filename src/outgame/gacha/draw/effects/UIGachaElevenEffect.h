#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "src/outgame/gacha/draw/effects/UIGachaEffect.h"

namespace Korvex {

/// The reveal of a set draw: a burst per drawn player in the variant of its rarity, the models fading in, then the
/// players one after another on a reveal card in the order of the draw, with the item display where the draw gave one.
class UIGachaElevenEffect final : public UIGachaRevealEffect {
public:
    static constexpr int CHARA_NUM = 11;

    /// What the reveal card needs of one drawn player, made when the picture arrives.
    struct PlayerData {
        std::shared_ptr<Engine::Texture> m_logo;
        std::shared_ptr<Engine::Texture> m_player;
        int m_width = 0;
        int m_height = 0;
    };

    void Initialize();
    void LoadTexture(const std::shared_ptr<PlayerInfo>& pi, int idx);
    void SetPlayer(int idx);
    std::vector<Ref<SceneObject>> avatarRoot() const { return {m_avatarRoot.begin(), m_avatarRoot.end()}; }
    std::vector<Ref<SceneObject>> avatarRoot2() const { return {m_avatarRoot2.begin(), m_avatarRoot2.end()}; }
    int playerIdx() const { return m_playerIdx; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    using Slots = std::array<Ref<SceneObject>, CHARA_NUM>;

    Routine waitEnd();
    void SetCardVariant(int variant, bool frameOn);

    Ref<SceneObject> m_effect1;
    Slots m_gacha_ball_root_rare, m_gacha_ball_root_hrare, m_gacha_ball_root_srare;
    Slots m_avatarRoot;
    std::array<int, CHARA_NUM> m_avatarRootEnable{};
    Slots m_explosion_rare, m_explosion_hrare, m_explosion_srare;
    Slots m_effect2SoundRare, m_effect2SoundHRare, m_effect2SoundSRare;
    Slots m_avatarRoot2;
    bool m_waitEndSet = false;
    int m_playerIdx = 0;
    std::shared_ptr<std::vector<PlayerData>> m_pd;

    REFLECT(UIGachaElevenEffect, UIGachaRevealEffect)
};

}  // namespace Korvex
