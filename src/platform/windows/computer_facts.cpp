#include <windows.h>

#include <wbemidl.h>
#include <wrl/client.h>

#include <memory>

#include "platform/hardware.h"
#include "platform/windows/wide_text.h"

namespace vyr::platform {
namespace {

using Microsoft::WRL::ComPtr;

class MultithreadedApartment {
 public:
  MultithreadedApartment() : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
  MultithreadedApartment(const MultithreadedApartment&) = delete;
  MultithreadedApartment& operator=(const MultithreadedApartment&) = delete;
  ~MultithreadedApartment() {
    if (m_entered) CoUninitialize();
  }

  bool Entered() const { return m_entered; }

 private:
  bool m_entered;
};

auto MakeBstr(const wchar_t* text) {
  return std::unique_ptr<OLECHAR, decltype(&SysFreeString)>(SysAllocString(text), SysFreeString);
}

ComPtr<IWbemServices> ConnectToWmi() {
  const HRESULT secured =
      CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                           RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
  // Too late means that the host has chosen the process's security itself.
  if (FAILED(secured) && secured != RPC_E_TOO_LATE) return nullptr;

  ComPtr<IWbemLocator> locator;
  ComPtr<IWbemServices> services;
  const bool connected =
      SUCCEEDED(CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(locator.GetAddressOf()))) &&
      SUCCEEDED(locator->ConnectServer(MakeBstr(L"ROOT\\CIMV2").get(), nullptr, nullptr, nullptr, 0,
                                       nullptr, nullptr, services.GetAddressOf())) &&
      SUCCEEDED(CoSetProxyBlanket(services.Get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr,
                                  RPC_C_AUTHN_LEVEL_CALL, RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                                  EOAC_NONE));
  return connected ? services : nullptr;
}

// A failed query has no objects.
std::vector<ComPtr<IWbemClassObject>> Query(IWbemServices& services, const wchar_t* query) {
  std::vector<ComPtr<IWbemClassObject>> objects;
  ComPtr<IEnumWbemClassObject> results;
  if (FAILED(services.ExecQuery(MakeBstr(L"WQL").get(), MakeBstr(query).get(),
                                WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
                                results.GetAddressOf()))) {
    return objects;
  }
  for (;;) {
    ComPtr<IWbemClassObject> object;
    ULONG count = 0;
    results->Next(WBEM_INFINITE, 1, object.GetAddressOf(), &count);
    if (count == 0) return objects;
    objects.push_back(std::move(object));
  }
}

// Leaves `text` alone unless the property is a string.
void ReadText(IWbemClassObject& object, const wchar_t* property, std::u16string& text) {
  VARIANT value;
  VariantInit(&value);
  const std::unique_ptr<VARIANT, decltype(&VariantClear)> clearAtEnd(&value, VariantClear);
  if (SUCCEEDED(object.Get(property, 0, &value, nullptr, nullptr)) && value.vt == VT_BSTR &&
      value.bstrVal) {
    text = FromWide(value.bstrVal);
  }
}

void ReadWmiFacts(IWbemServices& services, ComputerFacts& facts) {
  for (const auto& product : Query(services, L"SELECT * FROM Win32_ComputerSystemProduct")) {
    ReadText(*product.Get(), L"Name", facts.productName);
    ReadText(*product.Get(), L"Vendor", facts.productVendor);
  }
  for (const auto& board : Query(services, L"SELECT * FROM Win32_BaseBoard")) {
    ReadText(*board.Get(), L"Manufacturer", facts.boardManufacturer);
    ReadText(*board.Get(), L"Product", facts.boardProduct);
  }
  for (const auto& processor : Query(services, L"SELECT * FROM Win32_Processor")) {
    if (facts.processorName.empty()) ReadText(*processor.Get(), L"Name", facts.processorName);
    ++facts.processorCount;
  }
}

}  // namespace

ComputerFacts QueryComputerFacts() {
  ComputerFacts facts;
  MEMORYSTATUSEX memory = {};
  memory.dwLength = sizeof memory;
  if (GlobalMemoryStatusEx(&memory)) facts.memoryBytes = memory.ullTotalPhys;

  const MultithreadedApartment apartment;
  if (!apartment.Entered()) return facts;
  if (const ComPtr<IWbemServices> services = ConnectToWmi()) ReadWmiFacts(*services.Get(), facts);
  return facts;
}

}  // namespace vyr::platform
