// The automatic renderer choice reads the GL renderer string: an OpenGL that
// rasterises on the CPU gives way to the software path, a real GPU keeps it.
#include <gtest/gtest.h>

#include "platform/sdl/renderer_choice.h"

namespace ff::sdl {
namespace {

TEST(RendererChoice, AGlThatRunsOnTheCpuIsToldFromAGpu) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isCpuRasterizer(c.glRenderer), c.cpu) << c.glRenderer;
}

}  // namespace
}  // namespace ff::sdl
