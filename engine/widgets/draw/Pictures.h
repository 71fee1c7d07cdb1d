#pragma once

namespace Engine {

class SceneObject;

/// Readies the pictures under an object, inactive parts and templates included: the sprites' pictures go onto the
/// shared sheet, and the textures of widgets and sprite renderers are decoded and sent to the display. What is shown
/// later then costs only its drawing. Without a display nothing is drawn, so nothing is readied.
void PreparePictures(const SceneObject& root);

}  // namespace Engine
