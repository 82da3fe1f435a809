#include "clipinfo/name_digests.h"

#include <array>

#include "clipinfo/product_tables.h"

namespace vyr {
namespace {

// The digests of a table of product names.
template <class Id, size_t N>
class DigestTable {
 public:
  explicit DigestTable(const std::array<ProductName<Id>, N>& names) {
    for (size_t i = 0; i < N; ++i) m_rows[i] = {names[i].id, HashTextSha256(names[i].name)};
  }

  Id Lookup(std::string_view name) const {
    const auto digest = HashTextSha256(name);
    for (const Row& row : m_rows) {
      if (digest && row.digest == digest) return row.id;
    }
    return Id{};
  }

 private:
  struct Row {
    Id id{};
    std::optional<platform::Sha256Digest> digest;
  };
  std::array<Row, N> m_rows;
};

}  // namespace

std::optional<platform::Sha256Digest> HashTextSha256(std::string_view text) {
  return platform::Sha256({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The tables are built at first use: the system's hash provider must not be called while the
// module is being loaded.

CameraModelId LookupModelIdByName(std::string_view modelName) {
  static const DigestTable ModelNameDigestTable(CameraModelNames);
  return ModelNameDigestTable.Lookup(modelName);
}

LensType LookupLensTypeByName(std::string_view lensName) {
  static const DigestTable LensNameDigestTable(LensNames);
  return LensNameDigestTable.Lookup(lensName);
}

}  // namespace vyr
