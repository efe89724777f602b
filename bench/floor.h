/* The floors the benchmarks measure the program against: the system calls a report or a team
   opening cannot do without, in plain C, with no work of their own between them. */
#ifndef COURTBOOK_BENCH_FLOOR_H
#define COURTBOOK_BENCH_FLOOR_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Lists the folder's entries (open, getdents to the end, close); returns their number, or
   -1 when the folder cannot be read. */
int floor_list(const char* dir);

/* Reads the whole file as the program reads a data file: open, fstat, one read of one byte
   more than its size (more reads only while they fill the buffer), close. Returns the bytes
   read. */
size_t floor_read(const char* path);

/* Looks at the file's stamp (stat), as the program does for a file it keeps parsed; 0 when
   the file is there. */
int floor_stamp(const char* path);

/* Writes `size` bytes to `path`. Plain: created or truncated, written, closed. Atomic: a new
   file beside it (created exclusively) written, synced and renamed over it, then the folder
   synced. 0 on success. */
int floor_write(const char* path, const char* bytes, size_t size, int atomic);

#ifdef __cplusplus
}
#endif

#endif
