/*
 * Turns mission XML into waves of events for a campaign, or into paths with their buyable units
 * for an endless run. The load methods fetch the text and pass it to the parse methods, which open
 * the document, look up elements by name and fill plain values through the attribute getters.
 * Reading goes on after a bad attribute or an unknown event: the fault is logged and counted, and
 * the caller asks for the count afterwards. That count is not reset between documents, so a fresh
 * loader is needed to judge one mission alone.
 */
#include "battle/mission/mission_loader.hpp"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/resources/resources.hpp"

namespace {

using EventType = GE_WaveEvent::ENUM_EventType;

// Compared letter for letter, so "true" reads as false.
constexpr std::string_view trueFlag = "TRUE";

// The query matches at any depth, so the elements need not be direct children of the mission. The
// nodes are handles into `document` and must not be used after it is gone.
std::vector<pugi::xml_node> elementsNamed(const pugi::xml_document& document, std::string_view name) {
    std::vector<pugi::xml_node> elements;
    for (const auto& match : document.select_nodes(fmt::format("//{}", name).c_str())) elements.push_back(match.node());
    return elements;
}

}  // namespace

std::vector<GE_MissionWave> GE_MissionLoader::loadMission(std::string_view missionPath) {
    const auto text = readText(missionPath);
    // A document that cannot be found does not raise the fault count; the empty list alone tells
    // the caller.
    return text ? parseMission(*text) : std::vector<GE_MissionWave>{};
}

std::vector<GE_EndlessPath> GE_MissionLoader::loadEndlessMission(std::string_view missionPath) {
    engine::log::info("loadEndlessMission > missionPath: {}", missionPath);
    const auto text = readText(missionPath);
    return text ? parseEndlessMission(*text) : std::vector<GE_EndlessPath>{};
}

std::vector<GE_MissionWave> GE_MissionLoader::parseMission(std::string_view xml) {
    pugi::xml_document document;
    if (!openMission(document, xml)) return {};

    std::vector<GE_MissionWave> waves;
    for (const auto element : elementsNamed(document, "wave")) {
        waves.push_back(readWave(element));
        // The size is taken after the push, so the first wave gets number 1.
        waves.back().waveNum = static_cast<int>(waves.size());
    }
    return waves;
}

std::vector<GE_EndlessPath> GE_MissionLoader::parseEndlessMission(std::string_view xml) {
    pugi::xml_document document;
    const auto mission = openMission(document, xml);
    // On this early return the two duration limits keep the values they had before.
    if (!mission) return {};
    maxEndlessWaveDuration = getFloatAttribute(mission, "maxWaveDuration");
    maxEndlessWaveDurationInc = getFloatAttribute(mission, "maxWaveDurationInc");

    std::vector<GE_EndlessPath> paths;
    for (const auto element : elementsNamed(document, "path")) paths.push_back(readPath(element));
    return paths;
}

std::optional<std::string> GE_MissionLoader::readText(std::string_view missionPath) {
    auto text = engine::resources::text(missionPath);
    if (!text) engine::log::info("failed to find level: {}", missionPath);
    return text;
}

// Gives the first mission element, or a null node once a fault has been counted. The node points
// into `document`, so the caller owns the document and keeps it alive while reading.
pugi::xml_node GE_MissionLoader::openMission(pugi::xml_document& document, std::string_view xml) {
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        reportFault(fmt::format("> problem parsing mission data - {} at byte {}", result.description(), result.offset));
        return {};
    }
    const auto missions = elementsNamed(document, "mission");
    if (missions.empty()) {
        reportFault("> problem parsing mission data - no mission element");
        return {};
    }
    // Set here because campaign and endless missions both pass through this method.
    startingCash = getIntAttribute(missions.front(), "startingCash");
    return missions.front();
}

GE_MissionWave GE_MissionLoader::readWave(pugi::xml_node element) {
    GE_MissionWave wave;
    wave.initialDelay = getFloatAttribute(element, "initialDelay");
    wave.leadOut = getFloatAttribute(element, "leadOut");
    wave.tag = element.attribute("tag").value();
    for (const auto child : element.children()) {
        // Children that yield no event, such as stray text between the elements, are left out of
        // the wave.
        if (auto event = readEvent(child)) wave.addEvent(std::move(event));
    }
    // The wave works through its list from the back, so document order has to be turned round:
    // events A, B, C are stored as C, B, A, and A acts first.
    wave.reverseEvents();
    return wave;
}

std::shared_ptr<GE_WaveEvent> GE_MissionLoader::readEvent(pugi::xml_node element) {
    const std::string type = getStringAttribute(element, "type");
    // Only the first colon divides: "msg:Hold on: wait" gives the kind "msg" and the argument
    // "Hold on: wait".
    const auto colon = type.find(':');
    if (colon == std::string::npos) return nullptr;
    const std::string kind = type.substr(0, colon);
    const std::string argument = type.substr(colon + 1);

    auto event = std::make_shared<GE_WaveEvent>();
    // The event type is not set in this branch, because spawn is the member's default.
    if (kind == "spawn") {
        event->unitType = argument;
        readSpawn(element, *event);
    } else if (kind == "msg") {
        event->eventType = EventType::msg;
        event->eventMSG = argument;
        readTiming(element, *event);
    } else if (kind == "engineEvent") {
        event->eventType = EventType::engineEvent;
        event->engineEvent = argument;
        readTiming(element, *event);
    } else if (kind == "customDeploy") {
        event->eventType = EventType::customDeploy;
        event->customDeploy = argument;
        readTiming(element, *event);
    } else if (kind == "waitCondition") {
        event->eventType = EventType::waitCondition;
        event->waitCondition = argument;
        // Without this the wave would go on to later events while the condition is still unmet.
        event->waitBeforeProceed = true;
    } else if (kind == "clearMessages") {
        // No timing is read for this kind or for the spawner setter: isComplete() reports both as
        // done at once, so the wave drops them in the pass that reaches them.
        event->eventType = EventType::clearMessages;
    } else if (kind == "setBRXSpawner") {
        event->eventType = EventType::BRXModeSetter;
        event->BRXEnableDisable = argument == trueFlag;
        // Read only when enabling, so that an element that disables may leave the profile out
        // without counting as a fault.
        if (event->BRXEnableDisable) event->BRXSpawnerProfile = getStringAttribute(element, "BRXSpawnerProfile");
    } else {
        // The event is dropped, but the raised count still makes the mission manager refuse the
        // mission.
        reportFault("> problem parsing mission data - unknown event type " + kind);
        return nullptr;
    }
    return event;
}

// An element that uses this needs all three attributes, even when the values are zero or false,
// since a missing one counts as a fault.
void GE_MissionLoader::readTiming(pugi::xml_node element, GE_WaveEvent& event) {
    event.initialDelay = getFloatAttribute(element, "initialDelay");
    event.duration = getFloatAttribute(element, "duration");
    event.waitBeforeProceed = getStringAttribute(element, "waitBeforeProceed") == trueFlag;
}

void GE_MissionLoader::readSpawn(pugi::xml_node element, GE_WaveEvent& event) {
    event.path = getIntAttribute(element, "path");
    event.unitCount = getIntAttribute(element, "unitCount");
    event.initialDelay = getFloatAttribute(element, "initialDelay");
    event.emitEvery = getFloatAttribute(element, "emitEvery");
    event.cluster = getIntAttribute(element, "cluster");
    event.clusterGap = getFloatAttribute(element, "clusterGap");
    event.unitSpawnGroup = getIntAttribute(element, "spawnGroup");
    event.towerAggression = getFloatAttribute(element, "tAgg");
    event.heroAggression = getFloatAttribute(element, "hAgg");
    event.temper = getFloatAttribute(element, "temper");
    // Has to follow the reading of emitEvery, which it copies into the emit timer; called earlier,
    // it would copy 0 and the first enemy would come late.
    event.initSpawn();
}

GE_EndlessPath GE_MissionLoader::readPath(pugi::xml_node element) {
    GE_EndlessPath path;
    path.pathID = getIntAttribute(element, "pathID");
    path.baseBudget = getIntAttribute(element, "baseBudget");
    path.budgetIncrement = getIntAttribute(element, "budgetIncrement");
    path.budgetExponent = getFloatAttribute(element, "budgetExponent");
    path.maxUnitCost = getIntAttribute(element, "maxUnitCost");
    path.maxUnitCostInc = getIntAttribute(element, "maxUnitCostInc");
    path.pathTag = getStringAttribute(element, "tag");
    // The child's own name is not looked at. The list is filled completely here, before the path
    // starts to run and keeps a pointer into it.
    for (const auto child : element.children()) path.addUnit(readUnit(child));
    return path;
}

// An attribute that is missing overwrites the member's default: without `cost` the entry costs 0,
// not 1, and a fault is counted.
GE_EndlessUnit GE_MissionLoader::readUnit(pugi::xml_node element) {
    GE_EndlessUnit unit;
    unit.unitName = getStringAttribute(element, "type");
    unit.cost = getIntAttribute(element, "cost");
    unit.minWave = getIntAttribute(element, "minWave");
    unit.maxPerWave = getFloatAttribute(element, "maxPerWave");
    unit.maxPerWaveInc = getFloatAttribute(element, "maxPerWaveInc");
    unit.waveMod = getIntAttribute(element, "waveMod");
    unit.waveModOffset = getIntAttribute(element, "waveModOffset");
    unit.cluster = getIntAttribute(element, "cluster");
    unit.clusterGap = getFloatAttribute(element, "clusterGap");
    unit.clusterInc = getFloatAttribute(element, "clusterInc");
    unit.spawnEvery = getFloatAttribute(element, "spawnEvery");
    return unit;
}

// Shared by both number getters; `getter` only names the caller in the log. A missing attribute
// and a text that `parse` rejects are reported differently, but both give 0.
template <class Number>
Number GE_MissionLoader::readNumber(pugi::xml_node node, const char* attributeName, std::string_view getter,
                                    std::optional<Number> (*parse)(std::string_view)) {
    const auto attribute = node.attribute(attributeName);
    // Parsing before the test for a missing attribute works because pugixml gives an empty string
    // for a null one.
    const auto number = parse(attribute.value());
    if (!attribute) {
        reportFault(fmt::format("{} > could not find attribute: {} on {}", getter, attributeName, node.name()));
    } else if (!number) {
        reportFault(
            fmt::format("{} > not a number: {}=\"{}\" on {}", getter, attributeName, attribute.value(), node.name()));
    }
    return number.value_or(0);
}

int GE_MissionLoader::getIntAttribute(pugi::xml_node node, const char* attributeName) {
    return readNumber<int>(node, attributeName, "getIntAttribute", engine::parseInt);
}

float GE_MissionLoader::getFloatAttribute(pugi::xml_node node, const char* attributeName) {
    return readNumber<float>(node, attributeName, "getFloatAttribute", engine::parseFloat);
}

// Only an element that lacks the attribute counts as a fault. A null node or a text node is merely
// logged, which lets readWave() pass over text without making the mission malformed. Each of these
// cases returns an empty string.
std::string GE_MissionLoader::getStringAttribute(pugi::xml_node node, const char* attributeName) {
    if (!node) {
        engine::log::info("node null while getting string attribute: {}", attributeName);
    } else if (node.type() != pugi::node_element) {
        engine::log::info("node.Attributes null while getting string attribute: {}", attributeName);
    } else if (!node.attribute(attributeName)) {
        reportFault(fmt::format("getStringAttribute > could not find attribute: {} on {}", attributeName, node.name()));
    }
    return node.attribute(attributeName).value();
}

// The one place where the count goes up, so each counted fault also has its line in the log.
void GE_MissionLoader::reportFault(const std::string& message) {
    ++_faultCount;
    engine::log::error("{}", message);
}
