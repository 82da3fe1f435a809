#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/paths.h"
#include "tools/vyr_host/editor/clip.h"
#include "tools/vyr_host/editor/effect.h"
#include "tools/vyr_host/editor/services.h"

namespace vyr::test {

// The result code with which the module refuses a step; 0 when it does not.
inline int32_t AnswerTo(const std::function<void()>& step) {
  try {
    step();
    return 0;
  } catch (const editor::Failure& failure) {
    return failure.answer;
  }
}

// Imports a clip whose stored record says that its calibration has failed, which saves running one.
std::unique_ptr<editor::Clip> ImportUncalibrated(const editor::Plugin& plugin,
                                                 std::string_view name, std::u16string path = {});

// The built module in a running editor. A test fails when it leaves the module holding anything of
// the editor's.
class ModuleTest : public testing::Test {
 protected:
  void TearDown() override;

  std::unique_ptr<editor::Clip> Import(std::string_view name) const {
    return ImportUncalibrated(m_plugin, name);
  }

  const editor::Plugin m_plugin{PackageFolder()};
};

}  // namespace vyr::test
