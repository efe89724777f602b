// Test seam: makes the next file operation of a given kind fail, to prove nothing is lost.
#pragma once

enum class fileOp { open, create, write, sync, rename, remove };

// The next `op` done by the data layer's file routines fails (one failure per call).
void failNext(fileOp op);

// Forgets every pending failure.
void clearFaults();

// True (once) when a failure of `op` is pending; used by the file routines only.
bool consumeFault(fileOp op);
