/*
 * Fans each step of a flow state out to its parallel states and gathers their signals. SuccessOne
 * raises flags, CheckNext reads them together, and ExecOnExit lowers them for the next stay.
 */
#include "src/game/director/Transition.h"

#include <algorithm>

namespace Korvex {

void Transition::Add(TransitionCondition condition) {
    m_ListTransition.push_back(std::move(condition));
}

void Transition::Add(const Transition& transition) {
    // Copies the conditions with their flags, while the states themselves are shared through their
    // pointers.
    m_ListTransition.insert(m_ListTransition.end(), transition.m_ListTransition.begin(),
                            transition.m_ListTransition.end());
}

void Transition::SuccessOne(const StateBase* state) {
    for (TransitionCondition& condition : m_ListTransition) {
        // A state that is not in the list changes nothing.
        if (!state || condition.EqualsCurrent(state)) condition.Success();
    }
}

bool Transition::CheckNext() const {
    // With two states and one signalled this is false; an empty list would count as true.
    return std::ranges::all_of(m_ListTransition, &TransitionCondition::IsSuccess);
}

void Transition::ExecOnEnter() {
    for (const TransitionCondition& condition : m_ListTransition) condition.current->OnBegin();
}

void Transition::ExecOnStay() {
    // A finished state skips its own stay step while its neighbours go on, and finishing does not
    // set the signal here.
    for (const TransitionCondition& condition : m_ListTransition) condition.current->OnUpdate();
}

void Transition::ExecOnExit() {
    for (TransitionCondition& condition : m_ListTransition) {
        if (condition.current) condition.current->OnEnd();
        // Reset after OnEnd, so a signal raised during the exit is cleared too and cannot count
        // towards the next entry.
        condition.Reset();
    }
}

void Transition::ExecOnTutorialEnd() {
    for (const TransitionCondition& condition : m_ListTransition) condition.current->OnTutorialEnd();
}

void Transition::ExecOnTutorialCallFunc(const std::string& param) {
    for (const TransitionCondition& condition : m_ListTransition) condition.current->OnTutorialCallFunc(param);
}

std::string Transition::ToString() const {
    std::string text = "[Transition]\n";
    for (const TransitionCondition& condition : m_ListTransition) {
        // Gives one line per state, such as "Opening => False", showing which signal is still
        // awaited.
        text += condition.current->ToString() + " => " + (condition.IsSuccess() ? "True" : "False") + "\n";
    }
    return text;
}

}  // namespace Korvex
