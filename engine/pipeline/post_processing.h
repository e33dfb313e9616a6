#pragma once

#include <utility>
// The post-processing operator stack: an ordered list of filter operators,
// each with its kernel name, switches and parameter slots, plus the small
// header of a preset (display name, category, search tag, time stamp) and the
// finishing settings pushed in by the assistant panels. The same class reads
// and writes preset files (INI settings, see post_processing_preset.cpp).

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QVarLengthArray>
#include <QtCore/QVector>

#include <cstdint>

#include "engine/core/params.h"

class CExposureSeries;
class QPixmap;

// Operator types, the type words of the operator definitions.
enum EOperatorType {
  eOP_TONEMAPPING = 0,  // "tonemapping"
  eOP_ENHANCE = 1,      // "enhance"
  eOP_GEOMETRY = 2,     // "geometry"
  eOP_EXPOSURE = 3,     // "exposure"
  eOP_COLOR = 4,        // "color"
  eOP_SMOOTH = 5,       // "smooth"
  eOP_ARTWORK = 6,      // "artwork"
  eOP_MASK = 7,         // "mask"
  eOP_AI = 8            // "ai"
};

// Control kind of a parameter slot; a kind uses only its leading values.
enum EParameterKind {
  eSLIDER = 0,  // [0] slider value as a fraction of the slider's range
  ePOS = 1,     // [0] x, [1] y as fractions of the image
  eSPLINE = 2,  // up to six curve points, [2i] x, [2i+1] y
  eCOLOR = 3,   // up to five values; [2..4] red, green, blue fractions
  eLINE = 4,    // [0] x1, [1] y1, [2] x2, [3] y2
  eCOMBO = 5,   // [0] layer blend method (0 normal), [1] opacity in percent
  eGEO = 6      // 32 geometry sets of 8 values; a set is in use when its first value is not 0
};

// One parameter slot: the control kind followed by the values, contiguous so
// that a slot is copied as one block. Slot k becomes row k of the kernel
// record's parameter table (without the kind word).
struct SOperatorParameter {
  int32_t eType = eSLIDER;
  float fValues[MP_MAX_PARAMETERSETS] = {};
};
static_assert(sizeof(SOperatorParameter) == (1 + MP_MAX_PARAMETERSETS) * sizeof(float),
              "a slot is the kind word followed by 256 floats");

// Slot array of an operator. Operators hold at most MP_MAX_PARAMETER slots,
// so that many live inside the record; more would spill to the heap.
using COperatorParameters = QVarLengthArray<SOperatorParameter, MP_MAX_PARAMETER>;

// One operator of a stack.
struct SPostProcessingOperator {
  QString Kernel;               // "MP_calcPixel" + filter name; identity and executor name
  uint32_t uiKernelHash = 0;    // CPostProcessing::kernelHash(Kernel)
  QString name;                 // display name from the operator definitions (not stored)
  int eType = eOP_TONEMAPPING;  // EOperatorType
  bool bActive = true;          // takes part in runs
  int iprecalcSmooth = 0;       // above 0: a local-contrast pre-step runs first
  bool bReadBWPoint = false;    // measure lummin/lummax before the kernel
  bool bCalcBW = false;         // a black/white-point step runs after the kernel
  bool bCalcGradation = false;  // carried from the definition and through preset files
  bool bPano = false;           // the definition's pano attribute (not stored)
  COperatorParameters pfValues; // parameter slots in kernel order
};

// Outcome of reading or writing a preset file.
enum class EPresetStatus {
  Ok,               // read or written completely
  MissingEffect,    // an operator's kernel is unknown to the catalogue; it was left out, the rest loaded
  TooManySlots,     // an operator had more slots than a kernel record has rows; it was left out
  FileMissing,      // no path, or no file at the path; the stack in memory is unchanged
  FileUnreadable,   // the file cannot be read, is too large or holds too many operators; stack unchanged
  WriteFailed       // the file could not be written; a file already there is unchanged
};

// Result of a preset operation; tests true only when everything succeeded,
// so `if (!stack.LoadPreset())` keeps meaning "something went wrong".
struct SPresetResult {
  SPresetResult(EPresetStatus status = EPresetStatus::Ok, QString error = QString())
      : eStatus(status), sError(std::move(error)) {}
  EPresetStatus eStatus = EPresetStatus::Ok;
  // With WriteFailed: why, in the system's words ("No space left on device").
  QString sError;
  explicit operator bool() const { return eStatus == EPresetStatus::Ok; }
};

class CPostProcessing {
 public:
  CPostProcessing();
  virtual ~CPostProcessing();

  // Header and display names. Names of presets outside the category "user"
  // are translated in the context "PPPreset", categories in "PPPresetCategory";
  // so is the name of a user copy of such a preset, by the shipped name it
  // keeps as its key. A name given here is the user's own: it has no key.
  void setDisplayName(const QString &name) {
    m_sDisplayName = name;
    m_sDisplayNameKey.clear();
  }
  QString getDisplayName() const;
  void setCategory(const QString &category) { m_sCategory = category; }
  QString getFullDisplayName() const;
  void setFilePath(const QString &path) { m_sFilePath = path; }
  QString translatedSearchTag() const { return m_sSearchTagTranslated; }

  // Finishing settings pushed in by the panels.
  void setGreyScaleColor(float value) { m_fGreyScaleColor = value; }
  void setGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
  void setFilmType(int type) { m_iFilmType = type; }
  void setStructureSettings(int type, float v0, float v1, float v2, float v3, float v4, bool show,
                            int c0, int c1, int c2, int c3);

  // Attaches the series the stack works on and makes it the current series.
  void setExposureSeries(CExposureSeries *series);

  // Icon code of an operator's list entry: the blend method 0..4 of its
  // eCOMBO slot, bit 0x80 when a geometry set is in use; 0xFFFF when the
  // index is out of range, the operator has no slots or no eCOMBO slot.
  int layerIconCode(int index) const;

  // Whether the operator's kernel would change the image with its values.
  bool hasEffect(const SPostProcessingOperator &op) const;

  // Copies slot k of the operator into parameter row k of the record, for
  // k below MP_MAX_PARAMETER; rows past the operator's slots are left as
  // they are. Slots beyond the record's rows are never copied.
  static void copyParameterRows(const SPostProcessingOperator &op, MP_Params &record);

  // The processing run (processing_run.cpp): runs the stack in place over
  // the image of result slot 1 (presetPreview) or slot 0; fullWidth and
  // fullHeight are the size of the full-resolution image the slot image may
  // be a preview of. Nothing happens when the slot holds no image.
  // Returns true when the run went through; false when the slot held no
  // image or the run was cancelled (the engine cancel flag was raised while
  // it ran): the slot then holds a partial result that callers must not
  // take as finished. A main run clears m_bModified either way, so a
  // cancelled run is not started again by itself.
  bool Process(int fullWidth, int fullHeight, bool presetPreview);
  // Device residency of operator `index`: whether the kernel that ran last
  // before it (looking back over active operators that ran a kernel) was
  // CPU-only, or none ran; whether the kernel that runs next after it is
  // CPU-only, or none follows.
  bool needsUpload(int index) const;
  bool needsDownload(int index) const;

  // The hash the operator's uiKernelHash holds (Qt's string hash, 32 bits).
  static uint32_t kernelHash(const QString &kernel);

  // Preset files (INI settings).
  SPresetResult LoadPreset();
  SPresetResult AppendPreset(const QString &path);
  SPresetResult SavePreset(bool asUserPreset);
  SPresetResult SavePresetAs(const QString &path, bool asUserPreset);
  static QString parameterGroupName(int slot);

  // Largest number of operators a preset file may hold.
  static constexpr int kMaxPresetOperators = 1024;
  // Largest preset file read, bytes.
  static constexpr qint64 kMaxPresetFileBytes = 64 * 1024 * 1024;

  // ---- Result slots (result_slots.cpp) ----
  // Two process-wide RGB48 slots: slot 0 the main result (read by saving,
  // export, history and undo), slot 1 the image of a preset-preview run.
  // They are unguarded: a thread uses them only while it holds the engine
  // run lock (engine/core/run_lock.h), from SetSourceImage to the last read
  // of the result.

  // Puts a copy of the width x height RGB48 image into slot 1 (presetPreview)
  // or slot 0, fitted into boundWidth x boundHeight by FitSizeIntoBounds
  // (aspect kept, never enlarged; a non-positive bound, or one larger than
  // the image in either direction, keeps the image size): copied when the
  // size stays, resampled otherwise. The slot's buffer is reused while the
  // target size stays the same. Returns false, with the slot left empty,
  // when the image is null or has no pixels or when the slot's buffer
  // cannot be allocated (MP_FrameworkAlloc, so the framework's failure
  // switch reaches it); the caller then tells the user on the GUI thread
  // (SourceImageFailureTitle / SourceImageFailureText) and nothing is ended.
  static bool SetSourceImage(const unsigned short *image, int width, int height, int boundWidth,
                             int boundHeight, bool presetPreview);
  // The buffer of slot 0, null when it has none. Not to be held across the
  // next SetSourceImage.
  static unsigned short *GetResultBuffer();
  // The size slot 0 recorded at its last SetSourceImage (kept by
  // ReleaseBuffers); 0 x 0 before any.
  static QSize GetResultSize();
  // The same for either slot (the processing run's access to its slot).
  static unsigned short *GetSlotBuffer(bool presetPreview);
  static QSize GetSlotSize(bool presetPreview);
  // Frees both slot buffers; the recorded sizes stay.
  static void ReleaseBuffers();
  // The slot's image rendered at its own size by the display renderer; with
  // computeBorder the preview's border colour is measured from the rendered
  // display image, otherwise reset to 0x2E2E2E. A null pixmap for an empty
  // slot. Defined with the display renderer (model/result_pixmap.cpp, Qt Gui).
  static QPixmap CreateResultPixmap(bool computeBorder, bool presetPreview);
  // Slot 0's image rendered at no more than the target size with the five
  // display switches passed through; resets the border colour to 0x2E2E2E.
  static QPixmap CreateResultPixmapScaled(int targetWidth, int targetHeight, bool switch1, bool switch2,
                                          bool switch3, bool switch4, bool switch5);
  // The message of a failed SetSourceImage, translated in context "IExposure".
  static QString SourceImageFailureTitle();
  static QString SourceImageFailureText();

  // ---- Finishing stages of the processing run ----
  // Each works in place on the run's width x height RGB48 image; fullWidth x
  // fullHeight is the full-resolution size of which the image may be a
  // reduced preview (kernel records get previewscalingfactor from both).
  // Settings come from the finishing panel (engine/pipeline/finishing_panel.h);
  // without a panel a stage does nothing.

  // Optimizer (optimizer.cpp): the noise-reduction stage before the operator
  // stack (progress step 12) and the tonal value, clarity, colour dynamics
  // and sharpening steps after it (progress step 13).
  void OptimizerDeNoise(int fullWidth, int fullHeight, bool preview, unsigned short *image, int width,
                        int height);
  void Optimizer(int fullWidth, int fullHeight, bool preview, unsigned short *image, int width, int height);

  // Film type (film_type.cpp): reads the film index, intensity and grain of
  // the panel into m_iFilmType, m_fFilmIntensity and m_fFilmGrain (nothing
  // without a panel), and applies the film look of m_iFilmType (nothing for
  // an index below 1 or outside the panel's film table).
  void readFilmSettings();
  void ProcessFilmtype(int fullWidth, int fullHeight, bool preview, unsigned short *image, int width,
                       int height);

  // Virtual detail (finishing_stages.cpp, progress step 44); returns at once
  // in a preset-preview run (preview true).
  void VirtualDetail(int fullWidth, int fullHeight, bool preview, unsigned short *image, int width,
                     int height);
  // Analog then fractal grain of a main run (progress step 5, 0.25 .. 0.5).
  void ProcessGrain(int fullWidth, int fullHeight, unsigned short *image, int width, int height);
  // Focus peaking of a main run: marks the sharp areas in blue unless the
  // engine suppresses it; outside batch mode the panel's preview is
  // refreshed first.
  void ProcessFocusPeaking(unsigned short *image, int width, int height);
  // SCA view, in both kinds of run: replaces the image by a view of the
  // luminance colour space when the panel's SCA button is on.
  void ProcessSCAView(unsigned short *image, int width, int height);

  QVector<SPostProcessingOperator> m_vOperators;
  // Indices into m_vOperators of the operators the last run could not apply
  // because a trained network they need is not loaded (their kernels left
  // the picture as it was); cleared at the start of every run.
  QVector<int> m_vUnavailableOperators;
  // The selective painter stage of the last run: 0 (MP_SUCCESS) when it
  // ran or had nothing to paint; MP_ZEROPOINTER when masks were painted but
  // the unedited series image could not be had, MP_OUTOFMEMORY when the
  // painter found no memory. Either way the picture lacks the painted
  // effects. Cleared at the start of every run.
  int m_iSelectivePainterResult = 0;
  QString m_sDisplayName;
  // A user copy of a shipped or add-on preset: that preset's name, the key
  // its name is translated by ("DisplayNameKey"); empty otherwise.
  QString m_sDisplayNameKey;
  QString m_sCategory;
  QString m_sFilePath;
  bool m_bAppendMode = false;
  bool m_bForceUpdate = false;
  bool m_bModified = false;
  bool m_bFinishingModified = false;
  int m_iTimeStamp = 0;  // seconds since 1970 (UTC), stored as unsigned 32 bits
  float m_fGreyScaleColor = 0.0f;
  float m_fGreyScaleSaturation = 0.0f;
  int m_iStructureType = 0;
  float m_fStructureValues[5] = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  int m_iStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  bool m_bShowStructure = false;
  int m_iFilmType = 0;
  float m_fFilmIntensity = 0.0f;  // written at the start of every run
  float m_fFilmGrain = 0.0f;      // written at the start of every run
  CExposureSeries *m_pExposureSeries = nullptr;  // not owned
  QString m_sSearchTagTranslated;
  QString m_sSearchTag;

 private:
  SPresetResult writePreset(const QString &path, bool asUserPreset) const;
};

// Module stages of the processing run (module_stages.cpp): the selective
// painter's effect stack and the colour module's layers, in place on the
// run's width x height RGB48 image. Both report nothing of their own.
void SelectivePainter(CPostProcessing *stack, unsigned short *image, int width, int height);
void ColorModuleStage(CPostProcessing *stack, unsigned short *image, int width, int height);
