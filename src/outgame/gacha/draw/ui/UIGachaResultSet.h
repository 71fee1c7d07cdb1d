#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/outgame/gacha/draw/GachaManager.h"

namespace Engine {
class Button;
class CenterOnChild;
class Label;
class ScrollView;
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class UIGachaResultOnce;

/// One cell of the set result: a drawn player's name and the mark of a bonus item. Touching it opens the detail.
class UIGachaResultChara final : public Component {
public:
    void SetPlayerInfo(int no, std::shared_ptr<PlayerInfo> pi, const std::optional<GachaManager::ItemList>& item);
    void SetName(const std::string& name);
    void SetCharaImage(std::shared_ptr<Engine::Texture> /*texture*/) {}
    void SetRare(int /*rare*/) {}
    void SetTeamIcon(int /*teamId*/) {}
    void OnButtonInfo();
    int no() const { return m_no; }

private:
    Ref<Engine::Label> m_name;
    Ref<SceneObject> m_charaRoot;
    Ref<Engine::TextureWidget> m_item;
    int m_no = 0;
    std::shared_ptr<PlayerInfo> m_pi;

    REFLECT(UIGachaResultChara, Component, m_name, m_charaRoot, m_item, OnButtonInfo)
};

/// The set result: one cell per drawn player under the screen's anchors, the user's gold, draw again and back.
class UIGachaResultSet final : public Component {
public:
    void SetChara();
    void SetPlayerInfo(std::shared_ptr<PlayerInfo> pi, int count, const std::optional<GachaManager::ItemList>& item);
    void SetCharaName(const std::string& name, int count);
    void SetCharaImage(std::shared_ptr<Engine::Texture> /*texture*/, int /*count*/) {}
    void SetRare(int /*rare*/, int /*count*/) {}
    void SetTeamIcon(int /*teamId*/, int /*count*/) {}
    void Reset();
    void OnButtonBack();
    void OnButtonConfirmSet();
    void ResetDisableResult();
    void SetDisable();
    const std::vector<Ref<UIGachaResultChara>>& Cells() const { return m_uiGachaResultChara; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    std::vector<Ref<SceneObject>> m_uiGachaResultCharaRoot;
    Ref<Engine::Label> m_diaNum;
    Ref<Engine::Button> m_gachaButton;
    Ref<Engine::Button> m_backButton;
    std::vector<Ref<UIGachaResultChara>> m_uiGachaResultChara;
    int m_oldDiaNum = 0;

    REFLECT(UIGachaResultSet, Component, m_uiGachaResultCharaRoot, m_diaNum, m_gachaButton, m_backButton, OnButtonBack,
            OnButtonConfirmSet)
};

/// The set's detail: a row of result cards, one page per drawn player, 960 units apart.
class UIGachaResultSetDetail final : public Component {
public:
    static constexpr float kPageWidth = 960;

    void Setup(int count);
    void SetData(const std::shared_ptr<PlayerInfo>& pi, int count, std::shared_ptr<Engine::Texture> logo,
                 const std::optional<GachaManager::ItemList>& item);
    void SetScroll(int no);
    void OnButtonBack();
    void OnButtonLArrow();
    void OnButtonRArrow();
    /// The page that a content position shows; halfway counts as the later page.
    static int PageAt(float x);
    int PageCount() const { return static_cast<int>(m_onces.size()); }
    int CurrentPage() const;

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Routine updateScroll(int no);
    void Move(float dx);

    Ref<Engine::ScrollView> m_scroll;
    Ref<Engine::CenterOnChild> m_child;
    Ref<SceneObject> m_lArrow;
    Ref<SceneObject> m_rArrow;
    Ref<SceneObject> m_itemRoot;
    std::vector<Ref<UIGachaResultOnce>> m_onces;

    REFLECT(UIGachaResultSetDetail, Component, m_scroll, m_child, m_lArrow, m_rArrow, m_itemRoot, OnButtonBack,
            OnButtonLArrow, OnButtonRArrow)
};

/// Part of the detail's template; it has no behaviour.
class UIGachaDetailChara final : public Component {
    REFLECT(UIGachaDetailChara, Component)
};

}  // namespace Korvex
