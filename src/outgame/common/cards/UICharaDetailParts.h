#pragma once

#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/records/RecordsFwd.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// Pulses a bonus label while `bonus` is 1 or more; otherwise stills it at full alpha.
void PulseBonusLabel(const Ref<Engine::Label>& label, int bonus);

/// One parameter of the detail view: its value, letter rank and the bonus that the card's evolution adds.
class UICharaDetailParameter final : public Component {
public:
    void SetData(const CardPtr& data, ParamType type);

private:
    Ref<Engine::Label> m_parameterLabel;
    Ref<Engine::Sprite> m_paramDownSprite;
    Ref<Engine::Sprite> m_rankSprite;
    Color m_nomalColor{1, 1, 1, 1};
    Color m_downColor{1, 0.3f, 0.3f, 1};
    Ref<Engine::Label> m_DiffLabel;

    REFLECT(UICharaDetailParameter, Component, m_parameterLabel, m_paramDownSprite, m_rankSprite, m_nomalColor,
            m_downColor, m_DiffLabel)
};

/// One break direction of a pitcher: the pitch's name, an arrow, its level, rank and evolution bonus, or a mask when
/// the pitcher throws nothing that breaks that way.
class UICharaDetailPitchesParameter final : public Component {
public:
    void UpdateParam(PitchUIDirection direction, int type, const std::string& name, int level, Baseball::Rank rank,
                     int evolve);

private:
    Ref<SceneObject> m_spriteRoot;
    Ref<SceneObject> m_maskRoot;
    Ref<Engine::Sprite> m_nameSprite;
    Ref<Engine::Sprite> m_arrowSprite;
    Ref<Engine::Sprite> m_rankSprite;
    Ref<Engine::Label> m_parameterLabel;
    Ref<Engine::Label> m_diffLabel;
    PitchCategory BreakingDir{};

    REFLECT(UICharaDetailPitchesParameter, Component, m_spriteRoot, m_maskRoot, m_nameSprite, m_arrowSprite,
            m_rankSprite, m_parameterLabel, m_diffLabel, BreakingDir)
};

/// The five break-direction gauges of a pitcher.
class UICharaBreakingParts final : public Component {
public:
    NESTED_ENUM(ButtonIndex, int, Left, LeftDown, Down, RightDown, Right)

    struct GaugeData {
        int GaugeNum = 0;
        std::vector<Ref<Engine::Sprite>> SprGaugeIcons;

        REFLECT_RECORD(GaugeData, void, GaugeNum, SprGaugeIcons)
    };
    struct ButtonData {
        GaugeData Gauge;

        REFLECT_RECORD(ButtonData, void, Gauge)
    };

    /// The course codes whose pitches the buttons Left to Right show.
    static constexpr int kCourses[5] = {9, 7, 6, 5, 3};

    void SetData(const CardPtr& data);
    /// Icon i is lit when i is below the rank's value.
    static void UpdateGauge(const GaugeData& gauge, Baseball::Rank rank);

private:
    void UpdateButtonOne(ButtonIndex button, int course, Baseball::Rank rank);

    std::vector<ButtonData> m_ButtonData;

    REFLECT(UICharaBreakingParts, Component, m_ButtonData)
};

/// A breaking ball with its level, rank and a bonus label.
class UICharaBreakingItem final : public Component {
public:
    static constexpr const char* FORMAT_TOWN_PARAM = "(+{0})";

    void UpdateParam(const std::string& name, int level, Baseball::Rank rank, int up);

private:
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_ValueLabel;
    Ref<Engine::Label> m_TownValueLabel;
    Ref<SceneObject> m_Body;
    Ref<SceneObject> m_ArrowActive;
    Ref<Engine::Sprite> m_Rank;
    PitchCategory BreakingDir{};

    REFLECT(UICharaBreakingItem, Component, m_NameLabel, m_ValueLabel, m_TownValueLabel, m_Body, m_ArrowActive, m_Rank,
            BreakingDir)
};

/// A card's aptitude for one fielding position or pitcher role.
class UICharaSuitableItem final : public UIItemBase {
public:
    static Ref<UICharaSuitableItem> Instantiate(Ref<SceneObject> parent);
    void SetData(const CardPtr& data);

    Baseball::Position Position{};

private:
    Ref<Engine::Label> m_SuitableName;
    Ref<Engine::Label> m_SuitableText;
    Ref<Engine::Label> m_SuitableValue;
    Ref<Engine::Sprite> m_Rank;
    Ref<Engine::Sprite> m_MainPosition;

    REFLECT(UICharaSuitableItem, UIItemBase, m_SuitableName, m_SuitableText, m_SuitableValue, m_Rank, m_MainPosition,
            Position)
};

/// A parameter before and after a power-up.
class UICharaParamUpItem final : public UIItemBase {
public:
    static Ref<UICharaParamUpItem> Instantiate(Ref<SceneObject> parent);
    void SetData(const std::string& name, const std::string& beforeValue, Baseball::Rank beforeRank,
                 const std::string& afterValue, Baseball::Rank afterRank, const std::string& diffvalue);

private:
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_BeforeLabel;
    Ref<Engine::Label> m_AfterLabel;
    Ref<Engine::Label> m_DiffLabel;
    Ref<Engine::Sprite> m_BeforeSprite;
    Ref<Engine::Sprite> m_AfterSprite;

    REFLECT(UICharaParamUpItem, UIItemBase, m_NameLabel, m_BeforeLabel, m_AfterLabel, m_DiffLabel, m_BeforeSprite,
            m_AfterSprite)
};

/// A row of stars: lit up to the current grade, dark up to the highest.
class UICharaDetailGrade final : public Component {
public:
    struct Icon {
        Ref<Engine::Sprite> onSprite;
        Ref<Engine::Sprite> offSprite;

        REFLECT_RECORD(Icon, void, onSprite, offSprite)
    };

    void Setup(int current, int max);

private:
    Ref<SceneObject> m_topRoot;
    Ref<SceneObject> m_buttomRoot;
    std::vector<Icon> m_star;

    REFLECT(UICharaDetailGrade, Component, m_topRoot, m_buttomRoot, m_star)
};

/// A fielding position's frame and rank.
class UICharaPositionItem final : public Component {
public:
    static constexpr const char* FORMAT_SPRITE = "common_frame_position{0}";

    void UpdateRank(Baseball::Rank rank, bool isMain);

private:
    Ref<Engine::Sprite> m_Bg;
    Ref<Engine::Sprite> m_Rank;
    Baseball::Position Position{};

    REFLECT(UICharaPositionItem, Component, m_Bg, m_Rank, Position)
};

/// A pitcher role's frame and rank.
class UICharaReliefItem final : public Component {
public:
    static constexpr const char* FORMAT = "common_frame_rotation{0}";

    void UpdateParam(Baseball::Rank rank, bool isMain);

private:
    Baseball::Pitcher Pitcher{};
    bool IsMain = false;
    Ref<Engine::Sprite> m_Rank;
    Ref<Engine::Sprite> m_Bg;

    REFLECT(UICharaReliefItem, Component, Pitcher, IsMain, m_Rank, m_Bg)
};

}  // namespace Korvex
