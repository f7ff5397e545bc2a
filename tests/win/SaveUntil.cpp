// Saves the name "NEW" into the library FILE, and stops at the step STEP
// (0 held, 1 checked, 2 written, 3 flushed) until the test ends it there.
// Usage: save-until FILE STEP
#include "FileRead.h"
#include "ReplaceFileContents.h"
#include "SaveSteps.h"
#include "WaitForInput.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const platform::FileReadResult file = platform::readWholeFile(argv[1]);
    if (file.status != platform::FileReadResult::Status::Ok)
        return 3;
    std::string image = file.bytes;
    image.replace(38520, 3, "NEW");
    const auto stopAt = static_cast<save::SaveStep>(std::atoi(argv[2]));
    const auto stopHere = [&](save::SaveStep step) {
        if (step == stopAt)
            reportAndWait("reached");
    };
    const save::FileWriteResult result =
        save::replaceFileContents(rules::englishWords(), argv[1], image, rules::ExpectedBytes(file.bytes), platform::holdFile, stopHere);
    return result.status == save::FileWriteResult::Status::Ok ? 0 : 1;
}
