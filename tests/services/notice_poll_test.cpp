/*
 * Runs the web client and the notice poll against a small HTTP server on the loopback interface.
 * The server answers from its own thread, while the tests move the calendar forward, step the
 * engine until the poll is done, and then read the store, the log and the last opened address. The
 * answer is shared between both threads under a mutex, and the request count is atomic. Links
 * other than web addresses, oversized answers and broken XML must leave no trace.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <limits>
#include <mutex>
#include <thread>

#include "engine/core/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/web_client.hpp"
#include "engine/store/store.hpp"
#include "services/local_notifications.hpp"
#include "support/engine_test.hpp"
#include "support/fuzzer.hpp"

using namespace std::chrono_literals;

namespace {

/// Gives every request on the loopback interface the same answer; without one it leaves them waiting.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port stays zero, so the system picks a free one, and getsockname reads it back for
        // the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(_listener, generic, length), 0);
        listen(_listener, 4);
        getsockname(_listener, generic, &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/notice.xml";
        // Keeps a proxy set in the environment from being asked for the loopback address.
        setenv("no_proxy", "127.0.0.1", 1);
        _thread = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        // Shutting the listener down wakes the blocked accept, whose negative result ends serve().
        // The descriptor is closed only after the join, when the thread no longer uses it.
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    // The head may carry further header lines after the status, as the redirect test does with
    // Location.
    void answerWith(std::string_view body, std::string_view head = "200 OK") {
        const std::lock_guard lock(_mutex);
        _answer = fmt::format("HTTP/1.0 {}\r\n\r\n{}", head, body);
    }

    std::string url;
    std::atomic<int> requests = 0;

private:
    std::string currentAnswer() {
        const std::lock_guard lock(_mutex);
        return _answer;
    }

    void serve() {
        // Serves one client at a time, so a request left waiting also holds up those behind it.
        for (int client; (client = accept(_listener, nullptr, nullptr)) >= 0; close(client)) {
            char request[2048];
            recv(client, request, sizeof request, 0);
            ++requests;
            const std::string answer = currentAnswer();
            // With no answer set, this second read blocks until the client sends more or hangs up.
            // MSG_NOSIGNAL then keeps a send to a closed connection from ending the process.
            if (answer.empty()) recv(client, request, sizeof request, 0);
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::mutex _mutex;
    std::string _answer;
    std::thread _thread;
};

// Blocks until the request is over; an empty result means success.
std::string errorOf(const std::string& url, engine::WebRequest::Limits limits = {}) {
    const engine::WebRequest request(url, limits);
    while (!request.isDone()) std::this_thread::sleep_for(1ms);
    return request.error();
}

}  // namespace

TEST(WebRequest, RefusesWhatIsNotWebTooLargeOrTooSlow) {
    LoopbackServer server;
    EXPECT_NE(errorOf(server.url, {.timeout = 50ms}), "");
    server.answerWith("0123456789");
    // The limit is inclusive: ten bytes pass at 10 and fail at 9.
    EXPECT_EQ(errorOf(server.url, {.maxBytes = 10}), "");
    EXPECT_EQ(errorOf(server.url, {.maxBytes = 9}), "the answer is too large");
    EXPECT_NE(errorOf("file:///proc/version"), "");
    server.answerWith("", "302 Found\r\nLocation: file:///proc/version");
    EXPECT_NE(errorOf(server.url), "");
    server.answerWith("", "404 Not Found");
    EXPECT_NE(errorOf(server.url), "");
}

class NoticePoll : public EngineTest {
protected:
    // The default of 31 minutes lies just past the half hour between requests, so a plain poll()
    // is due. The short sleeps give the server thread real time to answer, since stepping alone
    // does not wait for it.
    void poll(std::chrono::minutes later = 31min) {
        engine::clock::setCalendar(engine::clock::now() + later);
        KLD_LocalNotifications::Initialise(server.url);
        for (; KLD_LocalNotifications::instance->Working(); step()) std::this_thread::sleep_for(1ms);
    }
    void serveAlert(std::string_view link) {
        server.answerWith(
            fmt::format("<n><uid>U</uid><alert><count>2</count><yes>GO</yes><url>{}</url></alert></n>", link));
    }
    bool acceptingOpens(std::string_view link) {
        KLD_LocalNotifications::instance->OnAlertCallback("GO");
        return engine::application::lastOpenedUrl() == link;
    }
    // The default of -1 tells a count that was never stored from a stored 0.
    static int count() { return engine::store().getInt("Notifications_Count", -1); }

    LoopbackServer server;
};

TEST_F(NoticePoll, AsksAtMostEveryHalfHourAndAlertsWhileBelowItsCount) {
    serveAlert("https://example.org/news");
    poll();
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(logged("Pushing alert"));
    poll(29min);
    EXPECT_EQ(server.requests, 1);
    // The 29 minutes already passed add to these 31, so this poll is due again. The count, 0 after
    // the first fetch, stands at 2 after the third, which is no longer below the served 2, so
    // accepting opens nothing.
    poll();
    poll();
    EXPECT_EQ(count(), 2);
    EXPECT_FALSE(acceptingOpens("https://example.org/news"));
}

TEST_F(NoticePoll, AFollowedLinkEndsAlertsForGoodButMustBeAWebAddress) {
    serveAlert("file:///bin/sh");
    poll();
    EXPECT_FALSE(acceptingOpens("file:///bin/sh"));
    serveAlert("https://example.org/news");
    poll();
    EXPECT_TRUE(acceptingOpens("https://example.org/news"));
    poll();
    // No served count can exceed the largest int, so a followed link stays the last one, even
    // after another poll.
    EXPECT_EQ(count(), std::numeric_limits<int>::max());
}

TEST_F(NoticePoll, ABadAnswerStoresNothing) {
    const std::string hugeUid = "<n><uid>" + std::string(1 << 19, 'u') + "</uid><alert><count>2</count></alert></n>";
    for (const std::string& body : {std::string("<n><uid>U"), std::string("<n/>"), std::string("<n><uid>U</uid><count>lots</count></n>"), hugeUid}) {
        server.answerWith(body);
        poll();
    }
    expectError("Web error when trying to check for notifications");
    server.answerWith("", "500 Oops");
    poll();
    EXPECT_EQ(count(), -1);
    EXPECT_FALSE(engine::store().has("Notifications_UID"));
}

TEST_F(NoticePoll, ADamagedNoticeTouchesOnlyItsOwnTwoValues) {
    constexpr std::string_view notice =
        "<n><uid>U</uid>\n<notification><title>News</title><delay>5</delay></notification>\n"
        "<alert><count>2</count><yes>GO</yes><url>https://example.org/</url></alert></n>";
    fuzz(notice, 100, [&](const std::string& damaged) {
        // Emptied each round, so that the key check sees only what this damaged notice wrote.
        engine::store().clear();
        server.answerWith(damaged);
        poll();
        for (const auto& [key, value] : engine::store().values()) EXPECT_TRUE(key.starts_with("Notifications_")) << key;
    });
    // A poll that never asked would also leave the store untouched and pass, so the rounds must be
    // seen to reach the server.
    EXPECT_GE(server.requests, 100);
}
