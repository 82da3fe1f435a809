#include <gmock/gmock.h>

#include "tests/support/environment.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const vyr::test::Sandbox sandbox;
  const int result = RUN_ALL_TESTS();
  vyr::test::LetEndedThreadsGo();
  return result;
}
