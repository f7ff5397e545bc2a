// A program that leaks as the program under test might: an object of a class
// of its own derived from QObject, and a plain block, both made while Qt
// dispatches an event, after Qt has made what it keeps until the end. Run
// under the suppressions in force, LeakSanitizer must report both.
#include <QApplication>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

class LeakedWatcher : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

namespace {

// Sizes no allocation of Qt's is likely to share, so that the reports can
// be told apart by them alone.
constexpr std::size_t PlainBlockSize = 4243;

// Kept where the optimiser cannot see that they are never read, then
// forgotten, so that nothing points to the blocks at exit.
void* volatile lastWatcher = nullptr;
void* volatile lastBlock = nullptr;

[[gnu::noinline]] void leakWatcher()
{
    lastWatcher = new LeakedWatcher;
    lastWatcher = nullptr;
}

[[gnu::noinline]] void leakPlainBlock()
{
    lastBlock = std::malloc(PlainBlockSize);
    lastBlock = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::printf("watcher %zu bytes, block %zu bytes\n", sizeof(LeakedWatcher), PlainBlockSize);
    std::fflush(stdout);
    QTimer::singleShot(0, &application, [&] {
        leakWatcher();
        leakPlainBlock();
        application.quit();
    });
    return QApplication::exec();
}

#include "LeakingProgram.moc"
