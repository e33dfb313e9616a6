#pragma once
// Suggested number of parallel jobs for a width x height picture of
// bytesPerPixel bytes, as the alignment's memory estimate gives it. Only
// logged and handed to the thread groups as their (unused) suggestion.
int SeriesMaxParallelJobs(int width, int height, int bytesPerPixel);
