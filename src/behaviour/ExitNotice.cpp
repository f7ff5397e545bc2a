#include "ExitNotice.h"

#include "ApplicationTitle.h"

std::string exitNotice(const std::string& reason)
{
    return reason + "\r\n" + ApplicationTitle + " will now exit.";
}
