#pragma once

namespace Engine {

class Component;
class Element;
class Panel;
class Widget;

/// The component as an element, a widget or a panel, or null: for passes that look at every component of many
/// objects each frame. What each class of component is, is found once and kept, so this costs a table look-up where a
/// cast would compare the names of classes.
Element* AsElement(Component& component);
const Element* AsElement(const Component& component);
Widget* AsWidget(Component& component);
const Widget* AsWidget(const Component& component);
Panel* AsPanel(Component& component);

}  // namespace Engine
