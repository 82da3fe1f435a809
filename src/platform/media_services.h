#pragma once

namespace vyr::platform {

// Keeps the system's media services (COM and Media Foundation on Windows) running. Starting them
// is the business of the program that hosts the module, never of the module itself.
class MediaServices {
 public:
  MediaServices();
  ~MediaServices();
  MediaServices(const MediaServices&) = delete;
  MediaServices& operator=(const MediaServices&) = delete;

 private:
  [[maybe_unused]] bool m_comStarted = false;
  [[maybe_unused]] bool m_mediaStarted = false;
};

}  // namespace vyr::platform
