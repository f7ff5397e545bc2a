// How long the chooser takes to answer the player who closes it while its
// search is stuck in a drive that never answers: from Escape, Cancel or the
// close box to the window gone and destroyed, when the program can go on to
// its next box. The goal is 100 ms whatever the search is stuck in. Runs on
// Qt's offscreen platform; the stuck search is let go after each closing,
// outside the time measured.

#include "QtChooserWindow.h"
#include "RecordingMessageBoxes.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

enum class Closing { Escape, Cancel, CloseBox };

void closeWhileStuck(benchmark::State& state, Closing closing)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::promise<void> entered;
        std::promise<void> releaser;
        std::shared_future<void> release = releaser.get_future().share();
        ChooserServices services;
        services.findCopies = [&entered, release](const std::atomic<bool>&, const gamesearch::CopyFound&) {
            entered.set_value();
            release.wait();
            return gamesearch::SearchResult{};
        };
        RecordingMessageBoxes boxes;
        auto window = std::make_unique<QtChooserWindow>(services, boxes);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()) || entered.get_future().wait_for(std::chrono::seconds(10))
                                                               != std::future_status::ready)
            throw std::runtime_error("the chooser did not come up with its search running");
        state.ResumeTiming();

        switch (closing) {
        case Closing::Escape:
            QTest::keyClick(window.get(), Qt::Key_Escape);
            break;
        case Closing::Cancel:
            QTest::mouseClick(window->btnCancel, Qt::LeftButton);
            break;
        case Closing::CloseBox:
            window->close();
            break;
        }
        const bool hidden = !window->isVisible();
        window.reset();

        state.PauseTiming();
        releaser.set_value();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (TfrmChooser::SearchesLeftRunning() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        if (!hidden || TfrmChooser::SearchesLeftRunning() > 0)
            throw std::runtime_error("the chooser stayed open, or its search did not end once let go");
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(closeWhileStuck, escape, Closing::Escape)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(closeWhileStuck, cancel, Closing::Cancel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(closeWhileStuck, close_box, Closing::CloseBox)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
