/*
 * Keeps two separate lists of text records, one filled by load events and one filled by Set. Save
 * encodes the second list and hands it to the transport, while Get reads only the first, so a
 * value just set is not visible to Get until a load event delivers it. Load merely remembers a
 * callback; the success and failure events, or the delayed call, answer it through completeLoad.
 * All of this state is static and shared by all instances.
 */
#include "services/cloud.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/reset_hook.hpp"
#include "engine/core/text.hpp"

namespace {

constexpr float delayedLoadSeconds = 3.f;

const engine::ResetHook forgetRecords(KLD_Cloud::resetStatics);

// Bytes after the first in a UTF-8 character have the form 10xxxxxx: 0xA9 matches, the leading
// 0xC3 does not.
bool isUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void KLD_Cloud::resetStatics() {
    cloudData_Loaded.clear();
    cloudData_ToSend.clear();
    hasInit = false;
    OnLoadCompleteCall = nullptr;
    transport = nullptr;
    _lastLoadFailed = false;
}

void KLD_Cloud::Initialize() {
    // Without this guard a second call would replace a waiting callback with null.
    if (hasInit) return;
    engine::log::info("## KLD_Cloud.data.Initialize()");
    Load(nullptr);
    hasInit = true;
}

void KLD_Cloud::Load(std::function<void()> OnLoadComplate) {
    OnLoadCompleteCall = std::move(OnLoadComplate);
}

// The availability check comes first because calling an empty std::function throws. The records
// stay in the list, so each save sends the full set.
bool KLD_Cloud::Save() {
    return IsAvailable() && transport(Encode());
}

// Records a=1 and b=2 become "a~1~b~2~". Only values are stripped of the separator, in setText, so
// an id must not contain it.
std::string KLD_Cloud::Encode() {
    std::string encoded;
    for (const auto& [id, val] : cloudData_ToSend) encoded += id + splitCharacter + val + splitCharacter;
    return encoded;
}

std::vector<KLD_Cloud_Item> KLD_Cloud::Decode(std::string_view val) {
    const auto pieces = engine::split(val, splitCharacter);
    std::vector<KLD_Cloud_Item> records;
    // Takes pieces in pairs and drops one left without a partner: "a~1~b" gives only the record a.
    // Testing i + 1 also keeps an empty list from underflowing.
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) records.push_back({pieces[i], pieces[i + 1]});
    return records;
}

// Each character outside ASCII becomes one question mark, not one per byte: the two bytes of "é"
// give a single '?'.
std::string KLD_Cloud::ConvertUTF8toASCII(std::string_view s) {
    std::string ascii;
    for (const unsigned char byte : s) {
        if (!isUtf8Continuation(byte)) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

std::string KLD_Cloud::toText(int value) {
    return std::to_string(value);
}
std::string KLD_Cloud::toText(float value) {
    return engine::toText(value);
}
std::string KLD_Cloud::toText(bool value) {
    return value ? "True" : "False";
}
std::string KLD_Cloud::toText(const std::string& value) {
    return value;
}

template <>
std::optional<int> KLD_Cloud::Convert(std::string_view text) {
    return engine::parseInt(text);
}

template <>
std::optional<float> KLD_Cloud::Convert(std::string_view text) {
    return engine::parseFloat(text);
}

// Accepts exactly the spellings that toText writes; "true" or "1" gives none, and Get then falls
// back to its default.
template <>
std::optional<bool> KLD_Cloud::Convert(std::string_view text) {
    if (text != toText(true) && text != toText(false)) return std::nullopt;
    return text == toText(true);
}

template <>
std::optional<std::string> KLD_Cloud::Convert(std::string_view text) {
    return std::string(text);
}

// The pointer leads into cloudData_Loaded and is valid only until the next load event replaces or
// clears that list.
const std::string* KLD_Cloud::findLoaded(std::string_view id) {
    const auto record = std::ranges::find(cloudData_Loaded, id, &KLD_Cloud_Item::id);
    return record == cloudData_Loaded.end() ? nullptr : &record->val;
}

void KLD_Cloud::setText(std::string_view id, std::string text) {
    std::erase(text, splitCharacter);
    auto record = std::ranges::find(cloudData_ToSend, id, &KLD_Cloud_Item::id);
    // Inserting may move the list's storage, so the iterator is taken anew from insert. Looking
    // the id up first keeps one record per id, and a later Set overwrites it.
    if (record == cloudData_ToSend.end()) record = cloudData_ToSend.insert(record, {std::string(id), ""});
    record->val = ConvertUTF8toASCII(text);
}

void KLD_Cloud::reportUnsupported(const std::type_info& type, std::string_view action) {
    engine::log::error("Unsupported Cloud type {} to {}", type.name(), action);
}

void KLD_Cloud::loadCloudDataForKeySucceededEvent(int key, std::string_view value) {
    engine::log::info("## KLD_Cloud.loadCloudDataForKeySucceededEvent({}, ... {} chars)", key, value.size());
    // Records and flag are set before completeLoad, so the callback already sees the new state.
    cloudData_Loaded = Decode(value);
    _lastLoadFailed = false;
    completeLoad();
}

void KLD_Cloud::loadCloudDataForKeyFailedEvent(std::string_view value) {
    engine::log::info("## KLD_Cloud.loadCloudDataForKeyFailedEvent( {} )", value);
    failLoad();
}

void KLD_Cloud::loadSnapshotFailedEvent(std::string_view error) {
    engine::log::info("loadSnapshotFailedEvent: {}", error);
    failLoad();
}

void KLD_Cloud::updateCloudDataForKeySucceededEvent(int key, std::string_view value) {
    engine::log::info("## KLD_Cloud.updateCloudDataForKeySucceededEvent({}, ... {} chars)", key, value.size());
}

void KLD_Cloud::authenticationSucceededEvent(std::string_view param) {
    engine::log::info("authenticationSucceededEvent: {}", param);
}

void KLD_Cloud::authenticationFailedEvent(std::string_view error) {
    engine::log::info("authenticationFailedEvent: {}", error);
}

// Answers whichever callback is waiting after three game seconds, without touching the records or
// the failure flag.
engine::Routine KLD_Cloud::eDelayedLoadCall() {
    co_yield engine::GameSeconds{delayedLoadSeconds};
    completeLoad();
}

void KLD_Cloud::failLoad() {
    cloudData_Loaded.clear();
    _lastLoadFailed = true;
    completeLoad();
}

// A second answer to the same load finds no callback and does nothing.
void KLD_Cloud::completeLoad() {
    // Taken out first: the call may ask for another load.
    if (const auto call = std::exchange(OnLoadCompleteCall, nullptr)) call();
}
