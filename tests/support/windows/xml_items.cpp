#include "tests/support/xml_items.h"

#include <windows.h>

#include <initguid.h>
#include <msxml.h>
#include <wrl/client.h>

#include "platform/text.h"
#include "platform/windows/wide_text.h"

namespace vyr::test {
namespace {

using Microsoft::WRL::ComPtr;

struct Bstr {
  ~Bstr() { SysFreeString(text); }
  std::string Utf8() const {
    return platform::ToUtf8(platform::FromWide({text, SysStringLen(text)}));
  }

  BSTR text = nullptr;
};

std::optional<XmlItems> Parse(const std::u16string& path) {
  ComPtr<IXMLDOMDocument> document;
  if (FAILED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                              reinterpret_cast<void**>(document.GetAddressOf())))) {
    return std::nullopt;
  }
  const Bstr file{SysAllocString(platform::ToWide(path).c_str())};
  VARIANT source = {};
  source.vt = VT_BSTR;
  source.bstrVal = file.text;
  VARIANT_BOOL loaded = VARIANT_FALSE;
  ComPtr<IXMLDOMNodeList> nodes;
  document->put_async(VARIANT_FALSE);
  if (document->load(source, &loaded) != S_OK ||
      FAILED(document->selectNodes(Bstr{SysAllocString(L"/*/*/*")}.text, nodes.GetAddressOf()))) {
    return std::nullopt;
  }

  XmlItems items;
  for (ComPtr<IXMLDOMNode> node; nodes->nextNode(node.ReleaseAndGetAddressOf()) == S_OK;) {
    Bstr name, text;
    node->get_nodeName(&name.text);
    node->get_text(&text.text);
    items[name.Utf8()] += text.Utf8();
  }
  return items;
}

}  // namespace

std::optional<XmlItems> ReadXmlItems(const std::u16string& path) {
  const bool entered = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
  auto items = Parse(path);
  if (entered) CoUninitialize();
  return items;
}

}  // namespace vyr::test
