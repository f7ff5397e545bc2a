#pragma once

namespace platform {

// A COM object that is released on every way out.
template <typename Interface>
class ComObject {
public:
    ComObject() = default;
    ~ComObject()
    {
        if (m_object)
            m_object->Release();
    }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    Interface** out() { return &m_object; }
    Interface* get() const { return m_object; }
    Interface* operator->() const { return m_object; }

private:
    Interface* m_object = nullptr;
};

} // namespace platform
