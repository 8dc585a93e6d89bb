#include "Sandforge/Stack/Stations/SandTable.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

void SandTable::Describe(Platform::TypeBuilder<SandTable>& b) {
    b.Field("_count", &SandTable::_count).Range(0, 1000);
    b.Value("_currentChunk", &SandTable::_currentChunk)
        .Value("_currentCount", &SandTable::_currentCount)
        .Value("UnitsMined", &SandTable::unitsMined_)
        .Value("TimesEmptied", &SandTable::timesEmptied_);
}

void SandTable::Start() {
    Init();
    AddChunks();
    _currentCount = _count;
    _currentChunk = ChunkCount();
    layerMask_ = gameObject().Layer();
}

void SandTable::AddChunks() {
    chunks_.clear();
    for (Platform::Transform* child : transform().Children()) chunks_.emplace_back(&child->gameObject());
}

void SandTable::GetFromStack(ProductType type, Stackable* toStack, bool isFromHit) {
    if (isFromHit) Swap(type, toStack);
}

void SandTable::Swap(ProductType type, Stackable* toStack) {
    Stackable* pile = StackPlace();
    // An empty rock gives nothing until it grows back: a swing already under way when it ran
    // out would otherwise hand out sand it does not have, and empty it once more.
    if (toStack == nullptr || pile == nullptr || empty_) return;
    if (toStack->CurrentCountStack >= toStack->MaxCountStack) return;
    StackObject* item = pile->GetProduct(type);
    if (item == nullptr) return;
    item->transform().SetPosition(transform().Position());
    if (toStack->PutObject(item)) {
        pile->RemoveObject(item, false);
        --_currentCount;
        ++unitsMined_;
    } else {
        // A fresh item nobody took goes back to its pool rather than lying at the rock.
        item->gameObject().SetActive(false);
    }
    CheckCount();
}

void SandTable::CheckCount() {
    if (_currentCount <= 0) {
        if (_currentChunk < 1) {
            BecomeEmpty();
            return;
        }
        --_currentChunk;
        _currentCount = _count;
        if (Platform::GameObject* chunk = chunks_[static_cast<std::size_t>(_currentChunk)].Get())
            chunk->SetActive(false);
    }
    if (_currentChunk <= 0) BecomeEmpty();
}

void SandTable::BecomeEmpty() {
    if (!empty_) ++timesEmptied_;
    empty_ = true;
    SendMessage();
    gameObject().SetLayer(0);
    GetWorld().Ticker().StartRoutine(WaitForGrow(), &gameObject());
}

Platform::Routine SandTable::WaitForGrow() {
    const Platform::Time& time = GetWorld().GetTime();
    double elapsed = 0.0;
    for (;;) {
        elapsed += time.DeltaTime();
        if (Platform::Time::Passed(elapsed, kTimeForGrow)) {
            Restore();
            co_return;
        }
        co_await Platform::NextFrame{};
    }
}

void SandTable::Restore() {
    for (const Platform::Ref<Platform::GameObject>& chunk : chunks_) {
        if (chunk && !chunk->ActiveSelf()) chunk->SetActive(true);
    }
    _currentCount = _count;
    _currentChunk = ChunkCount();
    gameObject().SetLayer(layerMask_);
    empty_ = false;
    // Said again so that the navigation is rebuilt with the chunks back in place.
    SendMessage();
}

void SandTable::SendMessage() { GetWorld().Bus().Publish(MessageService(this, StateGame::ROCK_IS_EMPTY)); }

}  // namespace Sandforge
