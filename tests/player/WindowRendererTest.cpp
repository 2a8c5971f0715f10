// Which GL drivers are software rasterisers, so that the window takes SDL's own renderer.
#include <gtest/gtest.h>

#include "player/WindowRenderer.h"

namespace {

TEST(WindowRenderer, SoftwareRasterisersAreKnownByTheirGlRendererName) {
  struct Case {
    const char* name;
    bool software;
  };
  // "LLVM" and "Mesa" each appear in both software and hardware names, so neither word alone can
  // decide: the AMD card's name carries "LLVM 15.0.6" just as llvmpipe's does. An empty name
  // counts as hardware.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"SWR (LLVM 11.0.1, 256 bits)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
      {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
      {"", false},
  };
  // EXPECT lets the remaining names run after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(player::IsSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
