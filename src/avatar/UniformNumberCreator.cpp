/*
 * Lays out a player's number and name on the rig's planes by cutting cells out of a team's font
 * atlas. SetRig and then Initialize must run first: they supply the planes, the cameras and the
 * font rows of each team. Requests pass through to UniformNumberCreateCamera, which calls SetData
 * back when a request's turn comes and then renders the planes. SetData looks up a font row for
 * each character, maps its cell onto a plane, and places and meshes the plane. For capture mode,
 * CapturePreRender and CapturePostRender bracket one rendering and return it as PNG bytes.
 */
#include "src/avatar/UniformNumberCreator.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "src/avatar/ParametricPlane.h"
#include "src/avatar/UniformNumberCreateCamera.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UniformData)
REGISTER(UniformData::Font)
REGISTER(UniformData::Fonts)
REGISTER(UniformData::Data)
REGISTER(UniformNumberCreator)

namespace {

std::string Lower(std::string text) {
    // tolower is defined only for unsigned char values and EOF, so a negative char must be
    // converted first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A font keyed Max or Neither serves both sides; any other key must equal the side asked for.
bool ServesSide(HomeAway key, HomeAway side) {
    return key == HomeAway::Max || key == HomeAway::Neither || key == side;
}

Ref<Engine::Renderer> RendererOf(const SceneObject& object) {
    return object.GetComponent<Engine::Renderer>();
}

void SetRendererEnabled(ParametricPlane& plane, bool enabled) {
    if (const Ref<Engine::Renderer> renderer = RendererOf(plane.Object())) renderer->SetEnabled(enabled);
}

/// Cuts cell `column` of the row ending `offset` pixels below the atlas's top edge.
void MapCell(Engine::Material& material, const std::shared_ptr<Engine::Texture>& atlas, int column, float width,
             float height, float offset) {
    material.SetMainTexture(atlas);
    const float w = static_cast<float>(atlas->Width());
    const float h = static_cast<float>(atlas->Height());
    // Texture coordinates count from the bottom, so the row's lower edge is 1 - offset / h. In a
    // 512 by 1024 atlas, column 3 of a 64 by 128 row ending at 128 starts at (0.375, 0.875) and
    // spans (0.125, 0.125).
    material.SetMainTextureOffset({static_cast<float>(column) * width / w, 1 - offset / h});
    material.SetMainTextureScale({width / w, height / h});
}

}  // namespace

const std::map<int, UniformData::Fonts>& UniformData::map() {
    // The lookup is built on first use and kept, so later changes to m_list do not reach it. Of
    // two entries with the same id the first one wins.
    if (!m_map) {
        m_map.emplace();
        for (const Data& data : m_list) m_map->emplace(data.id, data.fonts);
    }
    return *m_map;
}

std::string UniformNumberQueueData::Name() const {
    return Lower(m_name);
}

void UniformNumberCreator::SetRig(Ref<UniformNumberCreateCamera> camera, std::shared_ptr<UniformData> fonts,
                                  Ref<SceneObject> backRoot, Ref<SceneObject> frontRoot, Ref<SceneObject> nameRoot,
                                  Ref<SceneObject> nameChild, Ref<SceneObject> numberChild,
                                  Ref<SceneObject> frontNumberChild) {
    m_CreateCamera = std::move(camera);
    m_uniformData = std::move(fonts);
    m_backRoot = std::move(backRoot);
    m_frontRoot = std::move(frontRoot);
    m_nameRoot = std::move(nameRoot);
    m_nameChild = std::move(nameChild);
    m_numberChild = std::move(numberChild);
    m_frontNumberChild = std::move(frontNumberChild);
}

void UniformNumberCreator::Initialize() {
    UniformNumberRenderTexMode = UniformNumberRenderTextureMode::Multi;
    // Planes are children named "1", "2" and so on, with child "1" at index 0. A missing child
    // leaves a null entry, which the layout code skips.
    const auto planes = [](const Ref<SceneObject>& parent, auto& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            const Ref<SceneObject> child = parent ? parent->Find(std::to_string(i + 1)) : nullptr;
            list[i] = child ? child->GetComponent<ParametricPlane>() : nullptr;
        }
    };
    planes(m_nameChild, m_NameList);
    planes(m_numberChild, m_NumberList);
    planes(m_frontNumberChild, m_FrontNumberList);
    // The pose of the first name plane becomes the rest pose for all of them; SetData starts each
    // name from it.
    if (m_NameList[0]) {
        m_DefaultPosition = m_NameList[0]->Object().Position();
        m_DefaultRotation = m_NameList[0]->Object().Rotation();
    }
    if (!m_CreateCamera || !m_uniformData) {
        Engine::Log::Error("UniformNumberCreator: the rig has no camera or no font table.");
        return;
    }
    m_BackCamera = m_CreateCamera->BackCamera();
    m_FrontCamera = m_CreateCamera->FrontCamera();
    // The map is walked in ascending id, and each team's list keeps that order. The lookups add up
    // row heights along the list, so the ids must follow the rows of the atlas from top to bottom.
    for (const auto& [id, fonts] : m_uniformData->map()) m_teamFonts[fonts.teamId].push_back(fonts);
}

void UniformNumberCreator::AddUniformNumberData(const std::shared_ptr<UniformNumberQueueData>& data) {
    if (m_CreateCamera) m_CreateCamera->AddUniformNumberData(data);
}

void UniformNumberCreator::RemoveUniformNumberData(uint64_t userCharaId) {
    if (m_CreateCamera) m_CreateCamera->RemoveUniformNumberData(userCharaId);
}

bool UniformNumberCreator::IsEmptyQueue() const {
    return !m_CreateCamera || m_CreateCamera->IsEmptyQueue();
}

void UniformNumberCreator::ClearTexture() {
    // This goes through the shared instance, so it first checks that there is one.
    if (!IsValid()) return;
    if (const Ref<UniformNumberCreateCamera>& camera = I()->m_CreateCamera) camera->ClearTexture();
}

// Finds the first number font of the team that serves the side and the digit count. `digit` is how
// many digits the number has, not a digit's value. An unknown team or no match gives a
// default-constructed result.
UniformNumberCreator::UniformNumberData UniformNumberCreator::GetUniformNumberData(int teamId, int digit, HomeAway side,
                                                                                   bool isBack) const {
    UniformNumberData result;
    const auto list = m_teamFonts.find(static_cast<Baseball::Team>(teamId));
    if (list == m_teamFonts.end()) return result;
    // Font ranges are tested with the smallest number of that length: any two-digit number counts
    // as 10, so a range of 10 to 99 accepts it. A range of 0 to 0 accepts every length.
    const int t = digit == 3 ? 100 : digit == 2 ? 10 : 1;
    float sum = 0;
    for (const UniformData::Fonts& entry : list->second) {
        const UniformData::Font& font = entry.font;
        // Rows that do not match still take up space in the atlas, so heights are added before any
        // test. With rows of 64, 64 and 128 pixels, a match on the third gives 256, the distance
        // from the top edge to its bottom.
        sum += static_cast<float>(font.height);
        if (!font.isNumber || !ServesSide(isBack ? font.homeAwayBack : font.homeAwayFront, side)) continue;
        if (!(font.minNum == 0 && font.maxNum == 0) && !(font.minNum <= t && t <= font.maxNum)) continue;
        result.FontWidth = static_cast<float>(font.width);
        result.FontHeight = static_cast<float>(font.height);
        result.FontOffsetHeight = sum;
        result.FontFrontNumber = side == HomeAway::HOME ? entry.frontNumHome : entry.frontNumAway;
        return result;
    }
    return result;
}

// Works like the number lookup, but the range is compared with the length of the name and the row
// must also contain the character. The choice is made per character, so letters of one name may
// come from different rows. Names use the back key only.
std::optional<UniformNumberCreator::UniformNameData> UniformNumberCreator::GetUniformNameData(int teamId,
                                                                                              int nameLength,
                                                                                              HomeAway side,
                                                                                              char c) const {
    const auto list = m_teamFonts.find(static_cast<Baseball::Team>(teamId));
    if (list == m_teamFonts.end()) return std::nullopt;
    float sum = 0;
    for (const UniformData::Fonts& entry : list->second) {
        const UniformData::Font& font = entry.font;
        sum += static_cast<float>(font.height);
        if (font.isNumber || !ServesSide(font.homeAwayBack, side)) continue;
        if (!(font.minNum == 0 && font.maxNum == 0) && !(font.minNum <= nameLength && nameLength <= font.maxNum))
            continue;
        if (font.data.find(c) == std::string::npos) continue;
        return UniformNameData{
            static_cast<float>(font.width), static_cast<float>(font.height), sum, 0, font.nameType, font.data};
    }
    return std::nullopt;
}

// `number` is a single digit and also the column of its cell, so a number row holds 0 to 9 from
// left to right. The returned type tells where the front number goes, even when the back is being
// drawn.
UniformData::FrontNumberType UniformNumberCreator::GetNumberImage(ParametricPlane& plane, int teamId, int number,
                                                                  int digit, HomeAway side, bool isBack,
                                                                  const std::shared_ptr<Engine::Texture>& tex) {
    const Ref<Engine::Renderer> renderer = RendererOf(plane.Object());
    if (!tex || !renderer || !renderer->SharedMaterial()) return UniformData::FrontNumberType::None;
    const std::shared_ptr<Engine::Material> material = renderer->OwnMaterial();
    material->SetMainTexture(tex);
    const UniformNumberData font = GetUniformNumberData(teamId, digit, side, isBack);
    MapCell(*material, tex, number, font.FontWidth, font.FontHeight, font.FontOffsetHeight);
    // Only the requested size is set here; the mesh changes when CreateMesh runs. A back digit
    // keeps the plane's height, while a front digit gets both sides scaled.
    plane._width = font.FontWidth;
    if (!isBack) {
        plane._width = FRONT_FONT_RATIO_W * font.FontWidth;
        plane._height = FONT_HEIGHT * FRONT_FONT_RATIO_H;
    }
    return font.FontFrontNumber;
}

// Puts one letter on a plane and returns whether its font is set straight or on a curve. Each
// failure returns Curve, and a letter found in no font has its plane hidden, which leaves a gap in
// the name.
UniformData::NameType UniformNumberCreator::GetNameImage(ParametricPlane& plane, int teamId, char c, int nameLength,
                                                         HomeAway side, const std::shared_ptr<Engine::Texture>& tex) {
    if (!tex) {
        Engine::Log::Error("GetNumberImage");
        return UniformData::NameType::Curve;
    }
    const Ref<Engine::Renderer> renderer = RendererOf(plane.Object());
    if (!renderer) {
        Engine::Log::Error("GetNumberImage return");
        return UniformData::NameType::Curve;
    }
    const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
    if (material) material->SetMainTexture(tex);
    // Accented letters are drawn with their plain cells.
    if (static_cast<unsigned char>(c) == 0xF1) c = 'n';
    if (static_cast<unsigned char>(c) == 0xF3) c = 'o';
    const std::optional<UniformNameData> font = GetUniformNameData(teamId, nameLength, side, c);
    if (!font || font->Data.empty()) {
        renderer->SetEnabled(false);
        return UniformData::NameType::Curve;
    }
    int column = CHARACTER_NUMBER_ERROR;
    // The font's character list gives the column: in a row listing "abc", the letter c is column
    // 2.
    if (const size_t at = font->Data.find(c); at != std::string::npos) column = static_cast<int>(at);
    renderer->SetEnabled(true);
    if (material) MapCell(*material, tex, column, font->FontWidth, font->FontHeight, font->FontOffsetHeight);
    // Long names are squeezed: once the letters' scaled widths add up to more than MAX_FONT_SIZE,
    // each gets an equal share of it, so ten letters get a tenth each.
    plane._width = static_cast<float>(nameLength) * font->FontWidth * FONT_RATIO > MAX_FONT_SIZE
                       ? MAX_FONT_SIZE / static_cast<float>(nameLength)
                       : FONT_RATIO * font->FontWidth;
    return font->FontNameType;
}

void UniformNumberCreator::HideDigits(const std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN>& planes) {
    for (const Ref<ParametricPlane>& plane : planes) {
        if (plane) SetRendererEnabled(*plane, false);
    }
}

// Centres the digits on their parent. Plane 0 holds the last digit, so higher indexes lie further
// towards -x; a missing plane counts as width 0 and a single digit stays at 0.
void UniformNumberCreator::LayoutDigits(const std::array<Ref<ParametricPlane>, NUMBER_MAX_LEN>& planes, size_t digits) {
    const auto width = [&](size_t i) { return planes[i] ? planes[i]->_width : 0.0f; };
    std::array<float, NUMBER_MAX_LEN> x{};
    if (digits == 2) {
        // Each plane moves by half the other's width, so their edges meet and the pair is centred.
        // With widths 40 and 60, plane 0 sits at 30 and covers 10 to 50, plane 1 sits at -20 and
        // covers -50 to 10.
        x[0] = width(1) / 2;
        x[1] = -width(0) / 2;
    } else if (digits == 3) {
        // The outer digits have fixed places and only the middle one depends on the widths: 40, 60
        // and 80 put it at 90 - 40 - 30 = 20.
        x[0] = 70;
        x[1] = (width(0) + width(1) + width(2)) / 2 - width(0) - width(1) / 2;
        x[2] = -70;
    }
    for (size_t i = 0; i < planes.size(); ++i) {
        if (!planes[i]) continue;
        SceneObject& object = planes[i]->Object();
        object.SetLocalPosition({x[i], 0, 0});
        SetRendererEnabled(*planes[i], i < digits);
        // The widths were only requested so far; meshing now has them in place for the coming
        // render, without waiting for the plane's own frame step.
        if (i < digits) planes[i]->CreateMesh();
    }
}

UniformData::FrontNumberType UniformNumberCreator::SetData(int teamId, const std::string& number,
                                                           const std::string& name, HomeAway side) {
    // The atlas is chosen by team id padded to two digits, so team 3 reads chr_num_03.png. Without
    // a resource manager the atlas is null and no number is drawn.
    const std::shared_ptr<Engine::Texture> atlas =
        ResourceManager::IsValid() ? ResourceManager::I()->GetResource<Engine::Texture>(
                                         Engine::Format("Avatar/Textures/number/chr_num_{0:D2}.png", teamId))
                                   : nullptr;
    return SetData(atlas, teamId, number, name, side);
}

// Lays out the back number, then the front number if the font asks for one, then the name. The
// name is handled even when the number is rejected. The result is the front number's place, or
// None when there is no front number.
UniformData::FrontNumberType UniformNumberCreator::SetData(const std::shared_ptr<Engine::Texture>& atlas, int teamId,
                                                           const std::string& number, const std::string& name,
                                                           HomeAway side) {
    // Every plane this request does not set stays hidden, so no earlier player's digits are drawn for it.
    HideDigits(m_NumberList);
    HideDigits(m_FrontNumberList);
    UniformData::FrontNumberType result = UniformData::FrontNumberType::None;
    // An empty number, one longer than NUMBER_MAX_LEN or one with a non-digit is not drawn at all;
    // its planes stay hidden and the front root goes off.
    const bool isNumber = !number.empty() && number.size() <= static_cast<size_t>(NUMBER_MAX_LEN) &&
                          std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
    if (isNumber && atlas) {
        if (m_backRoot) m_backRoot->SetActive(true);
        const size_t digits = number.size();
        const int digitCount = static_cast<int>(digits);
        for (size_t i = 0; i < digits; ++i) {
            // Plane 0 takes the last digit.
            const int value = number[digits - 1 - i] - '0';
            UniformData::FrontNumberType type =
                m_NumberList[i] ? GetNumberImage(*m_NumberList[i], teamId, value, digitCount, side, true, atlas)
                                : UniformData::FrontNumberType::None;
            // The last digit alone decides where the front number goes. For "27" that is the 7 on
            // plane 0; the type found for the 2 is ignored.
            if (i == 0) result = type;
        }
        LayoutDigits(m_NumberList, digits);
        // The front planes take the same digits in the same order, looked up with the front key of
        // the fonts.
        if (result != UniformData::FrontNumberType::None) {
            for (size_t i = 0; i < digits; ++i) {
                if (m_FrontNumberList[i])
                    GetNumberImage(*m_FrontNumberList[i], teamId, number[digits - 1 - i] - '0', digitCount, side, false,
                                   atlas);
            }
            LayoutDigits(m_FrontNumberList, digits);
            if (m_frontRoot) m_frontRoot->SetActive(true);
        } else if (m_frontRoot) {
            m_frontRoot->SetActive(false);
        }
    } else if (m_frontRoot) {
        m_frontRoot->SetActive(false);
    }

    // Letters beyond NAME_MAX_LEN are dropped. The angle between letters depends on the length,
    // and the first starts at (n - 1) / 2 steps, which centres the arc: five letters stand at 2,
    // 1, 0, -1 and -2 steps, four at 1.5, 0.5, -0.5 and -1.5.
    const int n = std::min(static_cast<int>(name.size()), NAME_MAX_LEN);
    const float step = 10 - ONCE_ANGLE * static_cast<float>(n);
    const float start = (0.5f * static_cast<float>(n) - 0.5f) * step;
    // Every plane goes back to the rest pose first, because the turns below start from the current
    // position and would otherwise add up from one player to the next.
    for (const Ref<ParametricPlane>& plane : m_NameList) {
        if (!plane) continue;
        SetRendererEnabled(*plane, false);
        plane->Object().SetPosition(m_DefaultPosition);
        plane->Object().SetRotation(m_DefaultRotation);
    }
    const Vector3 pivot = m_nameRoot ? m_nameRoot->Position() : Vector3{};
    for (int i = 0; i < n; ++i) {
        const Ref<ParametricPlane>& plane = m_NameList[static_cast<size_t>(i)];
        if (!plane) continue;
        const UniformData::NameType type = GetNameImage(*plane, teamId, name[static_cast<size_t>(i)], n, side, atlas);
        SceneObject& object = plane->Object();
        const Quaternion turn = Quaternion::AngleAxis(start - step * static_cast<float>(i), {0, 0, 1});
        // Turning the offset from the pivot moves the letter along the arc, and turning its
        // rotation by the same angle keeps it upright to the arc.
        object.SetPosition(pivot + turn * (object.Position() - pivot));
        object.SetRotation(turn * object.Rotation());
        // A straight font keeps the x that the arc gave the letter but drops its tilt and puts it
        // at a fixed local height, so the name forms a level line.
        if (type == UniformData::NameType::Straight) {
            object.SetRotation(m_DefaultRotation);
            const Vector3 local = object.LocalPosition();
            object.SetLocalPosition({local.x, 2, local.z});
        }
        plane->CreateMesh();
    }
    return result;
}

void UniformNumberCreator::SetActiveNumbers(bool active) {
    if (m_backRoot) m_backRoot->SetActive(active);
    if (m_frontRoot) m_frontRoot->SetActive(active);
}

void UniformNumberCreator::DispBackUniform() {
    if (m_backRoot) m_backRoot->SetActive(true);
    if (m_frontRoot) m_frontRoot->SetActive(false);
}

void UniformNumberCreator::DispFrontUniform() {
    if (m_backRoot) m_backRoot->SetActive(false);
    if (m_frontRoot) m_frontRoot->SetActive(true);
}

bool UniformNumberCreator::IsDispBackUniform() const {
    // ActiveSelf reads the root's own flag, which the two Disp methods and SetActiveNumbers set.
    return m_backRoot && m_backRoot->ActiveSelf();
}

// Gives the front plane the same atlas cell as the source plane, at the reduced front size. The
// requested size of the source is read, so it must be set before this call. If either plane has no
// renderer, nothing changes.
void UniformNumberCreator::setFrontNumberMaterial(ParametricPlane& src, ParametricPlane& dst) {
    const Ref<Engine::Renderer> from = RendererOf(src.Object());
    const Ref<Engine::Renderer> to = RendererOf(dst.Object());
    if (!from || !to) {
        Engine::Log::Error("GetNumberImage return");
        return;
    }
    const std::shared_ptr<Engine::Material> source = from->SharedMaterial();
    // The target is written through its own material, so other planes sharing that material keep
    // their cells.
    const std::shared_ptr<Engine::Material> target = to->SharedMaterial() ? to->OwnMaterial() : nullptr;
    if (source && target) {
        target->SetMainTexture(source->MainTexture());
        target->SetMainTextureOffset(source->MainTextureOffset());
        target->SetMainTextureScale(source->MainTextureScale());
    }
    dst._width = FRONT_FONT_RATIO_W * src._width;
    dst._height = FRONT_FONT_RATIO_H * src._height;
    dst.CreateMesh();
}

Engine::RenderTextureFormat UniformNumberCreator::GetRenderTextureFormat() {
    // ARGB1555 takes 2 bytes a pixel instead of 4, so a 128 by 128 back texture needs 32 KB rather
    // than 64, at the price of a single alpha bit.
    return Engine::RenderTexture::SupportsFormat(Engine::RenderTextureFormat::ARGB1555)
               ? Engine::RenderTextureFormat::ARGB1555
               : Engine::RenderTextureFormat::ARGB32;
}

// Gives the chosen camera a fresh target for one picture. CapturePostRender must follow with the
// same isFront once the camera has drawn, since it reads that texture and detaches it.
void UniformNumberCreator::CapturePreRender(int width, int height, bool isFront) {
    auto texture = std::make_shared<Engine::RenderTexture>(width, height, 16, GetRenderTextureFormat());
    const Ref<Engine::Camera>& camera = isFront ? m_FrontCamera : m_BackCamera;
    if (camera) camera->SetTargetTexture(texture);
    (isFront ? m_RenderTexFront : m_RenderTexBack) = std::move(texture);
}

std::vector<uint8_t> UniformNumberCreator::CapturePostRender(int width, int height, bool isFront) {
    std::shared_ptr<Engine::RenderTexture>& texture = isFront ? m_RenderTexFront : m_RenderTexBack;
    // Without a matching CapturePreRender there is no texture, and the result is empty.
    if (!texture) return {};
    const Engine::Image drawn = Engine::Graphics::ReadPixels(*texture);
    Engine::Image image(width, height);
    // Only the area common to both sizes is copied, so a requested size unlike the texture's never
    // reads or writes outside either image.
    for (int y = 0; y < std::min(height, drawn.Height()); ++y) {
        for (int x = 0; x < std::min(width, drawn.Width()); ++x) image.At(x, y) = drawn.At(x, y);
    }
    const Ref<Engine::Camera>& camera = isFront ? m_FrontCamera : m_BackCamera;
    // The pixels have been read by now, so the camera can drop the target and the texture can be
    // released.
    if (camera) camera->SetTargetTexture(nullptr);
    texture->Release();
    texture.reset();
    return image.EncodePng();
}

// Maps A to Z and a to z onto 0 to 25. Any other character is logged and gives 0, the same value
// as the letter A, so callers cannot tell the two apart.
int UniformNumberCreator::ConvertToAlphabetNumber(char c) {
    if (IsUpperCaseLetter(c)) return c - 'A';
    if (IsLowerCaseLetter(c)) return c - 'a';
    Engine::Log::Error("ConvertToAlphabetNumber : not alphabet character ! c = " +
                       std::to_string(static_cast<int>(static_cast<unsigned char>(c))));
    return 0;
}

}  // namespace Korvex
