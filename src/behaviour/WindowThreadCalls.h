#pragma once

#include <functional>
#include <memory>
#include <mutex>

// Hands calls that come back on other threads (a desktop that refuses a
// file after the press was handled) to the window's thread, for as long as
// the window is there. Once it has closed, a call from any thread is
// dropped instead of reaching for a window, or an application, that is gone.
// A thread may hold the handing-on function longer than this object lives.
class WindowThreadCalls {
public:
    // `post` queues a call for the window's thread; it is used only while
    // the window is open.
    using Post = std::function<void(std::function<void()>)>;

    explicit WindowThreadCalls(Post post);
    // Closes: from here on nothing is handed on.
    ~WindowThreadCalls();
    WindowThreadCalls(const WindowThreadCalls&) = delete;
    WindowThreadCalls& operator=(const WindowThreadCalls&) = delete;

    // The function that hands a call on; safe to call from any thread, at
    // any time, also after this object has gone.
    Post handOn() const;

    // Once this returns, no call is being handed on and none will be: a
    // hand-on under way on another thread has finished first.
    void close();

private:
    struct State {
        std::mutex mutex;
        Post post;
    };
    std::shared_ptr<State> m_state;
};

// A window's services with the calls that come back on other threads handed
// on by `calls`.
template <typename Services>
Services withCallsHandedOnBy(Services services, const WindowThreadCalls& calls)
{
    services.runOnWindowThread = calls.handOn();
    return services;
}
