/* The floor of a fresh report process, linked statically: lists the team's folder, reads the
   given files (settings, team, games) and writes as many bytes as the report to OUT, plainly or
   atomically. floor_once OUT BYTES plain|atomic DIR FILE... */
#include <stdlib.h>
#include <string.h>

#include "floor.h"

int main(int argc, char* argv[]) {
    if (argc < 5) return 2;
    const size_t size = strtoul(argv[2], NULL, 10);
    char* bytes = malloc(size + 1);
    if (bytes == NULL) return 1;
    memset(bytes, 'x', size);
    const int atomic = strcmp(argv[3], "atomic") == 0;
    if (floor_list(argv[4]) < 0) return 1;
    for (int i = 5; i < argc; ++i)
        floor_read(argv[i]);
    const int status = floor_write(argv[1], bytes, size, atomic) == 0 ? 0 : 1;
    free(bytes);
    return status;
}
