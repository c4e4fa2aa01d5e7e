/*
 * Drives the cloud store and the sign-in by hand. The typed setters share setAndPrint, which
 * stores a value, saves the records and adds a line to the buffer.
 */
#include "services/cloud_testing.hpp"

#include <fmt/format.h>

#include "services/cloud.hpp"
#include "services/scores_and_achievements.hpp"

void CmpTestingCloud::TestLoad() {
    KLD_Cloud::Load(nullptr);
}
void CmpTestingCloud::TestNewLoad() {
    KLD_Cloud::NewLoad();
}
void CmpTestingCloud::TestSave() {
    KLD_Cloud::Save();
}
void CmpTestingCloud::TestLogin() {
    KLD_ScoresAndAchievements::Initialize();
}

// The line is printed whatever Save returns, so it shows the call that was made, not that the data
// was taken. The value appears as toText writes it, before setText removes separators.
template <class T>
void CmpTestingCloud::setAndPrint(std::string_view typeName, const std::string& key, const T& value) {
    KLD_Cloud::Set(key, value);
    KLD_Cloud::Save();
    PrintMessage(fmt::format("KLD_Cloud.Set<{}>(\"{}\", {});", typeName, key, KLD_Cloud::toText(value)));
}

void CmpTestingCloud::TemplateSetBool(const std::string& key, bool value) {
    setAndPrint("bool", key, value);
}
void CmpTestingCloud::TemplateSetFloat(const std::string& key, float value) {
    setAndPrint("float", key, value);
}
void CmpTestingCloud::TemplateSetString(const std::string& key, const std::string& value) {
    setAndPrint("string", key, value);
}
void CmpTestingCloud::TemplateSetInt(const std::string& key, int value) {
    setAndPrint("int", key, value);
}
