#pragma once
// Data files of a project: one logical file of N bytes (an image, a weight
// map, any buffer) stored as part files F, F1, F2, ... that hold consecutive
// byte ranges in order. While project compression is on
// (MP_UI_GetProjectCompression), every part is the qCompress form of its
// bytes at MP_UI_GetCompressionLevel: a 4-byte big-endian length of the
// uncompressed part, then a zlib stream; otherwise a part holds its bytes as
// they are. A data file carries nothing else: the reader is told the byte
// count and uses the same compression switch as the writer.
//
// Sizes are 64-bit throughout. Every part is written through a temporary
// file that replaces the part only when all its bytes reached the disk.

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <vector>

// A writer in place of WriteDataFile (tests and benchmarks): gets the bytes,
// their count and the path and answers 0 on success. It may be called from
// several worker threads at once.
using TDataFileWriter = std::function<int(const void *, std::uint64_t, const QString &)>;

// Largest part file (before compression).
constexpr std::uint64_t kDataFileMaxPart = 0x6FFFFFFF;  // 1,879,048,191
// Most parts the parallel writer cuts a buffer into.
constexpr int kDataFileMaxParallelParts = 8;

// Bytes of a buffer of width x height pixels of bytesPerPixel bytes, in 64
// bits; 0 when any of the three is not positive.
std::uint64_t DataBufferByteCount(int width, int height, int bytesPerPixel);

// The name of part k: the path itself for k = 0, else the path followed by
// the decimal k ("CMap0000.dat3").
QString DataFilePartPath(const QString &path, int part);

// Length of every part but the last one that the parallel writer cuts from a
// buffer of byteCount bytes with `threads` engine threads: p = min(threads,
// 8) parts of ceil(byteCount / p) bytes, at least 1, at most
// kDataFileMaxPart.
std::uint64_t DataFileParallelPartLength(std::uint64_t byteCount, int threads);

// Lengths of the parts a buffer of byteCount bytes is cut into, in order:
// parts of kDataFileMaxPart bytes one after the other, or in parallel parts
// of DataFileParallelPartLength; none for an empty buffer.
std::vector<std::uint64_t> DataFilePartLengths(std::uint64_t byteCount, bool parallel, int threads);

// Writes the buffer as the part files of `path`. With the options' "all
// processor cores" switch on (OptionsMultithreadCompression) the parallel
// writer cuts it as above and writes the parts on a group of alignment
// threads (task eAT_WRITE_DATA_PART); otherwise parts of kDataFileMaxPart
// bytes are written one after the other. 0 on success, 1 when any part could
// not be written completely. An empty buffer writes nothing: the sequential
// writer reports 1, the parallel writer 0.
// On failure `error` (when given) receives the first cause: the part file
// that could not be written and the system's reason ("No space left on
// device").
int WriteDataFile(const void *buffer, std::uint64_t byteCount, const QString &path, QString *error = nullptr);
// The same with the writer chosen by the caller.
int WriteDataFileWith(const void *buffer, std::uint64_t byteCount, const QString &path, bool parallel,
                      QString *error = nullptr);

// Writes `count` bytes of the buffer from `offset` as one part file
// (compressed when project compression is on). 0 on success; 1 when the file
// cannot be created, a write comes up short or the file cannot be closed, in
// which case the file that was there before is left as it was.
// `error` as for WriteDataFile.
int WriteDataFilePart(const void *buffer, std::uint64_t offset, std::uint64_t count, const QString &path,
                      QString *error = nullptr);

// Inflates the zlib stream into exactly `length` bytes at `out`. False when
// the stream is corrupt, ends early or holds more than `length` bytes; never
// writes beyond `length` bytes.
bool InflateExactly(const unsigned char *stream, std::uint64_t streamBytes, unsigned char *out,
                    std::uint64_t length);

// Fills the first byteCount bytes of the buffer from the part files of
// `path`. Stops with 1 at the first part that is missing, unreadable, empty,
// holds more bytes than remain to be filled, or (compressed) whose length
// header or zlib stream does not match; the buffer is never written beyond
// byteCount bytes. 0 when all bytes were read. `error`, when given, receives
// a short reason in the photographer's words (translated, context
// "CDataFile"), after the part's file name, on failure. A part that is no
// regular file (a FIFO, a device, a socket, a folder, or a link to one) is
// refused without being opened or waited on (MP_OpenRegularFile).
// The parts' length headers are checked first; their data is then read (a
// compressed part inflated as it is read, without a copy of its stream),
// the parts side by side when there are several and the options'
// "all processor cores" switch is on. The failure reported is the first in
// part order.
int ReadDataFile(void *buffer, std::uint64_t byteCount, const QString &path, QString *error = nullptr);

// Where ReadDataFileTo puts the bytes it reads: each piece of the logical
// file with its offset, every byte once. Pieces of different parts may come
// from several threads at once.
using TDataFileSink = std::function<void(std::uint64_t offset, const unsigned char *bytes, std::uint64_t count)>;
// ReadDataFile for a reader that places the bytes itself (a packed image
// unpacked as it is read); results and failures as ReadDataFile. Pieces
// already handed over stay where the sink put them when a later part fails.
int ReadDataFileTo(const TDataFileSink &sink, std::uint64_t byteCount, const QString &path, QString *error = nullptr);

// A failure of the data file `path` as the photographer reads it, the file
// named once: the readers above word their reasons after the part that
// failed ("CMap0000.dat1: ..."), which is kept as it is; a reason that names
// no part of `path` ("keine Datei, sondern eine FIFO") gets the file's name
// in front.
QString DataFileFailure(const QString &path, const QString &reason);

// Whether the part files of `path` hold exactly the first byteCount bytes as
// ReadDataFile would read them, judged by the parts' lengths alone (their
// file sizes, or while project compression is on their length headers)
// without reading their data: so a project can be checked against the sizes
// it claims before anything is allocated for them. `error` as above.
bool DataFileHolds(std::uint64_t byteCount, const QString &path, QString *error = nullptr);
