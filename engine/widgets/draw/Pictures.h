#pragma once

namespace Engine {

class SceneObject;

/// Readies the pictures under an object, inactive parts and templates included: the sprites' pictures go onto the
/// shared sheet, and the textures of widgets and sprite renderers are decoded and sent to the display. What is shown
/// later then costs only its drawing. Without a display nothing is drawn, so nothing is readied.
void PreparePictures(const SceneObject& root);

/// The same, spread over frames: the sprites' pictures go onto the sheet at once, and the textures, the sheet first,
/// join a queue from which `PrepareQueuedPicture` readies one at a time. A texture already waiting is not queued again,
/// and one that nothing holds any more by its turn is passed over.
void QueuePictures(const SceneObject& root);

/// Decodes and sends the next texture of the queue; false when none is left.
bool PrepareQueuedPicture();

}  // namespace Engine
