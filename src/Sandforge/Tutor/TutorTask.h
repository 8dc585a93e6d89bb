#pragma once
// Folder Tutor: the tutorial and its followers. Uses the shared state (the player), the
// stations, the carriers, the border arrows and the game messages.
// The tutorial: a fixed list of steps (buy a station, fill a stack to a count, empty it
// into a station), each shown as an instruction with the tutorial arrow on its place.
/// One second after the start button it shows the first unfinished step; a step is done
/// on a station purchase or on the player's backpack or hand count, and its flag is saved
/// at once. Past the last step it saves "Tutor" as 0 and removes itself with its arrow; a
/// later start that finds "Tutor" at 0 removes it before any arrow exists.
/// Checks act on the first unfinished step only; each completes at most one step.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/BorderArrows/BorderArrow.h"
#include "Sandforge/BorderArrows/BorderArrowFactory.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/Stations/FromSwap.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "Sandforge/Tutor/TaskAction.h"

namespace Platform {
class Text;
class Transform;
}  // namespace Platform

namespace Sandforge {

class TutorTask final : public Platform::Component {
public:
    /// Settings keys: the tutorial is unfinished while "Tutor" (default 1) is above 0; a
    /// step is done when "id" followed by its id is above 0.
    static constexpr std::string_view kTutorKey = "Tutor";
    static constexpr std::string_view kStepKeyPrefix = "id";
    /// Seconds from the start button to the first step.
    static constexpr double kStartDelay = 1.0;

    /// One step of the tutorial.
    struct Task {
        /// The step's saved identity: its flag is stored under "id" + id.
        int id = 0;
        TaskAction action = TaskAction::buy;
        /// The player's stack a get or put step watches.
        FromSwap toBag = FromSwap::backpack;
        /// The count that completes a get step, or a put step watched on the backpack.
        int count = 0;
        /// A buy step's station.
        Platform::Ref<Table> table;
        Platform::Ref<Platform::Transform> pointForArrow;
        std::string taskText;
        bool isDone = false;
        /// Closes a guided run of steps: a hand count change then hides the arrow.
        bool end = false;

        static void Describe(Platform::TypeBuilder<Task>& b);
    };

    void Start() override;

    void Init();
    void SetPlayer();
    void SetFirstTask();
    /// Shows step `index`, or ends the tutorial when `index` is past the last step.
    void SetTask(int index);
    void CheckBuilding();
    void CheckBackpack(int count);
    void CheckHand(int count);
    /// Points the arrow at `target`, shows `text` in upper case and shows the arrow.
    void SetNewTask(Platform::Transform* target, std::string_view text);
    /// Hides the arrow and empties the instruction.
    void DeactiveArrow();

    /// What is on show: the step that is shown (-1 before the first, the step count after
    /// the last), the first unfinished step, and the arrow.
    int ShownStep() const { return shown_; }
    int FirstUnfinished() const;
    int StepCount() const { return static_cast<int>(_tasks.size()); }
    BorderArrow* Arrow() const { return arrow_.Get(); }
    const Platform::Text* Instruction() const { return _text.Get(); }
    const std::vector<Task>& Tasks() const { return _tasks; }

    static void Describe(Platform::TypeBuilder<TutorTask>& b);

private:
    void LoadDoneFlags();
    void Complete(int index);
    void Remove();

    std::vector<Task> _tasks;
    Platform::Ref<Platform::Text> _text;
    std::optional<BorderArrowFactory> arrowFactory_;
    Platform::Ref<BorderArrow> arrow_;
    Platform::Ref<Deliver> _player;
    Platform::SubscriptionBag disposobles_;
    int shown_ = -1;
};

}  // namespace Sandforge
