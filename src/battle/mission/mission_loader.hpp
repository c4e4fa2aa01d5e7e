#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/mission/endless_path.hpp"
#include "battle/mission/mission_wave.hpp"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

/// Reads a mission document. A document that is missing or malformed gives an empty list; a bad attribute logs an
/// error and reads as 0 or empty.
class GE_MissionLoader {
public:
    std::vector<GE_MissionWave> loadMission(std::string_view missionPath);
    std::vector<GE_EndlessPath> loadEndlessMission(std::string_view missionPath);

    /// The same two readers for a document that is already in memory.
    std::vector<GE_MissionWave> parseMission(std::string_view xml);
    std::vector<GE_EndlessPath> parseEndlessMission(std::string_view xml);

    int getIntAttribute(pugi::xml_node node, const char* attributeName);
    float getFloatAttribute(pugi::xml_node node, const char* attributeName);
    std::string getStringAttribute(pugi::xml_node node, const char* attributeName);

    /// How many errors reading has logged.
    int faultCount() const { return _faultCount; }

    int startingCash = 0;
    float maxEndlessWaveDuration = 0.f;
    float maxEndlessWaveDurationInc = 0.f;

private:
    std::optional<std::string> readText(std::string_view missionPath);
    pugi::xml_node openMission(pugi::xml_document& document, std::string_view xml);

    GE_MissionWave readWave(pugi::xml_node element);
    std::shared_ptr<GE_WaveEvent> readEvent(pugi::xml_node element);
    void readTiming(pugi::xml_node element, GE_WaveEvent& event);
    void readSpawn(pugi::xml_node element, GE_WaveEvent& event);
    GE_EndlessPath readPath(pugi::xml_node element);
    GE_EndlessUnit readUnit(pugi::xml_node element);

    template <class Number>
    Number readNumber(pugi::xml_node node, const char* attributeName, std::string_view getter,
                      std::optional<Number> (*parse)(std::string_view));
    void reportFault(const std::string& message);

    int _faultCount = 0;
};
