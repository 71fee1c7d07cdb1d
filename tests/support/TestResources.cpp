#include "engine/assets/PackedContent.h"

namespace Testing {
namespace {

// Tests and the test driver see the built-in resources of tests/content before those of the game.
[[maybe_unused]] const bool g_UsesTestResources = (Engine::PackedContent::SetUsesTestResources(true), true);

}  // namespace
}  // namespace Testing
