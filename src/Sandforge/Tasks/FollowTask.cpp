/*
 * Polls a station at a fixed interval and publishes a request for a carrier when its count is
 * settled and fits the condition. CheckResources does the filtering, and CreateMessage sends the
 * station's own AI action over the bus.
 */
#include "Sandforge/Tasks/FollowTask.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageTask.h"

namespace Sandforge {

void FollowTask::Describe(Platform::TypeBuilder<FollowTask>& b) {
    b.Field("_condition", &FollowTask::_condition)
        .Field("_deliveryType", &FollowTask::_deliveryType)
        .Field("_table", &FollowTask::_table)
        .Field("_delay", &FollowTask::_delay)
        .Value("_lastValue", &FollowTask::_lastValue);
}

void FollowTask::Start() {
    Lifetime().Add(GetWorld().Ticker().Repeat(_delay, *this, [this] { CheckResources(); }));
}

void FollowTask::CheckResources() {
    const Table* table = _table.Get();
    // These exits leave `_lastValue` untouched, so after a delivery that changed the count one
    // more check is spent on noting the new value.
    if (table == nullptr || table->ActionForAI() == TableAction::nothing || table->isDeliverOnWay) return;
    const int count = table->Count();
    // Counts of 4, 2 and 2 on successive checks can lead to a request only at the third.
    if (count != _lastValue) {
        _lastValue = count;  // still changing: ask only once it has settled
        return;
    }
    // Drawn at every settled check, whatever the condition, so the random sequence is the same.
    const int max = table->MaxCountStack();
    // With a maximum of 10 the threshold lies between 7 and 10, so a count of 6 is too low for
    // NotFill.
    const int threshold = GetWorld().GetRandom().Range(max - 3, max);
    switch (_condition) {
        case Condition::Both: CreateMessage(); break;
        case Condition::NotFill:
            if (count >= threshold) CreateMessage();
            break;
        case Condition::NotEmpty:
            if (count == 0) CreateMessage();
            break;
    }
}

// Dereferences `_table` without a test, so it may be called only after CheckResources has found
// the table.
void FollowTask::CreateMessage() { GetWorld().Bus().Publish(MessageTask::Create(this, _table->ActionForAI())); }

}  // namespace Sandforge
