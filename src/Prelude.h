#pragma once

// The engine's everyday names, usable without a prefix throughout the game.

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace Korvex {

namespace Math = Engine::Math;

using Engine::Action;
using Engine::Bind;
using Engine::Callback;
using Engine::Event;
using Engine::OrderedMap;
using Engine::Ref;
using Engine::Referable;
using Engine::Required;

using Engine::EnumName;
using Engine::EnumValues;
using Engine::Format;
using Engine::ParseEnum;

using Engine::Bounds;
using Engine::Color;
using Engine::Color32;
using Engine::Matrix4;
using Engine::Quaternion;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

using Engine::Component;
using Engine::Destroy;
using Engine::DestroyImmediate;
using Engine::Inactive;
using Engine::Instantiate;
using Engine::Keep;
using Engine::SceneObject;
using Engine::Time;

using Engine::EndOfFrame;
using Engine::FixedStep;
using Engine::NextFrame;
using Engine::RealSeconds;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Seconds;
using Engine::Until;

}  // namespace Korvex
