/*
 * Kills a save with SIGKILL at one point after another and checks that the library is then wholly
 * old or wholly new. A run without faults first records the calls a save makes; each call in that
 * trace becomes a kill point, joined by a few byte counts inside the copy. For each point a child
 * process saves in a fresh folder and is killed, and the parent examines what is left and saves
 * again.
 */
#include "ChildProcess.h"
#include "FaultySystemCalls.h"
#include "LibraryFolderTest.h"
#include "ReplaceFileContents.h"
#include "TemporaryFile.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>

namespace {

using platform::replaceFileContents;

struct KillPoint {
    std::string name;
    std::function<void(FaultySystemCalls&)> arrange;
    bool afterRename;
};

// Writes go out in pieces, so that calls fall inside the data as well.
constexpr std::size_t writePiece = 8192;

class KillDuringSave : public LibraryFolderTest {
protected:
    // One run without faults: every call a save makes, in order.
    std::vector<Step> callsOfASave()
    {
        // The dry run must use the same contents and write limit as the killed runs, or an index
        // in its trace would name a different call there.
        TemporaryFolder dry;
        dry.write(library, oldImage);
        FaultySystemCalls calls;
        calls.limitWritesTo(writePiece);
        const platform::FileWriteResult result = replaceFileContents(dry.at(library), newImage, oldImage, calls);
        EXPECT_EQ(result.status, Status::Ok) << result.detail;
        return calls.trace();
    }

    std::vector<KillPoint> killPoints()
    {
        const std::vector<Step> trace = callsOfASave();
        // With the rename at index 9, say, a kill after call 8 leaves the old library and one
        // after call 9 the new. Without a rename the index is the trace's size, so each point
        // expects the old one.
        const auto rename = std::find(trace.begin(), trace.end(), Step::Rename);
        const std::size_t renameIndex = static_cast<std::size_t>(rename - trace.begin());
        EXPECT_NE(rename, trace.end());
        std::vector<KillPoint> points;
        for (std::size_t i = 0; i < trace.size(); ++i)
            points.push_back({"after call " + std::to_string(i) + " (" + stepName(trace[i]) + ")",
                              [i](FaultySystemCalls& calls) { calls.killAfterCall(i); }, i >= renameIndex});
        const std::size_t size = newImage.size();
        // 8191 and 8193 fall one byte either side of the first piece's end. newImage must be
        // longer than 8193 bytes for each count to stop short of the whole copy, and so before the
        // rename.
        for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, writePiece - 1, writePiece + 1, size / 2, size - 1})
            points.push_back({"after byte " + std::to_string(bytes) + " of the copy",
                              [bytes](FaultySystemCalls& calls) { calls.killAfterWriting(bytes); }, false});
        return points;
    }
};

// A copy left by a process that was killed is hidden and named as one, so it
// is never taken for the library.
bool isLeftCopy(const std::string& name)
{
    return name.rfind(std::string(".") + "FileManager.dll" + platform::TemporaryFile::namePart, 0) == 0;
}

TEST_F(KillDuringSave, LeavesTheOldOrTheNewLibraryAtEveryPoint)
{
    const std::vector<KillPoint> points = killPoints();
    std::size_t intact = 0;
    std::size_t copiesLeftBehind = 0;
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.name);
        TemporaryFolder place;
        place.write(library, oldImage, 0640);
        const std::string path = place.at(library);

        ChildProcess saver([&] {
            FaultySystemCalls calls;
            calls.limitWritesTo(writePiece);
            point.arrange(calls);
            replaceFileContents(path, newImage, oldImage, calls);
            return 0;
        });
        const ChildProcess::Ending ending = saver.wait();

        // A child that was never killed would return 0, and its point would prove nothing.
        EXPECT_EQ(ending.signal, SIGKILL);
        const std::string onDisk = place.read(library);
        if (onDisk == oldImage || onDisk == newImage)
            ++intact;
        // Stricter than the count above: a whole library of the wrong age still counts as intact
        // but fails here.
        EXPECT_EQ(onDisk, point.afterRename ? newImage : oldImage);
        for (const std::string& name : place.entries()) {
            if (name == library)
                continue;
            EXPECT_TRUE(isLeftCopy(name)) << name;
            ++copiesLeftBehind;
        }
        // Whatever was left, the next save goes through.
        const platform::FileWriteResult next = replaceFileContents(path, newImage, onDisk);
        EXPECT_EQ(next.status, Status::Ok) << next.detail;
        EXPECT_EQ(place.read(library), newImage);
    }
    RecordProperty("kill_points", static_cast<int>(points.size()));
    RecordProperty("libraries_intact", static_cast<int>(intact));
    RecordProperty("copies_left_behind", static_cast<int>(copiesLeftBehind));
    std::cout << "kill points: " << points.size() << ", libraries intact: " << intact
              << ", hidden copies left behind: " << copiesLeftBehind << '\n';
    EXPECT_EQ(intact, points.size());
}

} // namespace
