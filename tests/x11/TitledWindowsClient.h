#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Another program's windows on the display: runs titled-windows with the
// given options and returns once its windows are in place; ends it when the
// object goes.
class TitledWindowsClient {
public:
    // display: the DISPLAY the client uses; empty for the inherited one.
    explicit TitledWindowsClient(const std::vector<std::string>& options, const std::string& display = {});
    ~TitledWindowsClient();
    TitledWindowsClient(const TitledWindowsClient&) = delete;
    TitledWindowsClient& operator=(const TitledWindowsClient&) = delete;

private:
    void stop();

    pid_t m_pid = -1;
};
