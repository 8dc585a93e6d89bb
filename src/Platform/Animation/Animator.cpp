/*
 * Plays a state machine over timed clips: each frame it moves the current state's clock on, calls
 * the methods of the events now due, then takes at most one transition. Resolve turns the clips,
 * states and transitions, which refer to each other by name, into flat tables linked by index, and
 * the per-frame code reads those. New data therefore has to go through Resolve before the next
 * Update. An event's method may itself change the state or disable the animator, so playCount_,
 * raised on every Enter, tells the running code to stop.
 */
#include "Platform/Animation/Animator.h"

#include <algorithm>
#include <limits>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Scene/TypeInfo.h"

namespace Platform {

// An id that was never set reads as false, and as zero in GetFloat; reading adds no parameter.
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr && p->flag;
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p != nullptr ? p->number : 0.0f;
}

// The flag stays up until a transition that lists it as a trigger is taken, or until the animator
// is enabled again.
void Animator::SetTrigger(int id) {
    Parameter& p = FindOrAdd(id);
    p.flag = true;
    p.trigger = true;
}

// The reference holds only until the next parameter is added, since growth can move the storage.
// Conditions therefore keep an index.
Animator::Parameter& Animator::FindOrAdd(int id) {
    for (Parameter& p : parameters_) {
        if (p.id == id) return p;
    }
    return parameters_.emplace_back(Parameter{id, 0.0f, false, false});
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& p : parameters_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void Animator::SetStateMachine(std::vector<AnimationClip> clips, std::vector<AnimatorState> states,
                               std::vector<AnimatorTransition> transitions) {
    clips_ = std::move(clips);
    states_ = std::move(states);
    transitions_ = std::move(transitions);
    // Before Start the data is only stored, and Start resolves it. Later the tables are rebuilt
    // and play restarts at the first state, while parameters keep their values.
    if (!resolved_) return;
    Resolve();
    Enter(playStates_.empty() ? -1 : 0);
}

const std::string& Animator::CurrentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNone;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : kNone;
}

const AnimationClip* Animator::CurrentClip() const {
    if (current_ < 0) return nullptr;
    const int clip = playStates_[static_cast<std::size_t>(current_)].clip;
    // A state without a known clip also gives null, although it can be the current state.
    return clip >= 0 ? &clips_[static_cast<std::size_t>(clip)] : nullptr;
}

int Animator::CurrentClipHash() const {
    return current_ >= 0 ? playStates_[static_cast<std::size_t>(current_)].clipHash : 0;
}

std::span<const Animator* const> Animator::AllEnabled(const World& world) { return world.Enabled().Items<Animator>(); }

// The list holds plain pointers, so one left behind would dangle.
Animator::~Animator() { GetWorld().Enabled().Of<Animator>().Remove(this); }

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0.0f;
    const float duration = playStates_[static_cast<std::size_t>(current_)].duration;
    // 0.5 s into a 2 s clip gives 0.25. A loop starts again from 0 each cycle, while a clip played
    // once stays at 1.
    return duration > 0.0f ? static_cast<float>(cycleTime_ / duration) : 1.0f;
}

void Animator::Deactivate() { gameObject().SetActive(false); }

void Animator::OnDisable() { GetWorld().Enabled().Of<Animator>().Remove(this); }

void Animator::Start() {
    Resolve();
    resolved_ = true;
    if (!playStates_.empty()) Enter(0);
}

void Animator::OnEnable() {
    GetWorld().Enabled().Of<Animator>().Add(this);
    if (!resolved_) return;  // the first enabling comes before Start, which enters the first state
    // A trigger left over from before the disabling must not fire a transition now; ordinary flags
    // and numbers are kept.
    for (Parameter& p : parameters_) {
        if (p.trigger) p.flag = false;
    }
    if (!playStates_.empty()) Enter(0);
}

void Animator::Update() {
    if (current_ < 0) return;
    const int play = playCount_;
    Advance(GetWorld().GetTime().DeltaTime());
    // If an event has already entered a state, that state is left alone until the next frame; a
    // disabled animator takes no transition.
    if (play == playCount_ && IsActiveAndEnabled()) TakeTransition();
}

void Animator::Resolve() {
    const std::string where = "Animator on " + gameObject().Path() + ": ";

    events_.clear();
    targets_.clear();
    // Clips with 2, 0 and 3 events give 0, 2, 2, 5: the third clip starts at event 2 and has 5 - 2
    // = 3. The extra last entry spares the final clip a special case.
    std::vector<int> clipFirstEvent{0};  // clip i's events are [clipFirstEvent[i], clipFirstEvent[i + 1])
    for (const AnimationClip& clip : clips_) {
        ResolveEvents(clip);
        clipFirstEvent.push_back(static_cast<int>(events_.size()));
    }

    playStates_.clear();
    for (const AnimatorState& state : states_) {
        // A negative speed becomes 0, which holds the clip still. The zero duration remains if no
        // clip is found, so such a state counts as finished at once.
        PlayState play{-1, 0, 0.0f, std::max(state.speed, 0.0f), false, 0, 0};
        const auto clip = std::find_if(clips_.begin(), clips_.end(),
                                       [&](const AnimationClip& c) { return c.name == state.clip; });
        if (clip != clips_.end()) {
            const auto index = static_cast<std::size_t>(clip - clips_.begin());
            play.clip = static_cast<int>(index);
            play.clipHash = StringToHash(clip->name);
            play.duration = clip->duration;
            play.loop = clip->loop;
            play.firstEvent = clipFirstEvent[index];
            play.eventCount = clipFirstEvent[index + 1] - clipFirstEvent[index];
        } else if (!state.clip.empty()) {
            Log::Warning(where + "state \"" + state.name + "\" plays the unknown clip \"" + state.clip + "\"");
        }
        // Added even without a clip, so that an index means the same state here and in states_.
        playStates_.push_back(play);
    }

    links_.clear();
    conditions_.clear();
    for (const AnimatorTransition& t : transitions_) {
        const int from = t.from.empty() ? -1 : StateIndex(t.from);
        const int to = StateIndex(t.to);
        // For the source, -1 means any state if the name was empty, but an unknown name if it was
        // not.
        if ((!t.from.empty() && from < 0) || to < 0) {
            Log::Warning(where + "a transition names an unknown state (\"" + t.from + "\" to \"" + t.to + "\")");
            continue;
        }
        // With nothing to wait for, Holds would be true on every frame.
        if (t.conditions.empty() && !t.hasExitTime) {
            Log::Warning(where + "the transition to \"" + t.to + "\" has neither conditions nor an exit time");
            continue;
        }
        links_.push_back(Link{from, to, static_cast<int>(conditions_.size()), static_cast<int>(t.conditions.size()),
                              t.hasExitTime, t.exitTime});
        for (const AnimatorCondition& c : t.conditions) {
            // A parameter nobody has set yet is created here, false and zero, so that the
            // condition has an index to point at.
            Parameter& p = FindOrAdd(StringToHash(c.parameter));
            if (c.mode == AnimatorConditionMode::Trigger) p.trigger = true;
            conditions_.push_back(Condition{static_cast<int>(&p - parameters_.data()), c.mode, c.threshold});
        }
    }
    // Links from any state are tried before those of the current state, and the written order
    // decides within each group. Moving links is harmless to their conditions, which they find by
    // index.
    std::stable_partition(links_.begin(), links_.end(), [](const Link& l) { return l.from < 0; });
}

void Animator::ResolveEvents(const AnimationClip& clip) {
    // Sorted because FireEvents stops at the first event not yet due; the stable sort keeps the
    // written order for events at the same time.
    std::vector<AnimationEvent> sorted = clip.events;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const AnimationEvent& e : sorted) {
        const int first = static_cast<int>(targets_.size());
        // Each component adds at most one target, so one event can call several components, in
        // component order.
        for (const auto& component : gameObject().Components()) {
            // The most derived declaration wins; its type gives the owner pointer it expects.
            for (const TypeInfo* t = component->Type(); t != nullptr; t = t->Base()) {
                const auto m = std::find_if(t->OwnMethods().begin(), t->OwnMethods().end(),
                                            [&](const MethodInfo& info) { return info.name == e.function; });
                if (m != t->OwnMethods().end()) {
                    targets_.push_back(EventTarget{&*m, t->OwnerOf(component.get())});
                    break;
                }
            }
        }
        const int count = static_cast<int>(targets_.size()) - first;
        if (count == 0) {
            Log::Warning("Animator on " + gameObject().Path() + ": no component has the operation \"" + e.function +
                         "\" of clip \"" + clip.name + "\"");
        }
        // Stored even with no target, so that the ranges built in Resolve stay right.
        events_.push_back(TimedEvent{e.time, first, count});
    }
}

int Animator::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Starts the state from zero, even if it is the current one; time left over from the previous
// state is not carried across.
void Animator::Enter(int state) {
    current_ = state;
    nextEvent_ = 0;
    cycleTime_ = 0.0;
    stateTime_ = 0.0;
    ++playCount_;
}

// stateTime_ runs on over all cycles, for exit times, while cycleTime_ is the place within the
// current one.
void Animator::Advance(float seconds) {
    const PlayState& state = playStates_[static_cast<std::size_t>(current_)];
    const double step = static_cast<double>(seconds) * state.speed;
    const int play = playCount_;
    stateTime_ += step;
    cycleTime_ += step;
    // A loop of zero length would never leave the while below. Its events fire once, because
    // nextEvent_ then stays at the end.
    if (state.duration <= 0.0f) {
        FireEvents(state, std::numeric_limits<double>::infinity(), play);
        return;
    }
    if (!state.loop) {
        if (Time::Reached(cycleTime_, state.duration)) {
            // Held at the end so that the normalized time stays at 1; the infinite limit also
            // fires events timed beyond the clip's length.
            cycleTime_ = state.duration;
            FireEvents(state, std::numeric_limits<double>::infinity(), play);
        } else {
            FireEvents(state, cycleTime_, play);
        }
        return;
    }
    // Each completed cycle fires the rest of its events, then the next cycle starts over.
    while (Time::Reached(cycleTime_, state.duration)) {
        if (!FireEvents(state, std::numeric_limits<double>::infinity(), play)) return;
        cycleTime_ -= state.duration;
        nextEvent_ = 0;
    }
    FireEvents(state, cycleTime_, play);
}

bool Animator::FireEvents(const PlayState& state, double upTo, int play) {
    while (nextEvent_ < state.eventCount) {
        const TimedEvent& e = events_[static_cast<std::size_t>(state.firstEvent + nextEvent_)];
        if (!Time::Reached(upTo, e.time)) break;
        // Moved on before the calls: a method that enters a state resets this to 0, and a later
        // increment would skip that state's first event.
        ++nextEvent_;
        for (int i = 0; i < e.targetCount; ++i) {
            const EventTarget& target = targets_[static_cast<std::size_t>(e.firstTarget + i)];
            target.method->invoke(target.owner);
            // Tested before the event or state is read again, since the method may have rebuilt
            // the tables through SetStateMachine. The remaining targets are skipped.
            if (play != playCount_ || !IsActiveAndEnabled()) return false;
        }
    }
    return true;
}

bool Animator::Holds(const Link& link) const {
    if (link.hasExitTime) {
        const float duration = playStates_[static_cast<std::size_t>(current_)].duration;
        // Counted in clip lengths since entry: an exit time of 1.5 on a 2 s clip is reached after
        // 3 s, in the second cycle if it loops.
        const double played = duration > 0.0f ? stateTime_ / duration : 1.0;
        if (!Time::Reached(played, link.exitTime)) return false;
    }
    for (int i = 0; i < link.conditionCount; ++i) {
        const Condition& c = conditions_[static_cast<std::size_t>(link.firstCondition + i)];
        const Parameter& p = parameters_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::True:
            case AnimatorConditionMode::Trigger: holds = p.flag; break;
            case AnimatorConditionMode::False: holds = !p.flag; break;
            // A number equal to the threshold satisfies neither Greater nor Less.
            case AnimatorConditionMode::Greater: holds = p.number > c.threshold; break;
            case AnimatorConditionMode::Less: holds = p.number < c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransition() {
    for (const Link& link : links_) {
        // A link from any state is skipped while its target is playing, or it would restart that
        // state for as long as it held. A link that names its source may lead back to itself.
        if (link.from >= 0 ? link.from != current_ : link.to == current_) continue;
        if (!Holds(link)) continue;
        // Only the triggers of the link taken are used up; others stay raised for a later frame.
        for (int i = 0; i < link.conditionCount; ++i) {
            const Condition& c = conditions_[static_cast<std::size_t>(link.firstCondition + i)];
            if (c.mode == AnimatorConditionMode::Trigger)
                parameters_[static_cast<std::size_t>(c.parameter)].flag = false;
        }
        Enter(link.to);
        return;
    }
}

// Registering Deactivate by name lets a clip event call it, for instance to hide the object when
// its animation ends.
void Animator::Describe(TypeBuilder<Animator>& b) {
    b.Field("clips", &Animator::clips_)
        .Field("states", &Animator::states_)
        .Field("transitions", &Animator::transitions_)
        .Value("state", [](const Animator& a) { return a.CurrentStateName(); })
        .Value("normalizedTime", [](const Animator& a) { return a.NormalizedTime(); })
        .Method("Deactivate", &Animator::Deactivate);
}

}  // namespace Platform
