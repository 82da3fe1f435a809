#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "clipinfo/image_library.h"
#include "clipinfo/information_manager.h"
#include "tests/clipinfo/clip_draft.h"
#include "tests/support/environment.h"
#include "tests/support/paths.h"

namespace vyr::test {

// Has the image library loaded, and a folder for drafts.
class ClipTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LoadImageLibrary(LibraryFolder())); }

  std::u16string Save(const ClipDraft& draft) const {
    return m_folder.Write(draft.name, draft.Write());
  }

  // Throws when the clip does not open.
  static std::unique_ptr<InformationManager> Open(const std::u16string& path) {
    auto manager = CreateInformationManager(path);
    if (!manager || !manager->Open()) throw std::runtime_error("the clip does not open");
    return manager;
  }
  std::unique_ptr<InformationManager> Open(const ClipDraft& draft) const {
    return Open(Save(draft));
  }

  ScratchFolder m_folder;
};

}  // namespace vyr::test
