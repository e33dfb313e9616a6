#pragma once
// One image of an exposure series: IExposure (size, full image and preview,
// both RGB48), CExposure (one photograph with its origin, metadata, role
// flags, exposure numbers and four 16-bit weight planes) and CExposureBatch
// (the batch window's variant, which keeps only what its previews need).
//
// Buffers are owned by the object and released by its destructor. Objects
// are used by one thread at a time.

#include <QtCore/QMap>
#include <QtCore/QString>

struct FIBITMAP;
class QPixmap;
class CExposure;

class IExposure {
 public:
  IExposure();
  virtual ~IExposure();

  IExposure(const IExposure &) = delete;
  IExposure &operator=(const IExposure &) = delete;

  // Allocates Image and ImagePrev for the current sizes (they must be absent),
  // makes sure the display scratch buffer holds Width x Height pixels and
  // calls ClearWeights. An allocation failure reports out of memory and
  // returns false; buffers already obtained stay with the object.
  virtual bool Allocate();
  // Hook for the weight planes; empty here.
  virtual void ClearWeights() {}

  // Posts "Es steht nicht genügend Arbeitsspeicher zur Verfügung." (step 0, error).
  static void ReportOutOfMemory();

  // Objects of the family alive now.
  static int InstanceCount();

  // The display scratch buffer: one ARGB32 buffer shared by every pixmap
  // builder. It grows on demand and is freed with the last object of the
  // family. EnsureDisplayBuffer returns false when it cannot hold
  // width x height pixels. Both it and ReleaseDisplayBuffer hold
  // DisplayScratchMutex (exposure_pixmaps.h) while they change the buffer,
  // so it never grows or goes while a pixmap is drawn into it; readers of
  // DisplayBuffer() hold that lock as long as they use the pointer.
  static unsigned int *DisplayBuffer();
  static size_t DisplayBufferPixels();
  static bool EnsureDisplayBuffer(int width, int height);
  static void ReleaseDisplayBuffer();

  // Frame colour of the image preview (R, G, B), set from the border of the
  // last unbounded pixmap.
  static unsigned char BorderColor[3];

  // Pixmaps (exposure_pixmaps.cpp; see there for threads). A box of -1, -1
  // (any sides <= 0) asks for the picture at its mode size (the preview size
  // while the preview mode is on, else the full size) and then measures the
  // border colour; a box is never enlarged into, and a box larger than the
  // mode size in either direction gives the mode size. Targets below 500
  // pixels in a direction are drawn from ImagePrev.
  QPixmap CreatePixmap(int width, int height);
  // With the weight maps of e1, e2, e3 (each may be null) in red, green and
  // blue, mixed by `blend`; resets the border colour.
  QPixmap CreateWeightColorPixmap(int width, int height, float blend, CExposure *e1, CExposure *e2, CExposure *e3);
  // The histogram; both sides negative ask for the mode size, and the
  // histogram is never larger than its source.
  QPixmap CreateHistogramPixmap(int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                                int cumulative);

  int Width = -1;
  int Height = -1;
  unsigned short *Image = nullptr;  // Width x Height RGB48
  int WidthPrev = -1;
  int HeightPrev = -1;
  unsigned short *ImagePrev = nullptr;  // WidthPrev x HeightPrev RGB48

 protected:
  static void ReleaseBuffer(unsigned short *&buffer);
  static void ReleasePlane(short *&plane);
};

class CExposure : public IExposure {
 public:
  CExposure();
  ~CExposure() override;

  // Why the last Prepare or Process failed.
  enum EFailure { eNONE = 0, eOUT_OF_MEMORY, eUNREADABLE, eCANCELLED };

  bool Allocate() override;
  // Zeroes the manual weight planes once.
  void ClearWeights() override;
  // Takes the decoded bitmap's path and size (the bitmap is not kept); without
  // a bitmap posts "<FileName>: Datei konnte nicht geladen werden." (step 1,
  // error) and returns false.
  virtual bool Load(const QString &path, FIBITMAP *bitmap);
  // Allocates, converts and prepares; the bitmap is consumed. `rawPreviewLuminance`
  // is negative when no RAW preview was measured.
  virtual bool Prepare(FIBITMAP *bitmap, float rawPreviewLuminance);
  // Conversion and per-image preparation; consumes *bitmap and sets it to null.
  virtual bool Process(FIBITMAP **bitmap, float rawPreviewLuminance);

  // Brightness of a RAW file matched to its embedded preview.
  void MatchRawPreviewLuminance(float rawPreviewLuminance);
  // Black/white point and light/shadow optimisation of Image.
  void OptimizeLights();
  // Shadows and lights balanced with the given strength.
  void BalanceShadowLight(float strength);
  // The dialog's white-balance temperature as the white value expects it:
  // 1000..16500 K mirrored about 1000 + 0.35385185 * 15500 K (both ends
  // included, 1000 <-> 16500); other values unchanged.
  static float MirrorWhiteBalanceKelvin(float kelvin);
  // The colour-space entry of a combo-box index; indices outside 0..23 give 0.
  static int ColorSpaceEntry(int index);
  // Turns the exposure into a synthetic image of `source` (exposure value v,
  // 0.5 for a negative v) or, without a source, back into its file's image.
  bool ReExpose(CExposure *source, float exposureValue);
  // Re-exposes the image in place; returns the new AvgLuminance.
  float ReExposeInPlace(float exposureValue);
  // Loads the image again from FilePath.
  bool Reload();
  // Recomputes the preview size from the preview budget and reallocates the
  // preview buffers.
  void ResetPreview();

  // Geometry (exposure_geometry.cpp). Image, ManualWeightMap, ImagePrev and
  // ManualWeightMapPrev are transformed together; the automatic weight planes
  // are not (the next merge computes them again).
  //
  // Keeps columns x0..x1-1 and rows y0..y1-1. The rectangle is clamped to the
  // image; an empty one, or a preview buffer that cannot be allocated, leaves
  // the exposure unchanged and gives false.
  bool Crop(int x0, int y0, int x1, int y1, bool rebuildPreview);
  // Mirror, flip and the 90-degree rotations use one temporary buffer of
  // Width x Height x 6 bytes: `temp` when given (at least that large), else
  // one of their own. Without a temporary buffer the exposure stays unchanged
  // and the result is false.
  bool MirrorHorizontal(unsigned short *temp = nullptr);
  bool FlipVertical(unsigned short *temp = nullptr);
  bool RotateLeft(unsigned short *temp = nullptr);   // counter-clockwise
  bool RotateRight(unsigned short *temp = nullptr);  // clockwise
  // ImagePrev and ManualWeightMapPrev resampled from the full-size buffers.
  void UpdatePreview();
  // ManualWeightMapPrev resampled from ManualWeightMap.
  void UpdateWeightPreview();
  // The same for the preview pixels that read ManualWeightMap's columns
  // left..right - 1 and rows top..bottom - 1 (where a stroke changed it).
  void UpdateWeightPreview(int left, int top, int right, int bottom);

  // The temporary buffer of the geometry operations for a width x height
  // image, from the geometry allocator (null when it cannot be had).
  static unsigned short *AllocGeometryTemp(int width, int height);
  static void FreeGeometryTemp(unsigned short *temp);
  // Replaces the allocator of the temporary buffers (tests of allocation
  // failure); null restores malloc.
  using GeometryAllocator = void *(*)(size_t bytes);
  static void SetGeometryAllocator(GeometryAllocator allocator);

  // Grey picture of the mode weight map with its manual offsets, fitted into
  // the box as CreatePixmap does; an unbounded one measures the border colour.
  QPixmap CreateWeightmapPixmap(int width, int height);

  QString GetFileName() const { return FileName; }
  QString GetFilePath() const { return FilePath; }
  QString GetMake() const { return Make; }
  QString GetModel() const { return Model; }
  // The metadata maps, read from the file first when ExifLoaded is false.
  void GetMetadata(QMap<int, QString> &titles, QMap<int, QString> &tables);

  // Metadata (exposure_metadata.cpp).
  //
  // Reads the metadata of FilePath into the fields and maps: JPEG, PNG, TIFF
  // and GIF without pixels where FreeImage can, RAW through its embedded
  // preview (and with exiv2 when FreeImage gives no EXIF), other formats not
  // at all. Only a regular readable file is
  // opened; a file that cannot be read is reported as a warning and leaves
  // the fields and maps as they were. ExifLoaded is set in every case, so the
  // file is not read again until a reload clears it.
  void LoadExif();
  // Resolution from the bitmap's dots per metre (300 when it has none), then
  // the sections "Comments", "Exif - main info", "Exif - advanced info",
  // "Exif GPS", "Exif interoperability", "<Make> Makernote" (only with a
  // "Make" tag), "IPTC/NAA" and "GEOTIFF", each when it holds a tag.
  void ReadMetadata(FIBITMAP *bitmap);
  // One section: the fields its tags fill and an HTML table of its tags (key,
  // value and description, each HTML-escaped) stored under `model` (a
  // FREE_IMAGE_MDMODEL) with its title.
  void ReadMetadataSection(FIBITMAP *bitmap, const QString &title, int model);
  // The EXIF of a RAW file for which FreeImage returned no advanced section,
  // read with exiv2 (model/raw_exif.h) into the same fields and the sections
  // "Exif - main info" and "Exif - advanced info" that FreeImage left empty;
  // nothing for a file whose EXIF cannot be read.
  void ReadRawExif(const QString &path);
  // FreeImage's TIFF reader hands EXIF fractions through a float (1/240 s
  // comes back as 239 s): the fractions are taken again from exiv2.
  void ReadTiffExifFractions(const QString &path);
  // Fills the field a tag stands for and gives its row of the EXIF view's
  // table (the shutter speed normalised; without a description the raw
  // value and an empty third cell). Used by both readers above.
  QString takeTag(const QString &key, const QString &raw, bool described, const QString &description);
  // Stores each argument that is not empty; a latitude ref "n"/"s" becomes
  // "N"/"S", a longitude ref "w"/"e" becomes "W"/"E".
  void SetGpsFields(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                    const QString &longitude);
  // GPSLatitude / GPSLongitude ("degrees:minutes:seconds.hundredths") as
  // decimal degrees with 8 decimals; the reference letter is not applied.
  // Empty when the field is empty.
  QString GetGpsLatitudeDecimal() const;
  QString GetGpsLongitudeDecimal() const;
  // CaptureTime from the EXIF "DateTimeOriginal" (the shot), else from the
  // main "DateTime" (the last change): seconds since 1980-01-01 00:00:00
  // without time zone; -1 without either tag, for a year outside
  // 1980..2054, a month outside 1..12, or a time past the 32-bit range.
  void ReadCaptureTime(FIBITMAP *bitmap);
  // The shown text of an "ExposureTime" value such as "1/125 sec": below one
  // second "1/n <unit>" with n snapped to a common speed, else "<s> <unit>";
  // other texts unchanged. *seconds receives the exposure in seconds.
  static QString ShutterSpeedText(const QString &value, float *seconds);
  // "d:m:s.hh" as decimal degrees, "%.8f"; empty for an empty text.
  static QString GpsDecimal(const QString &text);

  EFailure LastFailure() const { return m_eLastFailure; }

  QString FilePath;
  QString FileName;
  QMap<int, QString> MetadataTitles;
  QMap<int, QString> MetadataTables;
  bool ExifLoaded = false;
  float AvgLuminance = 0.0f;
  float GlobalWeight = 0.5f;
  int CaptureTime = -1;
  int ISO = -1;
  int ResolutionX = 0;
  int ResolutionY = 0;
  QString Make;
  QString Model;
  QString FNumber;
  float ExposureSeconds = 0.0f;
  QString ExposureTime;
  QString GPSLatitudeRef;
  QString GPSLongitudeRef;
  QString GPSLatitude;
  QString GPSLongitude;
  QString DateTime;
  QString DateTimeOriginal;
  QString FocalLength;
  unsigned short *WeightMap = nullptr;      // Width x Height
  short *ManualWeightMap = nullptr;         // Width x Height, 0 = unchanged
  unsigned short *WeightMapPrev = nullptr;  // WidthPrev x HeightPrev
  short *ManualWeightMapPrev = nullptr;     // WidthPrev x HeightPrev
  bool WeightsCleared = false;
  bool Master = false;
  bool Dark = false;
  bool Flat = false;
  bool Active = true;
  bool Synthetic = false;
  float ExposureValue = 0.5f;
  bool SyntheticPreview = false;
  // The levels the loading's shadow and light balance stretched Image with:
  // the sample the camera recorded is RecordedLow + value * (RecordedHigh -
  // RecordedLow), per channel, as fractions (0 and 1 when untouched). The
  // 32-bit radiance reads the light as recorded.
  float RecordedLow[3] = {0.0f, 0.0f, 0.0f};
  float RecordedHigh[3] = {1.0f, 1.0f, 1.0f};
  // Image holds the samples as recorded again (a fresh load, a replaced
  // picture).
  void ResetRecordedLevels();
  // Takes stored levels over when each channel holds finite levels with
  // 0 <= low < high <= kMaxRecordedHigh; otherwise the levels are reset and
  // false is returned.
  bool SetRecordedLevels(const float low[3], const float high[3]);
  // The balance may lift a high level a little above 1 (a thousandth).
  static constexpr float kMaxRecordedHigh = 1.01f;

 protected:
  // Releases Image, ImagePrev, WeightMap and WeightMapPrev.
  void ReleaseImageBuffers();
  // Posts "<FileName>: Datei konnte nicht geladen werden." (step 1, error).
  static void ReportUnreadable(const QString &fileName);
  // Fills ImagePrev from the whole of Image.
  void BuildPreview(bool parallel);

  EFailure m_eLastFailure = eNONE;
};

class CExposureBatch : public CExposure {
 public:
  CExposureBatch() = default;
  ~CExposureBatch() override = default;

  // Only the planes of the current mode (preview planes in preview mode).
  bool Allocate() override;
  // Zeroes the automatic and the manual plane of the current mode on every call.
  void ClearWeights() override;
  // Without a bitmap false and no message; a preview budget of 0.1 megapixels.
  bool Load(const QString &path, FIBITMAP *bitmap) override;
  bool Prepare(FIBITMAP *bitmap, float rawPreviewLuminance) override;
  // Refuses (false) a bitmap without pixels, smaller than kMinimumSide in a
  // direction, of an unsupported type, or when allocation fails; the bitmap
  // is not released (the batch window keeps it).
  bool Process(FIBITMAP **bitmap, float rawPreviewLuminance) override;

  // The smallest width and height a batch picture may have.
  static constexpr int kMinimumSide = 500;
  static bool LargeEnough(int width, int height) { return width >= kMinimumSide && height >= kMinimumSide; }
};
