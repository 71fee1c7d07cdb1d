/*
 * Builds the dugout's state objects and lays down which request leads from one state to which
 * next. State classes sign up in a shared table before the scene starts, and `Initialize` turns
 * that table into the director's objects. From then on a request passes through `RequestNext`,
 * which notes the wanted screen before the graph picks the state to enter, often a passage state
 * that must ask for the noted screen again. The history functions run beside this and rely on the
 * step-back flag being set before a state is left.
 */
#include "src/outgame/dugout/DugoutDirector.h"

#include <map>

#include "engine/graph/Graph.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/outgame/dugout/states/DugoutCommonState.h"

namespace Korvex {

REGISTER(DugoutDirector)

namespace {

// The map is a local static, created on the first call. States sign up from static initialisers of
// several sources, whose order the language leaves open, so a map at namespace level might not
// exist yet when the first one arrives.
std::map<int, DugoutStateFactory::Make>& Factories() {
    static std::map<int, DugoutStateFactory::Make> factories;
    return factories;
}

}  // namespace

// Signing up the same number twice keeps the later maker. The constant true gives the macro a
// value to initialise its static flag with, which is what makes the call run.
bool DugoutStateFactory::Add(DugoutDirectorState state, Make make) {
    Factories()[static_cast<int>(state)] = std::move(make);
    return true;
}

// The pointer leads into the map itself. It stays valid while other states sign up, since
// `std::map` does not move its entries.
const DugoutStateFactory::Make* DugoutStateFactory::Find(DugoutDirectorState state) {
    const auto found = Factories().find(static_cast<int>(state));
    return found == Factories().end() ? nullptr : &found->second;
}

void DugoutDirector::Initialize() {
    DirectorBase::Initialize();
    // Emptied first, so that a second `Initialize` does not mix objects or history of the earlier
    // run with the new ones.
    m_StateObjects.clear();
    m_StateHistory.clear();
    // Only room is set aside here; a longer history still grows past 20.
    m_StateHistory.reserve(20);
    for (const State state : kStates) {
        const DugoutStateFactory::Make* make = DugoutStateFactory::Find(state);
        // `FindState` later gives null for a number skipped here.
        if (!make) continue;
        std::shared_ptr<DugoutCommonState> object = (*make)();
        // The map takes its copy first, because the `std::move` in the next call leaves `object`
        // empty.
        m_StateObjects[static_cast<int>(state)] = object;
        AddState(state, std::move(object));
    }
}

// A pair reads as requested state, then state entered; a lone state stands for both. Asking for
// Order while in Top enters TopEnd; asking for Order again there enters OrderEnter, and once more
// there enters Order itself. A passage state therefore needs a pair for each target that can lead
// into it.
void DugoutDirector::DefineGraph(Engine::Graph& graph) {
    using S = State;
    // A feature is entered from outside through its Enter state and left through its End state; popups and steps are
    // entered and left directly. The card detail view opens straight from the lists (their End states would fade the
    // screen out) and comes back through DetailEnd and, for the order screen, OrderEnter, which reopens the footer.
    ModeGraph<State, PlayDirectorDugout> modes(graph);
    modes.Entry(RootBase::kStartEvent, S::Ready);
    // Sell and the power-up screens have no pair here, so the scene cannot open on them directly.
    modes.State(S::Ready, {{S::Order, S::OrderEnter}, {S::Directory, S::DirectoryEnter}, {S::Top, S::TopEnter}});

    // Top.
    modes.State(S::TopEnter, {S::Top});
    modes.State(
        S::Top,
        {{S::Order, S::TopEnd}, {S::PowerUp, S::TopEnd}, {S::Sell, S::TopEnd}, {S::Directory, S::TopEnd}, S::TopEnd});
    modes.State(S::TopEnd, {{S::Order, S::OrderEnter},
                            {S::PowerUp, S::PowerUpEnter},
                            {S::Sell, S::SellEnter},
                            {S::Directory, S::DirectoryEnter}});

    // Order, with its popups and steps.
    modes.State(S::OrderEnter, {S::Order, {S::Detail, S::DetailEnter}});
    modes.State(S::Order, {S::OrderEnd,
                           S::OrderReset,
                           S::OrderConfirm,
                           S::OrderModifiedSave,
                           S::Change,
                           S::Lineup,
                           S::Sort,
                           S::AutoOrder,
                           S::Combo,
                           {S::Detail, S::DetailEnter},
                           {S::Top, S::OrderEnd},
                           {S::PowerUp, S::OrderEnd},
                           {S::Sell, S::OrderEnd},
                           {S::Directory, S::OrderEnd},
                           {S::PowerUpSelect, S::OrderEnd}});
    // The pair for Order lets the screen close and open again through its own passage states.
    modes.State(S::OrderEnd, {{S::Top, S::TopEnter},
                              {S::PowerUp, S::PowerUpEnter},
                              {S::Sell, S::SellEnter},
                              {S::Directory, S::DirectoryEnter},
                              {S::PowerUpSelect, S::PowerUpSelectEnter},
                              {S::Order, S::OrderEnter}});
    modes.State(S::OrderReset, {S::Order});
    modes.State(S::OrderConfirm, {S::OrderExecute, S::Order});
    modes.State(S::OrderExecute, {S::Order});
    // Saving leads on to OrderConfirm and not straight to OrderExecute, so this way too passes the
    // confirmation.
    modes.State(S::OrderModifiedSave, {S::OrderConfirm, S::Order});
    modes.State(S::Change, {S::Order});
    modes.State(S::Lineup, {S::Order, {S::Detail, S::DetailEnter}});
    // One sort popup serves four lists, so the request must name the list to return to. The player
    // book has a popup of its own.
    modes.State(S::Sort, {S::Order, S::PowerUp, S::PowerUpSelect, S::Sell});
    modes.State(S::AutoOrder, {S::AutoOrderExecute, S::Order});
    modes.State(S::AutoOrderExecute, {S::Order});
    modes.State(S::Combo, {S::ComboDetail, S::Order});
    modes.State(S::ComboDetail, {S::Combo});

    // The card detail view.
    modes.State(S::DetailEnter, {S::Detail});
    modes.State(S::Detail, {S::SellCheck,
                            {S::Order, S::DetailEnd},
                            {S::Lineup, S::DetailEnd},
                            {S::PowerUp, S::DetailEnd},
                            {S::PowerUpSelect, S::DetailEnd},
                            {S::Sell, S::DetailEnd},
                            {S::Directory, S::DetailEnd},
                            {S::Top, S::DetailEnd}});
    // PowerUpSelect takes the longest way: DetailEnd, OrderEnd, PowerUpSelectEnter, then
    // PowerUpSelect, each step answering the same request.
    modes.State(S::DetailEnd, {{S::Order, S::OrderEnter},
                               {S::PowerUpSelect, S::OrderEnd},
                               S::Lineup,
                               S::PowerUp,
                               S::Sell,
                               S::Directory,
                               {S::Top, S::TopEnter}});

    // Power-up.
    modes.State(S::PowerUpEnter, {S::PowerUp, {S::PowerUpSelect, S::PowerUpSelectEnter}});
    modes.State(S::PowerUp, {{S::PowerUpSelect, S::PowerUpSelectEnter},
                             {S::Detail, S::DetailEnter},
                             S::Sort,
                             S::PowerUpEnd,
                             {S::Order, S::PowerUpEnd},
                             {S::Top, S::PowerUpEnd},
                             {S::Sell, S::PowerUpEnd},
                             {S::Directory, S::PowerUpEnd}});
    modes.State(
        S::PowerUpEnd,
        {{S::Order, S::OrderEnter}, {S::Top, S::TopEnter}, {S::Sell, S::SellEnter}, {S::Directory, S::DirectoryEnter}});
    modes.State(S::PowerUpSelectEnter, {S::PowerUpSelect});
    modes.State(S::PowerUpSelect, {S::PowerUpExecute,
                                   S::Sort,
                                   {S::PowerUp, S::PowerUpSelectEnd},
                                   {S::Detail, S::PowerUpSelectEnd},
                                   {S::Order, S::PowerUpSelectEnd},
                                   {S::Top, S::PowerUpSelectEnd}});
    // Detail is reached through OrderEnter, whose own pair for Detail leads on to DetailEnter.
    modes.State(S::PowerUpSelectEnd,
                {S::PowerUp, {S::Detail, S::OrderEnter}, {S::Order, S::OrderEnter}, {S::Top, S::TopEnter}});
    modes.State(S::PowerUpExecute, {S::PowerUpSelect, S::PowerUp});

    // Selling.
    modes.State(S::SellEnter, {S::Sell});
    modes.State(S::Sell, {S::SellCheck,
                          S::SellEnd,
                          S::Sort,
                          {S::Detail, S::DetailEnter},
                          {S::Order, S::SellEnd},
                          {S::Top, S::SellEnd},
                          {S::PowerUp, S::SellEnd},
                          {S::Directory, S::SellEnd}});
    // Both the sell list and the detail view open this check, so both are listed as ways back.
    modes.State(S::SellCheck, {S::SellExecute, S::Sell, S::Detail, {S::Order, S::SellEnd}});
    modes.State(S::SellExecute, {S::Sell, {S::Order, S::DetailEnd}, {S::Detail, S::DetailEnd}});
    modes.State(S::SellEnd, {{S::Order, S::OrderEnter},
                             {S::Top, S::TopEnter},
                             {S::PowerUp, S::PowerUpEnter},
                             {S::Directory, S::DirectoryEnter}});

    // The player book.
    modes.State(S::DirectoryEnter, {S::Directory});
    modes.State(S::Directory, {S::DirectorySort,
                               S::DirectoryRequest,
                               S::DirectoryEnd,
                               {S::Detail, S::DetailEnter},
                               {S::Order, S::DirectoryEnd},
                               {S::Top, S::DirectoryEnd},
                               {S::PowerUp, S::DirectoryEnd},
                               {S::Sell, S::DirectoryEnd}});
    modes.State(S::DirectorySort, {S::Directory});
    modes.State(S::DirectoryRequest, {S::Directory});
    modes.State(
        S::DirectoryEnd,
        {{S::Order, S::OrderEnter}, {S::Top, S::TopEnter}, {S::PowerUp, S::PowerUpEnter}, {S::Sell, S::SellEnter}});

    // Without pairs, no request leads out of this state.
    modes.State(S::Return);
}

Ref<DugoutCommonState> DugoutDirector::Current() const {
    FlowState* flow = m_FlowManager.Current();
    if (!flow) return nullptr;
    const Ref<StateBase> top = flow->GetTop();
    // The cast gives null for a state of another class, so callers must test the result even while
    // the flow has a state on top.
    return top ? Ref<DugoutCommonState>(dynamic_cast<DugoutCommonState*>(top.Get())) : nullptr;
}

void DugoutDirector::RequestNext(State state) {
    // Noted before the request is made, so a state entered by it already finds the target. The
    // note is written even when the current state has no pair for the request.
    m_RequestedState = state;
    TypedDirector<State>::RequestNext(state);
}

void DugoutDirector::AddStateHistory() {
    // With Top and Order in the history and Detail on screen, a step back pops Order and leaves
    // only Top. Pushing Detail at that moment would make the next Back return to it instead of
    // going on to Top.
    if (m_StateBack) return;
    // This reads the current state, so it must run before the next one takes over. Repeated visits
    // are pushed again; nothing is merged.
    m_StateHistory.push_back(static_cast<State>(GetCurrentStateNo()));
}

DugoutDirector::State DugoutDirector::PopStateHistory() {
    if (m_StateHistory.empty()) return State::Return;
    const State state = m_StateHistory.back();
    m_StateHistory.pop_back();
    return state;
}

}  // namespace Korvex
