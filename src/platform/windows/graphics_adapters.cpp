#include <windows.h>

#include <dxgi1_4.h>
#include <wrl/client.h>

#include <map>

#include "platform/hardware.h"
#include "platform/windows/wide_text.h"

namespace vyr::platform {
namespace {

using Microsoft::WRL::ComPtr;

// From a display device's name to its device string.
using DisplayNames = std::map<std::u16string, std::u16string>;

// At most 127 characters of one of the system's 128-character fields.
template <size_t kSize>
std::u16string FromField(const wchar_t (&field)[kSize]) {
  return FromWide({field, wcsnlen(field, kSize - 1)});
}

DisplayNames DesktopDisplays() {
  DisplayNames displays;
  DISPLAY_DEVICEW device = {};
  device.cb = sizeof device;
  for (DWORD index = 0; EnumDisplayDevicesW(nullptr, index, &device, 0); ++index) {
    if (device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) {
      displays.emplace(FromField(device.DeviceName), FromField(device.DeviceString));
    }
  }
  return displays;
}

// The device string of the adapter's first output that is among the displays.
std::optional<std::u16string> DisplayNameOf(IDXGIAdapter1& adapter, const DisplayNames& displays) {
  if (displays.empty()) return std::nullopt;
  ComPtr<IDXGIOutput> output;
  for (UINT index = 0; SUCCEEDED(adapter.EnumOutputs(index, output.ReleaseAndGetAddressOf()));
       ++index) {
    DXGI_OUTPUT_DESC description;
    if (FAILED(output->GetDesc(&description))) continue;
    const auto display = displays.find(FromField(description.DeviceName));
    if (display != displays.end()) return display->second;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<GraphicsAdapter>> QueryGraphicsAdapters() {
  // In a remote session an adapter is named by the display that it drives.
  const DisplayNames displays =
      GetSystemMetrics(SM_REMOTESESSION) != 0 ? DesktopDisplays() : DisplayNames();

  ComPtr<IDXGIFactory4> factory;
  if (FAILED(CreateDXGIFactory1(IID_PPV_ARGS(factory.GetAddressOf())))) return std::nullopt;

  std::vector<GraphicsAdapter> adapters;
  ComPtr<IDXGIAdapter1> adapter;
  for (UINT index = 0; SUCCEEDED(factory->EnumAdapters1(index, adapter.ReleaseAndGetAddressOf()));
       ++index) {
    DXGI_ADAPTER_DESC1 description;
    // Remote and software adapters carry a flag.
    if (FAILED(adapter->GetDesc1(&description)) || description.Flags != 0) continue;
    adapters.push_back(
        {DisplayNameOf(*adapter.Get(), displays).value_or(FromField(description.Description)),
         description.DedicatedVideoMemory});
  }
  return adapters;
}

}  // namespace vyr::platform
