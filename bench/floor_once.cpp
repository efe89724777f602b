// The floor of a report process: reads the given files and writes as many bytes as the report
// to a new file, nothing else. floor_once OUT BYTES plain|atomic FILE...
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "report_floor.h"

int main(int argc, char* argv[]) {
    if (argc < 4) return 2;
    const std::string bytes(std::strtoul(argv[2], nullptr, 10), 'x');
    const bool atomic = std::strcmp(argv[3], "atomic") == 0;
    for (int i = 4; i < argc; ++i)
        bench::readWhole(argv[i]);
    return bench::writeNew(argv[1], bytes, atomic) ? 0 : 1;
}
