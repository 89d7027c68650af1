/*
 * Writes a small tree of YAML scenes and templates to a temporary folder, loads scenes from it by
 * name and checks the objects that result. Lamp and Wire describe their fields, operations and
 * rules through a Schema, and the type registry ties them to the keys used in the YAML. SetUp must
 * register the types, write the files and set the content roots before a test loads a scene. The
 * error tests listen to the log and compare its lines and the content error count with the
 * mistakes planted in the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/component.h"
#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "test_app.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

// Has one field of each kind the tests load: a number, a text, an object reference, a list and a
// template reference. The names given in Describe are the keys the YAML uses, while switched,
// lastWord and awakeSawGlow are left out and just record what happened.
struct Lamp : Component {
  float Brightness = 0;
  std::string Label;
  Ref<Object> Glow;
  std::vector<int> Steps;
  TemplateRef Spark;
  int switched = 0;
  std::string lastWord;
  bool awakeSawGlow = false;
  void Awake() override { awakeSawGlow = bool(Glow); }
  void SwitchOn() { ++switched; }
  void Say(std::string word, int times) { lastWord = word + std::to_string(times); }
  static void Describe(Schema<Lamp>& s) {
    s.Field("Brightness", &Lamp::Brightness);
    s.Field("Label", &Lamp::Label);
    s.Field("Glow", &Lamp::Glow);
    s.Field("Steps", &Lamp::Steps);
    s.Field("Spark", &Lamp::Spark);
    s.Operation("SwitchOn", &Lamp::SwitchOn);
    s.Operation("Say", &Lamp::Say);
  }
};

// A rule over two fields: a wire must run between two places.
struct Wire : Component {
  Ref<Object> From, To;
  static void Describe(Schema<Wire>& s) {
    s.Field("From", &Wire::From);
    s.Field("To", &Wire::To);
    // The rule tests both references first, because either may be empty and the positions are read
    // through them. Passing at["To"] ties the error to the place of that value in the file.
    s.Check([](const Wire& w, const Value& at, Resolver& r) {
      if (w.From && w.To && w.From->transform().position() == w.To->transform().position())
        r.Fail(at["To"], "the wire has no length");
    });
  }
};

// A tiny content tree in a temporary folder.
class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before every test but the registry outlives them all, so the flag keeps the two
    // types from being added again.
    static bool registered = false;
    if (!registered) {
      TypeRegistry::Get().Add<Lamp>("Lamp");
      TypeRegistry::Get().Add<Wire>("Wire");
    }
    registered = true;
    root = fs::temp_directory_path() / ("sg-loader-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Write("scenes/home/LivingRoom.yaml", R"(objects:
  - name: Room
    children:
      - name: LampGlow
        position: [1, 2]
  - name: Lamp
    rotation: 90
    Lamp: {Brightness: 0.5, Label: "007", Glow: Room/LampGlow, Steps: [1, 2, 3], Spark: Spark}
  - template: Spark
    name: Spark1
    position: [3, 0, 1]
)");
    Write("templates/fx/Spark.yaml", R"(name: Spark
scale: 2
Lamp: {Glow: Core}
children:
  - name: Core
)");
    Write("scenes/home/Broken.yaml", R"(objects:
  - name: Lamp
    Lamp: {Brightness: bright, Glwo: Room, Glow: Nowhere}
    Lmap: {}
    colour: red
)");
    Write("scenes/home/Wires.yaml", R"(objects:
  - {name: A, position: [1, 2]}
  - {name: B, position: [4, 2]}
  - {name: Good, Wire: {From: A, To: B}}
  - name: Short
    Wire: {From: A,
           To: A}
)");
    Content::Get().SetRoots(root, root / "baked");
    t.app.SetSceneBuilder(BuildSceneFromContent);
    // The error count is shared by the whole process, so it is cleared here to let each test
    // compare it with an exact number.
    ResetContentErrors();
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  fs::path root;
  test::TestApp t;
};

TEST_F(LoaderTest, BuildsObjectsFieldsAndTemplateCopies) {
  ASSERT_TRUE(t.app.LoadSceneNow("livingroom"));  // any letter case
  Lamp* lamp = t.app.Find("Lamp")->Get<Lamp>();
  ASSERT_NE(lamp, nullptr);
  EXPECT_FLOAT_EQ(lamp->Brightness, 0.5f);
  EXPECT_EQ(lamp->Label, "007");  // quoted stays a text
  EXPECT_EQ(lamp->Glow.get(), t.app.Find("Room/LampGlow"));
  EXPECT_TRUE(lamp->awakeSawGlow);  // fields are set before Awake
  EXPECT_EQ(lamp->Steps, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(lamp->Spark);
  EXPECT_NEAR(lamp->transform().localEulerAngles().z, 90, 1e-3);

  // A template copy: its own name and place, and references inside it resolve within it.
  Object* spark = t.app.Find("Spark1");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->transform().localPosition(), glm::vec3(3, 0, 1));
  EXPECT_EQ(spark->transform().localScale(), glm::vec3(2));
  EXPECT_EQ(spark->Get<Lamp>()->Glow.get(), spark->Find("Core"));

  // Spark1 already has a Core of its own, so this second copy shows that Glow is resolved inside
  // the new copy and not to the first match in the scene.
  Object* copy = Instantiate(*lamp->Spark.t);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Get<Lamp>()->Glow.get(), copy->Find("Core"));
  EXPECT_EQ(ContentErrorCount(), 0);
}

TEST_F(LoaderTest, OperationsAreCalledByNameWithConvertedArguments) {
  ASSERT_TRUE(t.app.LoadSceneNow("LivingRoom"));
  Object& lamp = *t.app.Find("Lamp");
  EXPECT_TRUE(SendMessage(lamp, "SwitchOn"));
  // Both arguments are texts; "3" is converted to the int that Say takes, which gives "hi" + "3".
  EXPECT_TRUE(SendMessage(lamp, "Say", {Value("hi"), Value("3")}));
  EXPECT_EQ(lamp.Get<Lamp>()->switched, 1);
  EXPECT_EQ(lamp.Get<Lamp>()->lastWord, "hi3");
  EXPECT_FALSE(SendMessage(lamp, "SwitchOff"));
}

TEST_F(LoaderTest, BadContentIsReportedWithFileAndLine) {
  std::vector<std::string> lines;
  log::SetEcho(false);
  auto sub = log::Listen([&](const LogLine& l) {
    if (l.level == LogLevel::Error) lines.push_back(l.text);
  });
  // Loading still succeeds: mistakes inside a scene are reported and the rest is built, unlike a
  // scene that cannot be found.
  ASSERT_TRUE(t.app.LoadSceneNow("Broken"));
  log::SetEcho(true);
  EXPECT_EQ(ContentErrorCount(), 5);
  auto has = [&](const std::string& s) {
    for (auto& l : lines)
      if (l.find(s) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("scenes/home/Broken.yaml:3: expected a number"));
  EXPECT_TRUE(has("has no field \"Glwo\""));
  EXPECT_TRUE(has("no object named \"Nowhere\""));
  EXPECT_TRUE(has("no component type named \"Lmap\""));
  EXPECT_TRUE(has("unknown key \"colour\""));
}

TEST_F(LoaderTest, AComponentsOwnRuleIsCheckedOnceItsFieldsAreSet) {
  std::vector<std::string> lines;
  log::SetEcho(false);
  auto sub = log::Listen([&](const LogLine& l) {
    if (l.level == LogLevel::Error) lines.push_back(l.text);
  });
  ASSERT_TRUE(t.app.LoadSceneNow("Wires"));
  log::SetEcho(true);
  EXPECT_EQ(ContentErrorCount(), 1);  // the good wire passes
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("scenes/home/Wires.yaml:7: the wire has no length"), std::string::npos)
      << lines[0];
}

TEST_F(LoaderTest, AMissingSceneKeepsTheCurrentOne) {
  ASSERT_TRUE(t.app.LoadSceneNow("LivingRoom"));
  log::SetEcho(false);
  EXPECT_FALSE(t.app.LoadSceneNow("Attic"));
  log::SetEcho(true);
  EXPECT_EQ(t.app.scene().name(), "LivingRoom");
  EXPECT_NE(t.app.Find("Lamp"), nullptr);
}

}  // namespace
}  // namespace sg
