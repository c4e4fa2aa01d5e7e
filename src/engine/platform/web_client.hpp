#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

/// True for http and https addresses, the only ones that are fetched or handed to a browser.
bool isWebAddress(std::string_view address);

/// One GET request, made on its own thread. Poll `isDone()`; destroying the request abandons it.
class WebRequest {
public:
    struct Limits {
        std::size_t maxBytes = 1 << 20;
        std::chrono::milliseconds timeout = std::chrono::seconds(20);
    };

    explicit WebRequest(std::string address) : WebRequest(std::move(address), Limits{}) {}
    WebRequest(std::string address, Limits limits);

    bool isDone() const { return _done; }
    /// Once done: why the request failed, or empty.
    const std::string& error() const { return _error; }
    /// Once done without an error: the body of the answer.
    const std::string& text() const { return _text; }

private:
    void fetch(const std::string& address, Limits limits, std::stop_token stop);

    std::string _text;
    std::string _error;
    std::atomic<bool> _done = false;
    std::jthread _worker;  // Last, so that it is joined before the members it writes are gone.
};

}  // namespace engine
