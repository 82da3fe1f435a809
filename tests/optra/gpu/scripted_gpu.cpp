// A GPU library without a GPU. Like a real one it knows the module only through its interfaces: it
// asks the engine for the output's size, and makes image objects with an allocator of its own.

#include "tests/optra/gpu/scripted_gpu.h"

#include <cstring>

#include "abi/gpu_library.h"
#include "optra/optra_if.h"

namespace vyr::test {
namespace {

using namespace abi;

// The one record behind all exports and objects of this library. Tests write its switches through
// Script(), and the code below reads them at each call, so changes apply at once.
GpuScript g_script;

// Makes packed pictures only. Its first YCbCr kind is NV12 and its second planar 4:4:4.
class Allocator final : public KroMemoryAllocator {
 public:
  KroMemoryObject* CreateMemoryObject(int, uint64_t) override { return nullptr; }
  KroImageObject* CreateImageRGB24(int, uint64_t width, uint64_t height, uint64_t,
                                   int32_t layout) override {
    return Create(ImageKind::kRgb24, ImageSubFormat::kRgb8, width, height, 3, 1, layout);
  }
  KroImageObject* CreateImageRGB48(int, uint64_t width, uint64_t height, uint64_t,
                                   int32_t layout) override {
    return Create(ImageKind::kRgb48, ImageSubFormat::kRgb16, width, height, 6, 1, layout);
  }
  KroImageObject* CreateImageYCbCr(int, uint64_t width, uint64_t height, uint64_t, int32_t layout,
                                   ImageMatrix matrix, bool fullRange) override {
    // One byte a pixel and one and a half planes: the full-size luma plane, then interleaved
    // chroma at half the height. For 128 x 64 that is 12,288 bytes.
    return Create(ImageKind::kYCbCr, ImageSubFormat::kNv12, width, height, 1, 1.5, layout, matrix,
                  fullRange);
  }
  KroImageObject* CreateImageYCbCr2(int, uint64_t width, uint64_t height, uint64_t, int32_t layout,
                                    ImageMatrix matrix, bool fullRange) override {
    // Two bytes a sample and three planes of full size, so 128 x 64 takes 49,152 bytes.
    return Create(ImageKind::kYCbCr, ImageSubFormat::kPlanar444, width, height, 2, 3, layout,
                  matrix, fullRange);
  }
  void* Allocate(KroMemoryObject* object, int& error) override {
    error = 0;
    // The empty parentheses zero the memory. Tests rely on that when they check that a refused
    // frame was left untouched.
    return new uint8_t[object->GetSize()]();
  }
  void Free(KroMemoryObject* object) override { delete[] static_cast<uint8_t*>(object->GetData()); }

 private:
  KroImageObject* Create(ImageKind kind, ImageSubFormat subFormat, uint64_t width, uint64_t height,
                         uint64_t pixelBytes, double planes, int32_t layout,
                         ImageMatrix matrix = ImageMatrix::kNone, bool fullRange = true) {
    // The caller owns the image and gives it back with Release.
    auto* image = new KroImageObject;
    // This allocator is a member of GpuObject, so images have to be released before their engine
    // frees that object.
    image->allocator = this;
    image->kind = kind;
    image->subFormat = subFormat;
    image->width = width;
    image->height = height;
    image->rowBytes = width * pixelBytes;
    // Only whole planes are counted in rowBytes * height; the factor is a double for the sake of
    // NV12's 1.5.
    image->size = static_cast<uint64_t>(image->rowBytes * height * planes);
    image->layout = layout;
    image->matrix = matrix;
    image->fullRange = fullRange;
    int error;
    image->data = Allocate(image, error);
    return image;
  }
};

class GpuObject final : public OptraGpuObject {
 public:
  // Counts itself in here and out in the destructor, which lets the fixture find objects that were
  // not freed.
  explicit GpuObject(KroOptraIF& engine) : m_engine(engine) { ++g_script.liveObjects; }
  ~GpuObject() { --g_script.liveObjects; }

  bool Prepare(const GpuFrameRecord*) override {
    ++g_script.prepareCalls;
    return g_script.prepares;
  }
  bool TransformImageObject(const void*, KroImageObject* destination, const void*,
                            const GpuFrameRecord* record) override {
    // Noted before Paint decides on success, so a test can read it after a failed transform as
    // well.
    g_script.lastRecordStart = record->front();
    return Paint(destination->GetData(), destination->GetSize());
  }
  bool TransformYCbCrObject(const KroImageObject* source, KroImageObject* destination,
                            const void* map, const GpuFrameRecord* record) override {
    return TransformImageObject(source->GetData(), destination, map, record);
  }
  bool OpticalTransformImage(const void*, void* destination, int32_t, const void*) override {
    // This call brings no size for its destination, so the size comes from the engine's current
    // output settings.
    const OutputSettings output = m_engine.GetOutputMode();
    return Paint(destination, static_cast<size_t>(output.rowBytes) * output.height);
  }
  void Reserved5() override {}
  KroMemoryAllocator* GetAllocator() override { return &m_allocator; }
  void Reserved7() override {}
  bool UploadYCbCrFrame(void* destination, const void* buffer, uint64_t size) override {
    if (g_script.uploads) std::memcpy(destination, buffer, size);
    return g_script.uploads;
  }
  bool GetStatus(int32_t* status) override {
    *status = GpuScript::kStatus;
    return true;
  }

 private:
  // All transforms end here, which makes transformCalls count the failed ones too. A failure
  // leaves the destination as it was.
  static bool Paint(void* destination, size_t size) {
    ++g_script.transformCalls;
    if (g_script.transforms) std::memset(destination, GpuScript::kPaint, size);
    return g_script.transforms;
  }

  // Kept as a reference, so the engine must outlive this object.
  KroOptraIF& m_engine;
  Allocator m_allocator;
};

}  // namespace

extern "C" {

// C linkage keeps the exported name plain, so that the fixture can look it up as "Script".
GpuScript* Script() { return &g_script; }

bool CanUseOptraCUDA() { return g_script.findsGpu; }

OptraGpuObject* CreateOptraCUDA2(KroOptraIF* engine, int32_t) {
  // A null result stands for a GPU that cannot be used; the engine then works on the CPU alone.
  return g_script.makesObject && engine->IsCudaEngine() ? new GpuObject(*engine) : nullptr;
}

// The cast makes delete run GpuObject's destructor, which lowers liveObjects.
void FreeOptraCUDA(OptraGpuObject* object) { delete static_cast<GpuObject*>(object); }

void CreateOptraCUDA3() {}
void GetOptraCUDAGPUCount() {}
void GetOptraCUDAGPUInfo() {}
void CopyOptraCUDAGPUList() {}
void FreeOptraCUDAGPUList() {}

}  // extern "C"

}  // namespace vyr::test
