#include "engine/render/GlRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/internal/Gl.h"
#include "engine/render/internal/GlMeshCache.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/Shaders.h"

#include <cstddef>
#include <vector>

namespace engine {
namespace sh = gl::shaders;

struct GlRenderer::Impl {
  gl::Program scene;
  gl::Program sphere;
  gl::Program ui;
  bool multisampled = false;
  gl::MeshCache meshes;
  GLuint instances = 0;
  GLsizeiptr instanceCapacity = 0;
  GLuint uiArray = 0, uiVertices = 0, uiIndices = 0;
  GLsizeiptr uiCapacity = 0;
  std::size_t uiIndexQuads = 0;
  GLuint atlas = 0;
  uint64_t atlasVersion = ~0ull;
  int atlasWidth = 0, atlasHeight = 0;

  struct {
    GLint viewProjection, lightDirection, lightColor, ambient, cameraPosition, specular, unlit, plane;
  } su{};
  struct {
    GLint view, projection, orthographic, coverage, lightDirection, lightColor, ambient, worldUp, specular;
  } sp{};
  struct {
    GLint projection, atlas;
  } uu{};

  ~Impl() {
    glDeleteBuffers(1, &instances);
    glDeleteVertexArrays(1, &uiArray);
    glDeleteBuffers(1, &uiVertices);
    glDeleteBuffers(1, &uiIndices);
    glDeleteTextures(1, &atlas);
  }

  bool Init(std::string& error) {
    if (!scene.Build(sh::kSceneVertex, sh::kSceneFragment, error)) return false;
    if (!sphere.Build(sh::kSphereVertex, sh::kSphereFragment, error)) return false;
    if (!ui.Build(sh::kUiVertex, sh::kUiFragment, error)) return false;
    sp = {sphere.Uniform("uView"),           sphere.Uniform("uProjection"), sphere.Uniform("uOrthographic"),
          sphere.Uniform("uCoverage"),       sphere.Uniform("uLightDirection"), sphere.Uniform("uLightColor"),
          sphere.Uniform("uAmbient"),        sphere.Uniform("uWorldUp"),       sphere.Uniform("uSpecular")};
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    multisampled = samples > 1;
    su = {scene.Uniform("uViewProjection"), scene.Uniform("uLightDirection"), scene.Uniform("uLightColor"),
          scene.Uniform("uAmbient"),        scene.Uniform("uCameraPosition"), scene.Uniform("uSpecular"),
          scene.Uniform("uUnlit"),          scene.Uniform("uPlane")};
    uu = {ui.Uniform("uProjection"), ui.Uniform("uAtlas")};
    glGenBuffers(1, &instances);
    glGenVertexArrays(1, &uiArray);
    glGenBuffers(1, &uiVertices);
    glGenBuffers(1, &uiIndices);
    glGenTextures(1, &atlas);
    SetUpUiArray();
    return true;
  }

  void SetUpUiArray() {
    glBindVertexArray(uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    auto attribute = [&](GLuint location, GLint size, std::size_t offset) {
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attribute(sh::kUiPosition, 2, offsetof(UiVertex, x));
    attribute(sh::kUiLocal, 2, offsetof(UiVertex, localX));
    attribute(sh::kUiHalfSize, 2, offsetof(UiVertex, halfWidth));
    attribute(sh::kUiUv, 2, offsetof(UiVertex, u));
    attribute(sh::kUiRadius, 1, offsetof(UiVertex, radius));
    attribute(sh::kUiShape, 1, offsetof(UiVertex, shape));
    glEnableVertexAttribArray(sh::kUiColor);
    glVertexAttribPointer(sh::kUiColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, rgba)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    glBindVertexArray(0);
  }

  void Upload(GLenum target, GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes) {
    glBindBuffer(target, buffer);
    // A fresh store each frame lets the driver hand out new memory instead of waiting for the
    // GPU to finish reading the last frame's.
    if (bytes > capacity) capacity = bytes + bytes / 2;
    glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, bytes, data);
  }

  // Opaque sphere primitives take the sphere shader (see Shaders.cpp); everything else its mesh.
  static bool AsSphere(const DrawBatch& batch) {
    return batch.mesh == Mesh::Primitive(PrimitiveType::Sphere) && !batch.material->transparent && !batch.material->unlit;
  }

  void DrawBatches(const std::vector<DrawBatch>& batches, RenderStats& stats) {
    GLuint current = 0;
    for (const DrawBatch& batch : batches) {
      const bool asSphere = AsSphere(batch);
      const GLuint program = asSphere ? sphere.id() : scene.id();
      if (program != current) {
        glUseProgram(program);
        current = program;
        if (multisampled && asSphere) {
          glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        } else {
          glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        }
      }
      const gl::GpuMesh& gpu = meshes.Bind(asSphere ? *Mesh::Primitive(PrimitiveType::Quad) : *batch.mesh);
      glBindBuffer(GL_ARRAY_BUFFER, instances);
      const std::size_t base = static_cast<std::size_t>(batch.firstInstance) * sizeof(InstanceData);
      for (int column = 0; column < 4; ++column) {
        glVertexAttribPointer(static_cast<GLuint>(sh::kModel0 + column), 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + static_cast<std::size_t>(column) * 4 * sizeof(float)));
      }
      glVertexAttribPointer(sh::kInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<const void*>(base + offsetof(InstanceData, color)));
      glVertexAttribPointer(sh::kInstanceReflect, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<const void*>(base + offsetof(InstanceData, reflect)));
      if (asSphere) {
        glUniform1f(sp.specular, batch.material->specular);
      } else {
        glUniform1f(su.specular, batch.material->specular);
        glUniform1f(su.unlit, batch.material->unlit ? 1.0f : 0.0f);
        const Vector4 plane = batch.material->GetVector("_Plane");
        glUniform4f(su.plane, plane.x, plane.y, plane.z, plane.w);
      }
      // The quad faces the eye by construction; its back is never seen.
      if (asSphere) glDisable(GL_CULL_FACE);
      glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(batch.instanceCount));
      if (asSphere) glEnable(GL_CULL_FACE);
      ++stats.drawCalls;
      ++stats.batches;
      stats.instances += static_cast<int>(batch.instanceCount);
      stats.triangles += static_cast<long long>(gpu.indexCount / 3) * batch.instanceCount;
    }
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  }

  void SetSphereUniforms(const SceneDrawList& list) {
    glUseProgram(sphere.id());
    glUniformMatrix4fv(sp.view, 1, GL_FALSE, list.view.m);
    glUniformMatrix4fv(sp.projection, 1, GL_FALSE, list.projection.m);
    // An orthographic projection keeps w at 1.
    glUniform1f(sp.orthographic, list.projection.at(3, 3) == 1.0f ? 1.0f : 0.0f);
    glUniform1f(sp.coverage, multisampled ? 1.0f : 0.0f);
    const Vec3 light = list.view.MultiplyVector(list.lightDirection);
    const Vec3 up = list.view.MultiplyVector({0, 1, 0});
    glUniform3f(sp.lightDirection, light.x, light.y, light.z);
    glUniform3f(sp.lightColor, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(sp.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(sp.worldUp, up.x, up.y, up.z);
  }

  void DrawScene(const SceneDrawList& list, RenderStats& stats) {
    if (!list.hasCamera || list.instances.empty()) return;
    Upload(GL_ARRAY_BUFFER, instances, instanceCapacity, list.instances.data(),
           static_cast<GLsizeiptr>(list.instances.size() * sizeof(InstanceData)));
    SetSphereUniforms(list);
    glUseProgram(scene.id());
    const Mat4 viewProjection = list.projection * list.view;
    glUniformMatrix4fv(su.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(su.lightDirection, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
    glUniform3f(su.lightColor, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(su.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(su.cameraPosition, list.cameraPosition.x, list.cameraPosition.y, list.cameraPosition.z);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside in a right-handed frame; the world is
    // left-handed and maps onto clip space unflipped, so outside faces come out clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(list.opaque, stats);
    if (!list.transparent.empty()) {
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      DrawBatches(list.transparent, stats);
      glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
  }

  void UploadAtlas(const AtlasImage& image) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    if (image.version == atlasVersion) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (image.width != atlasWidth || image.height != atlasHeight) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, image.width, image.height, 0, GL_RED, GL_UNSIGNED_BYTE, image.pixels.data());
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      atlasWidth = image.width;
      atlasHeight = image.height;
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RED, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    atlasVersion = image.version;
  }

  void DrawUi(const UiDrawList& list, int width, int height, RenderStats& stats) {
    const std::size_t quads = list.quadCount();
    stats.uiQuads = static_cast<int>(quads);
    if (quads == 0) return;
    glBindVertexArray(uiArray);
    Upload(GL_ARRAY_BUFFER, uiVertices, uiCapacity, list.vertices.data(),
           static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)));
    if (quads > uiIndexQuads) {
      // The index pattern of quads never changes: made once for the most quads seen so far.
      uiIndexQuads = quads + quads / 2;
      std::vector<uint32_t> indices;
      indices.reserve(uiIndexQuads * 6);
      for (uint32_t q = 0; q < uiIndexQuads; ++q) {
        const uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
    }
    glUseProgram(ui.id());
    if (list.atlas) UploadAtlas(*list.atlas);
    glUniform1i(uu.atlas, 0);
    const Mat4 projection = Mat4::PixelSpace(static_cast<float>(width), static_cast<float>(height));
    glUniformMatrix4fv(uu.projection, 1, GL_FALSE, projection.m);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glBindVertexArray(0);
  }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->impl_->Init(error)) return nullptr;
  return renderer;
}

void GlRenderer::RenderFrame(World& world) {
  builder_.Build(world, frame_);
  Submit(frame_);
}

void GlRenderer::Submit(const FrameDrawList& frame) {
  stats_ = {};
  glViewport(0, 0, frame.width, frame.height);
  const Color c = frame.scene.clearColor;
  glClearColor(c.r, c.g, c.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  impl_->DrawScene(frame.scene, stats_);
  impl_->DrawUi(frame.ui, frame.width, frame.height, stats_);
}

}  // namespace engine
