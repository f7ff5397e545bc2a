#include "WindowThreadCalls.h"

WindowThreadCalls::WindowThreadCalls(Post post)
    : m_state(std::make_shared<State>())
{
    m_state->post = std::move(post);
}

WindowThreadCalls::~WindowThreadCalls()
{
    close();
}

WindowThreadCalls::Post WindowThreadCalls::handOn() const
{
    return [state = m_state](std::function<void()> call) {
        // Held while the call is queued, so that the window cannot close in
        // the middle of it.
        const std::lock_guard<std::mutex> lock(state->mutex);
        if (state->post)
            state->post(std::move(call));
    };
}

void WindowThreadCalls::close()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->post = nullptr;
}
