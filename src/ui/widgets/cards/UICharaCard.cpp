/*
 * Fills a card's widgets from a card record and reveals them together once enough loads are
 * counted. Setup goes to SetupInternal, directly or after the number texture has loaded; that
 * hides the root, shows the spinner, requests the textures and writes the texts. Show starts a
 * routine that watches m_DownloadCompleteCount, which SetupInternal and the picture's callback
 * raise and Reset clears. A name containing the glyph its font lacks gets a second label, built by
 * a routine that runs on the UI manager.
 */
#include "src/ui/widgets/cards/UICharaCard.h"

#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/text/Font.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/records/CardRecords.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/AppUILabel.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/bundles/UIAssetLoading.h"

namespace Korvex {

REGISTER(UICharaCard)

const Color32 UICharaCard::ENG_COLOR_SHADOW{255, 255, 255, 127};

// ColorIndex picks the row in this table and in the two below, so all three need the same length
// and the same club order.
const std::array<Color32, 12> UICharaCard::ENG_COLORS_BODY{{
    {211, 189, 144},
    {255, 186, 0},
    {255, 255, 255},
    {255, 255, 255},
    {255, 132, 0},
    {255, 255, 255},
    {244, 199, 20},
    {255, 255, 255},
    {232, 196, 131},
    {255, 240, 78},
    {255, 255, 255},
    {255, 210, 52},
}};

const std::array<Color32, 12> UICharaCard::JP_COLORS_TOP{{
    {20, 106, 209},
    {181, 48, 12},
    {22, 61, 133},
    {63, 6, 6},
    {59, 31, 3},
    {14, 75, 187},
    {14, 46, 167},
    {27, 46, 113},
    {73, 61, 45},
    {62, 61, 55},
    {102, 8, 8},
    {62, 61, 55},
}};

const std::array<Color32, 12> UICharaCard::JP_COLORS_BOTTOM{{
    {0, 5, 16},
    {16, 0, 0},
    {0, 5, 16},
    {0, 0, 0},
    {15, 5, 0},
    {0, 5, 16},
    {0, 5, 16},
    {0, 5, 16},
    {0, 5, 16},
    {15, 5, 0},
    {16, 0, 0},
    {15, 5, 0},
}};

namespace {

constexpr const char* kTemplate = "UICharaCard";
constexpr float kIndicatorSize = 80;
/// Loads that count as done before the card picture: the two frame strips and the logo.
constexpr int kCountedBeforePicture = 3;
constexpr int kExtLabelDepth = 11;
constexpr int kExtLabelOffsetX = 300;

Color ToColor(const Color32& c) {
    // Brings channels from 0-255 to 0-1; the shadow's alpha of 127 becomes about 0.5.
    return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

int TeamOf(const CardPtr& data) {
    // A missing card counts as team 0, which makes Setup ask for "chr_num_00".
    return data && data->c ? static_cast<int>(data->c->teamId) : 0;
}

}  // namespace

Ref<UICharaCard> UICharaCard::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    const Ref<UICharaCard> card = resources->Instantiate<UICharaCard>(IO::Category::UI, kTemplate, parent);
    if (!card) return nullptr;
    card->Object().ResetLocalTransform();
    return card;
}

// Team 12 gives row 11, while 0 and 13 both give row 0, so the result is a valid index into the
// colour tables.
int UICharaCard::ColorIndex(int team) {
    // Cards of no club, or of a club outside the twelve, take the first club's colours.
    return team >= 1 && team <= static_cast<int>(ENG_COLORS_BODY.size()) ? team - 1 : 0;
}

std::string UICharaCard::BackgroundAssetName(int team, int rarity) {
    // Below rarity 2 one background serves all clubs: team 3 with rarity 4 gives "card_bg_03_4",
    // with rarity 1 "card_bg_1".
    return rarity >= 2 ? Format(FORMAT_ASSET_BACKGROUND, team, rarity) : std::string(FORMAT_ASSET_BACKGROUND_RARITY1);
}

std::string UICharaCard::FrameAssetName(int team, FRAME_TYPE type) {
    // The enum's number becomes the suffix: the top strip of team 3 is "card_frame_03_1".
    return Format(FORMAT_ASSET_FRAME, team, static_cast<int>(type));
}

void UICharaCard::SetDepth(int depth) {
    if (m_Panel) m_Panel->SetDepth(depth);
}

void UICharaCard::Setup(const CardPtr& data, const Setting& setting) {
    IsSetup = false;
    // Stored before any load, because SetupInternal reads isCardMask from it and may run only
    // after the number texture has come.
    m_Setting = setting;
    if (!setting.isNumLoad) {
        SetupInternal(data);
        return;
    }
    const std::string name = Format("chr_num_{0:D2}", TeamOf(data));
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    // A failed load leaves the face hidden.
    resources->LoadAsync("Avatar/Textures/number/" + name, name,
                         Bind(this, [this, data](Engine::AssetPtr) { SetupInternal(data); }), {}, PosType::TAIL,
                         Bind(this, [](Network::ErrorCode) {}));
}

void UICharaCard::SetupInternal(const CardPtr& data) {
    m_Data = data;
    Object().SetActive(true);
    // Only the root's alpha changes; the card's object stays active while the face is invisible.
    if (m_ObjectRoot) m_ObjectRoot->SetAlpha(0);
    // Made on the first set-up and reused afterwards; Open only deactivates it.
    if (!m_Indicator) m_Indicator = UIAssetLoading::Instantiate(Ref<SceneObject>(Object()));
    if (m_Indicator) {
        m_Indicator->Object().SetActive(true);
        m_Indicator->SetSize(kIndicatorSize);
    }
    // Without a record the card stays invisible with its spinner on, and nothing is counted.
    if (!data || !data->c) return;
    const CharaModel& chara = *data->c;
    const int team = static_cast<int>(chara.teamId);
    const int colors = ColorIndex(team);

    // The background, frames and logo are not waited for: they show as soon as their bundles have come.
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Requests an asset and ignores both success and failure, so a missing background or frame
    // does not hold up the card. Capturing `resources` by reference works because the lambda is
    // called only inside this function.
    const auto fetch = [this, &resources](const std::string& bundle, const std::string& asset) {
        if (resources) {
            resources->LoadAsync(bundle, asset, Bind(this, [](Engine::AssetPtr) {}), {}, PosType::TAIL,
                                 Bind(this, [](Network::ErrorCode) {}));
        }
    };
    const std::string background = BackgroundAssetName(team, chara.rarity);
    fetch(FORMAT_PATH_BACKGROUND, background);
    fetch(FORMAT_PATH_FRAME, FrameAssetName(team, FRAME_TYPE::TOP));
    fetch(FORMAT_PATH_FRAME, FrameAssetName(team, FRAME_TYPE::BOTTOM));
    if (m_Background) m_Background->SetAssetBundle(FORMAT_PATH_BACKGROUND, background);
    if (m_FrameTop) m_FrameTop->SetAssetBundle(FORMAT_PATH_FRAME, FrameAssetName(team, FRAME_TYPE::TOP));
    // Counted even if the widget is absent, so the three steps before the picture add up to
    // kCountedBeforePicture whatever the template contains.
    ++m_DownloadCompleteCount;
    if (m_FrameBottom) m_FrameBottom->SetAssetBundle(FORMAT_PATH_FRAME, FrameAssetName(team, FRAME_TYPE::BOTTOM));
    ++m_DownloadCompleteCount;
    if (m_LogoTexture)
        m_LogoTexture->SetAssetBundle(Format("Common/Logos/{0:D2}/primary128", team), "Primary_Logo_128");
    ++m_DownloadCompleteCount;
    if (m_PlayerTexture) {
        // The fourth count, and the only one that comes from a callback; it lifts the counter
        // above the limit that Open waits for.
        m_PlayerTexture->SetAssetBundleAsync(chara.CardImagePath(), chara.CardImageName(),
                                             Bind(this, [this] { ++m_DownloadCompleteCount; }), false);
    }

    SetCaptainSymbol(data->leader);

    if (m_EngName) {
        m_EngName->SetColor(ToColor(ENG_COLORS_BODY[colors]));
        m_EngName->SetEffectColor(ToColor(ENG_COLOR_SHADOW));
        m_EngName->SetText(Engine::Text::ToUpper(chara.engName));
    }
    if (m_JpName) {
        m_JpName->SetGradientTop(ToColor(JP_COLORS_TOP[colors]));
        m_JpName->SetGradientBottom(ToColor(JP_COLORS_BOTTOM[colors]));
    }
    // SetLabelExt makes an extra label only for names with the special glyph. Without this
    // removal, a reused card would keep the old glyph beside a new name.
    if (m_ExtLabel) {
        Destroy(m_ExtLabel->Object());
        m_ExtLabel = nullptr;
    }
    // Called after the gradient is set, since the extra label copies its colours from the name
    // label.
    if (m_JpName) SetLabelExt(Ref<Engine::Label>(m_JpName.Get()), chara.name);
    if (m_NumLabel) {
        m_NumLabel->SetText(chara.uniformNumber);
        m_NumLabel->SetColor(ToColor(ENG_COLORS_BODY[colors]));
    }
    if (m_Season) m_Season->SetText(Baseball::Logic::Format::GetYearSeason(chara.season));
    if (m_Rarity) KuiTools::SetSpriteName(m_Rarity, Format(FORMAT_RANK_SPRITE, chara.rarity), true);
    if (m_MaskObject) m_MaskObject->SetActive(m_Setting.isCardMask);
}

void UICharaCard::Show() {
    // Stopping the earlier routine keeps repeated calls from leaving several of them waiting on
    // the same counter.
    m_Opening.Stop();
    m_Opening = StartRoutine(Open());
}

// Checks the counter once a frame. From a cleared counter, SetupInternal brings it to 3, which
// still waits; the picture makes it 4 and the face opens. The spinner goes off and the root turns
// opaque without a frame between them, and IsSetup follows last.
Routine UICharaCard::Open() {
    while (m_DownloadCompleteCount <= kCountedBeforePicture) co_await NextFrame{};
    if (m_Indicator) m_Indicator->Object().SetActive(false);
    if (m_ObjectRoot) m_ObjectRoot->SetAlpha(1);
    IsSetup = true;
}

void UICharaCard::Reset() {
    IsSetup = false;
    m_DownloadCompleteCount = 0;
    Hide();
}

// Touches the alpha alone: IsSetup and the counter keep their values, so after a plain Hide the
// next Show does not wait for loads already counted.
void UICharaCard::Hide() {
    if (m_ObjectRoot) m_ObjectRoot->SetAlpha(0);
}

void UICharaCard::SetCaptainSymbol(bool active) {
    if (m_CaptainObj) m_CaptainObj->SetActive(active);
}

// Switches the label objects themselves, apart from the root's alpha, so the choice is not undone
// by Show or Hide.
void UICharaCard::SetLetteringShown(bool shown) {
    if (m_EngName) m_EngName->Object().SetActive(shown);
    if (m_JpName) m_JpName->Object().SetActive(shown);
    if (m_NumLabel) m_NumLabel->Object().SetActive(shown);
    if (m_Season) m_Season->Object().SetActive(shown);
}

void UICharaCard::RequestCharaTexture(const CardPtr& userChara,
                                      Callback<void(std::shared_ptr<Engine::Texture>)> onComplete, Action onError) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    // Missing data is reported through onError before this call returns, so a caller must be ready
    // for its callback at once.
    if (!resources || !userChara || !userChara->c) {
        if (onError) onError();
        return;
    }
    resources->LoadAsync(userChara->c->CardImagePath(), userChara->c->CardImageName(),
                         Bind(this,
                              [onComplete](Engine::AssetPtr asset) {
                                  if (onComplete) onComplete(Engine::AssetCast<Engine::Texture>(asset));
                              }),
                         {}, PosType::TAIL, Bind(this, [onError](Network::ErrorCode) {
                             if (onError) onError();
                         }));
}

void UICharaCard::SetLabelExt(Ref<Engine::Label> label, const std::string& text) {
    if (!label) return;
    const int index = Engine::Text::IndexOf(text, kExtGlyph);
    // A negative index means the glyph does not occur, and the name needs no second label.
    if (index < 0) {
        label->SetText(text);
        return;
    }
    // The full-width space holds the glyph's place, so the characters after it do not move up and
    // the extra label has a gap to fill.
    label->SetText(Engine::Text::Replace(text, kExtGlyph, "\xE3\x80\x80"));  // U+3000
    const Ref<UIManager> manager = UIManager::I();
    // Since the UI manager runs the routine and not the card, the routine itself has to check that
    // the card and label still exist.
    if (manager) manager->StartGlobalRoutine(Co_SetExtLabel(kExtGlyph, index, label));
}

// `match` is taken by value so that the text lives in the coroutine's own frame across the waits.
Routine UICharaCard::Co_SetExtLabel(std::string match, int index, Ref<Engine::Label> label) {
    const Ref<UICharaCard> self(this);
    // The wait is for the bundle font, whose metrics the placing below depends on. A label without
    // this component skips it.
    Ref<AppUILabelAttachBundleFont> font = label ? label->Object().GetComponent<AppUILabelAttachBundleFont>() : nullptr;
    while (label && self && font && !font->IsSetup()) co_await NextFrame{};
    // Either object may have gone during the wait, so both are tested again before anything is
    // created.
    if (!label || !self) co_return;
    const Ref<SceneObject> parent = label->Object().Parent();
    const Ref<SceneObject> object = SceneObject::Create("ExtLabel", parent);
    object->SetLayer(label->Object().Layer());
    const Ref<Engine::Label> ext = object->AddComponent<Engine::Label>();
    // Remembered on the card so that the next SetupInternal can find and destroy it.
    self->m_ExtLabel = ext;
    ext->SetText(match);
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalRotation(Quaternion::Identity);
    object->SetLocalScale(Vector3::One);
    if (self->m_OhigeExtFont) ext->SetFont(self->m_OhigeExtFont);
    // Size, gradient and effect are copied from the name label, so that the single glyph looks
    // like part of the name.
    ext->SetFontSize(label->FontSize());
    ext->SetGradient(true);
    ext->SetGradientTop(label->GradientTop());
    ext->SetGradientBottom(label->GradientBottom());
    ext->SetEffect(label->Effect());
    ext->SetEffectDistance(label->EffectDistance());
    ext->SetEffectColor(label->EffectColor());
    // With this pivot and free resizing, the position set below marks the glyph's lower left
    // corner, whatever its size.
    ext->SetPivot(Engine::Pivot::BottomLeft);
    ext->SetOverflow(Engine::Overflow::ResizeFreely);
    ext->SetDepth(kExtLabelDepth);
    // Steps one printed character width for each character before the glyph, then shifts by the
    // fixed offset: size 40 and index 2 give 80 - 300 = -220. Only the first occurrence gets a
    // label.
    const int x = label->PrintedFontSize() * index - kExtLabelOffsetX;
    object->SetLocalPosition({static_cast<float>(x), label->Object().LocalPosition().y, 0});
}

// Takes the textures off the widgets so that these no longer refer to them once the card is gone.
// The picture's texture is cleared before the reference to its widget is dropped, as the widget is
// reached through that reference.
void UICharaCard::OnDestroyed() {
    if (!m_Background) return;
    if (m_PlayerTexture) m_PlayerTexture->SetTexture(nullptr);
    m_Background->SetTexture(nullptr);
    if (m_FrameTop) m_FrameTop->SetTexture(nullptr);
    if (m_FrameBottom) m_FrameBottom->SetTexture(nullptr);
    m_PlayerTexture = nullptr;
}

}  // namespace Korvex
