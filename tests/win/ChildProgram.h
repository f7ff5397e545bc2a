#pragma once

#include <string>
#include <vector>
#include <windows.h>

// Another Windows program started by a test, talking through its standard
// input and output. It is ended when the object goes, at the latest.
class ChildProgram {
public:
    ChildProgram(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // The next line the program writes; empty when none comes within the
    // deadline or the program ends first.
    std::string nextLine(DWORD milliseconds = 20000);
    // Closes its input, which tells the helpers here to finish.
    void closeInput();
    // Ends it at once, as a kill does.
    void terminate();
    // Its exit code, or STILL_ACTIVE when it runs past the deadline.
    DWORD waitForExit(DWORD milliseconds = 20000);

private:
    PROCESS_INFORMATION m_process{};
    HANDLE m_input = nullptr;
    HANDLE m_output = nullptr;
    std::string m_pending;
};
