// Stand-in until the alignment's MP_CalcMaxParallelJobs is available: its
// usual answer on a machine that over-commits memory.
#include "model/seams/parallel_jobs_seam.h"

int SeriesMaxParallelJobs(int, int, int) { return 64; }
