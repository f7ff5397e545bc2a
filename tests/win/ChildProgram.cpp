/*
 * Starts a program with pipes as its standard input and output, so that a test can read its lines,
 * close its input, wait for it or kill it. nextLine looks into the output pipe before it reads, so
 * a silent program cannot hold it past its deadline, and keeps what it read beyond a line's end in
 * m_pending for the next call. The destructor closes the input first and kills the program if it
 * is still running 10 seconds later.
 */
#include "ChildProgram.h"

#include <stdexcept>

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // Both pipes are made inheritable so that the child gets its ends. The test's two ends then
    // lose that mark: a child that held a writing end of its own input would never see that input
    // end.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    if (!::CreatePipe(&childInput, &m_input, &inherited, 0) || !::CreatePipe(&m_output, &childOutput, &inherited, 0))
        throw std::runtime_error("no pipe for the child program");
    // The test's own ends stay with the test.
    ::SetHandleInformation(m_input, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(m_output, HANDLE_FLAG_INHERIT, 0);

    std::string commandLine = "\"" + program + "\"";
    for (const std::string& argument : arguments)
        commandLine += " \"" + argument + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    // A started child has its own copies of its two ends. Closing the copies here leaves the
    // child's as the last writing end, so the peek in nextLine fails once the child has ended and
    // its output is read.
    const BOOL started = ::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &m_process);
    ::CloseHandle(childInput);
    ::CloseHandle(childOutput);
    if (!started)
        throw std::runtime_error("cannot start " + program + ": error " + std::to_string(::GetLastError()));
}

ChildProgram::~ChildProgram()
{
    closeInput();
    if (waitForExit(10000) == STILL_ACTIVE)
        terminate();
    ::CloseHandle(m_output);
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

std::string ChildProgram::nextLine(DWORD milliseconds)
{
    const ULONGLONG deadline = ::GetTickCount64() + milliseconds;
    for (;;) {
        if (const std::size_t end = m_pending.find('\n'); end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return line;
        }
        DWORD available = 0;
        if (!::PeekNamedPipe(m_output, nullptr, 0, nullptr, &available, nullptr))
            return {}; // the program has ended and closed its output
        if (available > 0) {
            std::string piece(available, '\0');
            DWORD got = 0;
            if (!::ReadFile(m_output, piece.data(), available, &got, nullptr))
                return {};
            m_pending.append(piece.data(), got);
            continue;
        }
        // Looked at after the pipe was found empty, so a whole line already there is returned even
        // with a deadline of 0.
        if (::GetTickCount64() >= deadline)
            return {};
        ::WaitForSingleObject(m_process.hProcess, 10);
    }
}

void ChildProgram::closeInput()
{
    if (m_input) {
        ::CloseHandle(m_input);
        // Makes a second call do nothing: the destructor calls this again after a test has.
        m_input = nullptr;
    }
}

void ChildProgram::terminate()
{
    ::TerminateProcess(m_process.hProcess, 137);
    ::WaitForSingleObject(m_process.hProcess, 10000);
}

DWORD ChildProgram::waitForExit(DWORD milliseconds)
{
    ::WaitForSingleObject(m_process.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    ::GetExitCodeProcess(m_process.hProcess, &code);
    return code;
}
