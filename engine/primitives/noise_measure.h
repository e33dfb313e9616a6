#pragma once
// Band worker of the noise estimate: runs the 3 x 3 second-difference mask
// (1 -2 1 / -2 4 -2 / 1 -2 1) over the channel sum R + G + B of sampled
// interior pixels of an RGB48 picture and adds the absolute responses.

struct TaskFuncParams;

// What every job of one estimate reads; filled before the first job starts.
struct MP_NoiseJobContext {
  int width;
  int height;
  int step;                        // distance between sampled rows and columns; below 1 counts as 1
  const unsigned short *picture;   // width x height RGB48 pixels
  float *results;                  // one slot per job index
};

// Task function: samples rows first row .. end row - 1 of its record (row 0,
// the last row and the edge columns are never mask centres) and stores the
// single-precision sum in results[job index]. The record's job context points
// to an MP_NoiseJobContext.
void MP_EstimateDeNoiseRows(TaskFuncParams params);
