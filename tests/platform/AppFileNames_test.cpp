/*
 * Checks which bare file names count as the app's own files and how they are described. The two
 * tests work on tables of names and hold both answers together: a known name gives true and a
 * description, another name gives false and an empty description. A name has to match as a whole,
 * with the case of its letters ignored.
 */
#include "platform/AppFileNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::AppFileNames;

TEST(AppFileNames, TheAppsOwnFilesAndTheirShapesAreKnownWhateverTheCaseOfTheirLetters) {
    // Temporary downloads are known by shape, not by a fixed name: a dot, six letters or digits,
    // then .part or .resume. Nothing needs to stand before the first dot, so .a1B2c3.part matches
    // too.
    const struct {
        std::string name;
        std::string what;
    } cases[] = {
        {"settings.db", "the settings store"},
        {"Settings.DB", "the settings store"},
        {"settings.db-wal", "a file of the settings store"},
        {"settings.db-shm", "a file of the settings store"},
        {"SETTINGS.DB-JOURNAL", "a file of the settings store"},
        {"app.log", "the log"},
        {"App.Log", "the log"},
        {"error-reports.jsonl", "the error reports"},
        {"Error-Reports.JSONL", "the error reports"},
        {"device", "the desktop's device folder"},
        {"pack.mcaddon.a1B2c3.part", "a partial download"},
        {"pack.mcaddon.A1B2C3.PART", "a partial download"},
        {".a1B2c3.part", "a partial download"},
        {"pack.mcaddon.zZ09aa.resume", "the resume record of a partial download"},
        {"x.ABCDEF.Resume", "the resume record of a partial download"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(AppFileNames::IsAppFile(c.name));
        EXPECT_EQ(AppFileNames::WhatItIs(c.name), c.what);
    }
}

TEST(AppFileNames, AddonNamesThatOnlyLookLikeThemAreNone) {
    // The near misses pin the shape down: abcde has five characters and abcdefg seven, abc-ef has
    // six but one is a dash, and pack_abcdef.part lacks the dot before the six.
    for (const std::string name : {"pack.mcaddon",
                                   "settings.db.mcaddon",
                                   "my settings.db",
                                   "settings.dbx",
                                   "settings.db-",
                                   "settings.db~",
                                   "app.log.mcpack",
                                   "app.logs",
                                   "error-reports.json",
                                   "devices",
                                   "pack.mcaddon.part",
                                   "pack.abcde.part",
                                   "pack.abcdefg.part",
                                   "pack.abc-ef.part",
                                   "pack_abcdef.part",
                                   "pack.abcdef.partial",
                                   "pack.abcdef.resumes",
                                   "part",
                                   ".part",
                                   "settings.db\xc3\xa9",
                                   ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AppFileNames::IsAppFile(name));
        EXPECT_EQ(AppFileNames::WhatItIs(name), "");
    }
}

}  // namespace
