#pragma once
// The exposure series: an ordered list of exposures of one scene, all of the
// same size, one of them the master to which the others are aligned and whose
// metadata the result inherits; the choice of the HDR merge operator; the
// merged result (the series' own IExposure buffers); the snapshot of what the
// last merge depended on; and a memory reserve held while images load.
//
// A series is used by one thread at a time (normally the GUI thread).

#include <QtCore/QList>
#include <QtCore/QString>

#include "model/exposure.h"
#include "model/project_registry.h"
#include "model/hosts/panel_hosts.h"
#include "model/raw_module_data.h"
#include "model/text_utils.h"

struct FIBITMAP;
class CExposureSeries;
struct LoadingOptions;

// One decoded file handed to the series. Copies share the bitmap.
struct SLoadEntry {
  QString FilePath;
  FIBITMAP *Bitmap = nullptr;
  float PreviewLuminance = -1.0f;  // negative: no RAW preview measured
};
// The files of one series load, in order; producers leave Bitmap null and
// PreviewLuminance as it is.
using VecSExp = QList<SLoadEntry>;

constexpr int kMergeParameterRows = 11;
constexpr int kMergeParameterColumns = 256;

// Snapshot of the merge-relevant state of a series. It holds 19 exposure
// slots; a series with more exposures (the batch window's, up to 33) never
// matches a snapshot, so its merges always run.
struct SMergeState {
  static constexpr int kSlots = 19;

  CExposure *Exposures[kSlots];
  float AvgLuminance[kSlots];
  float GlobalWeight[kSlots];
  bool Active[kSlots];
  bool Master[kSlots];
  bool Synthetic[kSlots];
  float ExposureValue[kSlots];
  QString MergeKernel;
  float MergeParameters[kMergeParameterRows][kMergeParameterColumns];
  // Number of exposures captured; a series that gained or lost exposures
  // differs even when its first slots still match.
  int Count;

  SMergeState() { Reset(); }
  void Reset();
  void Capture(const CExposureSeries &series);
  bool Matches(const CExposureSeries &series) const;
};

// The current series, reached by panels, pipeline, exporters, alignment and
// merge. Every main series becomes current when it is constructed; when the
// current one is destroyed the most recently constructed series still alive
// becomes current again (none when there is none). Batch series never become
// current.
extern CExposureSeries *g_pExposureSeries;

class CExposureSeries : public IExposure, public IProject {
 public:
  static constexpr int kMaxExposures = 19;
  static constexpr int kMaxUncheckedExposures = 33;
  static constexpr size_t kLoadReserveBytes = 168000000;

  enum ERole {
    eMAIN_SERIES,   // current series and project participant
    eBATCH_SERIES,  // the batch window's own series: neither
  };

  explicit CExposureSeries(ERole role = eMAIN_SERIES);
  ~CExposureSeries() override;

  // Project persistence (series_persistence.cpp). Only the current series
  // takes part: another main series still alive while a project is read
  // into a new one is left alone.
  //
  // Writes the series keys and, through a staging folder inside `folder`,
  // the data files of every exposure; the previous data files are replaced
  // only when every new one was written completely.
  void SaveProject(QSettings &settings, const QString &folder) override;
  // Reads the series keys and data files into new exposures and takes them
  // over only when everything was read; a damaged or hostile project leaves
  // the series as it was (empty when it was empty).
  void LoadProject(QSettings &settings, const QString &folder) override;
  // Outcome of the last SaveProject / LoadProject of this series, for the
  // project frame: false after an error was posted.
  bool LastProjectSaveOk() const { return m_bLastProjectSaveOk; }
  bool LastProjectLoadOk() const { return m_bLastProjectLoadOk; }
  // Constructs the exposures of a project load (tests of allocation
  // failure); null restores plain CExposure objects.
  using ProjectExposureFactory = CExposure *(*)();
  static void SetProjectExposureFactory(ProjectExposureFactory factory);

  // Loads the listed image files into the series (series_loading.cpp): memory
  // check, parallel decoding, fitting to the first image's size, preparation,
  // master, synthetic exposures on a first load, import steps and merge. The
  // entries' Bitmap (null again once consumed) and PreviewLuminance are written.
  void LoadExposures(QList<SLoadEntry> &entries);
  // Scales a decoded bitmap by the loading options' size percentage (100 in
  // filter plug-in mode) and `scale` (when positive), or to exactly
  // width x height when both are positive; the input is consumed when a new
  // bitmap is made. Null stays null. When the memory for the scaled bitmap
  // or its copy of the metadata runs out, the input is released too: null,
  // with the cause and its figures in `failure` (when given).
  static FIBITMAP *RescaleBitmap(FIBITMAP *bitmap, float scale, int width, int height, QString *failure = nullptr);
  // The size RescaleBitmap aims at for a W0 x H0 bitmap at `percent` (the
  // loading options' value, 100 in plug-in mode); the bitmap is kept when
  // the result differs from W0 x H0 by less than a pixel in both directions.
  static void RescaledSize(unsigned w0, unsigned h0, double percent, float scale, int width, int height, float *w,
                           float *h);
  // FREE_IMAGE_FILTER of the loading options' scale method index (0..5,
  // anything else bilinear).
  static int RescaleFilter(int index);
  // The follow-up steps of a load (alignment, exposure optimisation,
  // deghosting) as the loading options select them; with an exposure only
  // for that one exposure (no deghosting).
  void RunImportSteps(CExposure *exposure);

  // Aligns every exposure that is neither master nor synthetic (only
  // pExposure when given) to the master (series_alignment.cpp): passes of
  // the rotation, shift, zoom, detail and micro-detail stages that are on
  // (detail and micro-detail from pass iFirstDetailPass), one pass or, when
  // iterative, repeated while they improve; with bCrop the series is cropped
  // after each pass to the area every exposure still covers (at least
  // 500 x 500). The master and very dark or bright exposures are
  // re-exposed towards the middle for the run and back afterwards; every
  // preview is rebuilt. Outcomes are reported on progress step 6 only.
  // A cancel (MP_KernelRunWasCancelled after any stage, crop or rebuild)
  // puts every exposure, the series' sizes and its result back as they were
  // before the run, takes the cancel flag and returns false; false also when
  // the run could not start (no master, no memory); true when it went to its
  // end.
  bool Align(int iFirstDetailPass, bool bShift, bool bRotate, bool bZoom, bool bDetail, bool bMikro, float fRadius,
             float fQuality, bool bCrop, int iInterpolation, bool bIterative, CExposure *pExposure);
  // Import steps wired by name; their full forms come with the exposure
  // optimisation and deghosting of the series.
  void OptimizeLatitude();
  // With previewOnly the ghosts are painted into the preview maps alone and
  // the full-size maps are left as they are: a search that merges at preview
  // size only (the automatic deghost optimisation) then runs one full
  // detection at its end.
  void DeGhost(float sharpness, float gradient, float gradientMinimum, int gradientFlags, bool previewOnly = false);

  // Adds one decoded image; the entry's bitmap is consumed (prepared, or
  // released when the image is refused). True when the series is full afterwards.
  bool AddExposure(SLoadEntry entry);
  // Appends an exposure prepared by the caller (batch window), keeping the
  // list sorted by AvgLuminance; ignored (and left with the caller) when 33
  // are listed. Returns whether the series took it.
  bool AddExposureUnchecked(CExposure *exposure);
  void RemoveExposure(CExposure *exposure, bool deleteExposure, bool allowMaster);
  void RemoveExposureWithoutMerge(CExposure *exposure, bool deleteExposure, bool update);
  // Exchanges entries i and j; nothing for equal or invalid indices.
  void SwapExposures(int i, int j);
  void SortByLuminance();

  void UpdateMaster();
  void SetMaster(CExposure *exposure);
  void UpdateSyntheticExposures();
  bool SyntheticExposure(CExposure *exposure, float exposureValue, bool append, bool merge);

  void StoreMergeState();
  bool HasMergeStateChanged(bool reset);

  // Merges the active exposures into the series' result (series_merge.cpp):
  // ImagePrev, and with preview mode off Image too (the preview-mode switch
  // holds its earlier value afterwards). Unforced, the merge runs only when
  // the merge state differs from the stored one, and the stored state is
  // reset either way. True when it merged; false when nothing changed, when
  // no exposure is active (a warning is posted) or when no memory could be
  // had for the result (reported; the previous result stays). Reads the
  // panels through CurrentMergeSettings (model/hosts/merge_hosts.h): a merge
  // off the GUI thread pins a snapshot first. Holds the engine run lock.
  bool CreateHDR(bool force);
  // Whether the last CreateHDR was cancelled (Esc): the result, the weight
  // maps and the dynamic range were put back as they were before it.
  bool MergeWasCancelled() const { return m_bMergeCancelled; }

  int CountActiveExposures() const;
  void ClearManualWeights();
  void WeightsEqual();
  void WeightsLuminance();
  void WeightsMasterDominant();
  void WeightsDarkDominant();
  void WeightsMidtoneDominant();
  void WeightsBrightDominant();
  // Bitmap congruence with the master (preset 3), alone or combined with the
  // distance of the mean luminance from 0.5 (preset 4). Master and synthetic
  // exposures get 1; without a master every exposure counts as congruent.
  // Without memory for the bitmaps no weight changes.
  void WeightsCongruence();
  void WeightsLuminanceCongruence();
  // The global weight strategy of a weight preset index (0..8).
  void CalcGlobalHDRWeights(int presetIndex);
  void ApplyWeightPreset();

  // Accessors; the index is clamped. Null (empty text) for an empty series.
  unsigned short *GetExposureBuffer(int i) const;
  unsigned short *GetWeightMap(int i) const;
  short *GetManualWeightMap(int i) const;
  QString GetExposureFileName(int i) const;
  QString GetMergeKernel() const { return MergeKernel; }
  // The proposed name of the merged result (no folder, no extension) from
  // the exposures' file names; "" when no exposure has a usable name. The
  // name never holds folder separators, "..", leading dots or control
  // characters.
  QString GetResultFileName(int maxLength, bool appendHDR) const;

  void CreateLuminanceRGBFromMaster();
  void UpdatePreviewSizes();
  void RebuildExposurePreviews();
  void DropFullImage();

  // Series geometry (series_geometry.cpp): one alignment task per exposure,
  // then the series' own sizes and buffers. Results are 0, or MP_OUTOFMEMORY
  // (an error message is posted) when a buffer could not be had; a refused
  // crop rectangle gives MP_ZEROPOINTER and changes nothing.
  //
  // Crops to columns iLeft..iRight-1 and rows iTop..iBottom-1 (clamped to the
  // image). When the series' buffers cannot be allocated again the series
  // keeps neither Image nor ImagePrev.
  int Resize(int iLeft, int iTop, int iRight, int iBottom, bool bUpdatePreview);
  // Every temporary buffer is obtained before any exposure changes, so a
  // failure leaves the whole series as it was.
  int Mirror();
  int Flip();
  int RotateLeft();
  int RotateRight();
  // Derives the preview budget from the image view's size (a snapshot taken
  // on the GUI thread) and rebuilds every preview when the preview size
  // changes; synthetic exposures are re-created from the master first.
  void RebuildPreviews(int viewWidth, int viewHeight);
  // The preview budget in megapixels for a width x height image in a view of
  // viewWidth x viewHeight with preview-size mode `mode` (1 or more), and the
  // fitted size; the fitted size is also given back when pointers are passed.
  static float PreviewSizeForView(int width, int height, int viewWidth, int viewHeight, int mode,
                                  int *fittedWidth = nullptr, int *fittedHeight = nullptr);

  // Replaces the allocator of the load reserve (tests of a failing
  // reservation); null restores malloc.
  using ReserveAllocator = void *(*)(size_t bytes);
  static void SetLoadReserveAllocator(ReserveAllocator allocator);

  // Protect masks (protect_masks.cpp). Builds the mask of a preset number
  // (1..121; below 1 nothing happens) over the width x height image: the
  // engine's RGB48 buffer receives an unchanged copy of the image and the
  // engine's first Grey16 buffer the mask (65535 = the effect may act fully,
  // 0 = not at all; numbers without a table entry leave it 65535). With show
  // 1 the image itself shows the mask in grey. The series' size gives the
  // kernels their scale. Without the engine buffers nothing is copied and no
  // kernel runs. The caller blends and then releases the buffers.
  static void CreateMaskByType(unsigned short *image, int width, int height, int seriesWidth, int seriesHeight,
                               int show, int preset, float soften);

  // RAW development (raw_development.cpp). All of it runs on the caller's
  // thread under the engine run lock and restores the engine's log switch
  // and panorama mode; kernel results are not examined.
  //
  // Develops one RGB48 image with the RAW module's values: the source is
  // copied into the destination (unless they are the same buffer) and every
  // adjustment whose value is off its ruvazod setting runs there in a fixed
  // order, limited by the protect mask of values.iProtectEffect. With
  // iProtectShow set only the mask is shown. Progress under progressStep
  // (negative: none) from progressOffset over progressShare. `luminance` is
  // the options window's luminance settings as copied on the GUI thread;
  // null reads them now, which only the GUI thread may do.
  // False when it was refused or cancelled; a cancel leaves the destination
  // as it was and takes the cancel flag.
  bool CalcRAWAdjustOnBuffer(SRawModuleData values, int width, int height, unsigned short *source,
                             unsigned short *destination, int progressStep, float progressOffset,
                             float progressShare, const SLuminanceOptions *luminance = nullptr);
  // True when a distortion value other than the vignette and the autofit
  // moves the image geometry.
  static bool IsRAWGeometryActive(const SRawModuleData &values);
  // Develops every exposure that is neither synthetic, dark nor flat at full
  // size, refreshes its preview, carries the geometry over to the selective
  // painter's planes and the manual weight maps, and makes the synthetic
  // exposures again from the developed master. Progress on step 22.
  // False when a development was cancelled: every exposure is left as it was.
  bool CalcRAWAdjust(SRawModuleData values);
  // Puts the selective painter's mask planes and composite images through
  // the RAW geometry (nothing without geometry, painter or scratch buffer).
  void CalcRAWAdjustSelectivePainterMasks(SRawModuleData values);
  // Puts every exposure's manual weight map through the RAW geometry and
  // rebuilds its preview plane; progress 0.9..1 on step 22.
  void ApplyRAWGeometryToManualWeights(SRawModuleData values);
  // Mode 1: a Grey16 plane through the geometry with an RGB48 scratch of
  // width x height pixels. Mode 3: an RGB48 image in place (scratch = plane).
  void ApplyRAWGeometryToMask(SRawModuleData values, int width, int height, unsigned short *plane,
                              unsigned short *scratch, int mode);
  // A signed 16-bit weight plane through the geometry with an RGB48 scratch;
  // a plane that is 0 everywhere (nothing painted) stays as it is, without a kernel run.
  void ApplyRAWGeometryToWeightmap(SRawModuleData values, int width, int height, short *plane,
                                   unsigned short *scratch);
  // The thumbnail size of an image of the RAW module's exposure strip: the
  // same shrinking in steps of 0.1 % until about 160 wide or 120 high
  // (1500 x 1000 gives 180 x 120, 1000 x 1500 gives 160 x 240).
  static void ComputeThumbnailSize(unsigned width, unsigned height, int *newWidth, int *newHeight);

  // Camera names (series_camera.cpp), from the master exposure: the maker
  // recognised in its "Make" (dropped when the model names the maker), the
  // model, and with `withISO` " - ISO <n>"; empty without a master.
  QString GetCameraText(bool withISO) const;
  // GetCameraText with ISO, "Unknown" when empty; with `sanitise` every
  // character but letters, digits and "-+()_ " becomes "_".
  QString GetCameraName(bool sanitise) const;
  // How well a new image fits the series (0..1): 0 for another size or file
  // extension or when the working bitmaps cannot be had; otherwise the mean
  // agreement of the threshold bitmaps of the candidate's preview and of
  // about sqrt(n) members' previews, times the square root of a time factor
  // that falls to 0 over 20 minutes outside the series' capture times. The
  // engine's MTB size is 4 during the call and restored afterwards.
  float GetSimilarity(CExposure *candidate) const;
  // Replaces the allocator of GetSimilarity's working bitmaps (tests of
  // allocation failure); null restores malloc.
  using SimilarityAllocator = void *(*)(size_t bytes);
  static void SetSimilarityAllocator(SimilarityAllocator allocator);

  void AcquireLoadReserve();
  int ReleaseLoadReserve();

  ERole Role() const { return m_eRole; }
  bool IsFull() const { return Exposures.size() >= kMaxExposures; }

  bool FirstLoad = true;
  QList<CExposure *> Exposures;
  CExposure *MasterExposure = nullptr;
  QString MergeKernel;
  float MergeParameters[kMergeParameterRows][kMergeParameterColumns];
  void *LoadReserve = nullptr;
  int LoadReserveCount = 0;
  float DynamicRange = 1.0f;
  int DepthMapWidth = 0;
  int DepthMapHeight = 0;
  unsigned short *DepthMap = nullptr;
  SMergeState MergeState;

 private:
  bool m_bMergeCancelled = false;
  CExposure *exposureAt(int i) const;
  void removeEntry(CExposure *exposure, bool deleteExposure);
  // LoadExposures' work, which an allocation failure may leave.
  void loadExposures(QList<SLoadEntry> &entries);
  // AddExposure's work: `exposure` names the exposure while it is not yet
  // the series' own, `handedOn` whether the bitmap was taken or released.
  bool addExposure(const SLoadEntry &entry, FIBITMAP *bitmap, CExposure *&exposure, bool &handedOn);
  // Mean luminance of each exposure's preview.
  QList<float> previewLuminances() const;
  // Mirror, flip and the rotations: task 20..23 on every exposure.
  int runGeometry(int task, const char *name);
  void weightsByCongruence(bool withLuminance);
  // CalcRAWAdjustOnBuffer; without a working copy the adjustments run in the
  // destination itself (the caller keeps what a cancel puts back) and the
  // engine's scratch buffer is given back before a local contrast step.
  bool developRAWBuffer(const SRawModuleData &values, int width, int height, unsigned short *source,
                        unsigned short *destination, int progressStep, float progressOffset, float progressShare,
                        const SLuminanceOptions *luminance, bool workingCopy);

  ERole m_eRole;
  bool m_bLastProjectSaveOk = true;
  bool m_bLastProjectLoadOk = true;
};
