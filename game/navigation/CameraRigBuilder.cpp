/*
 * Build finds the main camera and the rig above it, then fits them with path framing, movement,
 * pinch zoom and the level-switch slide. Mover also creates the drag area and, through ThirdPerson
 * and TopCamera, two more cameras that start inactive and copy their basic settings from the main
 * one. Each group of numbers is read from its own section of one JSON file, with a default for
 * each missing key. The main camera's field of view has to be set first, since framing and both
 * extra cameras take it over.
 */
#include "game/navigation/CameraRigBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraMover.h"
#include "game/camera/CameraMoverBall.h"
#include "game/camera/LerpFollow.h"
#include "game/camera/LevelPathFraming.h"
#include "game/camera/PinchZoom.h"
#include "game/camera/SceneDragArea.h"
#include "game/camera/SwitchCam.h"
#include "game/camera/ThirdCamController.h"
#include "game/camera/TopCameraController.h"
#include "game/camera/ZoomController.h"
#include "game/levels/LasersPool.h"
#include "game/navigation/MachineBuilder.h"
#include "game/navigation/PropBuilder.h"
#include "game/scene_helpers/ClippingPlane.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace CameraRigBuilder {
namespace {
// Falls back to an empty object when the file or section is missing or is not an object, because
// value() on any other JSON type throws. A section written as "top": 5 therefore acts like an
// absent one and leaves the callers on their defaults.
nlohmann::json Settings(const char* which) {
  const auto data = engine::content::LoadJson("camera/cameras.json");
  if (!data || !data->is_object()) return nlohmann::json::object();
  const nlohmann::json section = data->value(which, nlohmann::json::object());
  return section.is_object() ? section : nlohmann::json::object();
}

engine::RectTransform* Edge(engine::Scene& scene, const char* name) {
  engine::GameObject* object = scene.Find(name);
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// Entries that are not numbers are dropped, so [0, "x", 90] gives 0 and 90. The result has at
// least one yaw: a missing or empty list becomes a single 0.
std::vector<float> Yaws(const nlohmann::json& s) {
  std::vector<float> yaws;
  for (const auto& yaw : s.value("pathYaws", nlohmann::json::array())) {
    if (yaw.is_number()) yaws.push_back(yaw.get<float>());
  }
  if (yaws.empty()) yaws = {0};
  return yaws;
}

void Framing(engine::Scene& scene, engine::GameObject& rig, const nlohmann::json& s, float fov) {
  auto& framing = rig.AddComponent<LevelPathFraming>();
  framing.yaws = Yaws(s);
  framing.fieldOfView = fov;
  framing.margin = s.value("margin", framing.margin);
  framing.halfWidth = s.value("halfWidth", framing.halfWidth);
  framing.portraitPartsInView = s.value("portraitPartsInView", framing.portraitPartsInView);
  framing.landscapePartsInView = s.value("landscapePartsInView", framing.landscapePartsInView);
  framing.partsPerPoint = s.value("partsPerPoint", framing.partsPerPoint);
  framing.topEdge = Edge(scene, "ProgressBar");
  framing.bottomEdge = Edge(scene, "Strip");
  for (const char* side : {"BoostsButton", "ForgeButton", "ForgeProduction", "SpeedGauge", "LevelLeft", "LevelRight",
                           "SettingsButton", "CameraButton"}) {
    // Names not found in the scene are skipped, so this list holds no null, unlike topEdge and
    // bottomEdge, which are stored as found.
    if (engine::RectTransform* rect = Edge(scene, side)) framing.sideElements.push_back(rect);
  }
  // Walls stand just outside the part's half width; the first ball drops in from above it.
  const float halfWidth = MachineBuilder::kHalfWidth + 0.1f;
  // The box is one band plus 0.6 high while the pitch is one band, so the boxes of neighbouring
  // parts overlap by 0.6.
  framing.partBox = {{-halfWidth, -MachineBuilder::kBandHeight, -MachineBuilder::kHalfDepth},
                     {halfWidth, 0.6f, MachineBuilder::kHalfDepth}};
  framing.partPitch = MachineBuilder::kBandHeight;
}

// Copies the values as they are at the time of the call; later changes to the main camera do not
// carry over. TopCamera keeps the copied field of view, while ThirdPerson replaces it.
engine::Camera& NewCamera(engine::GameObject& object, const engine::Camera& like) {
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = like.fieldOfView;
  camera.nearClipPlane = 0.1f;
  camera.farClipPlane = like.farClipPlane;
  camera.backgroundColor = like.backgroundColor;
  return camera;
}

// Boards between the ball's camera and the ball would hide it: the view cuts the machine's boards
// away up to a plane a little short of the ball, facing along the view.
void CutInFront(engine::Scene& scene, engine::GameObject& eye, const nlohmann::json& s) {
  engine::GameObject* board = scene.Find("Board");
  auto* look = board ? board->GetComponent<engine::MeshRenderer>() : nullptr;
  // Without a Board that has a mesh renderer there is no material to cut, so no plane is made and
  // the view works uncut.
  if (!look) return;
  auto& cut = scene.CreateObject("CutPlane", &eye.transform());
  // With the default height 0.8, distance 3.5 and pitch 12, the pivot lies about 3.6 along the
  // view (0.8 sin 12 + 3.5 cos 12), so a plane at 2.6 stands about 1 in front of it.
  cut.transform().localPosition = {0, 0, s.value("cutDistance", 2.6f)};
  cut.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});  // its up along the view
  cut.AddComponent<ClippingPlane>().mat = look->material;
}

// Behind and a little above the ball it follows; dragging turns the view about the ball.
CameraMoverBall& ThirdPerson(engine::Scene& scene, engine::Camera& main, const nlohmann::json& s) {
  auto& rig = scene.CreateObject("ThirdPersonRig");
  // Starts switched off so that its camera does not draw beside the main one; the rig is handed to
  // ThirdCamController below.
  rig.SetActive(false);
  auto& follow = rig.AddComponent<LerpFollow>();
  follow.speed = s.value("followSpeed", 4.0f);
  // A laser level's pool was built before the rig: it places the laser this view follows.
  if (auto* lasers = scene.FindObjectOfType<LasersPool>(true)) lasers->cam3rdFollow = &follow;
  // Three nested objects split the work: the rig follows, this pivot turns, and the eye keeps a
  // fixed offset under the pivot. Turning the pivot thus swings the eye round at a constant
  // distance.
  auto& pivot = scene.CreateObject("FreeLook", &rig.transform());
  auto& look = pivot.AddComponent<CameraMoverBall>();
  look.speed = s.value("lookSpeed", look.speed);
  auto& eye = scene.CreateObject("ThirdPersonCamera", &pivot.transform());
  eye.transform().localPosition = {0, s.value("height", 0.8f), -s.value("distance", 3.5f)};
  eye.transform().localRotation = engine::Quat::Euler(s.value("pitch", 12.0f), 0, 0);
  auto& camera = NewCamera(eye, main);
  // The same key also feeds ZoomOutVal below, so a value in the file keeps the starting view and
  // the zoomed-out view equal.
  camera.fieldOfView = s.value("zoomOutFieldOfView", 60.0f);
  look.cam = look.raycastCam = &camera;
  CutInFront(scene, eye, s);
  if (auto* view = scene.FindObjectOfType<ThirdCamController>(true)) {
    view->cam3rdP = &rig;
    view->mainCamera = &main;
  }
  if (auto* zoom = scene.FindObjectOfType<ZoomController>(true)) {
    zoom->cam = &camera;
    zoom->zoomInVal = s.value("zoomInFieldOfView", zoom->zoomInVal);
    zoom->ZoomOutVal = s.value("zoomOutFieldOfView", zoom->ZoomOutVal);
    zoom->zoomSpeed = s.value("zoomSpeed", zoom->zoomSpeed);
  }
  return look;
}

// Above the top of the machine, looking down into it; the developer menu switches to it.
TopCameraController& TopCamera(engine::Scene& scene, const engine::Camera& main, const nlohmann::json& s) {
  auto& object = scene.CreateObject("TopCamera");
  object.SetActive(false);
  // With the defaults the middle of the view drops 9 over 9 / tan 65, about 4.2 forward, so from 4
  // back it meets height 0 at about z = 0.2, close to the origin.
  object.transform().localPosition = {0, s.value("height", 9.0f), -s.value("back", 4.0f)};
  object.transform().localRotation = engine::Quat::Euler(s.value("pitch", 65.0f), 0, 0);
  NewCamera(object, main);
  auto& top = object.AddComponent<TopCameraController>();
  top.speed = s.value("speed", top.speed);
  top.zoomSpeed = s.value("zoomSpeed", top.zoomSpeed);
  top.rotSpeed = s.value("rotSpeed", top.rotSpeed);
  top.rotGestureWidth = s.value("rotGestureWidth", top.rotGestureWidth);
  top.rotAngleMinimum = s.value("rotAngleMinimum", top.rotAngleMinimum);
  return top;
}

void Mover(engine::Scene& scene, engine::GameObject& rig, engine::Camera& camera, const nlohmann::json& s) {
  auto& mover = rig.AddComponent<CameraMover>();
  mover.cam = &camera;
  mover.speed = s.value("speed", mover.speed);
  mover.autoMoveDelay = s.value("autoMoveDelay", mover.autoMoveDelay);
  mover.autoMoveSpeed = s.value("autoMoveSpeed", mover.autoMoveSpeed);
  std::vector<CameraPath*> paths;
  for (engine::Transform* root : scene.roots()) root->gameObject().GetComponentsInChildren(paths, true);
  // Paths drive the rig rather than the camera, which leaves the camera's local pose under the rig
  // free for the components on the camera object. Only paths already in the scene at this point
  // are connected.
  for (CameraPath* path : paths) path->camera = &rig.transform();
  auto& drags = scene.CreateObject("DragArea").AddComponent<SceneDragArea>();
  drags.mover = &mover;
  drags.ballMover = &ThirdPerson(scene, camera, Settings("thirdPerson"));
  drags.topCamera = &TopCamera(scene, camera, Settings("top"));
}
}  // namespace

void Build(engine::Scene& scene) {
  engine::GameObject* cameraObject = scene.Find("Main Camera");
  engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  engine::Transform* rigTransform = cameraObject ? cameraObject->transform().parent() : nullptr;
  // Returns before anything is added, so in this case there is no drag area, third-person rig or
  // top camera either.
  if (!camera || !rigTransform) {
    engine::log::Error("level cameras: no main camera under a rig; the camera stays where it is");
    return;
  }
  const nlohmann::json s = Settings("level");
  engine::GameObject& rig = rigTransform->gameObject();
  // Comes before Framing and Mover, which pass this value on; without the key the scene's own
  // value stays.
  camera->fieldOfView = s.value("fieldOfView", camera->fieldOfView);
  Framing(scene, rig, s, camera->fieldOfView);
  Mover(scene, rig, *camera, s);
  cameraObject->AddComponent<PinchZoom>().perspectiveZoomSpeed = s.value("pinchDegreesPerScreen", 60.0f);
  auto& slide = cameraObject->AddComponent<SwitchCam>();
  slide.speed = s.value("switchSpeed", slide.speed);
  slide.backSpeed = s.value("switchBackSpeed", slide.backSpeed);
  PropBuilder::AimAtCamera(scene);
}

}  // namespace CameraRigBuilder
