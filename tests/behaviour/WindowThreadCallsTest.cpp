#include "WindowThreadCalls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The window's queue: calls wait there until the window's thread runs them.
struct Queue {
    std::vector<std::function<void()>> waiting;
    WindowThreadCalls::Post post()
    {
        return [this](std::function<void()> call) { waiting.push_back(std::move(call)); };
    }
};

TEST(WindowThreadCalls, HandsACallFromAnotherThreadToTheWindowsQueue)
{
    Queue queue;
    WindowThreadCalls calls(queue.post());
    int ran = 0;
    std::thread([handOn = calls.handOn(), &ran] { handOn([&ran] { ++ran; }); }).join();
    EXPECT_EQ(ran, 0) << "not run on the thread that answered";
    ASSERT_EQ(queue.waiting.size(), 1u);
    queue.waiting[0]();
    EXPECT_EQ(ran, 1);
}

TEST(WindowThreadCalls, HandsNothingOnOnceTheWindowHasClosed)
{
    Queue queue;
    WindowThreadCalls calls(queue.post());
    const WindowThreadCalls::Post handOn = calls.handOn();
    calls.close();
    std::thread([handOn] { handOn([] {}); }).join();
    EXPECT_TRUE(queue.waiting.empty());
}

// The opener's thread keeps its copy after the window has gone, whose
// going closes it too.
TEST(WindowThreadCalls, ACopyThatOutlivesTheWindowDropsTheCall)
{
    auto posted = std::make_shared<int>(0);
    auto calls = std::make_unique<WindowThreadCalls>([posted](std::function<void()>) { ++*posted; });
    const WindowThreadCalls::Post handOn = calls->handOn();
    calls.reset();
    std::thread([handOn] { handOn([] {}); }).join();
    EXPECT_EQ(*posted, 0);
}

} // namespace
