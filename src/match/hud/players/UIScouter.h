#pragma once

#include <memory>

#include "src/audio/voices/AudioObject.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Korvex {

class GameCharacterController;
class PlayerInfo;

/// The two players of the at-bat side by side while a pitch is prepared: name, level, rarity, position and order,
/// the ranks that matter for the role and the soul, with a down mark on the abilities of the lower soul. After a new
/// batter or pitcher both souls count up from zero with a sound, the higher is marked and his body glows. The local
/// player's half is at the bottom and, while he pitches, shows his pitcher's stamina and pitch count.
class UIScouter final : public KuiPanel {
public:
    struct ScouterParts {
        Ref<SceneObject> ParamRoot;
        Ref<SceneObject> ObjBatterRoot;
        Ref<SceneObject> ObjPitcherRoot;
        Ref<Engine::Label> LbPosition;
        Ref<Engine::Label> LbBattingOrder;
        Ref<Engine::Label> LbName;
        Ref<Engine::Label> LbLevel;
        Ref<Engine::Label> LbSoul;
        Ref<Engine::Sprite> SprRarity;
        Ref<Engine::Sprite> SprPowerRank;
        Ref<Engine::Sprite> SprMeetRank;
        Ref<Engine::Sprite> SprControlRank;
        Ref<Engine::Sprite> SprStaminaRank;
        Ref<SceneObject> EfPower;
        Ref<SceneObject> EfMeet;
        Ref<SceneObject> EfControl;
        Ref<SceneObject> EfSoul;
        bool IsChangeCharacter = false;
        Vector3 BattingOrderArrowBasePos;

        REFLECT_RECORD(ScouterParts, void, ParamRoot, ObjBatterRoot, ObjPitcherRoot, LbPosition, LbBattingOrder, LbName,
                       LbLevel, LbSoul, SprRarity, SprPowerRank, SprMeetRank, SprControlRank, SprStaminaRank, EfPower,
                       EfMeet, EfControl, EfSoul, BattingOrderArrowBasePos)
    };
    struct StaminaParts {
        Ref<SceneObject> StaminaRoot;
        Ref<Engine::Label> LbThrowCount;
        Ref<Engine::ProgressBar> Slider;  ///< remaining stamina, 0 to 1
        Ref<Engine::Sprite> SprGauge;

        REFLECT_RECORD(StaminaParts, void, StaminaRoot, LbThrowCount, Slider, SprGauge)
    };
    struct ScouterBottomParts {
        ScouterParts Common;
        StaminaParts Stamina;

        REFLECT_RECORD(ScouterBottomParts, void, Common, Stamina)
    };
    struct ScouterTopParts {
        ScouterParts Common;

        REFLECT_RECORD(ScouterTopParts, void, Common)
    };

    static constexpr float CountUpSeconds = 1.0F;
    static constexpr float WaitSeconds = 0.5F;

    /// A new batter or pitcher: both halves count their souls up at the next drawing.
    void SetupCharacter();
    void ShowEffect();
    void HideEffect();
    void ClearSoulEffect();
    void StopCountUpAudio(int fade);
    bool IsEnabledStamina() const;
    bool IsDesabledScouterMy() const;
    /// The down mark under an ability: made on first use, and on or off by the flag from then on.
    static void SetupParameterEffect(const Ref<SceneObject>& parent, bool isEnable);

    const ScouterBottomParts& My() const { return m_ScouterMy; }
    const ScouterTopParts& Opponent() const { return m_ScouterOpponent; }

    void OnDestroyed() override;

protected:
    void Initialize() override;
    void Draw() override;

private:
    void OpenScouterWindow();
    void SetupMyScouterPoision(ScouterBottomParts& parts, bool isPitcher, const Ref<GameCharacterController>& own,
                               const Ref<GameCharacterController>& opponent);
    void SetupOpponentScouterPosition(ScouterTopParts& parts, const Ref<GameCharacterController>& own,
                                      const Ref<GameCharacterController>& opponent);
    void SetupScouter(ScouterParts& parts, const Ref<GameCharacterController>& player,
                      const Ref<GameCharacterController>& enemy);
    void SetupBatter(ScouterParts& parts, const PlayerInfo& info, bool isDown);
    void SetupPitcher(ScouterParts& parts, const PlayerInfo& info, bool isDown);
    void SetupStamina(StaminaParts& parts, const Ref<GameCharacterController>& pitcher);
    void PlayCountUpAudio();
    void PlayCharcterEffect(const Ref<GameCharacterController>& player);
    void StopCharcterEffect(const Ref<GameCharacterController>& player);

    ScouterBottomParts m_ScouterMy;
    ScouterTopParts m_ScouterOpponent;
    int m_batterEffectKey = -1;
    int m_pitcherEffectKey = -1;
    AudioHandle m_countUpAudio;

    friend Routine PlaySoulAnimationRoutine(Ref<UIScouter> scouter, ScouterParts parts,
                                            Ref<GameCharacterController> player, Ref<GameCharacterController> enemy,
                                            bool isChangeCharacter);

    REFLECT(UIScouter, KuiPanel, m_ScouterMy, m_ScouterOpponent)
};

}  // namespace Korvex
