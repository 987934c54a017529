// The command line of addon-app: help, version, and every bad option refused at start with a
// message that names the option and the value.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/posix/Sha256.h"
#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include "support/ZipArchives.h"

using namespace TestSupport;

namespace {

// Runs addon-app as a child process with chosen arguments and judges it from outside: by its exit
// status, by text found in its output and error streams, and by the files it leaves. The tests
// expect three statuses: 0 for a run that succeeds, 1 for one that starts and whose download or
// install then fails, and 2 for a command line refused before anything runs. Most tests loop over
// a table of argument lists and expected message pieces. Where runs share a data directory or an
// environment, the order of the runs is part of what is tested.
constexpr const char* Demo = ADDON_SOURCE_DIR "/examples/demo";
constexpr const char* Minimal = ADDON_SOURCE_DIR "/examples/minimal";

// Hashes the whole string in one update. The hex text goes unchanged into a scene's modSha256
// value, so it has to be in the form the app compares with.
std::string Sha256Of(const std::string& bytes) {
    Platform::Sha256 sha;
    sha.Update(bytes.data(), bytes.size());
    return sha.HexDigest();
}

// googletest builds a new fixture object for each test, so scripts, scenes and data written by one
// test are not seen by another. Within a test the folder is shared by all its runs.
class CommandLine : public ::testing::Test {
protected:
    TempDir dir;
};

}  // namespace

TEST_F(CommandLine, HelpIsGroupedAndVersionIsTheProjects) {
    const AppProcess::Exit help = RunAppToEnd({"--help"}, dir.Path());
    EXPECT_EQ(help.status, 0);
    // Each search starts where the previous heading was found, so headings that are all present
    // but in another order fail too.
    std::size_t at = 0;
    for (const char* heading : {"Usage: addon-app", "Modes:", "Scene and data:", "Network:",
                                "Test-mode ads:", "Timing:"}) {
        const std::size_t found = help.out.find(heading, at);
        EXPECT_NE(found, std::string::npos) << heading << " (in this order)\n" << help.out;
        // A missing heading leaves the position alone. The search would otherwise start from npos
        // and report all later headings as missing as well.
        if (found != std::string::npos) at = found;
    }
    // Each option is listed once, under its group, with its value name.
    for (const char* line :
         {"  --server URL ", "  --headless ", "  --ad-fill-rate F ", "  --fast ", "  --version "})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    EXPECT_EQ(help.out.find("\n}\n"), std::string::npos);

    const AppProcess::Exit version = RunAppToEnd({"--version"}, dir.Path());
    EXPECT_EQ(version.status, 0);
    // The whole output is compared, not searched, so an extra line or a missing final newline
    // fails. ADDON_APP_VERSION comes from the build, which keeps the number out of this test.
    EXPECT_EQ(version.out, std::string("addon-app ") + ADDON_APP_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST_F(CommandLine, BadOptionsExitWithStatus2NamingTheOptionAndTheValue) {
    std::filesystem::create_directories(dir.Path() / "readonly");
    // The folder "nowhere" is not created, so the screenshot has no place to be written. The path
    // is built here because the expected message repeats it in full.
    const std::string missingFolder = (dir.Path() / "nowhere" / "x.png").string();
    struct Case {
        std::vector<std::string> args;
        // A piece of the expected error text, not the whole of it. A piece that starts with "got"
        // comes from the middle of a message; the others follow directly after the "addon-app: "
        // prefix.
        std::string message;
    };
    // Several values sit just past a limit: 99x200 is one pixel under the least width of 100, and
    // 2340x1080 is wider than it is high. Scale 0.0001 turns 1080x2340 into 0.108 by 0.234 pixels,
    // which the message gives as 0x0, while scale 40 would need 43200x93600. "nan" and "inf" are
    // listed because they parse as floating-point numbers and need a refusal of their own.
    for (const Case& c : std::vector<Case>{
             {{"--headless", "--server", "example.com/files/"},
              "--server: needs an address with the scheme http, "
              "https or file"},
             {{"--headless", "--server", "example.com/files/"}, "got 'example.com/files/'"},
             {{"--headless", "--server", "ftp://127.0.0.1/files"}, "got 'ftp://127.0.0.1/files'"},
             {{"--headless", "--server", "http:///files"}, "got 'http:///files'"},
             {{"--headless", "--server"}, "--server"},
             {{"--headless", "--frame-time", "-1"},
              "--frame-time: needs a positive number, got '-1'"},
             {{"--headless", "--frame-time", "nan"},
              "--frame-time: needs a positive number, got 'nan'"},
             {{"--headless", "--timeout", "inf"}, "--timeout: needs a positive number, got 'inf'"},
             {{"--headless", "--stall-seconds", "1.5"},
              "--stall-seconds: needs a whole number of seconds"},
             {{"--headless", "--ad-fill-rate", "2"},
              "--ad-fill-rate: needs a number from 0 to 1, got '2'"},
             {{"--headless", "--review-outcome", "maybe"},
              "--review-outcome: is success, request-fails or "
              "launch-fails, got 'maybe'"},
             {{"--headless", "--package-id", "../elsewhere"},
              "--package-id: needs names of letters, digits and _ joined by dots "
              "(com.example.app), got '../elsewhere'"},
             {{"--headless", "--package-id", "settings.db"},
              "--package-id: is the name of one of the app's own files, got 'settings.db'"},
             {{Demo, "--phone", "2340x1080"}, "--phone: is landscape"},
             {{Demo, "--phone", "99x200"},
              "--phone: needs WIDTHxHEIGHT in pixels (100 to 8192), got '99x200'"},
             {{Demo, "--screenshot", "x.png", "--scale", "0.0001"},
              "--scale 0.0001 makes the 1080x2340 phone 0x0 "
              "pixels"},
             {{Demo, "--screenshot", "x.png", "--scale", "40"},
              "--scale 40 makes the 1080x2340 phone"},
             {{Demo, "--screenshot", missingFolder},
              "--screenshot: cannot write '" + missingFolder + "'"},
             {{Demo, "--script", "no-such.script"}, "--script: no readable file 'no-such.script'"},
             {{"--headless", "--assets-dir", "no-such-dir"},
              "--assets-dir: no directory 'no-such-dir'"},
             {{"--headless", "--quit-after", "1"}, "--quit-after is for the window"},
             {{"--headless", "--bogus"}, "unknown option '--bogus'"},
             {{}, "no mode given"},
         }) {
        const AppProcess::Exit r = RunAppToEnd(c.args, dir.Path());
        // EXPECT rather than ASSERT, so one option that is wrongly accepted does not hide the
        // results of the cases after it.
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.out << r.err;
        // For a "got" piece this looks for the bare prefix, since other words stand between the
        // prefix and the piece; the next check then looks for the piece itself. For the other
        // messages, prefix and text must be adjacent.
        EXPECT_NE(
            r.err.find("addon-app: " + (c.message.starts_with("got") ? std::string() : c.message)),
            std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Refused before anything ran: no log line, no data written.
        EXPECT_EQ(r.out, "") << c.message;
    }
}

TEST_F(CommandLine, GoodServerAddressesRunAndAFailedDownloadNamesTheAddressAndTheReason) {
    // Nothing listens on port 1: the connection is refused, and curl's reason is printed.
    struct Case {
        std::string server;
        std::string line;
        std::string reason;
    };
    for (const Case& c : std::vector<Case>{
             {"http://127.0.0.1:1/files/",
              "the download of http://127.0.0.1:1/files/demo-addon.mcaddon failed "
              "(ConnectionError): ",
              "Failed to connect to 127.0.0.1 port 1"},
             {"https://127.0.0.1:1",
              "the download of https://127.0.0.1:1/demo-addon.mcaddon failed (ConnectionError): ",
              "Failed to connect to 127.0.0.1 port 1"},
             {"file:///nonexistent",
              "the download of file:///nonexistent/demo-addon.mcaddon failed ", "nonexistent"},
         }) {
        const AppProcess::Exit r =
            RunAppToEnd({"--headless", "--fast", "--no-progress", "--server", c.server,
                         "--data-dir", (dir.Path() / "data").string()},
                        dir.Path());
        // Status 1, not 2, shows that the address was accepted and the load itself failed. The
        // AddonLoadResult line in the output confirms that the run got as far as reporting a
        // result.
        EXPECT_EQ(r.status, 1) << c.server << "\n" << r.err;
        EXPECT_NE(r.out.find("AddonLoadResult: "), std::string::npos) << c.server << "\n" << r.out;
        const auto line = r.err.find("addon-app: " + c.line);
        EXPECT_NE(line, std::string::npos) << r.err;
        // Searching from the message's own position ties the reason to this failure rather than to
        // earlier text. If the message was not found, the start is npos and this check fails too.
        EXPECT_NE(r.err.find(c.reason, line), std::string::npos) << r.err;
    }
}

TEST_F(CommandLine, ScriptAndScreenshotRunsStartFreshAndTheDemoIsFoundFromAnyFolder) {
    // Three separate folders, so that a file in the wrong place shows where it came from: xdg for
    // data kept between runs, tmp for a run's temporary data, and work as the folder the app is
    // started in.
    const std::filesystem::path xdg = dir.Path() / "xdg", tmp = dir.Path() / "tmp",
                                work = dir.Path() / "work";
    for (const auto& d : {xdg, tmp, work}) std::filesystem::create_directories(d);
    // These variables point the app's shared and temporary directories into the test's folder.
    // That keeps the user's real data out of the test, and lets the emptiness check on tmp see
    // nothing but what these runs left.
    const std::map<std::string, std::string> env{{"XDG_DATA_HOME", xdg.string()},
                                                 {"TMPDIR", tmp.string()}};
    WriteFile((work / "consent.script").string(),
              "wait 1\nscreenshot shot.png\ntap Canvas/SafeArea/ConsentPage/ContinueButton\n"
              "wait 2\n");
    // The same script twice: each run is a first run (the consent page is drawn the same both
    // times; a second run on the same data would start past it), and nothing of it stays behind.
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // The script is named without a folder, and its shot.png is read back from work, so both
        // relative names must resolve against the folder the app is started in.
        AppProcess app({Demo, "--script", "consent.script", "--fast", "--scale", "0.2"}, dir.Path(),
                       work, env);
        const AppProcess::Exit exit = app.Wait();
        ASSERT_EQ(exit.status, 0) << exit.out << exit.err;
        const std::string shot = ReadFile((work / "shot.png").string());
        // The first pass compares the picture with itself, so the real comparison is made in the
        // second pass. The check for an empty file is needed because two empty pictures would also
        // be equal.
        if (run == 0) first = shot;
        EXPECT_FALSE(shot.empty());
        EXPECT_TRUE(shot == first) << "the second run drew another picture";
        // This has to be checked before the headless install further down, which creates this same
        // folder on purpose.
        EXPECT_FALSE(std::filesystem::exists(xdg / "addon-app"))
            << "the shared data directory was used";
        EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the run's data directory was left behind";
    }
    // Without a scene and without --assets-dir, from another folder: the demo's assets are found
    // beside the program, and the install keeps its file in the shared data directory.
    AppProcess install({"--headless", "--fast", "--no-progress"}, dir.Path(), work, env);
    const AppProcess::Exit exit = install.Wait();
    EXPECT_EQ(exit.status, 0) << exit.out << exit.err;
    // The counterpart of the check in the loop: a headless run without --data-dir does use the
    // shared directory, and its file stays there after the process ends.
    EXPECT_TRUE(std::filesystem::exists(xdg / "addon-app" / "demo-addon.mcaddon"));
}

TEST_F(CommandLine, TheLayoutCheckTakesItsFolderBeforeOrAfterAndSceneJsonNamesItsFolder) {
    // Naming the scene file must work like naming its folder. The output is expected to show
    // "examples/minimal: " in both cases, not the path of scene.json.
    const std::string sceneJson = std::string(Minimal) + "/scene.json";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--check-layout", Minimal, "--phone", "720x1280"},
             {Minimal, "--check-layout", "--phone", "720x1280"},
             {"--check-layout", "--phone", "720x1280", Minimal},
             {"--check-layout", sceneJson, "--phone", "720x1280"},
         }) {
        const AppProcess::Exit r = RunAppToEnd(args, dir.Path());
        // Reading args[0] and args[1] relies on each list in the table having at least two
        // entries.
        EXPECT_EQ(r.status, 0) << args[0] << " " << args[1] << "\n" << r.out << r.err;
        // A search for the end of the path is enough, because what stands before
        // "examples/minimal" depends on where the sources are.
        EXPECT_NE(r.out.find("examples/minimal: layout check on 720x1280"), std::string::npos)
            << r.out;
    }
    const AppProcess::Exit check = RunAppToEnd({sceneJson, "--check"}, dir.Path());
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("examples/minimal: no problems"), std::string::npos) << check.out;
}

TEST_F(CommandLine, OptionsThatCannotGoTogetherAreRefusedNamingBoth) {
    const std::string script = (dir.Path() / "a.script").string();
    // The script must really exist, since an unreadable one is refused with a message of its own,
    // which could come in place of the one about the pair.
    WriteFile(script, "quit\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The order in a message need not follow the command line: "--check-layout" given before
    // "--check" is still reported as "--check and --check-layout". The table also holds options
    // that do not fit the chosen mode, a second scene folder and a missing one. For the language
    // "fr" just the option's name is checked, so the list of languages can grow without a change
    // here.
    for (const Case& c : std::vector<Case>{
             {{Demo, "--script", script, "--screenshot", "x.png"},
              "--script and --screenshot cannot go together"},
             {{Demo, "--script", script, "--headless"},
              "--script and --headless cannot go together"},
             {{Demo, "--screenshot", "x.png", "--headless"},
              "--screenshot and --headless cannot go together"},
             {{"--check", Demo, "--list-objects"}, "--check and --list-objects cannot go together"},
             {{"--check-layout", Demo, "--check"}, "--check and --check-layout cannot go together"},
             {{"--check-layout", Demo, "--script", script},
              "--check-layout runs no scene; leave out --script"},
             {{"--check-layout", Demo, "--language", "pt"},
              "--check-layout runs no scene; leave out --language (the layout check lays out every "
              "language)"},
             {{"--list-objects", Demo, "--watch"},
              "--list-objects runs no scene; leave out --watch"},
             {{"--check-layout", Demo, Minimal}, "one scene directory only"},
             {{"--check-layout"}, "--check-layout needs a SCENE_DIR"},
             {{"--check-layout", "--phone", "720x1280", "nowhere"},
              "--check-layout: no directory 'nowhere'"},
             {{Demo, "--script", script, "--watch"},
              "--watch is for the window: leave it out with --script"},
             {{"--headless", "--capture", "x.png"},
              "--capture is for the window: leave it out with --headless"},
             {{Demo, "--open"}, "--open is for --headless"},
             {{"--headless", "--language", "fr"}, "--language: "},
         }) {
        const AppProcess::Exit r = RunAppToEnd(c.args, dir.Path());
        EXPECT_EQ(r.status, 2) << c.message << "\n" << r.out << r.err;
        EXPECT_NE(r.err.find("addon-app: " + c.message), std::string::npos) << r.err;
        // An empty output shows that the refusal came before the scene was loaded or checked, as
        // those modes print their findings there.
        EXPECT_EQ(r.out, "") << c.message;
    }
}

TEST_F(CommandLine, LanguageStartsTheAppInItAndStaysTheStoredChoice) {
    const std::string script = (dir.Path() / "title.script").string();
    // The script reads the title and quits without tapping anything, so the runs differ just in
    // the language option and in what earlier runs stored.
    WriteFile(script, "wait 1 frames\nget Canvas/ConsentPage/Text Text.text\n");
    // One data directory for all three runs, as the stored language has to carry over from one to
    // the next.
    const std::string data = (dir.Path() / "data").string();
    // The locale says Indonesian; the option wins over it and over the choice stored before, and
    // a run without it keeps the last one given, as a pick in the dropdown is kept.
    const std::map<std::string, std::string> env{{"LC_ALL", "id_ID.UTF-8"}};
    // The order matters. "en" must win over the Indonesian locale, "pt" must win over the stored
    // "en", and the last run, without the option, must show the Portuguese title again from the
    // stored choice.
    for (const auto& [language, title] : std::vector<std::pair<std::string, std::string>>{
             {"en", "Ads keep this app free."},
             {"pt", "Os anúncios mantêm este app gratuito."},
             {"", "Os anúncios mantêm este app gratuito."}}) {
        std::vector<std::string> args{Minimal, "--script", script, "--fast", "--data-dir", data};
        // An empty entry means that the option is left out altogether, not passed with an empty
        // value.
        if (!language.empty()) args.insert(args.end(), {"--language", language});
        AppProcess app(args, dir.Path(), {}, env);
        const AppProcess::Exit r = app.Wait();
        EXPECT_EQ(r.status, 0) << language << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find("value Canvas/ConsentPage/Text Text.text " + title), std::string::npos)
            << language << "\n"
            << r.out;
    }
}

TEST_F(CommandLine, AnAddonNamedOnTheCommandLineIsNotHeldToTheScenesSizeAndHash) {
    // A copy of the minimal example whose loader gives the size and hash of its own file.
    const std::filesystem::path scene = dir.Path() / "scene";
    // The test edits scene.json and replaces an addon file, so it works on a copy and leaves the
    // example in the source tree as it was.
    std::filesystem::copy(Minimal, scene, std::filesystem::copy_options::recursive);
    const std::string own = ReadFile((scene / "assets/my-addon.mcaddon").string());
    std::string json = ReadFile((scene / "scene.json").string());
    const std::string at = "\"isLoadFromServer\": false,";
    // Stops the test if the example's wording has changed; replace() at npos would throw
    // std::out_of_range instead of giving a clear failure.
    ASSERT_NE(json.find(at), std::string::npos);
    // The searched text is put back with the two new keys after it. It ends in a comma and so does
    // the addition, so the keys that follow stay valid JSON.
    json.replace(json.find(at), at.size(),
                 at + " \"modSize\": " + std::to_string(own.size()) + ", \"modSha256\": \"" +
                     Sha256Of(own) + "\",");
    WriteFile((scene / "scene.json").string(), json);
    WriteFile((scene / "assets/other.mcaddon").string(), AddonArchive(4096, 'b'));

    // Each addon name gets its own data directory, such as "data-other.mcaddon", so the two
    // installs in the loop cannot find each other's files.
    auto install = [&](const std::string& name) {
        return RunAppToEnd({scene.string(), "--headless", "--fast", "--no-progress", "--addon",
                            name, "--data-dir", (dir.Path() / ("data-" + name)).string()},
                           dir.Path());
    };
    // The scene's own file passes its checks; another file is taken without them.
    for (const std::string name : {"my-addon.mcaddon", "other.mcaddon"}) {
        const AppProcess::Exit r = install(name);
        EXPECT_EQ(r.status, 0) << name << "\n" << r.out << r.err;
        EXPECT_NE(r.out.find("AddonLoadResult: Success"), std::string::npos) << name << r.out;
    }
    // Named the same as in the scene, the file is still held to them.
    WriteFile((scene / "assets/my-addon.mcaddon").string(), AddonArchive(4096, 'c'));
    // This reuses the data directory of the earlier successful install of the same name, so the
    // refusal must hold even where a good copy was installed before.
    const AppProcess::Exit changed = install("my-addon.mcaddon");
    // Status 1 marks a failed load. A refused command line would give 2, so the check also shows
    // that naming the scene's own file with --addon is still a valid request.
    EXPECT_EQ(changed.status, 1) << changed.out << changed.err;
    EXPECT_NE(changed.out.find("AddonLoadResult: UnknownError"), std::string::npos) << changed.out;
}
