#pragma once
// The exceptions that image buffers, buffer files and module windows throw.
// They carry no data; module windows catch them around their operations and
// show what() with ShowCriticalError.

#include <exception>

namespace Helper {

class CExceptionIOFailure : public std::exception {
 public:
  const char *what() const noexcept override { return "Failure during IO process detected"; }
};

class CExceptionInvalidParameter : public std::exception {
 public:
  const char *what() const noexcept override { return "Invalid parameter detected"; }
};

class CExceptionInvalidImageMetric : public std::exception {
 public:
  const char *what() const noexcept override { return "Invalid image metric detected"; }
};

}  // namespace Helper
