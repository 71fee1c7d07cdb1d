#pragma once

#include "src/Prelude.h"
#include "src/avatar/AvatarConstants.h"

namespace Korvex {

class CharacterAvatarBoneMapping;
class PlayerInfo;

/// Helpers that every avatar builder shares: the character layer, the body type from height and weight, and the
/// height scale.
class CharacterUtil {
public:
    static constexpr int BodyTypeA = 0;
    static constexpr int BodyTypeB = 1;
    static constexpr int BodyTypeC = 2;
    static constexpr int BodyTypeD = 3;
    static constexpr int BodyTypeE = 4;
    static constexpr int BodyTypeF = 5;
    static constexpr int BodyTypeG = 6;
    static constexpr int CountryEtc = 0;
    static constexpr int CountryJp = 1;
    static constexpr int CharacterLayer = 14;

    /// The fixed BMI thresholds of the character editor: A to C for Asian players, D to F for the others.
    struct BmiConstants {
        static constexpr float BmiA = 23.0f;
        static constexpr float BmiB = 29.5f;
        static constexpr float BmiC = 31.0f;
        static constexpr float BmiD = 23.0f;
        static constexpr float BmiE = 28.8f;
        static constexpr float BmiF = 31.7f;
    };
    static inline float BmiA = BmiConstants::BmiA;
    static inline float BmiB = BmiConstants::BmiB;
    static inline float BmiC = BmiConstants::BmiC;
    static inline float BmiD = BmiConstants::BmiD;
    static inline float BmiE = BmiConstants::BmiE;
    static inline float BmiF = BmiConstants::BmiF;

    /// Puts the object on the layer when it is on another one.
    static void ChangeLayer(SceneObject& trans, int layer);
    static void ChangeLayerToCharacterLayer(SceneObject& trans) { ChangeLayer(trans, CharacterLayer); }
    /// The object and every active node below it; inactive branches keep their layers.
    static void ChangeLayerInChildren(SceneObject& chara, int layer);
    static void ChangeLayerToCharacterLayerInChildren(SceneObject& chara) {
        ChangeLayerInChildren(chara, CharacterLayer);
    }

    /// Weight in kilograms over the square of the height in metres.
    static float CalcBmi(float height, float weight);
    /// By the configured thresholds of the player's country; B with an error for an unknown country or a BMI
    /// outside every band.
    static int CalcBmiToBodyType(const PlayerInfo& playerInfo);
    static int CalcBmiToBodyType(float height, float weight, int country);
    /// By the fixed thresholds.
    static int CalcBmiToBodyTypeForCharacterEditor(float height, float weight, bool isAsian);

    /// The height shown for the player, in centimetres: the preference overrides first, else his own.
    static int GetDebugCharaHeight(const PlayerInfo& playerInfo);
    static AvatarShinType GetAvatarShinCheckBoxState();

    static float CalcHeightScale(float height) { return height / 180.0f; }
    static float CalecHeadScale(float heightScale) { return 1.0f / heightScale; }
    /// Scales the body by the height and the head back, so that the head keeps its size.
    static void ChangeHeightScale(SceneObject& avatar, const CharacterAvatarBoneMapping* boneMap, float height);

private:
    static int BodyTypeByBands(float bmi, float t1, float t2, float t3, bool isJapanese);
};

}  // namespace Korvex
