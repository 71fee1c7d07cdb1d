/*
 * Serves files from memory over real HTTP, on a thread of its own, and lets a test delay or refuse
 * chosen ones. A request is counted first, then kept waiting if its name is hung or held, and only
 * then looked up among the files. The handler and the test's calls share the maps, the sets and
 * the stop flag under `m_Mutex`, and two condition variables wake those who wait for a release or
 * stop and for a count.
 */
#include "tests/platform/FakeContentServer.h"

#include <httplib.h>

namespace Testing {
namespace {

// "/assets/540/a/ui__tips.abpack" is counted and looked up as "ui__tips.abpack". A path outside
// the prefix gets a 404 and is not counted.
constexpr std::string_view kPrefix = "/assets/540/a/";

}  // namespace

FakeContentServer::FakeContentServer() : m_Server(std::make_unique<httplib::Server>()) {
    m_Server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_Mutex);
        if (!request.path.starts_with(kPrefix)) {
            response.status = 404;
            return;
        }
        const std::string name = request.path.substr(kPrefix.size());
        // Counted before the outcome is known, so that a test can see a request that is still
        // waiting, and a 404 counts as well.
        ++m_Counts[name];
        m_Counted.notify_all();
        if (m_Hanging.contains(name)) {
            // The wait gives up the mutex, so other requests and the test's own calls go on
            // meanwhile. `Release` does not end it, as the condition looks at the stop flag alone.
            m_Stopping.wait(lock, [this] { return m_IsStopping; });
            response.status = 503;
            return;
        }
        m_Stopping.wait(lock, [&] { return m_IsStopping || !m_Held.contains(name); });
        if (m_IsStopping) {
            response.status = 503;
            return;
        }
        const auto file = m_Files.find(name);
        if (file == m_Files.end()) {
            response.status = 404;
            return;
        }
        response.set_content(std::string(file->second.begin(), file->second.end()), "application/octet-stream");
    });
    // One request a connection, so that stopping waits for no idle client.
    m_Server->set_keep_alive_max_count(1);
    m_Server->set_read_timeout(1, 0);
    // The system picks a free port, which `BaseUrl` then reports, so servers in parallel test runs
    // do not collide.
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
    // A request to stop is lost unless the loop is already running.
    while (!m_Server->is_running()) {
        std::this_thread::yield();
    }
}

// The flag is set and the waiting handlers are woken before the server stops. A handler still
// waiting would keep the listening thread from ending, and the join would never return.
FakeContentServer::~FakeContentServer() {
    {
        const std::lock_guard lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Stopping.notify_all();
    m_Server->stop();
    m_Thread.join();
}

std::string FakeContentServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + "/";
}

void FakeContentServer::Put(const std::string& fileName, Engine::Bytes body) {
    const std::lock_guard lock(m_Mutex);
    m_Files[fileName] = std::move(body);
}

void FakeContentServer::Remove(const std::string& fileName) {
    const std::lock_guard lock(m_Mutex);
    m_Files.erase(fileName);
}

void FakeContentServer::Hold(const std::string& fileName) {
    const std::lock_guard lock(m_Mutex);
    m_Held.insert(fileName);
}

void FakeContentServer::Release(const std::string& fileName) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Held.erase(fileName);
    }
    // Wakes every waiting handler, as hung and held requests share the variable; each tests its
    // own condition again and may go back to waiting.
    m_Stopping.notify_all();
}

void FakeContentServer::Hang(const std::string& fileName) {
    const std::lock_guard lock(m_Mutex);
    m_Hanging.insert(fileName);
}

int FakeContentServer::Count(const std::string& fileName) const {
    const std::lock_guard lock(m_Mutex);
    const auto count = m_Counts.find(fileName);
    return count != m_Counts.end() ? count->second : 0;
}

// Returns the true count, which can be above `count`, or below it when the wait ran out, so the
// caller has to compare the result.
int FakeContentServer::WaitForCount(const std::string& fileName, int count) const {
    std::unique_lock lock(m_Mutex);
    const auto reached = [&] {
        const auto found = m_Counts.find(fileName);
        return found != m_Counts.end() && found->second >= count;
    };
    m_Counted.wait_for(lock, std::chrono::seconds(30), reached);
    const auto found = m_Counts.find(fileName);
    return found != m_Counts.end() ? found->second : 0;
}

int FakeContentServer::TotalCount() const {
    const std::lock_guard lock(m_Mutex);
    int total = 0;
    for (const auto& [name, count] : m_Counts) {
        total += count;
    }
    return total;
}

}  // namespace Testing
