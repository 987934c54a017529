// Stored settings survive a crash in the middle of writing them: a child process writes in a
// loop through the SQLite settings store and is killed with SIGKILL at a random moment, many times
// over, on one store file. After each kill the store must open cleanly, and every key must hold
// the value whose write last returned in the child (a set is durable when it returns) or the one
// that was being written when the kill came; no key may lose its value or hold a torn one.
//
// The child writes the keys in turn, one round after another; round n gives key i the integer n
// when n is even and the text "n" when n is odd, so a key also changes its type with every write.
// After each set returns the child notes the round in memory it shares with the parent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/Errors.h"
#include "platform/posix/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace {

constexpr int kKeys = 6;
constexpr int kKills = 40;

std::string Key(int i) { return "Key" + std::to_string(i); }

// The round a key's stored value belongs to, or -1 when the key holds no value of either form.
long StoredRound(const Platform::SqliteSettingsStore& store, int i) {
    if (!store.HasKey(Key(i))) return 0;  // never written
    const int asInt = store.GetInt(Key(i), -1);
    const std::string asText = store.GetString(Key(i), "-");
    if (asInt >= 0 && asInt % 2 == 0 && asText == "-") return asInt;
    if (asInt == -1 && asText != "-") {
        const long n = std::stol(asText);
        if (n % 2 == 1 && std::to_string(n) == asText) return n;
    }
    return -1;
}

void Write(Platform::SqliteSettingsStore& store, int i, long round) {
    if (round % 2 == 0) {
        store.SetInt(Key(i), static_cast<int>(round));
    } else {
        store.SetString(Key(i), std::to_string(round));
    }
}

// Shared with the child: the last round whose set returned, per key.
struct Acks {
    std::atomic<long> round[kKeys];
    std::atomic<bool> writing;
};

[[noreturn]] void WriteUntilKilled(const std::string& dir, Acks& acks) {
    try {
        Platform::SqliteSettingsStore store(dir);
        long round = StoredRound(store, kKeys - 1) + 1;
        int i = 0;
        // Go on from a round that a kill cut short.
        while (i < kKeys && StoredRound(store, i) == round) ++i;
        acks.writing = true;
        for (;; ++round, i = 0) {
            for (; i < kKeys; ++i) {
                Write(store, i, round);
                acks.round[i] = round;
            }
        }
    } catch (...) {
        ::_exit(3);
    }
}

}  // namespace

TEST(SettingsCrash, EveryKeyKeepsItsOldOrItsNewValueAfterSigkill) {
    TestSupport::TempDir dir;
    void* shared =
        ::mmap(nullptr, sizeof(Acks), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* acks = new (shared) Acks{};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayUs(0, 30000);
    long lastRounds[kKeys] = {};
    long writesSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        for (auto& r : acks->round) r = -1;
        acks->writing = false;
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) WriteUntilKilled(dir.Str(), *acks);
        // Kill at a random moment once the child writes (its open is not what this test is about,
        // though a kill during the open is covered too when the delay is short).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!acks->writing && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own with status " << status;

        Platform::SqliteSettingsStore store(dir.Str());  // opens cleanly, or the test ends here
        for (int i = 0; i < kKeys; ++i) {
            SCOPED_TRACE(Key(i));
            const long stored = StoredRound(store, i);
            ASSERT_NE(stored, -1) << "a torn or mistyped value";
            const long acked = acks->round[i] >= 0 ? acks->round[i].load() : lastRounds[i];
            // The write after the acknowledged one may have reached the disk before the kill.
            EXPECT_TRUE(stored == acked || stored == acked + 1)
                << "stored round " << stored << ", acknowledged " << acked;
            EXPECT_GE(stored, lastRounds[i]) << "a value went back to an older round";
            writesSeen += stored - lastRounds[i];
            lastRounds[i] = stored;
        }
        // Keys are written in turn, so their rounds fall by at most one from the first to the last.
        for (int i = 1; i < kKeys; ++i) {
            EXPECT_TRUE(lastRounds[i] == lastRounds[i - 1] ||
                        lastRounds[i] == lastRounds[i - 1] - 1)
                << Key(i) << " at round " << lastRounds[i] << " after " << lastRounds[i - 1];
        }
    }
    EXPECT_GT(writesSeen, kKills) << "the kills came before any write";
    ::munmap(shared, sizeof(Acks));
}
