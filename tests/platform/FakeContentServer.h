#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Bytes.h"

namespace httplib {
class Server;
}

namespace Testing {

/// Plain HTTP on loopback, answering GETs of whole files below "/assets/540/a/" and counting them by file name.
class FakeContentServer {
public:
    FakeContentServer();
    ~FakeContentServer();

    /// With a final slash, as the image host's base is given.
    std::string BaseUrl() const;

    void Put(const std::string& fileName, Engine::Bytes body);
    void Remove(const std::string& fileName);
    /// Requests for that file get no answer, not a byte, until the server stops.
    void Hang(const std::string& fileName);
    /// Requests for that file wait for `Release` before they are answered as usual (or fail if the server stops).
    void Hold(const std::string& fileName);
    void Release(const std::string& fileName);
    /// Requests for that file, whatever the answer.
    int Count(const std::string& fileName) const;
    /// The count once it has reached `count`, or after half a minute of real time: a request that is held open reaches
    /// the server in its own time.
    int WaitForCount(const std::string& fileName, int count) const;
    int TotalCount() const;

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Stopping;
    mutable std::condition_variable m_Counted;
    bool m_IsStopping = false;
    std::set<std::string> m_Hanging;
    std::set<std::string> m_Held;
    std::map<std::string, Engine::Bytes> m_Files;
    std::map<std::string, int> m_Counts;
};

}  // namespace Testing
