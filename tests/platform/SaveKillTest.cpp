/*
 * Kills a save after each call that it makes and checks that the library is then wholly old or
 * wholly new. A run without faults gives the list of calls, and killPoints turns it into one kill
 * per call, plus one inside the write before its bytes are out. Each kill falls on a child process
 * working in a fresh folder, while the parent reads what is left and then saves again without
 * faults.
 */
#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "HoldThrough.h"
#include "LibraryFolderTest.h"
#include "SaveSteps.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>

namespace {

using save::replaceFileContents;

struct KillPoint {
    std::string name;
    std::function<void(FaultySystemCalls&)> arrange;
    bool afterWriting; // the new bytes have been handed to the kernel
};

// What an earlier version left when it was killed while saving: a full copy
// beside the library. Each save here finds one, so that removing it is one
// of the steps a kill can fall on.
constexpr const char* leftover = ".FileManager.dll.bunkwick-Ab12Cd";

class KillDuringSave : public LibraryFolderTest {
protected:
    // One run without faults: every call a save makes, in order.
    std::vector<Step> callsOfASave()
    {
        TemporaryFolder dry;
        dry.write(library, oldImage);
        dry.write(leftover, newImage);
        FaultySystemCalls calls;
        const save::FileWriteResult result = replaceFileContents(rules::englishWords(), dry.at(library), newImage, oldImage, platform::holdingThrough(calls));
        // EXPECT is used because ASSERT works only in functions that return void.
        EXPECT_EQ(result.status, Status::Ok) << result.detail;
        EXPECT_EQ(dry.entries(), std::vector<std::string>{library});
        return calls.trace();
    }

    // A kill point is an index into the trace of the dry run, so it means the same call in the
    // child only while both saves start from the same files and bytes and make their calls in the
    // same order.
    std::vector<KillPoint> killPoints()
    {
        const std::vector<Step> trace = callsOfASave();
        const auto write = std::find(trace.begin(), trace.end(), Step::WriteBytes);
        EXPECT_NE(write, trace.end());
        EXPECT_NE(std::find(trace.begin(), trace.end(), Step::RemoveLeftover), trace.end());
        // The kill comes after its call, so the write's own index already counts as written. Were
        // the write call 5, kills after calls 0 to 4 would expect the old bytes and those from 5
        // on the new ones.
        const std::size_t writeIndex = static_cast<std::size_t>(write - trace.begin());
        std::vector<KillPoint> points;
        for (std::size_t i = 0; i < trace.size(); ++i)
            points.push_back({"after call " + std::to_string(i) + " (" + stepName(trace[i]) + ")",
                              [i](FaultySystemCalls& calls) { calls.killAfterCall(i); }, i >= writeIndex});
        // The loop above has no point between the start of the write and its bytes; this one fills
        // the gap and expects the old library.
        points.push_back({"inside the write, before its bytes",
                          [](FaultySystemCalls& calls) { calls.killAfterWriting(0); }, false});
        return points;
    }
};

TEST_F(KillDuringSave, LeavesTheOldOrTheNewLibraryAndNothingTheNextSaveKeeps)
{
    const std::vector<KillPoint> points = killPoints();
    std::size_t intact = 0;
    std::size_t leftoversAfterNextSave = 0;
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.name);
        TemporaryFolder place;
        place.write(library, oldImage, 0640);
        place.write(leftover, newImage, 0600);
        const std::string path = place.at(library);

        ChildProcess saver([&] {
            FaultySystemCalls calls;
            point.arrange(calls);
            replaceFileContents(rules::englishWords(), path, newImage, oldImage, platform::holdingThrough(calls));
            // Reached only when no kill came, and the check for SIGKILL below then fails the
            // point.
            return 0;
        });
        const ChildProcess::Ending ending = saver.wait();

        EXPECT_EQ(ending.signal, SIGKILL);
        const std::string onDisk = place.read(library);
        if (onDisk == oldImage || onDisk == newImage)
            ++intact;
        EXPECT_EQ(onDisk, point.afterWriting ? newImage : oldImage);
        // The old leftover may still be there, since the kill can fall before its removal. A file
        // by another name would be something this save had added.
        for (const std::string& name : place.entries())
            EXPECT_TRUE(name == library || name == leftover) << name;
        // Whatever was left, the next save goes through and leaves the library alone.
        const save::FileWriteResult next = replaceFileContents(rules::englishWords(), path, newImage, oldImage);
        // The old bytes are expected even where the killed save got the new ones in, and that must
        // pass as Ok rather than as someone else's change.
        EXPECT_EQ(next.status, Status::Ok) << next.detail;
        EXPECT_EQ(place.read(library), newImage);
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
        // The library is one of the entries, so what remains after taking one off is the number of
        // stray files.
        leftoversAfterNextSave += place.entries().size() - 1;
    }
    RecordProperty("kill_points", static_cast<int>(points.size()));
    RecordProperty("libraries_intact", static_cast<int>(intact));
    RecordProperty("leftovers_after_next_save", static_cast<int>(leftoversAfterNextSave));
    std::cout << "kill points: " << points.size() << ", libraries intact: " << intact
              << ", leftovers after the next save: " << leftoversAfterNextSave << '\n';
    EXPECT_EQ(intact, points.size());
    EXPECT_EQ(leftoversAfterNextSave, 0u);
}

} // namespace
