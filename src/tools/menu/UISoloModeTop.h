#pragma once

#include <vector>

#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class CenterOnChild;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// The set-up of a match against the computer: a sideways carousel of stadium pictures, the innings, batting first or
/// second, and day or night. Deciding opens the starting-pitcher selection and hands the choice to the host.
class UISoloModeTop final : public KuiPanel {
public:
    NESTED_ENUM(Result, int, Create, CreateAllStar, Back)
    using ResultCallback = Callback<void(Result, CardPtr)>;

    /// The distance between neighbouring slots of the carousel.
    static constexpr float SCROLL_WIDTH = 650;

    /// The chosen stadium; a fresh draw when the random entry is chosen.
    FieldType SelectedField() const;
    /// The centred entry as it stands: `Unknown` for the random stadium.
    FieldType SelectedFieldId() const { return static_cast<FieldType>(m_SelectedFieldId); }
    bool IsBattingFirst() const { return m_DelectedBattingFirst == 0; }
    uint32_t SelectedInning() const { return m_SelectedInning; }
    SkyType selectedSkyType() const { return m_selsectedSkyType; }
    /// The carousel's stadiums in ascending order of value, one per member of `FieldType` (so 12 twice); entry 0 is
    /// the random stadium.
    static std::vector<FieldType> StadiumList();

    void Hide() override;
    void Show() override;
    /// Shows the panel with the choices stored by the last match, and sends the player's decision to `onResult`.
    void Open(ResultCallback onResult);

    void OnPushPlusStadium();
    void OnPushMinusStadium();
    void OnPushPlusInning();
    void OnPushMinusInning();
    void OnPushPlusFirst();
    void OnPushMinusFirst();
    void OnPushPlusTime();
    void OnPushMinusTime();
    void OnPushDeside();
    void OnPushDesideAllStarGame();
    void OnPushBack();
    /// The carousel has centred `centeredObject`: it moves one step towards it.
    void OnCenter(Ref<SceneObject> centeredObject);

protected:
    void Initialize() override;

private:
    FieldType FindStadiumId(int index) const;
    void SetStadiumTexture(size_t slot, FieldType stadiumId);
    FieldType GetRandomStadiumId() const;
    void MoveScrollStadium(bool isLeft);
    void Decide(Result result);
    void CenterOnSlot(int slot);
    Ref<SceneObject> SlotOf(size_t slot) const;
    void RefreshStadiumName();
    void RefreshInning();
    void RefreshFirst();
    void RefreshTime();
    Routine PlayEngineAnimationAfter(float seconds);

    Ref<SceneObject> m_header;
    std::vector<Ref<AppUITexture>> m_stadiumTexture;
    Ref<Engine::ScrollView> m_scroll;
    Ref<Engine::Label> m_inning;
    Ref<Engine::Label> m_first;
    Ref<Engine::Label> m_gameTime;
    Ref<Engine::Label> m_stadiumName;
    Ref<Engine::Label> m_TextStage;

    Ref<KuiAnimationPlayer> m_animationPlayer;
    ResultCallback m_onResult;
    std::vector<FieldType> m_fieldTypes;
    int32_t m_fieldTypeIndex = 0;
    Ref<Engine::CenterOnChild> m_ucoc;
    int32_t m_leftIndex = 0;
    int32_t m_rightIndex = 0;
    int32_t m_centerIndex = 0;
    int32_t m_moveWorldIndex = 0;
    uint32_t m_SelectedFieldId = 0;
    uint32_t m_DelectedBattingFirst = 0;
    uint32_t m_SelectedInning = 1;
    SkyType m_selsectedSkyType = SkyType::Day_Sunny;

    REFLECT(UISoloModeTop, KuiPanel, m_header, m_stadiumTexture, m_scroll, m_inning, m_first, m_gameTime, m_stadiumName,
            m_TextStage, OnPushPlusStadium, OnPushMinusStadium, OnPushPlusInning, OnPushMinusInning, OnPushPlusFirst,
            OnPushMinusFirst, OnPushPlusTime, OnPushMinusTime, OnPushDeside, OnPushDesideAllStarGame, OnPushBack,
            OnCenter)
};

}  // namespace Korvex
