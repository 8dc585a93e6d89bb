#pragma once
// Module Animation. Owns animators, their states, transitions, clips and timed events.
// Uses Core, Scene.
//
// Plays an object's animation state machine, given as scene data: parameters set by game
// code drive transitions between states that play clips, clip events call named operations
// of the object's components, and the renderer poses the model from the state it reports.
/// Parameters are known by the hash of their name (StringToHash). Clip events may change
/// parameters, disable the animator or deactivate its object; the rest of that frame's
/// playback is then skipped.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimatorState.h"
#include "Platform/Animation/AnimatorTransition.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/NameHash.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {

struct MethodInfo;
class World;

class Animator final : public Component {
public:
    /// The id of a parameter name: FNV-1a, the same in every run and on every machine, so
    /// components compute their ids once when they are constructed.
    static constexpr int StringToHash(std::string_view name) { return NameHash::Of(name); }

    // Parameters. A parameter exists once it is set or named by a condition; reading an
    // unknown one gives false or 0.
    void SetBool(int id, bool value) { FindOrAdd(id).flag = value; }
    bool GetBool(int id) const;
    void SetFloat(int id, float value) { FindOrAdd(id).number = value; }
    float GetFloat(int id) const;
    /// Set until a transition that tests it fires, or until ResetTrigger or re-enabling.
    void SetTrigger(int id);
    void ResetTrigger(int id) { FindOrAdd(id).flag = false; }

    /// Replaces the clips, states and transitions (scene files set them as fields); an
    /// animator that has already started restarts in the first state.
    void SetStateMachine(std::vector<AnimationClip> clips, std::vector<AnimatorState> states,
                         std::vector<AnimatorTransition> transitions);

    // What the renderer poses from. The state name is empty until the animator starts.
    const std::string& CurrentStateName() const;
    /// The current state's clip, or null when the state plays none.
    const AnimationClip* CurrentClip() const;
    /// StringToHash of the current clip's name; 0 when the state plays none.
    int CurrentClipHash() const;
    /// Position in the current play or loop cycle of the clip, 0 to 1.
    float NormalizedTime() const;
    /// The enabled animators of `world`, in enabling order (the renderer poses from them).
    static std::span<const Animator* const> AllEnabled(const World& world);

    /// Deactivates the animator's object; for clip events at the end of a closing or
    /// hiding animation ("Deactivate").
    void Deactivate();

    ~Animator() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(TypeBuilder<Animator>& b);

private:
    struct Parameter {
        int id;
        float number;
        bool flag;
        bool trigger;
    };
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Link {
        int from;  // -1: any state
        int to;
        int firstCondition;
        int conditionCount;
        bool hasExitTime;
        float exitTime;
    };
    struct EventTarget {
        const MethodInfo* method;
        void* owner;
    };
    struct TimedEvent {
        float time;
        int firstTarget;
        int targetCount;
    };
    struct PlayState {
        int clip;  // -1: none
        int clipHash;
        float duration;
        float speed;
        bool loop;
        int firstEvent;
        int eventCount;
    };

    Parameter& FindOrAdd(int id);
    const Parameter* Find(int id) const;
    void Resolve();
    void ResolveEvents(const AnimationClip& clip);
    int StateIndex(const std::string& name) const;
    void Enter(int state);
    void Advance(float seconds);
    bool FireEvents(const PlayState& state, double upTo, int play);
    bool Holds(const Link& link) const;
    void TakeTransition();

    // Scene data.
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;

    // Resolved at start: indices instead of names, events sorted with their callees.
    std::vector<Parameter> parameters_;
    std::vector<PlayState> playStates_;
    std::vector<Link> links_;  // any-state links first
    std::vector<Condition> conditions_;
    std::vector<TimedEvent> events_;
    std::vector<EventTarget> targets_;
    bool resolved_ = false;

    int current_ = -1;
    int nextEvent_ = 0;
    int playCount_ = 0;  // bumped on every state entry, so events can tell they were cut short
    // Summed from frame steps in double and compared with Time's slack, so that an event or a
    // clip end on a whole frame comes on that frame.
    double cycleTime_ = 0.0;
    double stateTime_ = 0.0;
};

}  // namespace Platform
