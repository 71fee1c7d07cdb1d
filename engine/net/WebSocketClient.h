#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"

namespace Engine {

/// One client connection of binary WebSocket messages, over TLS for a "wss" address.
///
/// The handlers run on the connection's own thread, one at a time, and never after the object is destroyed; they
/// must not destroy it. `Send` and `Close` may be called from any thread. The certificate is always verified.
class WebSocketClient {
public:
    struct Handlers {
        /// The handshake is done: messages may go out.
        std::function<void()> onOpen;
        std::function<void(Bytes)> onMessage;
        /// The connection closed, by either side, with the close code and reason (1006 and the fault when it simply
        /// broke off after opening).
        std::function<void(int code, std::string reason)> onClose;
        /// Opening failed or the connection broke.
        std::function<void(std::string reason)> onError;
    };

    struct Options {
        std::chrono::milliseconds connectTimeout{5000};
        /// A ping goes out at this period while the connection is idle and not paused; 0 sends none.
        std::chrono::milliseconds pingInterval{2000};
        /// With nothing received for this long the connection counts as broken.
        std::chrono::milliseconds receiveTimeout{20000};
        std::chrono::milliseconds sendTimeout{20000};
        /// The certificate to trust in place of the system's; empty for the system's.
        std::string caFile;
        /// The address to dial in place of the URI's host, which the certificate must still name; empty for none.
        std::string connectHost;
        /// Messages are read at no more than this many bytes a second on the average, and the socket holds little
        /// that has not been read, as over a slow link: what the peer sends beyond it waits on his side. 0 reads
        /// them as fast as they come.
        size_t mostBytesReadASecond = 0;
    };

    /// Makes a connection for tests in place of the network's. Null restores the network's.
    using Factory = std::function<std::unique_ptr<WebSocketClient>(const std::string& uri, Handlers, Options)>;
    static void SetFactory(Factory factory);
    /// The read rate of every connection opened from now on whose options name none (0, the default, for none): for
    /// a driver that plays the game over a slow link.
    static void SetMostBytesReadASecond(size_t bytesPerSecond);

    /// Starts opening `uri` ("ws://host:port/path" or "wss://..."). A malformed address reports through `onError`.
    static std::unique_ptr<WebSocketClient> Open(const std::string& uri, Handlers handlers, Options options);

    virtual ~WebSocketClient() = default;

    /// The handshake is done and no close has begun.
    virtual bool IsOpen() const = 0;
    /// Queues one binary message; messages leave in the order of the calls. False when the connection is not open.
    virtual bool Send(ByteView message) = 0;
    /// Closes with a close frame when open; otherwise abandons the attempt. `onClose` follows.
    virtual void Close(int code, std::string reason) = 0;
    /// Stops or restarts the pings, as the app pauses and resumes.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
