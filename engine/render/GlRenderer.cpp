/*
 * Draws a built frame with OpenGL. Submit picks where the scene goes, the window or an offscreen
 * picture, clears it, draws the opaque and then the blended batches, lays an offscreen picture
 * over the window, and draws the interface last. Picking the target also sets the frame's coverage
 * flag, which the scene pass reads, so it has to come first. GL objects, buffer capacities and the
 * lean flag live in Impl and carry over between frames. The OpenGL context must be current from
 * creation to destruction.
 */
#include "engine/render/GlRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/internal/Gl.h"
#include "engine/render/internal/GlMergedInstances.h"
#include "engine/render/internal/GlMeshCache.h"
#include "engine/render/internal/GlOffscreenTarget.h"
#include "engine/render/internal/GlProgram.h"
#include "engine/render/internal/Shaders.h"
#include "engine/render/internal/SoftwareDrawing.h"
#include "engine/render/internal/UiShapeRuns.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace sh = gl::shaders;

// One set of scene shaders built with the same defines, with their uniform locations. The renderer
// keeps two sets and picks one per frame, so a uniform set in one set is not set in the other.
struct ScenePrograms {
  struct SceneUniforms {
    GLint viewProjection, lightDirection, lightColor, ambient, cameraPosition, specular, unlit, view, plane, outline;
  };
  gl::Program scene;
  gl::Program sphere;
  gl::Program outline;  // the scene's fragment shader behind the outline shell's vertex shader
  SceneUniforms su{};
  SceneUniforms ou{};
  struct {
    GLint view, projection, orthographic, coverage, lightDirection, lightColor, ambient, worldUp, specular;
  } sp{};

  // Stops at the first program that fails and leaves the reason in error. Locations are read only
  // once all three programs are built, since OpenGL assigns them at linking.
  bool Build(const char* defines, std::string& error) {
    if (!scene.Build(sh::kSceneVertex, sh::kSceneFragment, error, defines)) return false;
    if (!sphere.Build(sh::kSphereVertex, sh::kSphereFragment, error, defines)) return false;
    if (!outline.Build(sh::kOutlineVertex, sh::kSceneFragment, error, defines)) return false;
    sp = {sphere.Uniform("uView"),           sphere.Uniform("uProjection"), sphere.Uniform("uOrthographic"),
          sphere.Uniform("uCoverage"),       sphere.Uniform("uLightDirection"), sphere.Uniform("uLightColor"),
          sphere.Uniform("uAmbient"),        sphere.Uniform("uWorldUp"),       sphere.Uniform("uSpecular")};
    su = UniformsOf(scene);
    ou = UniformsOf(outline);
    return true;
  }

  // The scene and outline programs share a fragment shader, so one struct serves both. OpenGL
  // gives -1 for a name a program does not use, and ignores values set at -1.
  static SceneUniforms UniformsOf(const gl::Program& p) {
    return {p.Uniform("uViewProjection"), p.Uniform("uLightDirection"), p.Uniform("uLightColor"),
            p.Uniform("uAmbient"),        p.Uniform("uCameraPosition"), p.Uniform("uSpecular"),
            p.Uniform("uUnlit"),          p.Uniform("uView"),           p.Uniform("uPlane"),
            p.Uniform("uOutline")};
  }
};

struct GlRenderer::Impl {
  ScenePrograms plain;
  ScenePrograms withNormals;
  gl::Program ui;
  // The lean look's interface shader for rounded boxes and glyphs only (see UiShapeRuns.h).
  gl::Program uiPlain;
  gl::UiShapeRuns uiRuns;
  gl::Program post;
  GLuint postArray = 0;
  struct {
    GLint colour, normals, depth, texel, smooth, edges, clip, edgeColor;
  } pu{};
  // The scene's picture when the renderer needs one of its own (the edge filter), and the
  // main camera's when it asks for one.
  gl::OffscreenTarget smoothing;
  gl::OffscreenTarget cameraTarget;
  // Whether the window's samples can be relied on; fixed in Init. multisampleOn mirrors the GL
  // switch, which OpenGL starts enabled, hence its initial true.
  bool multisampled = false;
  bool multisampleOn = true;
  // The lean look (see Shaders.h), without the edge filter; edge lines stay.
  bool lean = false;
  // Per frame: the programs of this frame's scene pass and whether balls blend their outline.
  ScenePrograms* programs = &plain;
  // Set by SceneTarget for each frame and read by the sphere uniforms and by DrawBatches, which
  // must agree on it.
  bool coverage = false;
  gl::MeshCache meshes;
  // The lean look's batches of small meshes, drawn as plain copies (see GlMergedInstances.h).
  gl::MergedInstances merged;
  GLuint instances = 0;
  // Bytes in the buffer's store, not bytes in use; Upload raises it and never lowers it.
  GLsizeiptr instanceCapacity = 0;
  GLuint uiArray = 0, uiVertices = 0, uiIndices = 0;
  GLsizeiptr uiCapacity = 0;
  // Quads the index buffer already covers; it is rebuilt only when a frame has more.
  std::size_t uiIndexQuads = 0;
  GLuint atlas = 0;
  // Starts at a value no early atlas carries, so that even an image at version 0 is uploaded the
  // first time.
  uint64_t atlasVersion = ~0ull;
  int atlasWidth = 0, atlasHeight = 0;

  struct UiUniforms {
    GLint projection, atlas;
  };
  UiUniforms uu{}, plainUu{};

  // OpenGL skips names that are 0, so this also works after an Init that failed before making its
  // objects.
  ~Impl() {
    glDeleteBuffers(1, &instances);
    glDeleteVertexArrays(1, &uiArray);
    glDeleteBuffers(1, &uiVertices);
    glDeleteBuffers(1, &uiIndices);
    glDeleteTextures(1, &atlas);
    glDeleteVertexArrays(1, &postArray);
  }

  // Mesa's software rasterisers report the samples an X visual asks for without drawing them
  // (edges stay hard), so there the edge filter smooths instead.
  static bool SoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
  }

  // Builds the programs first and makes most GL objects after them, so a shader error returns
  // early with the reason in error. The lean flag must be settled before anything else, because it
  // chooses the defines, the extra interface program and whether multisampling counts.
  bool Init(std::string& error, GlRenderer::Look look) {
    lean = look == GlRenderer::Look::Lean || (look == GlRenderer::Look::Auto && gl::BrowserDrawsInSoftware());
    const std::string defines = lean ? sh::kLean : "";
    if (!plain.Build(defines.c_str(), error)) return false;
    // Same look, with the define for normals added, so both sets exist up front and a frame can
    // switch between them without compiling.
    if (!withNormals.Build((defines + sh::kDepthNormals).c_str(), error)) return false;
    if (!ui.Build(sh::kUiVertex, sh::kUiFragment, error)) return false;
    if (lean && !uiPlain.Build(sh::kUiVertex, sh::kUiFragment, error, sh::kPlainShapes)) return false;
    if (!post.Build(sh::kPostVertex, sh::kPostFragment, error, defines.c_str())) return false;
    pu = {post.Uniform("uColor"),  post.Uniform("uNormals"), post.Uniform("uDepth"), post.Uniform("uTexel"),
          post.Uniform("uSmooth"), post.Uniform("uEdges"),   post.Uniform("uClip"),  post.Uniform("uEdgeColor")};
    glGenVertexArrays(1, &postArray);
    GLint samples = 0;
    // Reads the samples of the framebuffer bound at this moment, so the window's must be bound
    // when Init runs.
    glGetIntegerv(GL_SAMPLES, &samples);
    multisampled = samples > 1 && !SoftwareRasteriser() && !lean;
    uu = {ui.Uniform("uProjection"), ui.Uniform("uAtlas")};
    if (lean) plainUu = {uiPlain.Uniform("uProjection"), uiPlain.Uniform("uAtlas")};
    glGenBuffers(1, &instances);
    glGenVertexArrays(1, &uiArray);
    glGenBuffers(1, &uiVertices);
    glGenBuffers(1, &uiIndices);
    glGenTextures(1, &atlas);
    SetUpUiArray();
    return true;
  }

  // Records the interface's vertex layout once. The vertex array remembers, for each attribute,
  // the buffer bound when its pointer was set, so later frames only bind the array and refill the
  // same buffer. A field added to or moved within UiVertex needs its attribute here to match.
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
    // Normalised: the shader reads byte 255 as 1.0 and byte 0 as 0.0.
    glVertexAttribPointer(sh::kUiColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, rgba)));
    // The index buffer's binding belongs to the vertex array, so it is made while that array is
    // bound and is not undone before the array is let go.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    glBindVertexArray(0);
  }

  // Replaces the buffer's contents and leaves it bound to the target. The store grows by half as
  // much again as needed: 3000 bytes into a capacity of 2000 makes it 4500, and a later 4000 bytes
  // fits without growing.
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
    return batch.mesh == Mesh::Primitive(PrimitiveType::Sphere) && !batch.material->transparent && !batch.material->unlit &&
           batch.material->outline <= 0;
  }

  // Draws the batches in list order, which the blended list depends on, being sorted back to
  // front. The index b also finds a batch's merged copies, so the lists must be the ones Prepare
  // was given this frame.
  void DrawBatches(const std::vector<DrawBatch>& batches, bool opaquePass, RenderStats& stats) {
    GLuint current = 0;
    for (std::size_t b = 0; b < batches.size(); ++b) {
      const DrawBatch& batch = batches[b];
      const bool asSphere = AsSphere(batch);
      const bool asOutline = batch.material->outline > 0;
      const GLuint program = asSphere    ? programs->sphere.id()
                             : asOutline ? programs->outline.id()
                                         : programs->scene.id();
      // Programs are switched only when they differ from the last batch's. Alpha to coverage
      // follows the program, so it needs setting only here; current starts at 0, so the first
      // batch sets both.
      if (program != current) {
        glUseProgram(program);
        current = program;
        if (coverage && asSphere) {
          glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        } else {
          glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
        }
      }
      const gl::MergedInstances::Range none{};
      const gl::MergedInstances::Range& copies = !lean ? none : opaquePass ? merged.opaque(b) : merged.transparent(b);
      // The indices of one instance: 12 merged copies of a 36-index mesh hold 432, and 432 / 12
      // gives 36 back. A batch must have at least one instance, as its count is the divisor. With
      // no merged copies this gives 0 and the mesh's own count replaces it below.
      GLsizei indexCount = static_cast<GLsizei>(copies.indexCount / batch.instanceCount);
      if (copies.indexCount == 0) {
        // A sphere is drawn as a quad that its shader shapes into a ball, so the sphere mesh
        // itself is not bound.
        indexCount = meshes.Bind(asSphere ? *Mesh::Primitive(PrimitiveType::Quad) : *batch.mesh).indexCount;
        PointAtInstances(batch);
      }
      if (asSphere) {
        glUniform1f(programs->sp.specular, batch.material->specular);
      } else {
        const auto& u = asOutline ? programs->ou : programs->su;
        glUniform1f(u.specular, batch.material->specular);
        // The outline shell is always drawn unlit, whatever its material says.
        glUniform1f(u.unlit, batch.material->unlit || asOutline ? 1.0f : 0.0f);
        const Vector4 plane = batch.material->GetVector("_Plane");
        glUniform4f(u.plane, plane.x, plane.y, plane.z, plane.w);
        if (asOutline) glUniform1f(u.outline, batch.material->outline);
      }
      // The quad faces the eye by construction; its back is never seen. The outline shell shows
      // only its inside, the rim standing out round the surface in front of it.
      if (asSphere) glDisable(GL_CULL_FACE);
      if (asOutline) glCullFace(GL_FRONT);
      if (copies.indexCount > 0) {
        merged.Draw(copies);
      } else {
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
      }
      // Back-face culling is put back after each special batch, because the next batch assumes it.
      if (asSphere) glEnable(GL_CULL_FACE);
      if (asOutline) glCullFace(GL_BACK);
      ++stats.drawCalls;
      ++stats.batches;
      stats.instances += static_cast<int>(batch.instanceCount);
      // indexCount is per instance on both paths, so merged and instanced batches count alike.
      // Spheres count the triangles of their quad, not those of the sphere mesh.
      stats.triangles += static_cast<long long>(indexCount / 3) * batch.instanceCount;
    }
    // The last program may have been the sphere's, and the passes that follow must not inherit its
    // setting.
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  }

  // The mesh's vertex array (bound) reads its instance attributes from this batch's part of the
  // frame's instance buffer.
  void PointAtInstances(const DrawBatch& batch) const {
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The batch's first instance is reached by shifting the pointers, as the draw call takes no
    // starting instance. An InstanceData is 24 floats or 96 bytes, so for firstInstance 10 the
    // base is 960 and matrix column 2 starts at 960 + 32 = 992.
    const std::size_t base = static_cast<std::size_t>(batch.firstInstance) * sizeof(InstanceData);
    for (int column = 0; column < 4; ++column) {
      glVertexAttribPointer(static_cast<GLuint>(sh::kModel0 + column), 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                            reinterpret_cast<const void*>(base + static_cast<std::size_t>(column) * 4 * sizeof(float)));
    }
    glVertexAttribPointer(sh::kInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(sh::kInstanceReflect, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, reflect)));
  }

  // Sends what the sphere shader needs for the whole pass; DrawBatches adds the specular value per
  // batch. Light and up are turned into the camera's axes here, while the scene programs get the
  // light in world axes.
  void SetSphereUniforms(const SceneDrawList& list) {
    const auto& sp = programs->sp;
    glUseProgram(programs->sphere.id());
    glUniformMatrix4fv(sp.view, 1, GL_FALSE, list.view.m);
    glUniformMatrix4fv(sp.projection, 1, GL_FALSE, list.projection.m);
    // An orthographic projection keeps w at 1.
    glUniform1f(sp.orthographic, list.projection.at(3, 3) == 1.0f ? 1.0f : 0.0f);
    glUniform1f(sp.coverage, coverage ? 1.0f : 0.0f);
    const Vec3 light = list.view.MultiplyVector(list.lightDirection);
    const Vec3 up = list.view.MultiplyVector({0, 1, 0});
    glUniform3f(sp.lightDirection, light.x, light.y, light.z);
    glUniform3f(sp.lightColor, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(sp.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(sp.worldUp, up.x, up.y, up.z);
  }

  static void SetSceneUniforms(const gl::Program& program, const ScenePrograms::SceneUniforms& u, const SceneDrawList& list,
                               bool normals) {
    glUseProgram(program.id());
    // The view matrix alone is sent only for the programs built with normals; the others get it
    // combined with the projection.
    if (normals) glUniformMatrix4fv(u.view, 1, GL_FALSE, list.view.m);
    const Mat4 viewProjection = list.projection * list.view;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.m);
    glUniform3f(u.lightDirection, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
    glUniform3f(u.lightColor, list.lightColor.r, list.lightColor.g, list.lightColor.b);
    glUniform3f(u.ambient, list.ambient.r, list.ambient.g, list.ambient.b);
    glUniform3f(u.cameraPosition, list.cameraPosition.x, list.cameraPosition.y, list.cameraPosition.z);
  }

  void DrawScene(const SceneDrawList& list, const gl::OffscreenTarget* target, RenderStats& stats) {
    // Without a camera or instances the target just keeps its clear colour, and no GL state is
    // touched.
    if (!list.hasCamera || list.instances.empty()) return;
    Upload(GL_ARRAY_BUFFER, instances, instanceCapacity, list.instances.data(),
           static_cast<GLsizeiptr>(list.instances.size() * sizeof(InstanceData)));
    // Must come before DrawBatches, which looks up these copies by batch index.
    if (lean) merged.Prepare(list, *Mesh::Primitive(PrimitiveType::Quad), &AsSphere);
    const bool normals = target && target->normals();
    // Chosen before any uniform is set, since uniforms belong to a program: setting them on one
    // set and drawing with the other would use stale values.
    programs = normals ? &withNormals : &plain;
    SetSphereUniforms(list);
    SetSceneUniforms(programs->outline, programs->ou, list, normals);
    SetSceneUniforms(programs->scene, programs->su, list, normals);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes wind counter-clockwise seen from outside in a right-handed frame; the world is
    // left-handed and maps onto clip space unflipped, so outside faces come out clockwise.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Opaque batches go first and write depth, so the blended ones are hidden behind them but do
    // not hide each other.
    DrawBatches(list.opaque, true, stats);
    if (!list.transparent.empty()) {
      glEnable(GL_BLEND);
      // Alpha has its own factors so that the target's alpha builds up: 0.5 drawn over 0.5 gives
      // 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      // Glows and trails change the colour, not the surface the edge lines follow.
      if (normals) target->Bind(false);
      DrawBatches(list.transparent, false, stats);
      glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
  }

  void UploadAtlas(const AtlasImage& image) {
    glActiveTexture(GL_TEXTURE0);
    // Bound even when the image is unchanged, because the interface draw samples whatever texture
    // unit 0 holds.
    glBindTexture(GL_TEXTURE_2D, atlas);
    if (image.version == atlasVersion) return;
    // Rows are tightly packed single bytes. With OpenGL's default alignment of 4, a row 5 pixels
    // wide would be read as 8 bytes and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // New storage is made only when the size changes; otherwise the pixels are replaced in place
    // and the filter settings stay.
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

  // Where this frame's scene goes: the camera's own picture, the renderer's picture for the edge
  // filter (asked for smooth edges on a window without multisampling), or (nullptr) the screen.
  const gl::OffscreenTarget* SceneTarget(const FrameDrawList& frame) {
    const bool smoothEdges = frame.antiAliasing > 0;
    // Done before the choice below, as it is wanted whichever target is taken.
    SetMultisample(smoothEdges);
    const SceneDrawList& scene = frame.scene;
    if (scene.target) {
      const RenderTarget& t = *scene.target;
      const gl::OffscreenLayout layout{t.width(), t.height(), t.depthBits() > 0 ? t.depthBits() : 16,
                                       t.filter() == TextureFilter::Bilinear, scene.depthNormals};
      // Coverage relies on the window's samples, so it is off in the camera's own picture. If that
      // picture cannot be made, the code falls through and chooses as though the camera had none.
      coverage = false;
      if (cameraTarget.Ensure(layout, t.id())) return &cameraTarget;
    } else {
      cameraTarget.Release();
    }
    coverage = multisampled && smoothEdges;
    // Asking for 4 samples gives the window itself when it is multisampled or the look is lean,
    // and the smoothing picture otherwise. Whenever that picture is not needed its memory is given
    // back.
    if (!smoothEdges || multisampled || lean || !scene.hasCamera) {
      smoothing.Release();
      return nullptr;
    }
    if (smoothing.Ensure({frame.width, frame.height, 24, true, false}, 1)) return &smoothing;
    return nullptr;
  }

  void SetMultisample(bool on) {
#ifndef MARBELON_GLES_ONLY
    // Does nothing on a window whose samples are not used, or when the switch already stands as
    // asked, so it can be called every frame.
    if (!multisampled || on == multisampleOn) return;
    if (on) {
      glEnable(GL_MULTISAMPLE);
    } else {
      glDisable(GL_MULTISAMPLE);
    }
    multisampleOn = on;
#else
    (void)on;  // a GLES window keeps the samples it was made with
#endif
  }

  // Draws the offscreen picture over the framebuffer now bound, with edge lines or smoothing as
  // the frame asks. The caller must have bound the window and set its viewport.
  void DrawPost(const FrameDrawList& frame, const gl::OffscreenTarget& target, RenderStats& stats) {
    const SceneDrawList& scene = frame.scene;
    // Edge lines need both surface directions and depth; with either missing the picture is only
    // copied, and smoothed if asked.
    const bool edges = target.normals() != 0 && target.depth() != 0;
    glUseProgram(post.id());
    auto bind = [](GLenum unit, GLuint texture, GLint uniform, int index) {
      glActiveTexture(unit);
      glBindTexture(GL_TEXTURE_2D, texture);
      glUniform1i(uniform, index);
    };
    bind(GL_TEXTURE0, target.colour(), pu.colour, 0);
    bind(GL_TEXTURE1, edges ? target.normals() : target.colour(), pu.normals, 1);
    bind(GL_TEXTURE2, edges ? target.depth() : 0, pu.depth, 2);
    // The size of one pixel of the offscreen picture, not of the window; the two differ when the
    // camera's picture has its own size.
    glUniform2f(pu.texel, 1.0f / static_cast<float>(target.layout().width), 1.0f / static_cast<float>(target.layout().height));
    glUniform1f(pu.smooth, frame.antiAliasing > 0 && !lean ? 1.0f : 0.0f);
    glUniform1f(pu.edges, edges ? 1.0f : 0.0f);
    glUniform3f(pu.clip, scene.nearClip, scene.farClip, scene.orthographic ? 1.0f : 0.0f);
    const Color ink = RenderSettings::edgeLineColor;
    glUniform4f(pu.edgeColor, ink.r, ink.g, ink.b, ink.a);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(postArray);
    // No attributes are ever set on this array, so the vertex shader has to place the three
    // corners by itself. The array is still bound because core OpenGL refuses to draw without one.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Leaves unit 0 active, the one the interface's atlas is bound to.
    glActiveTexture(GL_TEXTURE0);
    ++stats.drawCalls;
  }

  void DrawUi(const UiDrawList& list, int width, int height, RenderStats& stats) {
    const std::size_t quads = list.quadCount();
    stats.uiQuads = static_cast<int>(quads);
    if (quads == 0) return;
    // Bound before the index buffer is refilled, because GL_ELEMENT_ARRAY_BUFFER means the bound
    // array's own buffer; with no array bound the indices would go elsewhere.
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
        // Two triangles sharing the corner b: quad 1 gives 4, 5, 6 and 4, 6, 7. The corners must
        // therefore run round the quad in order.
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                   GL_STATIC_DRAW);
    }
    if (list.atlas) UploadAtlas(*list.atlas);
    const Mat4 projection = Mat4::PixelSpace(static_cast<float>(width), static_cast<float>(height));
    SetUiUniforms(ui, uu, projection);
    if (lean) SetUiUniforms(uiPlain, plainUu, projection);
    // Quads overlap in list order, so later ones cover earlier ones without a depth test.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (lean) {
      DrawUiRuns(list, stats);
    } else {
      glUseProgram(ui.id());
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
      ++stats.drawCalls;
    }
    glBindVertexArray(0);
  }

  static void SetUiUniforms(const gl::Program& program, const UiUniforms& u, const Mat4& projection) {
    glUseProgram(program.id());
    glUniform1i(u.atlas, 0);
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, projection.m);
  }

  // Draws the interface in runs, giving the simpler program those marked plain. Runs are drawn in
  // the order they were cut.
  void DrawUiRuns(const UiDrawList& list, RenderStats& stats) {
    uiRuns.Cut(list);
    for (const gl::UiShapeRuns::Run& run : uiRuns.runs()) {
      glUseProgram(run.plain ? uiPlain.id() : ui.id());
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(uint32_t)));
      ++stats.drawCalls;
    }
  }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}
GlRenderer::~GlRenderer() = default;

// Returns null when a shader fails to build, with the reason in error; the half-made renderer is
// destroyed on the way out.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error, Look look) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->impl_->Init(error, look)) return nullptr;
  return renderer;
}

bool GlRenderer::lean() const { return impl_->lean; }

void GlRenderer::RenderFrame(World& world) {
  builder_.Build(world, frame_);
  Submit(frame_);
}

void GlRenderer::Submit(const FrameDrawList& frame) {
  // Counted afresh for each frame; the draw methods add to it as they go.
  stats_ = {};
  const gl::OffscreenTarget* target = impl_->SceneTarget(frame);
  if (target) {
    target->Bind(true);
    glViewport(0, 0, target->layout().width, target->layout().height);
  } else {
    glViewport(0, 0, frame.width, frame.height);
  }
  const Color c = frame.scene.clearColor;
  glClearColor(c.r, c.g, c.b, 1);
  // Clearing obeys the depth mask, so writing must be on or the old depths would survive into this
  // frame.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  impl_->DrawScene(frame.scene, target, stats_);
  if (target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.width, frame.height);
    impl_->DrawPost(frame, *target, stats_);
  }
  // Drawn after the picture is laid over the window, so the interface gets neither edge lines nor
  // smoothing and keeps the window's full resolution.
  impl_->DrawUi(frame.ui, frame.width, frame.height, stats_);
}

}  // namespace engine
