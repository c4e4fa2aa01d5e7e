/*
 * Pins down the cloud store's text format and its load callbacks. Records are joined as key~value~
 * and handed to a replaceable transport, and incoming text arrives through the event functions
 * that the tests call themselves.
 */
#include "services/cloud.hpp"

#include "support/engine_test.hpp"

using CloudStore = EngineTest;
using Records = std::vector<KLD_Cloud_Item>;

TEST_F(CloudStore, WithoutATransportItKeepsNothingAndSaysSo) {
    KLD_Cloud::Set("count", 3);
    KLD_Cloud::loadCloudDataForKeySucceededEvent(0, "count~3~");
    EXPECT_EQ(KLD_Cloud::Get("count", -1), -1);
    EXPECT_EQ(KLD_Cloud::Encode(), "");
    EXPECT_FALSE(KLD_Cloud::Save());
}

TEST_F(CloudStore, RecordsSurviveTheRoundTrip) {
    std::string cloud;
    // Keeps the text and reports success only if it is not empty.
    KLD_Cloud::transport = [&](const std::string& encoded) { return !(cloud = encoded).empty(); };
    KLD_Cloud::Set("k", 1);
    KLD_Cloud::Set("name", std::string("Zo~ë"));
    KLD_Cloud::Set("share", 0.25f);
    KLD_Cloud::Set("seen", true);
    KLD_Cloud::Set("k", 2);
    EXPECT_TRUE(KLD_Cloud::Save());
    // Setting k again replaces its value in place. The separator is dropped from the name, and ë
    // becomes a single question mark.
    EXPECT_EQ(cloud, "k~2~name~Zo?~share~0.25~seen~True~");

    KLD_Cloud::loadCloudDataForKeySucceededEvent(0, cloud);
    EXPECT_EQ(KLD_Cloud::Get("share", 0.f), 0.25f);
    EXPECT_TRUE(KLD_Cloud::Get("seen", false));
    EXPECT_EQ(KLD_Cloud::Get("name", -1), -1);
    // A key without a value is dropped.
    EXPECT_EQ(KLD_Cloud::Decode("a~1~b"), (Records{{"a", "1"}}));
    EXPECT_EQ(KLD_Cloud::Decode(""), Records{});
}

TEST_F(CloudStore, OnlyTheLatestRequesterHearsOfALoadAndCanTellFailureFromEmpty) {
    std::string told;
    KLD_Cloud::Load([&] { told += "first "; });
    KLD_Cloud::Load([&] { told += KLD_Cloud::lastLoadFailed() ? "failed " : "loaded "; });
    // This uses up the waiting callback, so the later success tells nobody but still clears the
    // failure flag.
    KLD_Cloud::loadSnapshotFailedEvent("offline");
    KLD_Cloud::loadCloudDataForKeySucceededEvent(0, "");
    EXPECT_EQ(told, "failed ");
    EXPECT_FALSE(KLD_Cloud::lastLoadFailed());
}
