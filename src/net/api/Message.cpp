#include "src/net/api/Message.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "src/net/api/Api.h"
#include "src/net/api/Response.h"
#include "src/net/api/transport/NetworkDebug.h"

namespace Korvex {

REGISTER(PopupModel)

namespace Network {

REGISTER(Api, Response)

void Message::Reader::Report(const Engine::Value& where, const std::string&) {
    // A text may be a secret that came under the wrong key.
    const std::string item = where.IsString() ? "a text" : where.ToText();
    Engine::Log::Error(Engine::Format("{0}{1} ({2}::{3}) can not unpack", NetworkDebug::Network, item, place.className,
                                      place.fieldName));
}

}  // namespace Network
}  // namespace Korvex
