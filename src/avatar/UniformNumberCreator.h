#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "src/Prelude.h"
#include "src/core/base/SingletonComponent.h"
#include "src/core/text/DataClassBase.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

namespace Korvex {

class ParametricPlane;
class UniformNumberCreateCamera;

NAMED_ENUM(UniformNumberRenderTextureMode, int, Single = 0, Multi = 1)

/// The font table of the number atlases: which rows of which atlas serve numbers and names.
class UniformData final : public DataClassBase {
public:
    NESTED_ENUM(NameType, int, Curve = 0, Straight = 1)
    NESTED_ENUM(FrontNumberType, int, None = 0, Left = 1, Right = 2)

    /// One row of an atlas.
    struct Font {
        bool isNumber = false;
        HomeAway homeAwayBack = HomeAway::Max;
        HomeAway homeAwayFront = HomeAway::Max;
        /// Both 0: no limit.
        int minNum = 0;
        int maxNum = 0;
        /// Cell size in atlas pixels.
        int width = 0;
        int height = 0;
        NameType nameType = NameType::Curve;
        /// For letter rows, the characters in cell order.
        std::string data;

        REFLECT_RECORD(Font, void, isNumber, homeAwayBack, homeAwayFront, minNum, maxNum, width, height, nameType, data)
    };
    struct Fonts {
        Baseball::Team teamId{};
        FrontNumberType frontNumHome = FrontNumberType::None;
        FrontNumberType frontNumAway = FrontNumberType::None;
        Font font;

        REFLECT_RECORD(Fonts, void, teamId, frontNumHome, frontNumAway, font)
    };
    struct Data {
        int id = 0;
        Fonts fonts;

        REFLECT_RECORD(Data, void, id, fonts)
    };

    std::vector<Data>& list() { return m_list; }
    /// By id, in list order; built on first use.
    const std::map<int, Fonts>& map();

private:
    std::vector<Data> m_list;
    std::optional<std::map<int, Fonts>> m_map;

    REFLECT(UniformData, DataClassBase, m_list)
};

/// One request to draw a number and name.
class UniformNumberQueueData {
public:
    std::string Name() const;
    void SetName(std::string name) { m_name = std::move(name); }

    Ref<SceneObject> BackNumber;
    Ref<SceneObject> FrontNumberLeft;
    Ref<SceneObject> FrontNumberRight;
    /// The chest object chosen for this request.
    Ref<SceneObject> FrontNumberActive;
    /// Key for dropping the request's textures; 0 when they need not be dropped.
    uint64_t UserCharaId = 0;
    int UniqueId = 0;
    /// The atlas id.
    int TeamId = 0;
    /// 1 to 3 decimal digits.
    std::string Number;
    HomeAway Side = HomeAway::HOME;
    UniformData::FrontNumberType frontNumberType = UniformData::FrontNumberType::None;

private:
    std::string m_name;
};

/// The app-wide rig that lays out the digits and letters of uniform numbers and names.
class UniformNumberCreator final : public SingletonComponent<UniformNumberCreator> {
public:
    NESTED_ENUM(NumberDigit, int, Digit0 = 0, Digit1 = 1, Digit2 = 2, Digit3 = 3)

    static constexpr int NAME_MAX_LEN = 15;
    static constexpr int NUMBER_MAX_LEN = 3;
    static constexpr float FONT_RATIO = 0.8f;
    static constexpr float MAX_FONT_SIZE = 180.0f;
    static constexpr float ONCE_ANGLE = 0.45f;
    static constexpr int CHARACTER_NUMBER_ERROR = 30;
    static constexpr float FRONT_FONT_RATIO_W = 0.8f;
    static constexpr float FRONT_FONT_RATIO_H = 0.6f;
    static constexpr float FONT_HEIGHT = 130.0f;

    struct UniformNumberData {
        float FontWidth = 0;
        float FontHeight = 0;
        float FontOffsetHeight = 0;
        int CharacterNumber = 0;
        UniformData::FrontNumberType FontFrontNumber = UniformData::FrontNumberType::None;
    };
    struct UniformNameData {
        float FontWidth = 0;
        float FontHeight = 0;
        float FontOffsetHeight = 0;
        int CharacterNumber = 0;
        UniformData::NameType FontNameType = UniformData::NameType::Curve;
        std::string Data;
    };

    std::shared_ptr<UniformNumberQueueData> CreateQueueData() const {
        return std::make_shared<UniformNumberQueueData>();
    }
    void AddUniformNumberData(const std::shared_ptr<UniformNumberQueueData>& data);
    void RemoveUniformNumberData(uint64_t userCharaId);
    bool IsEmptyQueue() const;
    /// Drops every rendered texture of the app-wide rig, when there is one.
    static void ClearTexture();

    /// Lays the rig out for one request; returns the chest-number type.
    UniformData::FrontNumberType SetData(int teamId, const std::string& number, const std::string& name, HomeAway side);
    /// The same with the atlas at hand; with none, every digit and letter stays hidden.
    UniformData::FrontNumberType SetData(const std::shared_ptr<Engine::Texture>& atlas, int teamId,
                                         const std::string& number, const std::string& name, HomeAway side);

    UniformNumberRenderTextureMode UniformNumberRenderTexMode = UniformNumberRenderTextureMode::Multi;

    void SetActiveNumbers(bool active);
    void DispBackUniform();
    void DispFrontUniform();
    bool IsDispBackUniform() const;
    void setFrontNumberMaterial(ParametricPlane& src, ParametricPlane& dst);

    static bool IsAlphabet(char c) { return IsUpperCaseLetter(c) || IsLowerCaseLetter(c); }
    static bool IsUpperCaseLetter(char c) { return c >= 'A' && c <= 'Z'; }
    static bool IsLowerCaseLetter(char c) { return c >= 'a' && c <= 'z'; }
    static int ConvertToAlphabetNumber(char c);

    /// 16 bits a pixel where the display can draw into them, else 32.
    static Engine::RenderTextureFormat GetRenderTextureFormat();
    /// Points the back or the chest camera at a new capture texture of the size.
    void CapturePreRender(int width, int height, bool isFront);
    /// Reads the capture texture into a PNG image, then drops the texture and points its camera at nothing.
    std::vector<uint8_t> CapturePostRender(int width, int height, bool isFront);
    const std::shared_ptr<Engine::RenderTexture>& RenderTexFront() const { return m_RenderTexFront; }

    const Ref<UniformNumberCreateCamera>& CreateCamera() const { return m_CreateCamera; }
    /// The rig's parts, as the rig's template sets them; `Initialize` reads them.
    void SetRig(Ref<UniformNumberCreateCamera> camera, std::shared_ptr<UniformData> fonts, Ref<SceneObject> backRoot,
                Ref<SceneObject> frontRoot, Ref<SceneObject> nameRoot, Ref<SceneObject> nameChild,
                Ref<SceneObject> numberChild, Ref<SceneObject> frontNumberChild);
    const std::array<Ref<ParametricPlane>, NAME_MAX_LEN>& NameList() const { return m_NameList; }
    const std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN>& NumberList() const { return m_NumberList; }
    const std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN>& FrontNumberList() const { return m_FrontNumberList; }

protected:
    void Initialize() override;

private:
    UniformNumberData GetUniformNumberData(int teamId, int digit, HomeAway side, bool isBack) const;
    std::optional<UniformNameData> GetUniformNameData(int teamId, int nameLength, HomeAway side, char c) const;
    UniformData::FrontNumberType GetNumberImage(ParametricPlane& plane, int teamId, int number, int digit,
                                                HomeAway side, bool isBack,
                                                const std::shared_ptr<Engine::Texture>& tex);
    UniformData::NameType GetNameImage(ParametricPlane& plane, int teamId, char c, int nameLength, HomeAway side,
                                       const std::shared_ptr<Engine::Texture>& tex);
    /// Places the shown planes of one number and hides the others.
    void LayoutDigits(const std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN>& planes, size_t digits);
    void HideDigits(const std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN>& planes);

    Ref<UniformNumberCreateCamera> m_CreateCamera;
    std::shared_ptr<UniformData> m_uniformData;
    Ref<SceneObject> m_backRoot;
    Ref<SceneObject> m_frontRoot;
    Ref<SceneObject> m_nameRoot;
    Ref<SceneObject> m_nameChild;
    Ref<SceneObject> m_numberChild;
    Ref<SceneObject> m_frontNumberChild;

    std::array<Ref<ParametricPlane>, NAME_MAX_LEN> m_NameList;
    std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN> m_NumberList;
    std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN> m_FrontNumberList;
    Vector3 m_DefaultPosition;
    Quaternion m_DefaultRotation;
    Ref<Engine::Camera> m_BackCamera;
    Ref<Engine::Camera> m_FrontCamera;
    std::map<Baseball::Team, std::vector<UniformData::Fonts>> m_teamFonts;
    std::shared_ptr<Engine::RenderTexture> m_RenderTexBack;
    std::shared_ptr<Engine::RenderTexture> m_RenderTexFront;

    REFLECT(UniformNumberCreator, Component, m_CreateCamera, m_uniformData, m_backRoot, m_frontRoot, m_nameRoot,
            m_nameChild, m_numberChild, m_frontNumberChild)
};

}  // namespace Korvex
