/*
 * Turns a player's height and weight into a body type and a scale, and moves objects between
 * layers. The body type comes from the BMI, sorted into four bands by three thresholds, which are
 * either configured per country or fixed for the character editor. Both routes end in
 * BodyTypeByBands, so the band rules live in one place. The functions keep no state of their own.
 */
#include "src/match/characters/builders/CharacterUtil.h"

#include <cmath>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/teams/PlayerInfo.h"

namespace Korvex {

void CharacterUtil::ChangeLayer(SceneObject& trans, int layer) {
    if (trans.Layer() != layer) trans.SetLayer(layer);
}

void CharacterUtil::ChangeLayerInChildren(SceneObject& chara, int layer) {
    // The starting object is changed even if it is inactive; the active test applies to its
    // descendants only.
    ChangeLayer(chara, layer);
    for (const Ref<SceneObject>& child : chara.Children()) {
        if (child->ActiveSelf()) ChangeLayerInChildren(*child, layer);
    }
}

float CharacterUtil::CalcBmi(float height, float weight) {
    // For 180 cm and 81 kg this gives 81 / 3.24 = 25. A height of 0 with a positive weight gives
    // infinity, which lands in the top band.
    const double metres = static_cast<double>(height) / 100.0;
    return weight / static_cast<float>(metres * metres);
}

// Each band includes its lower threshold and excludes its upper one, so the thresholds must
// ascend. With the fixed Japanese values 23, 29.5 and 31, a BMI of 29.5 is already type E. The
// outer bands, D and B, are common to both groups. A negative or NaN BMI fails every comparison
// and reaches the error. Type G is never returned.
int CharacterUtil::BodyTypeByBands(float bmi, float t1, float t2, float t3, bool isJapanese) {
    if (bmi >= 0 && bmi < t1) return BodyTypeD;
    if (bmi >= t1 && bmi < t2) return isJapanese ? BodyTypeA : BodyTypeC;
    if (bmi >= t2 && bmi < t3) return isJapanese ? BodyTypeE : BodyTypeF;
    if (bmi >= t3) return BodyTypeB;
    Engine::Log::Error("bmi error.");
    return BodyTypeB;
}

int CharacterUtil::CalcBmiToBodyType(const PlayerInfo& playerInfo) {
    return CalcBmiToBodyType(static_cast<float>(playerInfo.Height()), static_cast<float>(playerInfo.Weight()),
                             playerInfo.Country());
}

int CharacterUtil::CalcBmiToBodyType(float height, float weight, int country) {
    if (country != CountryJp && country != CountryEtc) {
        Engine::Log::Error("bmi error.");
        return BodyTypeB;
    }
    using Id = ConfigInfo::ConfigParameter;
    const GameParameterConfigData* config =
        GlobalDataManager::IsValid()
            ? GlobalDataManager::I()->GetGameParameterConfigData(
                  country == CountryJp ? Id::Avatar_Bmi_Threshold : Id::Avatar_Bmi_Foreigner_Threshold)
            : nullptr;
    // Without the configuration the editor's fixed thresholds stand in.
    const bool isJapanese = country == CountryJp;
    // The letters in BmiA to BmiF number the thresholds and are not body types. With the fixed
    // values, 180 cm and 100 kg give about 30.9: type E for a Japanese player, F otherwise.
    const float t1 = config ? config->param1 : (isJapanese ? BmiA : BmiD);
    const float t2 = config ? config->param2 : (isJapanese ? BmiB : BmiE);
    const float t3 = config ? config->param3 : (isJapanese ? BmiC : BmiF);
    return BodyTypeByBands(CalcBmi(height, weight), t1, t2, t3, isJapanese);
}

int CharacterUtil::CalcBmiToBodyTypeForCharacterEditor(float height, float weight, bool isAsian) {
    const float bmi = CalcBmi(height, weight);
    // Ignores the configuration, so the editor can show another type than the match does once the
    // configured thresholds differ.
    return isAsian ? BodyTypeByBands(bmi, BmiA, BmiB, BmiC, true) : BodyTypeByBands(bmi, BmiD, BmiE, BmiF, false);
}

int CharacterUtil::GetDebugCharaHeight(const PlayerInfo& playerInfo) {
    // The order decides when several boxes are ticked: maximum beats minimum, and minimum beats
    // default.
    if (FileManager::GetAvatarCheckBoxState("CharaHeightScaleMax")) return 210;
    if (FileManager::GetAvatarCheckBoxState("CharaHeightScaleMin")) return 160;
    if (FileManager::GetAvatarCheckBoxState("CharaHeightScaleDefault")) return 180;
    return playerInfo.Height();
}

AvatarShinType CharacterUtil::GetAvatarShinCheckBoxState() {
    return FileManager::GetAvatarCheckBoxState("ShinSocks") ? AvatarShinType::Socks : AvatarShinType::Normal;
}

void CharacterUtil::ChangeHeightScale(SceneObject& avatar, const CharacterAvatarBoneMapping*, float height) {
    // The scale is set, not multiplied, so repeated calls do not add up. A height of 210 gives a
    // body scale of about 1.167 and a head scale of about 0.857, whose product is 1. The height
    // must not be 0, as the head's scale divides by it.
    const float s = CalcHeightScale(height);
    avatar.SetLocalScale({s, s, s});
    if (const Ref<SceneObject> head = avatar.Find(AvatarBonePath::Head)) head->SetLocalScale({1 / s, 1 / s, 1 / s});
}

}  // namespace Korvex
