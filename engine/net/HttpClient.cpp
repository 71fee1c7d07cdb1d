#include "engine/net/HttpClient.h"

#include <algorithm>
#include <list>
#include <thread>

#include "engine/base/Guarded.h"
#include "engine/base/Reset.h"
#include "engine/net/CurlExchange.h"
#include "engine/scene/PendingWork.h"

namespace Engine {
namespace {

/// An exchange under way. Each has a thread of its own, so that one that hangs holds up no other.
struct Flight {
    std::shared_ptr<HttpTransfer> transfer;
    bool countsAsActive = false;
    std::function<void(HttpResponse&)> complete;
    std::jthread worker;
};

struct State {
    std::list<Flight> flights;

    ~State() {
        for (const Flight& flight : flights) {
            flight.transfer->Abort();
        }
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
    s_State->flights.push_back({transfer, countsAsActive, std::move(hooks.complete), std::jthread(std::move(work))});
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
