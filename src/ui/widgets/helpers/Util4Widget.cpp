/*
 * Sets colours and opacities on widgets and buttons, renumbers the depths of a widget tree, and
 * runs timed fades. The opacity functions end in one helper that ties touch and activation to the
 * value, whereas the colour functions change nothing but the colour. Fader uses the colour path
 * and Visibler the opacity path, both through Run, which is why a plain fade to 0 leaves the
 * object active.
 */
#include "src/ui/widgets/helpers/Util4Widget.h"

#include <algorithm>

#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/fenra/SimpleTweenPlayer.h"

namespace Korvex {

namespace {

/// Only a fully opaque widget takes presses; one at 0 is switched off, and one above 0 switched on.
void ApplyOpacityTo(SceneObject& object, float opacity, const Ref<Engine::Widget>& widget) {
    // Touch follows each step of a fade: at 0.99 the widget still ignores presses, and at 1 it
    // takes them.
    if (widget && widget->HasTouchArea()) widget->SetTouchable(opacity >= 1);
    if (opacity > 0 && !object.ActiveInHierarchy()) {
        object.SetActive(true);
    } else if (opacity == 0) {
        object.SetActive(false);
    }
}

Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void Util4Widget::SetColor(Ref<Engine::Button> button, const Color& color) {
    if (button) button->SetDefaultColor(color);
}

void Util4Widget::SetColor(Ref<Engine::Widget> widget, const Color& color) {
    if (widget) widget->SetColor(color);
}

float Util4Widget::GetOpacity(Ref<Engine::Button> button) {
    return button ? button->DefaultColor().a : 0;
}

float Util4Widget::GetOpacity(Ref<Engine::Widget> widget) {
    return widget ? widget->Alpha() : 0;
}

float Util4Widget::GetOpacity(const std::vector<Ref<Engine::Widget>>& widgets) {
    // The first widget speaks for the whole group, as SetOpacity gives all of them the same value.
    return widgets.empty() ? 0 : GetOpacity(widgets.front());
}

void Util4Widget::SetOpacity(Ref<Engine::Widget> widget, float opacity) {
    if (!widget) return;
    widget->SetAlpha(std::min(opacity, 1.0f));
    ApplyOpacityTo(widget->Object(), opacity, widget);
}

void Util4Widget::SetOpacity(const std::vector<Ref<Engine::Widget>>& widgets, float opacity) {
    for (const Ref<Engine::Widget>& widget : widgets) SetOpacity(widget, opacity);
}

void Util4Widget::SetOpacity(Ref<Engine::Button> button, float opacity) {
    if (!button) return;
    button->SetDefaultColor(WithAlpha(button->DefaultColor(), opacity));
    const Ref<SceneObject> target = button->TintTarget();
    // The widget a button tints can sit on another object. Its alpha is set directly as well,
    // while touch and activation below go to the button's own object.
    const Ref<Engine::Widget> tinted = target ? target->GetComponent<Engine::Widget>() : nullptr;
    if (tinted) tinted->SetAlpha(std::min(opacity, 1.0f));
    ApplyOpacityTo(button->Object(), opacity, button->GetComponent<Engine::Widget>());
}

// Whatever stands between a pair of brackets is dropped, markup or not: "[ff0000]Hit[-]!" gives
// "Hit!", and "[1] x" gives " x". An unclosed one stays: "a[b" comes back unchanged.
std::string Util4Widget::ParseTextOnly(std::string_view text) {
    std::string plain;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '[') {
            const size_t close = text.find(']', at);
            if (close == std::string_view::npos) {
                plain.append(text.substr(at));
                break;
            }
            at = close + 1;
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

void Util4Widget::DepthSaver::Save(Ref<SceneObject> object) {
    states.clear();
    if (!object) return;
    if (const Ref<Engine::Widget> own = object->GetComponent<Engine::Widget>()) states.push_back({own, own->Depth()});
    std::vector<Ref<Engine::Widget>> widgets = object->GetComponentsInChildren<Engine::Widget>(Inactive::Include);
    // The stable sort keeps widgets of equal depth in the order they were found, so renumbering
    // does not shuffle them.
    std::ranges::stable_sort(widgets, {}, [](const Ref<Engine::Widget>& widget) { return widget->Depth(); });
    for (const Ref<Engine::Widget>& widget : widgets) states.push_back({widget, widget->Depth()});
}

// When numbering, the object's own widget is set twice and the later number stands. With its depth
// at 5 and children at 3 and 8, a start of 10 gives it 10, then the first child 11, itself 12 and
// the other child 13. When adding, the recorded depth is the base, so repeated loads do not pile
// up.
void Util4Widget::DepthSaver::Load(int startDepth, bool addToOldDepth) {
    int next = startDepth;
    for (const State& state : states) {
        // An empty reference is passed over without using up a number.
        if (!state.w) continue;
        state.w->SetDepth(addToOldDepth ? startDepth + state.depth : next);
        ++next;
    }
}

void Util4Widget::DepthSaver::ChangeDepth(Ref<SceneObject> object, int startDepth) {
    DepthSaver saver;
    saver.Save(object);
    saver.Load(startDepth, false);
}

Util4Widget::Fader::Fader(Ref<Component> owner, Ref<Engine::Button> button)
    : tweener(std::make_unique<Fenra::SimpleTweenPlayer>()), owner(owner), button(button) {}

Util4Widget::Fader::Fader(Ref<Component> owner, Ref<Engine::Widget> widget)
    : tweener(std::make_unique<Fenra::SimpleTweenPlayer>()), owner(owner), widgets{widget} {}

Util4Widget::Fader::Fader(Ref<Component> owner, std::vector<Ref<Engine::Widget>> widgets)
    : tweener(std::make_unique<Fenra::SimpleTweenPlayer>()), owner(owner), widgets(std::move(widgets)) {}

// Defined here because the header only declares SimpleTweenPlayer, and unique_ptr needs the
// complete type to delete it.
Util4Widget::Fader::~Fader() = default;

void Util4Widget::Fader::FadeIn(float time, Action whenComplete) {
    Run(time, true, false, std::move(whenComplete));
}

void Util4Widget::Fader::FadeOut(float time, Action whenComplete) {
    Run(time, false, false, std::move(whenComplete));
}

void Util4Widget::Fader::Run(float time, bool in, bool opacity, Action whenComplete) {
    std::vector<Color> colors;
    // An empty widget still gets a placeholder, so that colors and targets share their indices.
    for (const Ref<Engine::Widget>& widget : widgets) colors.push_back(widget ? widget->GetColor() : Color());
    const Color buttonColor = button ? button->DefaultColor() : Color();
    const std::vector<Ref<Engine::Widget>> targets = widgets;
    const Ref<Engine::Button> target = button;
    // All values are captured by copy, so a running fade keeps the targets and colours it started
    // with.
    const auto update = [=](float progress) {
        // The alpha runs over the full range whatever the widget shows at the start: a quarter of
        // the way in, a fade in stands at 0.25 and a fade out at 0.75.
        const float alpha = in ? progress : 1 - progress;
        if (!targets.empty()) {
            for (size_t i = 0; i < targets.size(); ++i) {
                if (opacity) {
                    SetOpacity(targets[i], alpha);
                } else {
                    SetColor(targets[i], WithAlpha(colors[i], alpha));
                }
            }
        } else if (opacity) {
            SetOpacity(target, alpha);
        } else {
            SetColor(target, WithAlpha(buttonColor, alpha));
        }
    };
    tweener->Play(owner, 0, time, true, update, [whenComplete](bool) {
        if (whenComplete) whenComplete();
    });
}

}  // namespace Korvex
