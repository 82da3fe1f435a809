/*
 * Feeds the readers of hardware facts a made-up system root in a scratch folder, so the results
 * are exact on any machine. The root is read twice: first empty, then filled from a table of small
 * 'proc' and 'sys' files.
 */
#include "platform/posix/hardware_files.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "platform/path.h"
#include "tests/support/environment.h"

namespace vyr::platform {
namespace {

using testing::FieldsAre;

TEST(HardwareFiles, CountPackagesAndListOnlyRealAdapters) {
  const test::ScratchFolder folder;
  const auto root = ToNativePath(folder.Path());
  EXPECT_THAT(ReadComputerFacts(root), FieldsAre(u"", u"", u"", u"", u"", 0, 0));
  // Without any 'drm' folder there is no list at all, which differs from an empty list.
  EXPECT_FALSE(ReadGraphicsAdapters(root));

  // Each entry sets a trap. "model" is not "model name", and the name itself holds a colon. Three
  // processors share the physical ids 0, 0 and 1, which makes 2 packages. card0 has no PCI_ID,
  // while card3-DP-1 and renderD128 have one but are not cards.
  const std::pair<const char16_t*, const char*> kFiles[] = {
      {u"proc/cpuinfo",
       "model\t\t: 85\nmodel name\t: First: 3 GHz\nphysical id\t: 0\n\n"
       "model name\t: First: 3 GHz\nphysical id\t: 0\n\n"
       "model name\t: Second\nphysical id\t: 1\n"},
      {u"proc/meminfo", "MemTotal:       8000000 kB\nMemFree: 1 kB\n"},
      {u"sys/class/dmi/id/product_name", "Tower \n"},
      {u"sys/class/dmi/id/sys_vendor", "Builder\n"},
      {u"sys/class/dmi/id/board_vendor", "Boards\n"},
      {u"sys/class/dmi/id/board_name", "B1\n"},
      {u"sys/class/drm/card0/device/uevent", "DRIVER=software\n"},
      {u"sys/class/drm/card10/device/uevent", "DRIVER=plain\nPCI_ID=1234:0002\n"},
      {u"sys/class/drm/card2/device/uevent", "DRIVER=rich\nPCI_ID=1234:0001\n"},
      {u"sys/class/drm/card2/device/product_name", "Fast One\n"},
      {u"sys/class/drm/card2/device/mem_info_vram_total", "8589934592\n"},
      {u"sys/class/drm/card3-DP-1/device/uevent", "PCI_ID=1234:0001\n"},
      {u"sys/class/drm/renderD128/device/uevent", "PCI_ID=1234:0001\n"},
  };
  for (const auto& [name, text] : kFiles) {
    // Write throws when the parent folder is missing, so that is made first.
    CreateFolders(ParentFolder(folder.PathOf(name)));
    folder.Write(name, text);
  }
  // 8,000,000 kB times 1024 gives 8,192,000,000 bytes, and the blank after "Tower" is trimmed.
  EXPECT_THAT(ReadComputerFacts(root),
              FieldsAre(u"Tower", u"Builder", u"Boards", u"B1", u"First: 3 GHz", 2, 8'192'000'000));
  // card2 comes before card10, so the order is by number and not by text. Without a product name,
  // card10 is described by its driver and PCI id, with 0 for the unknown memory.
  EXPECT_THAT(ReadGraphicsAdapters(root).value(),
              testing::ElementsAre(FieldsAre(u"Fast One", 8'589'934'592),
                                   FieldsAre(u"plain 1234:0002", 0)));
}

}  // namespace
}  // namespace vyr::platform
