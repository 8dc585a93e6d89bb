#pragma once
// A station's watcher: every `_delay` seconds it checks the station it sits on and, once
// the station's count has stayed the same for a whole period and meets the condition,
// asks the dispatcher for a carrier of its kind (a MessageTask on the bus).
/// The dispatcher takes the requesting station from this watcher's own scene object.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "Sandforge/Tasks/Condition.h"
#include "Sandforge/Tasks/DeliverType.h"

namespace Sandforge {

class FollowTask : public Platform::Component {
public:
    DeliverType GetDeliverType() const { return _deliveryType; }

    void Start() override;

    static void Describe(Platform::TypeBuilder<FollowTask>& b);

private:
    void CheckResources();
    void CreateMessage();

    Condition _condition = Condition::NotEmpty;
    DeliverType _deliveryType = DeliverType::Worker;
    Platform::Ref<Table> _table;
    double _delay = 5.0;
    int _lastValue = 0;
};

}  // namespace Sandforge
