/*
 * Declares a paged display of players split into a 2D half and a 3D half that have to agree on
 * page numbers. The 2D half counts its pages by placeholders and turns a scroll position into a
 * page; the 3D half keeps a panel and a card face under the same index. The 3D half's setters take
 * the page number first and mirror the setters of the single panel, so player data goes in by
 * page. Both halves start with empty vectors, so the creating calls have to come before anything
 * that addresses a page.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
// Forward declarations are enough because this header uses these types at most through references,
// shared pointers or plain pointers. A source file that calls into one of them has to include its
// full header.
class BoxCollider2D;
class Button;
class Camera;
class CenterOnChild;
class Label;
class Panel;
class ScrollHandle;
class ScrollView;
class Sprite;
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class PlayerInfo;
class UICharaCard;
struct UserCharaDataModel;
struct UserCharaSkillModel;

/// The main screen's 2D half: the page scroll views, the draw buttons, the price, the page arrows and one placeholder
/// per drawable player. Pages are 960 units apart along x. It follows its scroll positions every frame and moves the
/// 3D half with them.
class UIGachaMain final : public Component {
public:
    static constexpr const char* ATTENTION_URL = "/hoge/hoge";
    static constexpr const char* BANNER_URL = "/hoge/hoge";
    // The nearest page wins, so the change from one page to its neighbour falls 480 units from
    // either one. The placeholders and the scroll arithmetic have to keep using this same width,
    // or the page number drifts further off with every page.
    static constexpr float kPageWidth = 960;

    void SetCamera(const Ref<Engine::Camera>& camera);
    // Takes the number of pages. It has to match the number given to UIGachaMain3D::CreateInfos,
    // since the two halves count their pages from separate vectors.
    void CreateInfoDummys(int num);
    void OnButtonConfirmOnce();
    void OnButtonConfirmSet();
    void OnButtonDetail();
    void OnButtonAttention();
    void OnButtonBanner();
    void OnButtonOpenShop();
    void OnPushLArrow();
    void OnPushRArrow();
    void ShowArrow(Vector3 pos);
    void OnDragStartCharaPanel(const Ref<SceneObject>& go);
    // Ignores the centred object, so the current page has to be read from the scroll position and
    // not from this callback.
    void OnCenter(Ref<SceneObject> /*centeredObject*/) {}
    void ShowDisablePanel(bool isShow);
    void SetDisableMain();
    void ResetDisableMain();
    void DisableGachaButton();

    /// The page that a page scroll position shows: the nearest one.
    static int PageAt(float x);
    // Zero until the placeholders exist. The cast to a signed int lets a last-page calculation on
    // an empty list give -1 instead of wrapping round to a huge unsigned number.
    int PageCount() const { return static_cast<int>(m_uiGachaMainInfoDummys.size()); }

protected:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    // Static, so it works from its arguments alone: the caller decides whether the button is
    // enabled and whether the label follows.
    static void SetButtonLook(const Ref<Engine::Button>& button, bool enabled, bool withLabel);

    Ref<SceneObject> m_uiGachaMainInfoRoot;
    Ref<SceneObject> m_uiScrollView;
    Ref<SceneObject> m_uiInfoScroll;
    Ref<SceneObject> m_leftArrow;
    Ref<SceneObject> m_rightArrow;
    Ref<SceneObject> m_diaRoot;
    Ref<Engine::Label> m_attentionText;
    Ref<Engine::Button> m_diaButton;
    Ref<Engine::Button> m_setButton;
    Ref<Engine::Button> m_onceButton;
    Ref<Engine::Button> m_detailButton;
    Ref<Engine::Label> m_onceDiaNum;
    Ref<Engine::Panel> m_disablePanel;
    // One entry per page; the size of this vector is what PageCount reports.
    std::vector<Ref<SceneObject>> m_uiGachaMainInfoDummys;
    Ref<Engine::ScrollHandle> m_parentDragScrollView;
    Ref<Engine::ScrollHandle> m_childDragScrollView;
    Ref<Engine::BoxCollider2D> m_parentCollider;
    float m_parentColliderOffsetY = 0;
    Ref<Engine::BoxCollider2D> m_childCollider;
    Ref<Engine::Camera> m_anchorCamera;
    bool m_reenableOuterOnCenter = false;
    bool m_reenableInnerOnStop = false;

    // A new widget reference or button handler has to be added to this list as well as declared.
    // The placeholders, scroll handles, colliders, camera and the two flags are not in it, so they
    // have to be filled in by code at run time.
    REFLECT(UIGachaMain, Component, m_uiGachaMainInfoRoot, m_uiScrollView, m_uiInfoScroll, m_leftArrow, m_rightArrow,
            m_diaRoot, m_attentionText, m_diaButton, m_setButton, m_onceButton, m_detailButton, m_onceDiaNum,
            m_disablePanel, OnButtonConfirmOnce, OnButtonConfirmSet, OnButtonDetail, OnButtonAttention, OnButtonBanner,
            OnButtonOpenShop, OnPushLArrow, OnPushRArrow)
};

/// One page's information panel: logo, rarity icons, name, position, soul and skill.
class UIGachaMainInfo final : public Component {
public:
    static constexpr float kRareSpacing = 32;

    void SetInfoLogo(std::shared_ptr<Engine::Texture> texture);
    void SetName(const std::string& name);
    void SetSkillName(const std::string& name);
    void SetPlayerInfo(int no, std::shared_ptr<PlayerInfo> pi);
    void SetRare(int rare);
    void SetFielderOrPitcher(bool field);
    void SetSoul(int soul);
    void SetSeason(int /*season*/) {}
    Ref<SceneObject> GetUniformNumberObject() const { return m_uniformNumberObject; }
    // Starts at 0, which is also the first index of a page, so 0 does not show that a player was
    // assigned. The player pointer starts null and can tell the two apart.
    int no() const { return m_no; }
    // Returns a reference to the member itself. A caller that needs the player to outlive this
    // panel, or to survive a later change, has to copy the shared pointer.
    const std::shared_ptr<PlayerInfo>& pi() const { return m_pi; }
    const std::vector<Ref<SceneObject>>& RareObjects() const { return m_rareObjects; }

protected:
    void OnDestroyed() override;

private:
    Ref<Engine::TextureWidget> m_infoLogo;
    Ref<SceneObject> m_rareRoot;
    Ref<Engine::Label> m_name;
    Ref<Engine::Label> m_position;
    Ref<Engine::Label> m_season;
    Ref<Engine::Label> m_soul;
    Ref<SceneObject> m_uniformNumberObject;
    Ref<Engine::Label> m_skillName;
    std::vector<Ref<SceneObject>> m_rareObjects;
    int m_no = 0;
    std::shared_ptr<PlayerInfo> m_pi;

    // The rarity icon list, the number and the player are left out because they are run-time
    // state, not references to prepared widgets.
    REFLECT(UIGachaMainInfo, Component, m_infoLogo, m_rareRoot, m_name, m_position, m_season, m_soul,
            m_uniformNumberObject, m_skillName)
};

/// The main screen's 3D half: an information panel and a card face for every page, moved with the 2D scroll.
class UIGachaMain3D final : public Component {
public:
    // Fills the vectors that the page setters below rely on, so it has to run before them.
    void CreateInfos(int num);
    void SetInfoLogo(int no, std::shared_ptr<Engine::Texture> texture);
    void SetName(int no, const std::string& name);
    void SetPlayerInfo(int no, std::shared_ptr<PlayerInfo> pi);
    void SetRare(int no, int rare);
    void SetFielderOrPitcher(int no, bool field);
    void SetSoul(int no, int soul);
    // Takes the skill record, while the panel's own setter takes plain text, so choosing the text
    // to show falls to this class.
    void SetSkillName(int no, const UserCharaSkillModel* skill);
    void SetSeason(int /*no*/, int /*season*/) {}
    void SetPhoto(int no, const std::shared_ptr<UserCharaDataModel>& data);
    Ref<SceneObject> GetUniformNumberObject(int no) const;
    /// The panel at `no`, clamped to the pages.
    Ref<UIGachaMainInfo> GetInfo(int no) const;
    void Update3DCameraPos(Vector3 scrollPos, Vector3 infoPos);
    // Counts the information panels only; the card faces are held in a vector of their own.
    int InfoCount() const { return static_cast<int>(m_uiGachaMainInfos.size()); }

protected:
    void OnDestroyed() override;

private:
    Ref<UIGachaMainInfo> InfoAt(int no) const;

    Ref<SceneObject> m_uiGachaMainInfoRoot;
    Ref<SceneObject> m_uiGachaMainInfoPhotoRoot;
    Ref<SceneObject> m_uiGachaMainInfoBgRoot;
    Ref<SceneObject> m_uiGachaMainInfoBackRoot;
    // This vector and the next run in parallel: the same index means the same page in both, so
    // entries have to be added and removed together.
    std::vector<Ref<UIGachaMainInfo>> m_uiGachaMainInfos;
    std::vector<Ref<UICharaCard>> m_uiGachaMainInfoPhotos;

    REFLECT(UIGachaMain3D, Component, m_uiGachaMainInfoRoot, m_uiGachaMainInfoPhotoRoot, m_uiGachaMainInfoBgRoot,
            m_uiGachaMainInfoBackRoot)
};

/// A small photo over a sample card. No screen of the gacha uses it.
class UIGachaMainInfoPhoto final : public Component {
public:
    void SetPhoto(std::shared_ptr<Engine::Texture> texture);

private:
    Ref<AppUITexture> m_baseTexture;
    Ref<Engine::TextureWidget> m_photo;

    REFLECT(UIGachaMainInfoPhoto, Component, m_baseTexture, m_photo)
};

}  // namespace Korvex
