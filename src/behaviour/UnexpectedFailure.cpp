#include "UnexpectedFailure.h"

#include "MessageBoxes.h"
#include "Placed.h"

#include <exception>
#include <new>
#include <string>
#include <system_error>

namespace {

const char* const Unfinished = rules::untranslated("What Bunkwick was doing was left unfinished. If this happens "
                                                  "again, close Bunkwick and start it again.");

} // namespace

void runShowingFailures(MessageBoxes& boxes, const std::function<void()>& handler)
{
    const rules::Words& words = boxes.words();
    try {
        handler();
    } catch (const std::bad_alloc&) {
        boxes.error(words.text("Bunkwick ran out of memory."),
                    words.text("What it was doing was left unfinished. Close other programs to free memory, then try "
                               "again."));
    } catch (const std::system_error& failure) {
        // A thread the system would not start, for one.
        // TRANSLATORS: %1$s is the system's own words on what it refused.
        boxes.error(rules::placed(words.text("The system refused Bunkwick something it needed (%1$s)."), {failure.what()}),
                    words.text(Unfinished));
    } catch (const std::exception& failure) {
        // TRANSLATORS: %1$s is the failure in the words of the code that met it.
        boxes.error(rules::placed(words.text("Bunkwick met a failure it did not expect (%1$s)."), {failure.what()}),
                    words.text(Unfinished));
    } catch (...) {
        boxes.error(words.text("Bunkwick met a failure it did not expect."), words.text(Unfinished));
    }
}
