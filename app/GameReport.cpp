/*
 * Gathers the state and totals of a run into one JSON object by reading components of the active
 * scene, the game's data, the settings and the audio and haptics systems. AddGameReport at the
 * bottom is the entry point and calls the Add helpers one after another. Most of them walk the
 * scene once with ForEach, sum the counters that the components kept during the run, and write the
 * sums under keys of their own. The helpers share no state except the report object. Small
 * converters above them turn single records into JSON and give null pointers a plain value.
 */
#include "GameReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "MinuteLog.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Storage/SettingsStore.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Sandforge/Build/BuyBuild.h"
#include "Sandforge/Build/SimpleFactoryTable.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/GameManager.h"
#include "Sandforge/Core/Data/LevelManager.h"
#include "Sandforge/Core/Data/OfflineIncome.h"
#include "Sandforge/Core/Data/PurchaseLog.h"
#include "Sandforge/Core/Data/Timeline.h"
#include "Sandforge/Craft/Crafter.h"
#include "Sandforge/Delivers/BuyerAI.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Delivers/DeliverCourierAI.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryTable.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/SandTable.h"
#include "Sandforge/Stack/Views/CraftTableView.h"
#include "Sandforge/Stack/Views/SellTableView.h"
#include "Sandforge/Tutor/TutorTask.h"
#include "Sandforge/UI/MoveUIElement.h"
#include "Sandforge/UI/UIProgressView.h"

namespace {

// Called for the player, the worker and the seller alike, so the three records under "upgrades"
// have the same keys.
nlohmann::json UpgradeJson(const Sandforge::LevelManager::PropertyDeliver& property) {
    return {{"levelSpeed", property.levelSpeed}, {"levelCount", property.levelCount},
            {"holdCount", property.holdCount},   {"speed", property.speed},
            {"speedPrice", property.speedPrice}, {"holdCountPrice", property.holdCountPrice}};
}

// A carrier without this stack counts as carrying 0 of at most 0, so PlayerJson needs no null
// checks of its own.
int CountOf(const Sandforge::Stackable* stack) { return stack != nullptr ? stack->CurrentCountStack.Value() : 0; }
int MaxOf(const Sandforge::Stackable* stack) { return stack != nullptr ? stack->MaxCountStack.Value() : 0; }

// The three bare numbers become a JSON array [x, y, z], while the pairs that start with a string
// become the keys of an object.
nlohmann::json PlayerJson(const Sandforge::Deliver& player) {
    const glm::vec3 position = player.transform().Position();
    return {{"position", {position.x, position.y, position.z}},
            {"hands", CountOf(player.HandStack())},
            {"backpack", CountOf(player.BackpackStack())},
            {"handsMax", MaxOf(player.HandStack())},
            {"backpackMax", MaxOf(player.BackpackStack())}};
}

// Null when no object in the scene has the component; AddGameReport then leaves the zone fields
// out.
const Sandforge::GameManager* FindGameManager(const Platform::Scene& scene) {
    const Sandforge::GameManager* found = nullptr;
    scene.ForEach([&found](Platform::GameObject& object) {
        // ForEach goes on after a match, so the null test is what keeps the first manager found
        // instead of the last.
        if (found == nullptr) found = object.GetComponent<Sandforge::GameManager>();
    });
    return found;
}

nlohmann::json FactoryJson(const Sandforge::FactoryTable& table) {
    // The name and the input count are there for each table. The exit count and the factory fields
    // depend on pointers that may be null, so a reader of the report must expect them to be
    // absent.
    nlohmann::json entry = {{"name", table.gameObject().Name()}, {"input", table.Count()}};
    if (const Sandforge::Table* exit = table.ExitTable()) entry["exit"] = exit->Count();
    if (const Sandforge::FactoryGlass* factory = table.Factory()) {
        // NameOf gives null for a value without a registered name. The number is then written as
        // text, so "product" is a string either way.
        const std::string* product = EnumInfoOf(factory->productType).NameOf(static_cast<int>(factory->productType));
        entry["product"] = product != nullptr ? *product : std::to_string(static_cast<int>(factory->productType));
        entry["level"] = factory->level;
        entry["interval"] = factory->CreateSpeed();
        entry["inputMax"] = factory->MaxCountSand.Value();
        entry["exitMax"] = factory->MaxCountProduct.Value();
    }
    return entry;
}

/// What the stations and buyers of the site did in this run: products made and sold, buyers
/// served, courier orders filled.
void AddTradeReport(nlohmann::json& report, const Platform::Scene& scene) {
    int itemsMade = 0;
    int itemsSold = 0;
    int buyersServed = 0;
    int courierOrders = 0;
    nlohmann::json factories = nlohmann::json::array();
    // The tests are independent of each other, so an object that holds several of these components
    // adds to each total it has a part in.
    scene.ForEach([&](Platform::GameObject& object) {
        if (const auto* factory = object.GetComponent<Sandforge::FactoryTable>()) {
            // Added before the test for an active object, so the total takes in each factory, also
            // one that the "factories" list leaves out.
            itemsMade += factory->ItemsMade();
            // A factory not bought yet has not started: it has no state to show.
            if (object.ActiveInHierarchy()) factories.push_back(FactoryJson(*factory));
        }
        if (const auto* desk = object.GetComponent<Sandforge::BuyTable>()) buyersServed += desk->Payments();
        if (const auto* buyer = object.GetComponent<Sandforge::BuyerAI>()) itemsSold += buyer->ItemsTaken();
        if (const auto* courier = object.GetComponent<Sandforge::DeliverCourierAI>()) {
            courierOrders += courier->OrdersCompleted();
        }
        // Crafted items go into the same total as factory products; the report does not tell the
        // two apart.
        if (const auto* crafter = object.GetComponent<Sandforge::Crafter>()) itemsMade += crafter->ItemsMade();
    });
    report["itemsMade"] = itemsMade;
    report["itemsSold"] = itemsSold;
    report["buyersServed"] = buyersServed;
    report["courierOrders"] = courierOrders;
    report["factories"] = std::move(factories);
}

/// What the rocks gave: units handed out and how often a rock ran empty.
void AddQuarryReport(nlohmann::json& report, const Platform::Scene& scene) {
    int sandMined = 0;
    int rocksEmptied = 0;
    // Both numbers are running counts kept by the rocks themselves, so this adds them up and
    // resets nothing. A scene without rocks reports 0 for both.
    scene.ForEach([&](Platform::GameObject& object) {
        if (const auto* rock = object.GetComponent<Sandforge::SandTable>()) {
            sandMined += rock->UnitsMined();
            rocksEmptied += rock->TimesEmptied();
        }
    });
    report["sandMined"] = sandMined;
    report["rocksEmptied"] = rocksEmptied;
}

// Speed and count levels weigh the same: levelSpeed 2 and levelCount 3 give 5.
int UpgradeLevels(const Sandforge::LevelManager::PropertyDeliver& property) {
    return property.levelSpeed + property.levelCount;
}

/// What the shop sold: stations (each purchase spot whose station is bought, whichever
/// run bought it), upgrades (carrier upgrades and factory levels), and this run's
/// purchases and refusals.
void AddShopReport(nlohmann::json& report, const Platform::Scene& scene, const Sandforge::Data& data) {
    int stationsBought = 0;
    int stationsTotal = 0;
    int factoryLevels = 0;
    // The factories already counted, compared by address. A linear search is enough for the few
    // that a scene holds.
    std::vector<const Sandforge::FactoryGlass*> factories;
    scene.ForEach([&](Platform::GameObject& object) {
        // Held as the common base Building, so that both kinds of purchase spot go through the
        // same tests below. The second lookup runs when the first finds nothing, which keeps an
        // object with both components from counting twice.
        const Sandforge::Building* spot = object.GetComponent<Sandforge::BuyBuild>();
        if (spot == nullptr) spot = object.GetComponent<Sandforge::SimpleFactoryTable>();
        if (spot != nullptr) ++stationsTotal;
        // A spot without a table still counts in stationsTotal, but cannot count as bought.
        if (spot != nullptr && spot->GetTable() != nullptr && spot->GetTable()->IsOpen()) ++stationsBought;
        const auto* table = object.GetComponent<Sandforge::FactoryTable>();
        // Null both for an object without a factory table and for a table without a factory; the
        // next test skips either.
        const Sandforge::FactoryGlass* factory = table != nullptr ? table->Factory() : nullptr;
        // Factories of one asset share its level.
        if (factory != nullptr && std::find(factories.begin(), factories.end(), factory) == factories.end()) {
            // Remembering the pointer makes a shared level count once: three tables on one factory
            // of level 4 add 4, not 12.
            factories.push_back(factory);
            factoryLevels += factory->level;
        }
    });
    const Sandforge::LevelManager& level = data.Level();
    report["stationsBought"] = stationsBought;
    report["stationsTotal"] = stationsTotal;
    // For example, a player at 2 + 1, a worker at 0 + 1, a seller at 0 + 0 and factory levels of 4
    // give 8. The levels are read as they stand now, so this is not a count of the purchases
    // listed below.
    report["upgradesBought"] = UpgradeLevels(level.PlayerProperty()) + UpgradeLevels(level.WorkerProperty()) +
                               UpgradeLevels(level.SellerProperty()) + factoryLevels;
    // Made an array from the start, because a default json value is null and a run without
    // purchases would then write null instead of [].
    nlohmann::json purchases = nlohmann::json::array();
    for (const Sandforge::PurchaseLog::Purchase& purchase : data.Purchases().Purchases()) {
        purchases.push_back(
            {{"name", purchase.name}, {"price", purchase.price}, {"gameSeconds", purchase.gameSeconds}});
    }
    report["purchases"] = std::move(purchases);
    report["purchasesRefused"] = data.Purchases().Refused();
}

// A missing text reads as an empty string, the same as a text that shows nothing.
std::string TextOf(const Platform::Text* text) { return text != nullptr ? text->GetText() : std::string(); }

// Both the popup's own object and its canvas must be active; a popup without a canvas counts as
// hidden.
bool PopupShown(const Sandforge::Viewable& view) {
    const Platform::Canvas* canvas = view.Canvas();
    return view.gameObject().ActiveInHierarchy() && canvas != nullptr && canvas->IsActiveAndEnabled();
}

/// What the HUD shows: the progress screen's counters as texts, the cash icon's flights
/// and the station popups on show.
void AddHudReport(nlohmann::json& report, const Platform::Scene& scene) {
    // The three text keys appear when the scene has a progress view; the two counts are written in
    // any case. With several progress views, the last one visited sets the texts.
    nlohmann::json hud = nlohmann::json::object();
    int cashFlights = 0;
    int popupsShown = 0;
    scene.ForEach([&](Platform::GameObject& object) {
        if (const auto* view = object.GetComponent<Sandforge::UIProgressView>()) {
            hud["money"] = TextOf(view->MoneyText());
            hud["backpack"] = TextOf(view->BackpackText());
            hud["hands"] = TextOf(view->HandsText());
        }
        if (const auto* icon = object.GetComponent<Sandforge::MoveUIElement>()) cashFlights += icon->Flights();
        // PopupShown gives a bool, which adds 1 for a popup on show and 0 otherwise.
        if (const auto* popup = object.GetComponent<Sandforge::SellTableView>()) popupsShown += PopupShown(*popup);
        if (const auto* popup = object.GetComponent<Sandforge::CraftTableView>()) popupsShown += PopupShown(*popup);
    });
    hud["cashFlights"] = cashFlights;
    hud["popupsShown"] = popupsShown;
    report["hud"] = std::move(hud);
}

/// The tutorial's progress: the first unfinished step while it runs (-1 once it is over or
/// when the level has none), the instruction it shows, and whether it has been finished,
/// in this run or an earlier one.
void AddTutorialReport(nlohmann::json& report, const Platform::Engine& engine) {
    // These starting values stand when the scene has no TutorTask: step -1 and an empty text.
    int step = -1;
    std::string text;
    engine.ActiveScene().ForEach([&step, &text](Platform::GameObject& object) {
        if (const auto* tutor = object.GetComponent<Sandforge::TutorTask>()) {
            step = tutor->FirstUnfinished();
            text = TextOf(tutor->Instruction());
        }
    });
    report["tutorialStep"] = step;
    report["tutorialText"] = text;
    // The fallback of 1 makes a save without this key count as not finished. A stored value of 0
    // or less means finished, which holds across runs because it is read from the settings and not
    // from the scene.
    report["tutorialDone"] = engine.Settings().GetInt(Sandforge::TutorTask::kTutorKey, 1) <= 0;
}

// Rounds to six decimals: 12.34567891 becomes 12.345679. Times that differ by mere floating-point
// noise, such as 3 and 3.0000000001, become equal, so the order of insertion decides between them
// in TimelineJson.
double Rounded(double gameSeconds) { return std::round(gameSeconds * 1e6) / 1e6; }

const char* WhatName(Sandforge::PurchaseLog::What what) {
    switch (what) {
        case Sandforge::PurchaseLog::What::Station: return "station";
        case Sandforge::PurchaseLog::What::FactoryLevel: return "factoryLevel";
        case Sandforge::PurchaseLog::What::Upgrade: return "upgrade";
    }
    // Reached when the value is none of the three cases; the function must still return a valid
    // string.
    return "station";
}

// The key for event.index depends on the kind: "index" for a zone, "step" for a tutorial event. A
// completed site carries its site instead, and a sale has nothing beyond its time and kind.
nlohmann::json EventJson(const Sandforge::Timeline::Event& event) {
    nlohmann::json entry = {{"gameSeconds", Rounded(event.gameSeconds)}};
    switch (event.kind) {
        case Sandforge::Timeline::Kind::Zone:
            entry["kind"] = "zone";
            entry["index"] = event.index;
            break;
        case Sandforge::Timeline::Kind::Tutorial:
            entry["kind"] = "tutorial";
            entry["step"] = event.index;
            break;
        case Sandforge::Timeline::Kind::SiteComplete:
            entry["kind"] = "siteComplete";
            entry["site"] = event.site;
            break;
        case Sandforge::Timeline::Kind::Sale: entry["kind"] = "sale"; break;
    }
    return entry;
}

/// The run in time order: purchases, zones opening, tutorial steps, sites completed, the
/// first sale and a line a minute; at equal times in that order.
nlohmann::json TimelineJson(const Sandforge::Data& data, const MinuteLog& minutes) {
    // The order of the three loops is part of the result: purchases go in first, then events, then
    // minutes, and the sort below keeps that order among equal times. Moving a loop changes how
    // ties come out.
    std::vector<nlohmann::json> entries;
    for (const Sandforge::PurchaseLog::Purchase& purchase : data.Purchases().Purchases()) {
        entries.push_back({{"gameSeconds", Rounded(purchase.gameSeconds)},
                           {"kind", "purchase"},
                           {"name", purchase.name},
                           {"price", purchase.price},
                           {"what", WhatName(purchase.what)}});
    }
    for (const Sandforge::Timeline::Event& event : data.Events().Events()) entries.push_back(EventJson(event));
    for (const MinuteLog::Minute& minute : minutes.Minutes()) {
        entries.push_back({{"gameSeconds", Rounded(minute.gameSeconds)},
                           {"kind", "minute"},
                           {"money", minute.money},
                           {"moneyEarned", minute.moneyEarned}});
    }
    // It must be a stable sort, or entries of the same time could swap. Each entry needs a numeric
    // "gameSeconds", since the comparison reads it from both sides; the values are already rounded
    // here.
    std::stable_sort(entries.begin(), entries.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a["gameSeconds"].get<double>() < b["gameSeconds"].get<double>();
    });
    // The vector converts to a JSON array, and an empty one to [].
    return entries;
}

/// The site played and the time-away offer of this run's start.
void AddSiteReport(nlohmann::json& report, Platform::Engine& engine, const Sandforge::Data& data) {
    const Platform::SceneList& scenes = engine.Scenes();
    // An active index outside the list has no path to look up, so "site" is then left out.
    if (scenes.ActiveIndex() < scenes.Count()) report["site"] = scenes.Path(scenes.ActiveIndex());
    // A save without the key counts as 0, and a negative stored value is raised to 0.
    report["sitesCompleted"] = std::max(engine.Settings().GetInt(Sandforge::Data::kSitesCompletedKey, 0), 0);
    report["offlineOffer"] = data.Offline().Offered();
    report["offlineMinutes"] = data.Offline().OfferedMinutes();
}

/// What the player heard and felt: how often each sound started (heard or not: headless
/// and muted runs count too), the haptic pulses asked for, and the switches as they stand.
void AddFeedbackReport(nlohmann::json& report, const Platform::Engine& engine) {
    const Platform::AudioSystem& audio = engine.GetAudio();
    nlohmann::json sounds = nlohmann::json::object();
    const std::vector<std::string>& names = audio.Names();
    // A sound's id is its position in Names(), so the index serves both for the name and for the
    // lookup of its starts. Sounds that never started are listed too, with the count Started
    // gives.
    for (std::size_t id = 0; id < names.size(); ++id) sounds[names[id]] = audio.Started(static_cast<int>(id));
    report["sounds"] = std::move(sounds);
    report["haptics"] = engine.GetHaptics().Requested();
    report["settings"] = {
        {"sound", audio.EffectsOn()}, {"music", audio.MusicOn()}, {"vibration", engine.GetHaptics().Enabled()}};
}

}  // namespace

void AddGameReport(nlohmann::json& report, Platform::Engine& engine, const MinuteLog& minutes) {
    // Without game data the money, level, player and upgrade fields are skipped, while the
    // scene-based parts further down are still written.
    if (const Sandforge::Data* data = Sandforge::DataController(engine).GetData()) {
        const Sandforge::LevelManager& level = data->Level();
        report["money"] = level.money.Value();
        report["level"] = level.level;
        if (const Sandforge::Deliver* player = data->Player()) report["player"] = PlayerJson(*player);
        report["upgrades"] = {{"player", UpgradeJson(level.PlayerProperty())},
                              {"worker", UpgradeJson(level.WorkerProperty())},
                              {"seller", UpgradeJson(level.SellerProperty())}};
    }
    if (const Sandforge::GameManager* game = FindGameManager(engine.ActiveScene())) {
        report["zonesOpen"] = game->ZonesOpen();
        report["zonesTotal"] = game->ZoneCount();
    }
    // The order of these calls does not shape the output: nlohmann::json keeps its keys sorted,
    // and no helper writes a key of another.
    AddQuarryReport(report, engine.ActiveScene());
    AddTradeReport(report, engine.ActiveScene());
    AddTutorialReport(report, engine);
    if (const Sandforge::Data* data = Sandforge::DataController(engine).GetData()) {
        AddShopReport(report, engine.ActiveScene(), *data);
        AddSiteReport(report, engine, *data);
        // Across sites: the cash desks and the courier of every site played in this run.
        report["moneyEarned"] = data->Earned();
        // The one use of the minutes here. They are merged with the purchases and events from the
        // data, so without data there is no timeline at all.
        report["timeline"] = TimelineJson(*data, minutes);
    }
    AddHudReport(report, engine.ActiveScene());
    AddFeedbackReport(report, engine);
}
