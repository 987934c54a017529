// The live preview's look at the scene folder: a change counts once it has settled, in any
// subfolder, for written, added and removed files alike; nothing else counts.
#include "app/FolderWatch.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Files.h"
#include "support/TempDir.h"

using App::FolderWatch;
using TestSupport::WriteFile;

TEST(FolderWatch, AChangeCountsOnceWhenItHasSettled) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "strings");
    WriteFile((dir.Path() / "scene.json").string(), "{}");
    WriteFile((dir.Path() / "strings/en.json").string(), "{}");
    FolderWatch watch(dir.Path());
    EXPECT_FALSE(watch.Poll()) << "nothing changed";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    for (const Change& c : std::vector<Change>{
             {"a file written longer",
              [&] { WriteFile((dir.Path() / "strings/en.json").string(), R"({"a": "A"})"); }},
             {"a file added", [&] { WriteFile((dir.Path() / "strings/pt.json").string(), "{}"); }},
             {"a file removed", [&] { std::filesystem::remove(dir.Path() / "strings/pt.json"); }},
             {"a file written again, same size",
              [&] {
                  const auto path = dir.Path() / "scene.json";
                  WriteFile(path.string(), "[]");
                  std::filesystem::last_write_time(
                      path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
              }},
         }) {
        c.make();
        EXPECT_FALSE(watch.Poll()) << c.what << ": counted before it settled";
        EXPECT_TRUE(watch.Poll()) << c.what << ": not counted";
        EXPECT_FALSE(watch.Poll()) << c.what << ": counted twice";
    }
    // A change that goes on at every poll (an editor still writing) waits for the end.
    WriteFile((dir.Path() / "scene.json").string(), "[1]");
    EXPECT_FALSE(watch.Poll());
    WriteFile((dir.Path() / "scene.json").string(), "[1, 2]");
    EXPECT_FALSE(watch.Poll());
    EXPECT_TRUE(watch.Poll());
}

TEST(FolderWatch, AFolderThatGoesIsAChangeAndNoError) {
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "scene");
    WriteFile((dir.Path() / "scene/scene.json").string(), "{}");
    FolderWatch watch(dir.Path() / "scene");
    std::filesystem::remove_all(dir.Path() / "scene");
    EXPECT_FALSE(watch.Poll());
    EXPECT_TRUE(watch.Poll());
}
