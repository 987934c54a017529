// The ISettingsStore contract, held by both the SQLite store and the in-memory fake.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "platform/posix/SqliteSettingsStore.h"
#include "platform/standins/InMemorySettingsStore.h"
#include "support/TempDir.h"

namespace {

using Platform::ISettingsStore;

// The factory owns the directory that its store is opened in, so it has to outlive the store.
struct SqliteFactory {
    TestSupport::TempDir dir;
    std::unique_ptr<ISettingsStore> Make() {
        return std::make_unique<Platform::SqliteSettingsStore>(dir.Str());
    }
};

struct InMemoryFactory {
    std::unique_ptr<ISettingsStore> Make() {
        return std::make_unique<Platform::InMemorySettingsStore>();
    }
};

template <typename Factory>
class SettingsStoreContract : public ::testing::Test {
protected:
    // The order of these two members matters: store is initialized by calling factory.Make(), and
    // destruction runs in reverse, so the store is gone before the factory and its directory.
    Factory factory;
    std::unique_ptr<ISettingsStore> store = factory.Make();
};

using Stores = ::testing::Types<SqliteFactory, InMemoryFactory>;
// Each typed test runs once per factory, with a new fixture and so an empty store each time.
TYPED_TEST_SUITE(SettingsStoreContract, Stores);

TYPED_TEST(SettingsStoreContract, MissingKeyGivesTheDefaults) {
    EXPECT_FALSE(this->store->HasKey("Language"));
    EXPECT_EQ(this->store->GetInt("Language"), 0);
    EXPECT_EQ(this->store->GetInt("Language", 10), 10);
    EXPECT_EQ(this->store->GetString("IsAdmobNpa"), "");
    EXPECT_EQ(this->store->GetString("IsAdmobNpa", "none"), "none");
}

TYPED_TEST(SettingsStoreContract, IntegersRoundTrip) {
    for (const int value : {0, 1, -1, 28, INT_MAX, INT_MIN}) {
        this->store->SetInt("Language", value);
        EXPECT_TRUE(this->store->HasKey("Language"));
        // 12345 is none of the values written, so a lost integer can't pass for a stored one, not
        // even 0.
        EXPECT_EQ(this->store->GetInt("Language", 12345), value);
    }
}

TYPED_TEST(SettingsStoreContract, TextsRoundTrip) {
    // The explicit length keeps the embedded nul: 3 + 1 + 6 = 10 bytes. Without it the text would
    // end after "nul".
    const std::string cases[] = {"",
                                 "true",
                                 "Português — ünïcödé ✓",
                                 "it's \"quoted\"; DROP TABLE settings;--",
                                 std::string("nul\0inside", 10),
                                 std::string(100000, 'x')};
    for (const auto& value : cases) {
        this->store->SetString("IsUnityAdsConsent", value);
        EXPECT_EQ(this->store->GetString("IsUnityAdsConsent", "default"), value);
    }
}

// A key has one value, whichever type it is. Setting the other type replaces it, and reading it as
// the wrong type gives the caller's default instead of a conversion or an error.
TYPED_TEST(SettingsStoreContract, AKeyHoldsTheTypeLastSet) {
    this->store->SetInt("k", 5);
    EXPECT_EQ(this->store->GetString("k", "d"), "d");
    this->store->SetString("k", "five");
    EXPECT_EQ(this->store->GetInt("k", -7), -7);
    EXPECT_EQ(this->store->GetString("k"), "five");
    this->store->SetInt("k", 6);
    EXPECT_EQ(this->store->GetString("k", "d"), "d");
    EXPECT_EQ(this->store->GetInt("k"), 6);
}

// Keys are compared exactly: case counts, quotes are part of the key, and the empty key is valid.
// "%" would match any key if the lookup used SQL's LIKE.
TYPED_TEST(SettingsStoreContract, KeysAreDistinctAndTakenLiterally) {
    this->store->SetInt("a", 1);
    this->store->SetInt("A", 2);
    this->store->SetInt("a' OR '1'='1", 3);
    this->store->SetString("", "empty key");
    EXPECT_EQ(this->store->GetInt("a"), 1);
    EXPECT_EQ(this->store->GetInt("A"), 2);
    EXPECT_EQ(this->store->GetInt("a' OR '1'='1"), 3);
    EXPECT_EQ(this->store->GetString(""), "empty key");
    EXPECT_FALSE(this->store->HasKey("b"));
    EXPECT_FALSE(this->store->HasKey("%"));
}

}  // namespace
