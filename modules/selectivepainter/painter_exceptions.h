#pragma once
// The selective painter's own exceptions; the window's operations catch
// std::exception and show what().

#include <exception>

class CSePa_ExceptionMasksNotAvailable : public std::exception {
 public:
  const char *what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception {
 public:
  const char *what() const noexcept override { return "Images are not available"; }
};
