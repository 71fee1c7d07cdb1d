#pragma once

namespace Engine {

class SceneObject;

/// Readies the pictures under an object, inactive parts and templates included, so that what is shown later costs
/// only its drawing. The sprites' pictures go onto the shared sheet at once; the textures of widgets and sprite
/// renderers, the sheet first, join a queue from which `PrepareQueuedPicture` decodes and sends one at a time. Then,
/// one at a time too, the other pictures of the atlases that the sprites use are rasterised, to be placed on the sheet
/// when first drawn: a sprite's name is often set only as it is shown. A texture or atlas already waiting is not queued
/// again, and one that nothing holds any more by its turn is passed over. Without a display nothing is drawn, so
/// nothing is readied.
void QueuePictures(const SceneObject& root);

/// Rasterises the pictures that the sprites under an object show, inactive parts and templates included, to be placed
/// on the shared sheet when they are first drawn or queued, where they would have gone without this. Without a display
/// nothing is drawn, so nothing is rasterised.
void RasteriseAhead(const SceneObject& root);

/// Readies the next texture of the queue, else the next picture of a queued atlas; false when none is left.
bool PrepareQueuedPicture();

}  // namespace Engine
