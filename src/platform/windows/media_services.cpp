/*
 * Keeps COM and Media Foundation started while the object lives, then undoes in reverse order only
 * the starts that succeeded.
 */
#include "platform/media_services.h"

#include <mfapi.h>
#include <objbase.h>

namespace vyr::platform {

MediaServices::MediaServices()
    : m_comStarted(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))),
      m_mediaStarted(SUCCEEDED(MFStartup(MF_VERSION, MFSTARTUP_LITE))) {}

MediaServices::~MediaServices() {
  if (m_mediaStarted) MFShutdown();
  if (m_comStarted) CoUninitialize();
}

}  // namespace vyr::platform
