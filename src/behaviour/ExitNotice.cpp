#include "ExitNotice.h"

#include "ApplicationTitle.h"

std::string exitNotice(const char* reason)
{
    return std::string(reason) + "\r\n" + ApplicationTitle + " will now exit.";
}
