// What the chapter's level tests build before their level: the chapter's state cleared, a
// perspective main camera, the event hub, the turn canvas with its buttons hidden, a save folder
// of its own and a scene loader that only notes which scene was asked for. The helpers make the
// canvas groups and the talk bubbles that the levels fade.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_controller.h"
#include "engine/animation/install.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_text.h"
#include "levels/chapter1/save_folder.h"

namespace sg::test {

class Chapter4LevelTest : public ::testing::Test {
 protected:
  Chapter4LevelTest(bool gyro, std::initializer_list<const char*> turnButtons) {
    log::SetEcho(false);
    InstallAnimation(t.app);
    auto& gc = GameController::instance();
    gc.isGyro = gyro;
    gc.Chapter4_MaxLevel = 0;
    camera = &t.app.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->Add<Camera>().orthographic = false;
    hub = &t.app.CreateObject("Hub");
    hub->Add<MyEventManager>();
    Object& turn = t.app.CreateObject("TurnCanvas");
    for (const char* button : turnButtons) t.app.CreateObject(button, &turn).SetActive(false);
    t.app.SetSceneBuilder([this](Application&, Scene&, std::string_view name) {
      loaded.emplace_back(name);
      return false;
    });
  }
  ~Chapter4LevelTest() override {
    GameController::instance().isGyro = false;
    log::SetEcho(true);
  }

  Object* Group(const std::string& name, float alpha) {
    Object& o = t.app.CreateObject(name);
    o.Add<CanvasGroup>().alpha = alpha;
    return &o;
  }
  // A talk bubble: a hidden group with its line's text below it.
  Object* Bubble(const std::string& name) {
    Object* o = Group(name, 0);
    t.app.CreateObject("Text", o).Add<UIText>();
    return o;
  }
  UIText& Text(const std::string& name) { return t.app.CreateObject(name).Add<UIText>(); }

  TestApp t;
  SaveFolder save{t.app};
  Object* camera = nullptr;
  Object* hub = nullptr;
  std::vector<std::string> loaded;  // the scenes the level asked for, in order
};

}  // namespace sg::test
