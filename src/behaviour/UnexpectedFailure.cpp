#include "UnexpectedFailure.h"

#include "MessageBoxes.h"

#include <exception>
#include <new>
#include <string>
#include <system_error>

namespace {

const std::string Unfinished = "What Bunkwick was doing was left unfinished. If this happens again, close Bunkwick "
                               "and start it again.";

} // namespace

void runShowingFailures(MessageBoxes& boxes, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        boxes.error("Bunkwick ran out of memory.",
                    "What it was doing was left unfinished. Close other programs to free memory, then try again.");
    } catch (const std::system_error& failure) {
        // A thread the system would not start, for one.
        boxes.error("The system refused Bunkwick something it needed (" + std::string(failure.what()) + ").",
                    Unfinished);
    } catch (const std::exception& failure) {
        boxes.error("Bunkwick met a failure it did not expect (" + std::string(failure.what()) + ").", Unfinished);
    } catch (...) {
        boxes.error("Bunkwick met a failure it did not expect.", Unfinished);
    }
}
