#include "engine/scene/PendingWork.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Guarded.h"
#include "engine/host/OperatingSystem.h"
#include "engine/scene/Time.h"

namespace Engine {

struct PendingWork::Entry {
    std::string label;
    /// For work of others: the wall time after which no frame waits for it.
    std::optional<std::chrono::steady_clock::time_point> heldUntil;
    // Guarded by the mutex below.
    bool isDone = false;
    Action result;
};

namespace {

struct Shared {
    std::mutex mutex;
    /// The main thread waits on it for results, started workers and the end of all work.
    std::condition_variable changed;
    /// Idle workers wait on it for work: each new job wakes one of them, and no result wakes them all for nothing.
    std::condition_variable workArrived;
    std::deque<std::function<void()>> jobs;
    /// Taken only when `jobs` is empty.
    std::deque<std::function<void()>> background;
    int workerCount = 0;
    /// The workers started, each joined as `StopWorkers` ends it.
    std::vector<std::thread> workers;
    bool stoppingWorkers = false;
    int busyWorkerCount = 0;
    /// Workers that have taken their heap.
    int startedWorkerCount = 0;
    bool returnsFreedPages = true;
    /// When the last worker to run out of work last handed the free pages of the heaps back.
    std::chrono::steady_clock::time_point pagesReturned;

    // Main thread only.
    std::vector<std::shared_ptr<PendingWork::Entry>> outstanding;
    std::vector<std::string> heldLabelParts;
    bool isKeptToWallTime = false;
};

/// Never destroyed: idle workers still wait on it when the program exits.
Shared& State() {
    [[clang::no_destroy]] static Shared state;
    return state;
}

void Finish(PendingWork::Entry& entry, Action result) {
    const std::lock_guard lock(State().mutex);
    if (!std::exchange(entry.isDone, true)) {
        entry.result = std::move(result);
        State().changed.notify_all();
    }
}

bool IsHeld(const PendingWork::Entry& entry) {
    return std::ranges::any_of(State().heldLabelParts,
                               [&](const std::string& part) { return entry.label.find(part) != std::string::npos; });
}

/// The loading threads make an asset out of many passing blocks, which leave pages free inside their heaps once the
/// asset is handed over: those go back to the system when the workers run out of work, at most this often, so that a
/// run of small loads does not pay for it each time.
constexpr std::chrono::milliseconds kReturnPagesEvery{250};

void Work() {
    TakeHeap();
    Shared& state = State();
    std::unique_lock lock(state.mutex);
    ++state.startedWorkerCount;
    state.changed.notify_all();
    for (;;) {
        state.workArrived.wait(
            lock, [&] { return !state.jobs.empty() || !state.background.empty() || state.stoppingWorkers; });
        if (state.jobs.empty() && state.background.empty()) {
            --state.startedWorkerCount;
            state.changed.notify_all();
            return;
        }
        std::deque<std::function<void()>>& queue = state.jobs.empty() ? state.background : state.jobs;
        std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        ++state.busyWorkerCount;
        lock.unlock();
        std::exchange(job, nullptr)();
        lock.lock();
        --state.busyWorkerCount;
        state.changed.notify_all();
        const auto now = std::chrono::steady_clock::now();
        if (state.returnsFreedPages && state.busyWorkerCount == 0 && state.jobs.empty() && state.background.empty() &&
            now - state.pagesReturned >= kReturnPagesEvery) {
            state.pagesReturned = now;
            lock.unlock();
            ReturnFreedPages();
            lock.lock();
        }
    }
}

}  // namespace

struct PendingWork::Ticket::Guard {
    std::shared_ptr<Entry> entry;

    ~Guard() { Finish(*entry, nullptr); }
};

PendingWork::Ticket::Ticket(std::shared_ptr<Entry> entry) : m_Guard(std::make_shared<Guard>()) {
    m_Guard->entry = std::move(entry);
}

void PendingWork::Ticket::Complete(Action result) const {
    if (m_Guard) {
        Finish(*m_Guard->entry, std::move(result));
    }
}

PendingWork::Ticket PendingWork::Begin(std::string label) {
    const auto entry = std::make_shared<Entry>();
    entry->label = std::move(label);
    State().outstanding.push_back(entry);
    return Ticket(entry);
}

PendingWork::Ticket PendingWork::Begin(std::string label, std::chrono::milliseconds longest) {
    Ticket ticket = Begin(std::move(label));
    State().outstanding.back()->heldUntil = std::chrono::steady_clock::now() + longest;
    return ticket;
}

void PendingWork::Run(std::string label, std::function<void()> work, Action done) {
    auto job = [ticket = Begin(std::move(label)), work = std::move(work), done = std::move(done)]() mutable {
        Guarded(std::exchange(work, nullptr));
        ticket.Complete(std::move(done));
    };
    Shared& state = State();
    const std::lock_guard lock(state.mutex);
    state.jobs.emplace_back(std::move(job));
    if (state.workerCount < std::min(kMostWorkers, state.busyWorkerCount + static_cast<int>(state.jobs.size()))) {
        ++state.workerCount;
        state.workers.emplace_back(Work);
    }
    state.workArrived.notify_one();
}

void PendingWork::RunInBackground(std::function<void()> work) {
    auto job = [work = std::move(work)]() mutable { Guarded(std::exchange(work, nullptr)); };
    Shared& state = State();
    const std::lock_guard lock(state.mutex);
    state.background.emplace_back(std::move(job));
    const int waiting = static_cast<int>(state.jobs.size() + state.background.size());
    if (state.workerCount < std::min(kMostWorkers, state.busyWorkerCount + waiting)) {
        ++state.workerCount;
        state.workers.emplace_back(Work);
    }
    state.workArrived.notify_one();
}

void PendingWork::SetReturnsFreedPages(bool returns) {
    Shared& state = State();
    const std::lock_guard lock(state.mutex);
    state.returnsFreedPages = returns;
}

void PendingWork::SetKeptToWallTime(bool kept) {
    State().isKeptToWallTime = kept;
}

void PendingWork::StartWorkers() {
    Shared& state = State();
    std::unique_lock lock(state.mutex);
    while (state.workerCount < kMostWorkers) {
        ++state.workerCount;
        state.workers.emplace_back(Work);
    }
    state.changed.wait(lock, [&] { return state.startedWorkerCount == state.workerCount; });
}

void PendingWork::StopWorkers() {
    Shared& state = State();
    std::vector<std::thread> workers;
    {
        std::unique_lock lock(state.mutex);
        // A worker that has not yet taken its heap is waited for: it counts as started only once it has.
        state.changed.wait(lock, [&] { return state.startedWorkerCount == state.workerCount; });
        state.stoppingWorkers = true;
        state.workArrived.notify_all();
        // Each runs what is queued before it ends.
        state.changed.wait(lock, [&] { return state.startedWorkerCount == 0; });
        state.stoppingWorkers = false;
        state.workerCount = 0;
        workers = std::move(state.workers);
        state.workers.clear();
    }
    for (std::thread& worker : workers) worker.join();
}

void PendingWork::HoldBack(std::string labelPart) {
    State().heldLabelParts.push_back(std::move(labelPart));
}

void PendingWork::ReleaseHeld() {
    State().heldLabelParts.clear();
}

bool PendingWork::IsHeldBack(std::string_view label) {
    return std::ranges::any_of(State().heldLabelParts,
                               [&](const std::string& part) { return label.find(part) != std::string_view::npos; });
}

std::vector<std::string> PendingWork::OutstandingLabels() {
    std::vector<std::string> labels;
    for (const auto& entry : State().outstanding) {
        labels.push_back(entry->label);
    }
    return labels;
}

void PendingWork::Deliver() {
    Shared& state = State();
    if (state.outstanding.empty()) {
        return;
    }
    std::vector<Action> results;
    {
        std::unique_lock lock(state.mutex);
        for (std::shared_ptr<Entry>& entry : state.outstanding) {
            if (IsHeld(*entry)) {
                continue;
            }
            if (!entry->heldUntil) {
                state.changed.wait(lock, [&] { return entry->isDone || !Time::IsVirtual(); });
            } else if (Time::IsVirtual() && !state.isKeptToWallTime) {
                state.changed.wait_until(lock, *entry->heldUntil, [&] { return entry->isDone; });
            }
            if (entry->isDone) {
                results.push_back(std::move(entry->result));
                entry = nullptr;
            }
        }
    }
    std::erase(state.outstanding, nullptr);
    for (const Action& result : results) {
        Guarded(result);
    }
}

void PendingWork::Abandon() {
    Shared& state = State();
    {
        std::unique_lock lock(state.mutex);
        state.changed.wait(
            lock, [&] { return state.jobs.empty() && state.background.empty() && state.busyWorkerCount == 0; });
    }
    state.outstanding.clear();
    state.heldLabelParts.clear();
}

}  // namespace Engine
