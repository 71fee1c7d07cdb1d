#pragma once

#include <memory>
#include <vector>

#include "src/data/records/RecordsFwd.h"
#include "src/match/hud/bench/UIHelperOrderFullItem.h"
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

/// One row of a player list: number, hand, name, soul, four batting parameters and a portrait. A press reports the
/// row's index; a row of index -1 reports nothing.
class UIOOrderFullItem final : public KuiObject {
public:
    using KuiObject::Setup;
    void Setup(int num);
    void SetData(const CardPtr& model, int index);
    void SetOnPushCallback(Engine::Callback<void(int)> onpush) { m_CallbackOnPush = std::move(onpush); }
    int Index() const { return m_Index; }
    void OnPushButton();
    const UIHelperOrderFullItem* Helper() const { return m_Helper.get(); }

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_num;
    Ref<Engine::Label> m_position;
    Ref<Engine::Label> m_name;
    Ref<Engine::Sprite> m_select;
    std::vector<Ref<Engine::Sprite>> m_souls;
    std::vector<UIHelperOrderFullItem::ParamItem> m_params;
    Ref<UIDugoutPopupLineupPlayerIcon> m_icon;

    std::unique_ptr<UIHelperOrderFullItem> m_Helper;
    int m_Index = 0;
    Engine::Callback<void(int)> m_CallbackOnPush;

    REFLECT(UIOOrderFullItem, KuiObject, m_num, m_position, m_name, m_select, m_souls, m_params, m_icon, OnPushButton)
};

}  // namespace Korvex
