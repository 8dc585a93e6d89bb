#include "Sandforge/Build/BuyBuild.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void BuyBuild::Describe(Platform::TypeBuilder<BuyBuild>&) {}

void BuyBuild::Start() {
    Init();
    _shop.emplace();
    if (Table* table = GetTable()) RefreshPrice(table->Price());
    EnableTable();
}

void BuyBuild::Buy() {
    Table* table = GetTable();
    if (table == nullptr || !_shop || !_shop->BuyTable(*table)) return;
    EnableTable();
    table->EnableCreateAnimate();
    SendMessage();
}

void BuyBuild::SendMessage() { GetEngine().Bus().Publish(MessageService(this, StateGame::BUY_BUILDING)); }

}  // namespace Sandforge
