// Saves the name "NEW" into the library FILE, and stops at the step STEP
// (0 held, 1 checked, 2 written, 3 flushed) until the test ends it there.
// Usage: save-until FILE STEP
#include "FileRead.h"
#include "FileWrite.h"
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
    const auto stopAt = static_cast<platform::SaveStep>(std::atoi(argv[2]));
    const auto stopHere = [&](platform::SaveStep step) {
        if (step == stopAt)
            reportAndWait("reached");
    };
    const platform::FileWriteResult result =
        platform::replaceFileContents(argv[1], image, platform::ExpectedContent(file.bytes), stopHere);
    return result.status == platform::FileWriteResult::Status::Ok ? 0 : 1;
}
