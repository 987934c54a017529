// The ad-keys document: how it is read, and its fetch against a real local server through curl,
// up to the AdMob formats being initialised with the keys in force.
#include "ads/settings/AdmobKeys.h"

#include <gtest/gtest.h>

#include "ads/AdsWorld.h"
#include "support/LocalHttpServer.h"

using namespace TestSupport;

namespace AdsTests {
namespace {

using AD::Settings::AdmobKeys;

// Names all six members with different values, so two fields filled the wrong way round would show
// up in a comparison.
const char* const kFullDocument =
    R"({"Version":"7","AppId":"app","BannerId":"b","InterstitialAdId":"i",
                                       "RewardedAdId":"r","NativeAdId":"n"})";

// These calls give no fallback, so a member missing from the document ends up empty.
TEST(AdmobKeysDocument, FillsTheRecordByNameLeavingMissingMembersEmpty) {
    Platform::JsonRecordReader reader;
    struct Case {
        const char* json;
        AdmobKeys keys;
    };
    const Case cases[] = {
        {kFullDocument, {"7", "app", "b", "i", "r", "n"}},
        {R"({"InterstitialAdId":"only"})", {"", "", "", "only", "", ""}},
        {R"({})", {}},
        // Members beyond the six are ignored, whatever they hold; nested members of the same name
        // are not the record's.
        {R"({"Extra":{"BannerId":"inner","list":[1,[2,{"x":null}]]},"BannerId":"outer","n":1.5,"t":true})",
         {"", "", "outer", "", "", ""}},
        {R"( {"NativeAdId":"caf\u00e9 \"q\""} )", {"", "", "", "", "", "caf\xc3\xa9 \"q\""}},
    };
    for (const Case& c : cases) EXPECT_EQ(AdmobKeys::FromJson(reader, c.json), c.keys) << c.json;
}

TEST(AdmobKeysDocument, RefusesWhatIsNoRecordOfTexts) {
    Platform::JsonRecordReader reader;
    // The brackets are balanced, so the text is well formed and its depth of 100000 is the reason
    // to refuse it. The reader must end with its own error here and not run out of stack.
    const std::string deep =
        R"({"Extra":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // 2 << 20 is 2097152, so this single value is 2 MiB long. The document is otherwise a valid
    // record, which leaves its size as the reason for refusal.
    const std::string huge = R"({"BannerId":")" + std::string(2 << 20, 'x') + R"("})";
    const std::string cases[] = {
        "",
        "not json",
        R"({"BannerId":"b")",            // cut off
        R"({"BannerId":"b"} trailing)",  // more than one value
        R"(["BannerId","b"])",
        R"("BannerId")",
        "42",
        "null",
        deep,
        huge,
    };
    for (const std::string& json : cases) {
        // The message shows at most 40 characters, since the deep and huge documents would
        // otherwise flood the output.
        EXPECT_THROW(AdmobKeys::FromJson(reader, json), Platform::JsonReadError)
            << json.substr(0, 40);
    }
}

// A missing member and a member of the wrong kind are treated differently: the first becomes empty
// even though a fallback is given, the second takes the fallback's value and is reported.
TEST(AdmobKeysDocument, MembersThatHoldNoTextKeepTheFallbackAndAreNamed) {
    Platform::JsonRecordReader reader;
    const AdmobKeys fallback{"v0", "app0", "banner0", "inter0", "rewarded0", "native0"};
    struct Case {
        const char* json;
        AdmobKeys keys;
        std::vector<std::string> bad;
    };
    // The bad names come in the record's order, not the document's: NativeAdId stands before AppId
    // in the third row, yet AppId is listed first. The BannerId nested in that row's NativeAdId is
    // not read as the banner, which stays empty.
    const Case cases[] = {
        {R"({"BannerId":5,"InterstitialAdId":"i"})",
         {"", "", "banner0", "i", "", ""},
         {"BannerId"}},
        {R"({"Version":null,"BannerId":"b"})", {"v0", "", "b", "", "", ""}, {"Version"}},
        {R"({"NativeAdId":{"v":"n","BannerId":"inner"},"AppId":true})",
         {"", "app0", "", "", "", "native0"},
         {"AppId", "NativeAdId"}},
        {R"({"RewardedAdId":["r",{"x":[1]}],"BannerId":"b"})",
         {"", "", "b", "", "rewarded0", ""},
         {"RewardedAdId"}},
        // A name given twice counts as bad when it ever holds anything but text.
        {R"({"BannerId":"b","BannerId":1.5})", {"", "", "banner0", "", "", ""}, {"BannerId"}},
        {R"({"BannerId":false,"BannerId":"b"})", {"", "", "banner0", "", "", ""}, {"BannerId"}},
    };
    for (const Case& c : cases) {
        // A new list for each case, so that names reported for one document cannot be mistaken for
        // those of the next.
        std::vector<std::string> bad;
        EXPECT_EQ(AdmobKeys::FromJson(reader, c.json, fallback, &bad), c.keys) << c.json;
        EXPECT_EQ(bad, c.bad) << c.json;
    }
    std::vector<std::string> none;
    // With all six members present as texts there is nothing to name, even though a fallback was
    // passed.
    AdmobKeys::FromJson(reader, kFullDocument, fallback, &none);
    EXPECT_TRUE(none.empty());
}

// Fetches over curl from a local server; the AdMob SDK fake sees what the controller initialises.
class KeysFetch : public ::testing::Test {
protected:
    // Prepares the shared world and starts loading. The event handler goes in after Build, which
    // creates the settings, and before StartLoadingAds, so that no end of the fetch is missed.
    void Start(const std::function<void(AdSettings&)>& configure) {
        world.Build([&](AdSettings& s) {
            s.configUrl = server.Url("/keys.json");
            s.AdmobTestConfigBase = server.Url("");
            // Runs last so that a test can override the two addresses above. Start({}) passes an
            // empty function, which must not be called.
            if (configure) configure(s);
        });
        world.settings->AdmobSettings().OnLoadActualKeysEnd.Add(
            [this](const AdmobKeys& k) { raised.push_back(k); });
        world.controller->StartLoadingAds();
    }

    // Frames until the fetch has ended one way or the other.
    void AwaitEnd() {
        // Waiting for the event alone would use up the whole wait when a fetch ends in an error or
        // an exception. A failed ASSERT here leaves this helper but not the calling test, whose
        // own checks still run.
        ASSERT_TRUE(world.FramesUntil([&] {
            return !raised.empty() || !world.platform.log.Errors().empty() ||
                   !world.failures.failures.empty();
        }));
        // Two further frames give a second event or a late error the chance to appear before the
        // test counts them.
        world.Frames(2);
    }

    // Picks out the lines that begin with the prefix; rfind with position 0 can match at the start
    // and nowhere else. Other errors in the log are passed over.
    std::vector<std::string> DownloadErrors() const {
        std::vector<std::string> out;
        for (const auto& line : world.platform.log.Errors()) {
            if (line.rfind("DownloadConfigError: ", 0) == 0) out.push_back(line);
        }
        return out;
    }

    // These must equal the keys that AdsWorld builds its settings with, because the failure tests
    // expect exactly them after an unusable fetch. A change on one side needs the same change on
    // the other.
    const AdmobKeys defaults{"v0", "app0", "banner0", "inter0", "rewarded0", "native0"};
    // Declared before the world, so it is destroyed after it and is still there while the world
    // and its requests are taken down.
    LocalHttpServer server;
    AdsWorld world{TestPlatform::HttpKind::Curl};
    std::vector<AdmobKeys> raised;
};

TEST_F(KeysFetch, ADocumentReplacesTheBuiltInKeysAndAdmobStartsWithThem) {
    server.Serve("/keys.json", LocalHttpServer::Route::Body(kFullDocument));
    Start({});
    AwaitEnd();
    const AdmobKeys fetched{"7", "app", "b", "i", "r", "n"};
    // Comparing with a one-element vector also checks that the event was raised exactly once.
    EXPECT_EQ(raised, std::vector<AdmobKeys>{fetched});
    EXPECT_EQ(world.settings->AdmobSettings().ActualAdmobKeys(), fetched);
    EXPECT_EQ(world.admob.InitializeCalls(), 1);
    ASSERT_EQ(world.admob.Banners().size(), 1u);
    EXPECT_EQ(world.admob.Banners()[0]->unitId, "b");
    ASSERT_EQ(world.admob.Interstitials().size(), 1u);
    EXPECT_EQ(world.admob.Interstitials()[0]->unitId, "i");
    ASSERT_EQ(world.admob.RewardedAds().size(), 1u);
    EXPECT_EQ(world.admob.RewardedAds()[0]->unitId, "r");
    EXPECT_TRUE(world.platform.log.Errors().empty());
    // Outside test mode the test document must not be asked for, although Start has set a base
    // address for it.
    EXPECT_EQ(server.RequestCount("/tsste.json"), 0);
}

TEST_F(KeysFetch, APartialDocumentReplacesTheKeysAsAWhole) {
    server.Serve("/keys.json",
                 LocalHttpServer::Route::Body(R"({"InterstitialAdId":"i2","Other":[1,2]})"));
    Start({});
    AwaitEnd();
    // The document has no BannerId, so the banner becomes empty and does not keep "banner0". The
    // fetched record is not merged with the built-in one.
    const AdmobKeys partial{"", "", "", "i2", "", ""};
    EXPECT_EQ(raised, std::vector<AdmobKeys>{partial});
    ASSERT_EQ(world.admob.Banners().size(), 1u);
    // The banner is still created, with an empty unit id; an empty key does not switch the format
    // off.
    EXPECT_EQ(world.admob.Banners()[0]->unitId, "");
}

TEST_F(KeysFetch, TestModeFetchesTheTestDocument) {
    server.Serve("/keys.json", LocalHttpServer::Route::Body(kFullDocument));
    server.Serve("/tsste.json", LocalHttpServer::Route::Body(R"({"BannerId":"test-banner"})"));
    Start([](AdSettings& s) { s.isTestAds = true; });
    AwaitEnd();
    // Test mode takes its address from the test base plus "/tsste.json" and leaves configUrl
    // aside. The request counts below confirm it from the server's side.
    EXPECT_EQ(world.settings->AdmobSettings().ConfigUrl(), server.Url("/tsste.json"));
    EXPECT_EQ(server.RequestCount("/tsste.json"), 1);
    EXPECT_EQ(server.RequestCount("/keys.json"), 0);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].BannerId, "test-banner");
}

TEST_F(KeysFetch, TestModeWithoutABaseReadsTheTestDocumentFromThePackagedAssets) {
    // A world of its own, because Start would set the test base and this case needs it left unset.
    AdsWorld w{TestPlatform::HttpKind::Curl};
    w.platform.WriteAsset("tsste.json", R"({"InterstitialAdId":"packaged-test-interstitial"})");
    std::vector<AdmobKeys> ended;
    w.Build([&](AdSettings& s) {
        s.isTestAds = true;
        s.configUrl = server.Url("/keys.json");
    });
    // Without a base the address is a path in the packaged assets. The same fetch has to read it,
    // and the server must see no request for the configured document.
    EXPECT_EQ(w.settings->AdmobSettings().ConfigUrl(),
              w.platform.files.StreamingAssetsPath() + "/tsste.json");
    w.settings->AdmobSettings().OnLoadActualKeysEnd.Add(
        [&](const AdmobKeys& k) { ended.push_back(k); });
    w.controller->StartLoadingAds();
    ASSERT_TRUE(w.FramesUntil([&] { return !ended.empty(); }));
    EXPECT_EQ(ended[0].InterstitialAdId, "packaged-test-interstitial");
    EXPECT_TRUE(w.platform.log.Errors().empty());
    EXPECT_EQ(server.RequestCount("/keys.json"), 0);
}

TEST_F(KeysFetch, AFailedRequestLogsOneLineAndAdmobStartsWithTheBuiltInKeys) {
    struct Case {
        const char* name;
        std::function<std::string(LocalHttpServer&)> url;
    };
    const Case cases[] = {
        {"404", [](LocalHttpServer& s) { return s.Url("/missing.json"); }},
        {"500",
         [](LocalHttpServer& s) {
             // The body is a complete, readable document, so the status 500 is the sole reason to
             // reject it. Reading the body regardless of the status would bring in the wrong keys.
             s.Serve("/broken.json", LocalHttpServer::Route::Status(500, kFullDocument));
             return s.Url("/broken.json");
         }},
        {"refused",
         [](LocalHttpServer&) {
             // The address is taken while this server is running and used after it has stopped,
             // which gives a well-formed local URL that nothing answers.
             LocalHttpServer gone;
             const std::string url = gone.Url("/keys.json");
             gone.Stop();
             return url;
         }},
        {"not a URL", [](LocalHttpServer&) { return std::string("keys.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld local{TestPlatform::HttpKind::Curl};
        std::vector<AdmobKeys> ended;
        // Worked out before Build because the function may first have to set up its route or stop
        // its server.
        const std::string url = c.url(server);
        local.Build([&](AdSettings& s) { s.configUrl = url; });
        local.settings->AdmobSettings().OnLoadActualKeysEnd.Add(
            [&](const AdmobKeys& k) { ended.push_back(k); });
        local.controller->StartLoadingAds();
        // The event is raised after a failure too, carrying the built-in keys; code that waits for
        // it does not need a separate path for errors.
        ASSERT_TRUE(local.FramesUntil([&] { return !ended.empty(); }));
        const auto errors = local.platform.log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("DownloadConfigError: ", 0), 0u) << errors[0];
        // Something must follow the prefix, so a line without a reason does not pass. The wording
        // is left open because it differs between the causes.
        EXPECT_GT(errors[0].size(), std::string("DownloadConfigError: ").size());
        EXPECT_EQ(ended, std::vector<AdmobKeys>{defaults});
        ASSERT_EQ(local.admob.Interstitials().size(), 1u);
        EXPECT_EQ(local.admob.Interstitials()[0]->unitId, "inter0");
        EXPECT_TRUE(local.failures.failures.empty());
    }
}

TEST_F(KeysFetch, ABodyThatCannotBeReadLogsOneLineAndAdmobStartsWithTheBuiltInKeys) {
    // All three arrive as successful answers and fail in the reading: no JSON at all, an array in
    // place of a record, and nesting 5000 deep.
    const std::string bodies[] = {
        "<html>busy</html>", R"(["BannerId","b"])",
        R"({"Extra":)" + std::string(5000, '[') + std::string(5000, ']') + "}"};
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.substr(0, 30));
        LocalHttpServer local;
        local.Serve("/keys.json", LocalHttpServer::Route::Body(body));
        AdsWorld w{TestPlatform::HttpKind::Curl};
        std::vector<AdmobKeys> ended;
        w.Build([&](AdSettings& s) { s.configUrl = local.Url("/keys.json"); });
        w.settings->AdmobSettings().OnLoadActualKeysEnd.Add(
            [&](const AdmobKeys& k) { ended.push_back(k); });
        w.controller->StartLoadingAds();
        ASSERT_TRUE(w.FramesUntil([&] { return !ended.empty(); }));
        // Further frames would reveal a second event, start or log line, since the checks below
        // expect one of each.
        w.Frames(2);
        EXPECT_EQ(ended, std::vector<AdmobKeys>{defaults});
        EXPECT_EQ(w.admob.InitializeCalls(), 1);
        ASSERT_EQ(w.admob.Interstitials().size(), 1u);
        EXPECT_EQ(w.admob.Interstitials()[0]->unitId, "inter0");
        const auto errors = w.platform.log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("DownloadConfigError: ", 0), 0u) << errors[0];
        // Tells a body that could not be read from a request that failed, as both use the same
        // prefix.
        EXPECT_NE(errors[0].find("JSON"), std::string::npos) << errors[0];
        EXPECT_TRUE(w.failures.failures.empty());
    }
}

TEST_F(KeysFetch, MembersThatHoldNoTextKeepTheirBuiltInValuesAndAdmobStarts) {
    server.Serve("/keys.json", LocalHttpServer::Route::Body(
                                   R"({"Version":2,"BannerId":"b","InterstitialAdId":null})"));
    Start({});
    AwaitEnd();
    // Version is a number and InterstitialAdId is null, so both keep their built-in values "v0"
    // and "inter0". AppId is absent from the document and so becomes empty, not "app0".
    const AdmobKeys mixed{"v0", "", "b", "inter0", "", ""};
    EXPECT_EQ(raised, std::vector<AdmobKeys>{mixed});
    EXPECT_EQ(world.settings->AdmobSettings().ActualAdmobKeys(), mixed);
    EXPECT_EQ(world.admob.InitializeCalls(), 1);
    ASSERT_EQ(world.admob.Interstitials().size(), 1u);
    EXPECT_EQ(world.admob.Interstitials()[0]->unitId, "inter0");
    // One line names both members, joined by a comma, so a document with several bad members does
    // not fill the log.
    EXPECT_EQ(DownloadErrors(),
              std::vector<std::string>{
                  "DownloadConfigError: members that hold no text, built-in values kept: Version, "
                  "InterstitialAdId"});
    EXPECT_TRUE(world.failures.failures.empty());
}

TEST_F(KeysFetch, PollsTheRequestOncePerFrameAndRaisesOnTheMainThread) {
    // A fake request shows the frame-by-frame poll without a network.
    AdsWorld w;
    // Keeps a thread id for each call, so one comparison checks both how often the event came and
    // on which thread.
    std::vector<std::thread::id> raisedOn;
    w.Build();
    w.settings->AdmobSettings().OnLoadActualKeysEnd.Add(
        [&](const AdmobKeys&) { raisedOn.push_back(std::this_thread::get_id()); });
    w.controller->StartLoadingAds();
    ASSERT_EQ(w.platform.fakeHttp.Count(), 1u);
    // The request is still open, so five frames must pass without an end being reported.
    w.Frames(5);
    EXPECT_TRUE(raisedOn.empty());
    w.platform.fakeHttp.Last()->Succeed(R"({"BannerId":"x"})");
    // A single frame after the success must be enough to take the result over and raise the event.
    w.Frames(1);
    EXPECT_EQ(raisedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(w.settings->AdmobSettings().ActualAdmobKeys().BannerId, "x");
}

}  // namespace
}  // namespace AdsTests
