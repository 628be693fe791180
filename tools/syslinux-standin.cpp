// Plays the SYSLINUX installer for Windows: a drive that is a directory cannot
// take a boot sector, so the call is recorded in the machine's log.
#include "platform/hosted/machine.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    std::string line = "syslinux";
    for (int i = 1; i < argc; ++i)
        line += std::string(" ") + argv[i];
    platform::hosted::appendMachineLog(line);
    std::printf("%s: recorded (the simulated drive takes no boot sector)\n", line.c_str());
    return 0;
}
