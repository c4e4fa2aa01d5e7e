#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.hpp"

struct KLD_Cloud_Item {
    std::string id;
    std::string val;

    bool operator==(const KLD_Cloud_Item&) const = default;
};

/// Named text records for a cloud save. The game connects no transport, so the store reports itself unavailable:
/// every `Get` gives its default, every `Set` is ignored and no `Load` is answered.
class KLD_Cloud final : public engine::Component {
public:
    static constexpr char splitCharacter = '~';

    static inline std::vector<KLD_Cloud_Item> cloudData_Loaded;
    static inline std::vector<KLD_Cloud_Item> cloudData_ToSend;
    static inline bool hasInit = false;
    static inline std::function<void()> OnLoadCompleteCall;
    /// Sends the encoded records and tells whether they were taken. Setting it makes the store available.
    static inline std::function<bool(const std::string& encoded)> transport;

    static bool IsAvailable() { return transport != nullptr; }
    /// Tells a failed load from an empty cloud; both leave no records.
    static bool lastLoadFailed() { return _lastLoadFailed; }
    static void resetStatics();

    static void Initialize();
    /// Only the latest requester is told of the answer.
    static void Load(std::function<void()> OnLoadComplate);
    static void NewLoad() {}
    /// True only when the store is available and took the data.
    static bool Save();

    template <class T>
    static T Get(std::string_view id, T defaultValue);
    template <class T>
    static void Set(std::string_view id, const T& value);
    /// Parses a record's text; none when the text is not a `T`.
    template <class T>
    static std::optional<T> Convert(std::string_view text);

    static std::string Encode();
    static std::vector<KLD_Cloud_Item> Decode(std::string_view val);
    static std::string ConvertUTF8toASCII(std::string_view s);

    static std::string toText(int value);
    static std::string toText(float value);
    static std::string toText(bool value);
    static std::string toText(const std::string& value);

    static void loadCloudDataForKeySucceededEvent(int key, std::string_view value);
    static void loadCloudDataForKeyFailedEvent(std::string_view value);
    static void loadSnapshotFailedEvent(std::string_view error);
    static void updateCloudDataForKeySucceededEvent(int key, std::string_view value);
    static void authenticationSucceededEvent(std::string_view param);
    static void authenticationFailedEvent(std::string_view error);

    engine::Routine eDelayedLoadCall();

private:
    template <class T>
    static constexpr bool isSupported =
        std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

    static const std::string* findLoaded(std::string_view id);
    static void setText(std::string_view id, std::string text);
    static void reportUnsupported(const std::type_info& type, std::string_view action);
    static void failLoad();
    static void completeLoad();

    static inline bool _lastLoadFailed = false;
};

template <>
std::optional<int> KLD_Cloud::Convert(std::string_view text);
template <>
std::optional<float> KLD_Cloud::Convert(std::string_view text);
template <>
std::optional<bool> KLD_Cloud::Convert(std::string_view text);
template <>
std::optional<std::string> KLD_Cloud::Convert(std::string_view text);

template <class T>
T KLD_Cloud::Get(std::string_view id, T defaultValue) {
    if (!IsAvailable()) return defaultValue;
    if constexpr (isSupported<T>) {
        if (const std::string* text = findLoaded(id)) return Convert<T>(*text).value_or(defaultValue);
    } else {
        reportUnsupported(typeid(T), "rethrieve");
    }
    return defaultValue;
}

template <class T>
void KLD_Cloud::Set(std::string_view id, const T& value) {
    if (!IsAvailable()) return;
    if constexpr (isSupported<T>) {
        setText(id, toText(value));
    } else {
        reportUnsupported(typeid(T), "save");
    }
}
