#pragma once

#include <cstdint>
#include <string>

#include "src/data/records/AccountRecords.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUI2DSprite;
class AppUITexture;
class UIOPlayerIconBase;
struct UserPresentModel;

/// The icon of any reward at one of three sizes: a player card, or the picture of money, gold, an item, a card pack,
/// scout points, a scoutman or an evolution material. Owners make one per reward slot and feed it again whenever the
/// slot's reward changes; each feeding first hides what was shown, so the last one wins. The count is the owner's to
/// show.
class UIUserIncentiveItem final : public KuiObject {
public:
    NESTED_ENUM(Size, int, Small = 0, Medium = 1, Large = 2)
    NESTED_ENUM(IconType, int, NONE = 0, MONEY = 1, DIAMOND = 2, CARD_PACK = 3, SCOUT_POINT = 4)

    static constexpr const char* kTemplate = "UIUserIncentiveItem";

    static Ref<UIUserIncentiveItem> Instantiate(Ref<SceneObject> parent, Size size);
    /// Splits "<id>,<count>"; without a comma both stay 0.
    static void IncentiveStringToIdNum(const std::string& param, uint64_t& id, int& num);
    static bool IsNeedParseId(PresentType type);
    static PresentType GetPresentType(IconType type);
    /// The bundle of a kind's picture at a size, or empty for the kinds that have none.
    static std::string IconBundleName(PresentType type, const std::string& sizeLetter, uint64_t id);

    void SetSize(Size size);
    void SetDepth(int depth);
    void SetData(PresentType type, const std::string& param, const CardPtr& chara);
    void SetData(const UserPresentModel& model);
    void SetData(PresentType type, uint64_t id);
    void HideElement();

    Size GetSize() const { return m_size; }
    const std::string& Identifier() const { return m_identifier; }
    Ref<UIOPlayerIconBase> PlayerIcon() const { return m_playerIcon; }

protected:
    void Initialize() override {}

private:
    Ref<Engine::Widget> m_playerWidget;
    Ref<AppUITexture> m_iconTexture;
    Size m_size = Size::Medium;
    std::string m_identifier = "m";
    Ref<UIOPlayerIconBase> m_playerIcon;

    REFLECT(UIUserIncentiveItem, KuiObject, m_playerWidget, m_iconTexture)
};

/// A button for one item the user owns, with its count.
class UIUserItem final : public KuiObject {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/UIUserItem";

    static Ref<UIUserItem> Instantiate(Ref<SceneObject> parent, float scale);
    /// Adds a click handler; earlier ones stay.
    void SetOnPushItem(Action onPush);
    void SetData(int itemId);
    void UpdateCount();

protected:
    void Initialize() override {}

private:
    Ref<AppUI2DSprite> m_itemSprite;
    Ref<Engine::Label> m_countLabel;
    Ref<Engine::Button> m_itemButton;
    int m_itemId = 0;

    REFLECT(UIUserItem, KuiObject, m_itemSprite, m_countLabel, m_itemButton)
};

}  // namespace Korvex
