/*
 * Checks how files are found, read and written, using real files in a data folder and a saves
 * folder. A lookup tries the search paths in order, and merely looking for a file is silent, while
 * failing to read one is reported. Writes go through a draft file named after the process, so that
 * a failure leaves neither a partial file nor a draft. UserDefaults are tested on the same saves
 * folder.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FileSystemTest = EngineTest;

TEST_F(FileSystemTest, TheFirstMatchOfTheSearchPathsWins) {
    FileSystem& files = FileSystem::shared();
    const std::string localised = writeDataFile("Localised/logo.png", "");
    const std::string plain = writeDataFile("Menu/logo.png", "");
    const std::string spaced = writeDataFile("Menu/Flying Heroes/ace-hd.png", "");
    // Search paths may be absolute or relative to the data folder, and one that does not exist is
    // passed over.
    files.setSearchPaths({"Absent", dataFolder_.path() + "Localised", "Menu"});

    EXPECT_EQ(files.find("logo.png"), localised);
    EXPECT_EQ(files.find(plain), plain);
    EXPECT_EQ(files.find("Menu/logo.png"), plain);
    // The doubled slash is ignored, and a name ending in .pvr.ccz finds the .png file of the same
    // name.
    EXPECT_EQ(files.find("Flying Heroes//ace-hd.pvr.ccz"), spaced);
    for (const char* name : {"Logo.png", "Flying Heroes", "", "/logo.png"}) EXPECT_FALSE(files.exists(name)) << name;

    // New paths must also replace earlier results, or "logo.png" would still lead to the localised
    // file.
    files.setSearchPaths({"Menu"});
    EXPECT_EQ(files.find("logo.png"), plain);
}

TEST_F(FileSystemTest, OnlyAFileThatIsNeededIsAProblemAndOnlyOnce) {
    FileSystem::shared().find("optional.png");
    FileSystem::shared().read("needed.png");
    FileSystem::shared().read("needed.png");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("needed.png")));
}

TEST_F(FileSystemTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
    // "taken" is a folder with a file in it, so the finished draft cannot take its place and has
    // to be deleted.
    savesFolder_.write("taken/inner", "old");
    EXPECT_FALSE(writeFileSafely(savesFolder_.path() + "taken", "new"));
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("taken")));
    EXPECT_THAT(listFolder(savesFolder_.path()), ElementsAre("taken"));
}

TEST_F(FileSystemTest, WhatCannotBeReadOrHoldsNothingToWriteIsRefusedWithAWarning) {
    const std::string folder = savesFolder_.path();
    savesFolder_.write("inner/file", "");
    const std::string huge = savesFolder_.write("huge.plist", "");
    std::filesystem::resize_file(huge, (64 << 20) + 1);  // sparse, so it takes no room
    for (const std::string& path : {folder + "absent.plist", folder + "inner", huge}) {
        warnings_.clear();
        EXPECT_FALSE(readFile(path)) << path;
        EXPECT_TRUE(readPropertyList(path).isNull()) << path;
        // The path appears twice because each of the two readers gives its own warning.
        EXPECT_THAT(warnings_, ElementsAre(HasSubstr(path), HasSubstr(path))) << path;
    }

    warnings_.clear();
    EXPECT_FALSE(writePropertyList(Value(), folder + "empty.plist"));
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("empty.plist")));
    EXPECT_FALSE(std::filesystem::exists(folder + "empty.plist"));
}

TEST_F(FileSystemTest, AWriteClearsTheDraftsThatEndedGamesLeftOfTheSameFile) {
    // The child exits at once and is reaped, which yields the id of a process that has ended. It
    // uses _exit so that it does not run the test program's exit handlers or flush its copied
    // buffers.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string endedDraft = ".plist." + std::to_string(ended) + ".tmp";
    // The parent process is still running, so a draft bearing its id may be in use and must stay.
    // The other file's draft stays too, although its process has ended.
    const std::string runningDraft = "slot.plist." + std::to_string(getppid()) + ".tmp";
    for (const std::string& name : {"slot" + endedDraft, runningDraft, "other" + endedDraft}) {
        savesFolder_.write(name, "<plist><dict>");
    }

    EXPECT_TRUE(writeFileSafely(savesFolder_.path() + "slot.plist", "new"));
    EXPECT_THAT(listFolder(savesFolder_.path()), ElementsAre("other" + endedDraft, "slot.plist", runningDraft));
}

TEST_F(FileSystemTest, UserDefaultsOutlastARunAndSurviveADamagedFile) {
    savesFolder_.write("UserDefaults.plist", "<plist><dict>");
    EXPECT_EQ(UserDefaults::shared().getInt("Slot", 7), 7);
    UserDefaults::shared().setInt("Slot", 2);
    UserDefaults::shared().setBool("musicOn", false);

    // A second object stands for the next run and sees the values without any explicit save, so
    // the setters have already written them. The defaults differ from the stored values, so a lost
    // value would show.
    UserDefaults nextRun;
    EXPECT_EQ(nextRun.getInt("Slot", 7), 2);
    EXPECT_FALSE(nextRun.getBool("musicOn", true));
}

}  // namespace
}  // namespace engine
