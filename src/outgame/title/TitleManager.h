#pragma once

#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/ui/registry/GameUI.h"

namespace Korvex {

class UIAdvRegDialog;
class UIDialog;
class UITitle;

NAMED_ENUM(TitleUIType, int, Unknown, Num)

/// The title's screens. It registers none by type: it holds the title panel, and makes its two dialogs on first use.
class TitleUIManager final : public GameUI<TitleUIManager, TitleUIType> {
public:
    using UIType = TitleUIType;

    void Setup();

    Ref<Korvex::UITitle> UITitle() const { return m_uiTitle; }
    Ref<Korvex::UIDialog> UIDialog();
    Ref<Korvex::UIAdvRegDialog> UIAdvRegDialog();

private:
    Ref<Korvex::UITitle> m_uiTitle;
    Ref<Korvex::UIDialog> m_uiDialog;
    Ref<Korvex::UIAdvRegDialog> m_uiAdvRegDialog;

    REFLECT(TitleUIManager, SceneUI, m_uiTitle)
};

/// The title's effects, built from the scene's templates at set-up.
class TitleManager final : public SingletonComponent<TitleManager> {
public:
    NESTED_ENUM(EffectType, int, Splash)

    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    void Setup();
    Mapping* EffectMapping() const { return m_effectMapping.get(); }

protected:
    void OnDestroyed() override;

private:
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping;

    REFLECT(TitleManager, Component, m_effectTemplates)
};

}  // namespace Korvex
