/*
 * Checks what pitches and hits cost a pitcher, and how the stamina he has left changes his
 * ratings, his tiring level and his sweat effect. SetUp fills the shared configuration and match
 * settings, and its nine innings leave costs unscaled, so expected values follow directly from its
 * tables. Charges come from ConsumeStamina or from a real pitch release. Ratings are read from the
 * shared PlayerInfo after RunStaminaEffect, and the tiring level from the avatar.
 */
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/match/characters/PitcherFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Testing::PitcherFixture;

class PitcherStaminaTest : public PitcherFixture {
protected:
    void SetUp() override {
        PitcherFixture::SetUp();
        // A straight pitch costs the first entry, 10, and other pitches the second, 12. In the hit
        // table below, the second entry, 30, is Hit_Others and the last, 4, is Succession4.
        m_Data->SetConfig(ConfigParameter::Stamina_Consume_Pitch, {10, 12});
        m_Data->SetConfig(ConfigParameter::Stamina_Consume_Hit, {20, 30, 2, 3, 4});
        m_Data->SetConfig(ConfigParameter::Stamina_Consume_Batting, {5, 3, 2});
        // The effect tables run from fresh to spent: a full pitcher keeps factor 1, one at 30 of
        // 100 takes the second entry and an empty one the fourth.
        m_Data->SetConfig(ConfigParameter::Stamina_Effect_MaxBallSpeed, {1.0f, 0.97f, 0.93f, 0.9f});
        m_Data->SetConfig(ConfigParameter::Stamina_Effect_Control, {1.0f, 0.9f, 0.8f, 0.7f});
        m_Data->SetConfig(ConfigParameter::Stamina_Effect_Breaking, {1.0f, 0.9f, 0.8f, 0.7f});
        m_Data->SetConfig(ConfigParameter::PitchingStaminaThreshold, {0.3f, 0.1f});
        Settings().SetInning(9, 0, 2);
        Settings().IsEnabledStaminaSystem = true;
    }

    // Gives the live settings by reference, so a change made in a test also reaches a pitcher that
    // already exists. The manager must hold its settings before this is called.
    static InGameSettings& Settings() { return *InGameManager::GameSettings(); }

    /// A pitcher with `stamina` of full real stamina left, speed 150 and control 60.
    Ref<PitcherControllerSkelton> MakeTiringPitcher(int stamina, bool head = false) {
        const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17, 1.2f, head);
        m_Player = std::make_shared<PlayerInfo>(Testing::MakeCard(7, Baseball::Position::STARTER_1));
        auto stats = std::make_shared<PlayerStats>();
        // With a maximum of 100 the stamina argument reads as a percentage: 30 sits exactly on the
        // 0.3 threshold.
        stats->SetMaxStamina(100);
        stats->SetCurrentStamina(stamina);
        m_Player->SetStats(stats);
        m_Player->SetSpeed(150);
        m_Player->SetControl(60);
        pitcher->Setup(m_Player, RoleType::Pitcher, HomeAway::HOME);
        return pitcher;
    }

    std::shared_ptr<PlayerInfo> m_Player;
};

TEST_F(PitcherStaminaTest, ACostIsTheTableEntryScaledUpForShortMatchesAtMostThreefold) {
    // Halves bring out the order of rounding: over three innings a straight pitch rounds 2.5 to 2
    // and then triples to 6, while another pitch triples to 7.5 and then rounds to 8.
    m_Data->SetConfig(ConfigParameter::Stamina_Consume_Pitch, {2.5f, 2.5f});
    m_Data->SetConfig(ConfigParameter::Stamina_Consume_Hit, {1.5f, 7, 0, 0, 4});
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(17);
    struct Case {
        int innings;
        StaminaConsumeType type;
        int cost;
    };
    // A straight pitch's entry is rounded first, and every cost to the even neighbour of a half.
    for (const Case c : {Case{9, StaminaConsumeType::Pitch_Straight, 2}, Case{3, StaminaConsumeType::Pitch_Straight, 6},
                         Case{9, StaminaConsumeType::Pitch_Others, 2}, Case{3, StaminaConsumeType::Pitch_Others, 8},
                         Case{1, StaminaConsumeType::Pitch_Others, 8}, Case{9, StaminaConsumeType::Hit_One, 2},
                         Case{1, StaminaConsumeType::Hit_Others, 21}, Case{9, StaminaConsumeType::Succession4, 4},
                         Case{9, StaminaConsumeType::Fourball, 2}, Case{6, StaminaConsumeType::Hit_One, 2}}) {
        // Three innings already reach the cap of 3, so one inning costs no more: Hit_Others is 7 x
        // 3 = 21, not 7 x 9 = 63.
        Settings().SetInning(c.innings, 0, 2);
        EXPECT_EQ(pitcher->GetConsumeStamina(c.type), c.cost) << c.innings << " innings, " << EnumName(c.type);
    }
}

TEST_F(PitcherStaminaTest, APitcherTiresAndSlows) {
    const Ref<PitcherControllerSkelton> pitcher = MakeTiringPitcher(100);
    pitcher->RunStaminaEffect();
    EXPECT_EQ(m_Player->Speed(), 150);
    EXPECT_EQ(m_Avatar->GetTiring(), 0);

    // Seven straight pitches of 10 leave 30 of 100: the yellow zone.
    pitcher->ConsumeStamina(StaminaConsumeType::Pitch_Straight, 7);
    EXPECT_EQ(m_Player->CurrentStamina(), 30);
    EXPECT_EQ(pitcher->LostStaminaonAtBat(), 70);
    EXPECT_EQ(m_Avatar->GetTiring(), 1);
    pitcher->RunStaminaEffect();
    EXPECT_EQ(m_Player->Speed(), 145);  // floor(0.97 x 150)
    EXPECT_EQ(m_Player->Control(), 54);
    EXPECT_FLOAT_EQ(m_Player->BreakingCoef(), 0.9f);

    // More than is left empties him, while the at-bat's loss counts the whole charge.
    pitcher->ConsumeStamina(StaminaConsumeType::Hit_Others, 2);
    // Two hits at 30 charge 60 against the 30 left: the stamina stops at 0, but the loss becomes
    // 70 + 60 = 130.
    EXPECT_EQ(m_Player->CurrentStamina(), 0);
    EXPECT_EQ(pitcher->LostStaminaonAtBat(), 130);
    EXPECT_EQ(m_Avatar->GetTiring(), 2);
    // The earlier effect left the speed at 145, so the full 150 is put back to make the expected
    // value 0.9 x 150 = 135.
    m_Player->SetSpeed(150);
    pitcher->RunStaminaEffect();
    EXPECT_EQ(m_Player->Speed(), 135);
    EXPECT_FLOAT_EQ(m_Player->BreakingCoef(), 0.7f);
}

TEST_F(PitcherStaminaTest, TheZoneBoundsBelongToTheTiredSide) {
    struct Case {
        int stamina;
        int tiring;
    };
    for (const Case c : {Case{31, 0}, Case{30, 1}, Case{11, 1}, Case{10, 2}, Case{0, 2}}) {
        const Ref<PitcherControllerSkelton> pitcher = MakeTiringPitcher(c.stamina);
        pitcher->SetTiring();
        EXPECT_EQ(m_Avatar->GetTiring(), c.tiring) << c.stamina;
        Destroy(Ref<SceneObject>(pitcher->Object()));
        RunFrames(1);
    }
}

TEST_F(PitcherStaminaTest, WithTheStaminaSystemOffNothingIsSpent) {
    Settings().IsEnabledStaminaSystem = false;
    const Ref<PitcherControllerSkelton> pitcher = MakeTiringPitcher(100);
    pitcher->ConsumeStamina(StaminaConsumeType::Pitch_Straight, 3);
    EXPECT_EQ(m_Player->CurrentStamina(), 100);
    EXPECT_EQ(pitcher->LostStaminaonAtBat(), 0);
}

TEST_F(PitcherStaminaTest, TheReleaseChargesThePitchAndCountsIt) {
    const Ref<PitcherControllerSkelton> pitcher = MakeTiringPitcher(100);
    pitcher->ResetPitching();
    pitcher->ExecPitchingAction(false);
    // The charge belongs to the release, not to the start of the motion, so frames run until the
    // ball is released before anything is read.
    EXPECT_TRUE(RunUntil([&] { return pitcher->IsBallRelease(); }));
    EXPECT_EQ(pitcher->LastLostStaminaByPitch(), 10);
    EXPECT_EQ(m_Player->CurrentStamina(), 90);
    EXPECT_EQ(m_Player->PitchingCount(), 1);
    pitcher->ResetOnePlay();
    EXPECT_EQ(pitcher->LastLostStaminaByPitch(), 0);
}

TEST_F(PitcherStaminaTest, ATiredPitcherSweatsOnlyInHisTiredIdles) {
    // The match's effects, with a stand-in for the sweat.
    const Ref<SceneObject> effects = SceneObject::Create("Effects");
    // The object stays inactive until the template is in the list, so the component is first
    // activated with the sweat already available.
    effects->SetActive(false);
    const Ref<InGameEffect> catalogue = effects->AddComponent<InGameEffect>();
    const Ref<SceneObject> sweat = SceneObject::CreateInert("Tiring");
    SceneObject::Create("Drops", sweat)->SetLocalPosition({0, 0.15f, 0});
    auto& templates = *catalogue->Reflect()
                           .FindField("m_effectTemplates", Engine::Style::Declared)
                           .As<std::vector<InGameEffect::EffectTemplate>>();
    templates.emplace_back().SetTemplate(InGameEffect::EffectType::Tiring, sweat);
    effects->SetActive(true);

    struct Case {
        int stamina;
        const char* state;
        bool shows;
    };
    // At 40 of 100 he is above the 0.3 bound, where the tiring level is still 0, yet he sweats:
    // the sweat has its own limit, somewhere between 40 and 60.
    for (const Case c : {Case{40, "BaseLayer.Pitcher.IdleTiring", true}, Case{40, "BaseLayer.Pitcher.Idle", false},
                         Case{60, "BaseLayer.Pitcher.IdleTiring", false}}) {
        const Ref<PitcherControllerSkelton> pitcher = MakeTiringPitcher(c.stamina, true);
        // The effect hangs under the head, hidden, as soon as he is made, even for the pitcher at
        // 60 who does not show it.
        ASSERT_EQ(m_Head->ChildCount(), 1) << c.stamina;
        const Ref<SceneObject> effect = m_Head->Child(0);
        EXPECT_EQ(effect->LocalPosition(), Vector3::Zero);
        EXPECT_FALSE(effect->ActiveSelf());
        pitcher->ResetOnePlay();
        m_Animator->Play(Engine::AnimationId(c.state), 0.0f);
        RunFrames(2);
        EXPECT_EQ(effect->ActiveSelf(), c.shows) << c.stamina << " " << c.state;
        Destroy(Ref<SceneObject>(pitcher->Object()));
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Korvex
