/*
 * Runs the tutorial as a walk over the step list, in which the first step without a done flag is
 * the current one. Start waits for the start message and sets a timer for Init, which finds the
 * player, creates the arrow, shows a step and then listens for purchases. Purchases, the backpack
 * count and the hand count each have their own check against the current step. A match goes
 * through Complete, which saves the flag, and SetTask then shows the following step or ends the
 * tutorial where the check asks for it.
 */
#include "Sandforge/Tutor/TutorTask.h"

#include <algorithm>
#include <cctype>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/Timeline.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

namespace {

// Step id 3 gives the key "id3". Steps that shared an id would share one saved flag, so ids must
// be unique.
std::string StepKey(int id) { return std::string(TutorTask::kStepKeyPrefix) + std::to_string(id); }

}  // namespace

void TutorTask::Task::Describe(Platform::TypeBuilder<Task>& b) {
    b.Field("id", &Task::id)
        .Field("action", &Task::action)
        .Field("toBag", &Task::toBag)
        .Field("count", &Task::count)
        .Range(0, 1000)
        .Field("table", &Task::table)
        .Field("pointForArrow", &Task::pointForArrow)
        .Field("taskText", &Task::taskText)
        .Field("isDone", &Task::isDone)
        .Field("end", &Task::end);
}

void TutorTask::Describe(Platform::TypeBuilder<TutorTask>& b) {
    b.Field("_tasks", &TutorTask::_tasks)
        .Field("_text", &TutorTask::_text)
        .Field("_player", &TutorTask::_player)
        .Value("ShownStep", &TutorTask::shown_)
        .Value("FirstUnfinished", [](const TutorTask& t) { return t.FirstUnfinished(); });
}

void TutorTask::Start() {
    // Read early too, so that what is on show before the first step is the saved progress.
    LoadDoneFlags();
    Platform::World& world = GetWorld();
    disposobles_.Add(world.Bus().Subscribe<MessageService>([this, &world](const MessageService& message) {
        if (message.ID() != StateGame::START_GAME) return;
        // The timer is held by Lifetime(), because disposobles_ is disposed on the next line. That
        // ends the subscription, so a second start message does not run Init again.
        Lifetime().Add(world.Ticker().Timer(kStartDelay, [this] { Init(); }));
        disposobles_.Dispose();
    }));
}

void TutorTask::Init() {
    SetPlayer();
    Platform::World& world = GetWorld();
    // A missing key reads as 1, so a fresh store runs the tutorial.
    if (world.Settings().GetInt(kTutorKey, 1) <= 0) {
        world.Destroy(gameObject());
        return;
    }
    arrowFactory_.emplace(world);
    arrow_.Reset(arrowFactory_->CreateTutorArrow());
    Deliver* player = _player.Get();
    if (BorderArrow* arrow = arrow_.Get(); arrow != nullptr && player != nullptr)
        arrow->SetPlayer(&player->transform());
    // The arrow has to exist by now: SetTask skips an empty arrow_ without a word, and the first
    // step would appear as text only.
    SetFirstTask();
    Lifetime().Add(world.Bus().Subscribe<MessageService>([this](const MessageService& message) {
        if (message.ID() == StateGame::BUY_BUILDING) CheckBuilding();
    }));
}

void TutorTask::SetPlayer() {
    // Keeps a second call from adding the count observers twice. When no player is found _player
    // stays empty, so a later call can try again.
    if (_player) return;
    const Data* data = DataController(GetWorld()).GetData();
    Deliver* player = data != nullptr ? data->Player() : nullptr;
    if (player == nullptr) return;
    _player.Reset(player);
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    if (const Stackable* backpack = player->BackpackStack()) {
        Lifetime().Add(ticker.Observe(backpack->CurrentCountStack, [this](int count) { CheckBackpack(count); }));
    }
    if (const Stackable* hands = player->HandStack()) {
        Lifetime().Add(ticker.Observe(hands->CurrentCountStack, [this](int count) { CheckHand(count); }));
    }
}

void TutorTask::LoadDoneFlags() {
    const Platform::SettingsStore& store = GetWorld().Settings();
    // A step with no saved flag reads as 0, not done. The stored value replaces whatever isDone
    // held before.
    for (Task& task : _tasks) task.isDone = store.GetInt(StepKey(task.id), 0) > 0;
}

void TutorTask::SetFirstTask() {
    LoadDoneFlags();
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!_tasks[i].isDone) {
            SetTask(static_cast<int>(i));
            return;
        }
        // A finished step marked `end` stops the search with nothing shown. With step 0 done and
        // step 1 done and marked `end`, the loop returns at 1 and does not show step 2, even if
        // that is open.
        if (_tasks[i].end) return;
    }
}

// Callers pass i + 1 without checking it: with three steps, SetTask(3) stores "Tutor" as 0 and
// removes the tutorial. A negative index is not caught and would read outside the list.
void TutorTask::SetTask(int index) {
    if (index < StepCount()) {
        const Task& task = _tasks[static_cast<std::size_t>(index)];
        shown_ = index;
        if (BorderArrow* arrow = arrow_.Get()) {
            arrow->SetActive();
            arrow->SetTarget(task.pointForArrow.Get());
        }
        if (Platform::Text* text = _text.Get()) text->SetText(task.taskText);
        return;
    }
    shown_ = StepCount();
    Platform::World& world = GetWorld();
    world.Settings().SetInt(kTutorKey, 0);
    Remove();
}

void TutorTask::Remove() {
    Platform::World& world = GetWorld();
    if (BorderArrow* arrow = arrow_.Get()) world.Destroy(arrow->gameObject());
    // The instruction belongs to the HUD and stays; the tutorial leaves it empty.
    if (Platform::Text* text = _text.Get()) text->SetText("");
    world.Destroy(gameObject());
}

int TutorTask::FirstUnfinished() const {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        if (!_tasks[i].isDone) return static_cast<int>(i);
    }
    return -1;
}

// Marks the step in memory as well as in the store, so FirstUnfinished moves on at once without a
// reload. The timeline entry is skipped when there is no Data. Showing what comes next is left to
// the caller.
void TutorTask::Complete(int index) {
    Task& task = _tasks[static_cast<std::size_t>(index)];
    task.isDone = true;
    Platform::World& world = GetWorld();
    world.Settings().SetInt(StepKey(task.id), 1);
    if (Data* data = DataController(world).GetData())
        data->Events().AddTutorialStep(world.GetTime().TimeSinceStart(), task.id);
}

void TutorTask::CheckBuilding() {
    const int i = FirstUnfinished();
    if (i < 0) return;
    const Task& task = _tasks[static_cast<std::size_t>(i)];
    if (task.action != TaskAction::buy) return;
    const Table* table = task.table.Get();
    // The station's own state is tested, not the message, so buying another station leaves the
    // step open. A station that was already open counts at the next purchase message.
    if (table == nullptr || !table->IsOpen()) return;
    Complete(i);
    if (!task.end) {
        if (BorderArrow* arrow = arrow_.Get()) arrow->SetActive();
    }
    // A buy step never ends the tutorial, even as the last step.
    if (i + 1 < StepCount()) SetTask(i + 1);
}

void TutorTask::CheckBackpack(int count) {
    const int i = FirstUnfinished();
    if (i < 0) return;
    const Task& task = _tasks[static_cast<std::size_t>(i)];
    // Serves get and put steps alike. The count must be hit exactly: with a count of 3, a change
    // from 2 to 4 completes nothing.
    if (task.action == TaskAction::buy || task.toBag != FromSwap::backpack || count != task.count) return;
    Complete(i);
    SetTask(i + 1);
}

void TutorTask::CheckHand(int count) {
    const int i = FirstUnfinished();
    if (i < 0) return;
    const Task& task = _tasks[static_cast<std::size_t>(i)];
    // A get step needs the exact count in the hands, while a put step is done as soon as the hands
    // are empty, whatever its toBag and count say.
    if (task.action == TaskAction::get) {
        if (task.toBag == FromSwap::hands && count == task.count) {
            Complete(i);
            if (!task.end) SetTask(i + 1);
        }
    } else if (count == 0 && task.action == TaskAction::put) {
        Complete(i);
    }
    // `task` is still the step that was current on entry, even if it has just been completed. For
    // an `end` step the arrow goes on each hand count change that gets here, including one that
    // completes nothing.
    if (task.end) DeactiveArrow();
}

void TutorTask::SetNewTask(Platform::Transform* target, std::string_view text) {
    std::string upper(text);
    // Works byte by byte. The parameter is unsigned char because std::toupper is undefined for
    // negative values other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (BorderArrow* arrow = arrow_.Get()) arrow->SetTarget(target);
    if (Platform::Text* label = _text.Get()) label->SetText(upper);
    if (BorderArrow* arrow = arrow_.Get()) arrow->SetActive();
}

void TutorTask::DeactiveArrow() {
    if (BorderArrow* arrow = arrow_.Get()) arrow->SetUnactive();
    if (Platform::Text* text = _text.Get()) text->SetText("");
}

}  // namespace Sandforge
