#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/net/CurlExchange.h"
#include "engine/scene/PendingWork.h"

namespace Engine {
namespace {

/// The threads that carry the exchanges. Each exchange has a thread to itself while it runs, so that one that hangs
/// holds up no other; but a thread whose exchange has ended waits a while for the next one, since a run makes a few
/// hundred exchanges and starting and ending a thread for each costs more than most of them take.
class Carriers {
public:
    /// Never destroyed: idle carriers may still wait on it when the program exits.
    static Carriers& Get() {
        [[clang::no_destroy]] static Carriers s_Carriers;
        return s_Carriers;
    }

    /// Starts the job on an idle carrier, or on a new one when none is idle.
    void Run(std::function<void()> job) {
        const std::scoped_lock lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
        if (m_Idle >= m_Jobs.size()) {
            m_Arrived.notify_one();
            return;
        }
        std::thread([this] { Carry(); }).detach();
    }

private:
    /// Carriers that wait for an exchange beyond this many end, and so does one that waits longer than this: each
    /// holds the pages of its stack.
    static constexpr size_t kMostIdle = 4;
    static constexpr std::chrono::seconds kIdleLimit{5};

    void Carry() {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            if (m_Jobs.empty()) {
                if (m_Idle >= kMostIdle) {
                    return;
                }
                ++m_Idle;
                const bool arrived = m_Arrived.wait_for(lock, kIdleLimit, [&] { return !m_Jobs.empty(); });
                --m_Idle;
                if (!arrived) {
                    return;
                }
            }
            std::function<void()> job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
            lock.unlock();
            std::exchange(job, nullptr)();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Arrived;
    std::deque<std::function<void()>> m_Jobs;
    size_t m_Idle = 0;
};

/// The exchanges whose jobs have not ended, so that a reset waits for them as they wind up.
struct Running {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

/// An exchange under way.
struct Flight {
    std::shared_ptr<HttpTransfer> transfer;
    bool countsAsActive = false;
    std::function<void(HttpResponse&)> complete;
};

struct State {
    std::list<Flight> flights;
    std::shared_ptr<Running> running = std::make_shared<Running>();

    ~State() {
        for (const Flight& flight : flights) {
            flight.transfer->Abort();
        }
        std::unique_lock lock(running->mutex);
        running->ended.wait(lock, [&] { return running->count == 0; });
    }
};

Resettable<State> s_State;

Flight Land(const std::shared_ptr<HttpTransfer>& transfer) {
    const auto place = std::ranges::find(s_State->flights, transfer, &Flight::transfer);
    Flight flight = std::move(*place);
    s_State->flights.erase(place);
    return flight;
}

}  // namespace

float HttpTransfer::Progress() const {
    if (m_Done) {
        return 1.0f;
    }
    const size_t expected = m_Expected;
    return expected == 0 ? 0.0f : std::min(1.0f, static_cast<float>(m_Received) / static_cast<float>(expected));
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request, HttpHooks hooks) {
    const auto transfer = std::make_shared<HttpTransfer>();
    const bool countsAsActive = request.countsAsActive;
    const PendingWork::Ticket ticket = PendingWork::Begin(request.url);

    auto finish = [transfer] {
        const Flight flight = Land(transfer);
        transfer->m_Done = true;
        if (flight.complete) {
            flight.complete(transfer->m_Response);
        }
    };
    auto work = [exchange = CurlExchange(std::move(request), transfer), prepare = std::move(hooks.prepare),
                 digest = std::move(hooks.digest), transfer, ticket, finish]() mutable {
        HttpResponse& response = transfer->m_Response;
        Guarded([&] {
            response = !prepare || prepare(exchange.Request()) ? exchange.Run()
                                                               : HttpResponse{.outcome = HttpOutcome::Aborted};
        });
        if (digest) {
            Guarded([&] { digest(response); });
        }
        ticket.Complete(finish);
    };
    s_State->flights.push_back({transfer, countsAsActive, std::move(hooks.complete)});
    const std::shared_ptr<Running> running = s_State->running;
    {
        const std::scoped_lock lock(running->mutex);
        ++running->count;
    }
    // Shared, as a job must be copyable and the exchange is not.
    auto job = std::make_shared<decltype(work)>(std::move(work));
    Carriers::Get().Run([job = std::move(job), running]() mutable {
        (*job)();
        // What the exchange holds goes with it, before a reset that waits for it may go on.
        job = nullptr;
        const std::scoped_lock lock(running->mutex);
        --running->count;
        running->ended.notify_all();
    });
    return transfer;
}

std::shared_ptr<HttpTransfer> HttpClient::Get(std::string url) {
    return Send({.url = std::move(url)});
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    return CurlExchange(request, std::make_shared<HttpTransfer>()).Run();
}

void HttpClient::CloseIdleConnections() {
    CurlExchange::CloseIdleConnections();
}

int HttpClient::ActiveCount() {
    return static_cast<int>(std::ranges::count_if(s_State->flights, &Flight::countsAsActive));
}

}  // namespace Engine
