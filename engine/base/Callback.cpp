#include "engine/base/Callback.h"

namespace Engine {

template class Callback<void()>;

}  // namespace Engine
