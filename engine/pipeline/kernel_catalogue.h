#pragma once
// The catalogue of known kernel names that the post-processing panel builds
// from its operator definitions. The panel is one process-wide object; while
// it exists it registers its catalogue here, and preset loading leaves out
// operators whose kernel the catalogue does not know. Without a registered
// catalogue every kernel name is accepted.

#include <QtCore/QString>

class IKnownKernelCatalogue {
 public:
  virtual ~IKnownKernelCatalogue() = default;
  // Exact, case-sensitive comparison of kernel names.
  virtual bool containsKernel(const QString &kernel) const = 0;
};

// The registered catalogue, null when none (the panel does not exist).
const IKnownKernelCatalogue *PP_KnownKernelCatalogue();
// Registers a catalogue (null unregisters); returns the previous one. The
// panel calls it from its constructor and with null from its destructor.
const IKnownKernelCatalogue *PP_SetKnownKernelCatalogue(const IKnownKernelCatalogue *catalogue);
