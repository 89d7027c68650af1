// The front end's templates as the game ships them: they load, and their references hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/content.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/type_info.h"
#include "engine/test_app.h"
#include "engine/ui/register.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "online/frontend/delete_account.h"
#include "online/frontend/install.h"
#include "online/frontend/vigla.h"

namespace sg {
namespace {
namespace fs = std::filesystem;

class FrontendTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool registered = false;
    if (!registered) {
      registered = true;
      RegisterUITypes(TypeRegistry::Get());
      RegisterFrontendTypes(TypeRegistry::Get());
    }
    Content::Get().SetRoots(fs::path(__FILE__).parent_path() / "../../../content", {});
    log::SetEcho(false);
    errors = log::ErrorCount();
  }
  void TearDown() override {
    Content::Get().SetRoots({}, {});
    log::SetEcho(true);
  }
  test::TestApp t;
  int errors = 0;
};

TEST_F(FrontendTemplates, TheNoticeFitsEitherScreenAndShowsItsWords) {
  for (auto orientation : {Orientation::Landscape, Orientation::Portrait}) {
    t.host.SetOrientation(orientation);
    auto& popUp = ShowViglaPopUp("网络连接出错了", "网络连接出错，游戏即将关闭", true);
    bool portrait = orientation == Orientation::Portrait;
    EXPECT_EQ(popUp.object().name(),
              portrait ? "Canvas_ViglaInstructionPopUp_Portrait" : "Canvas_ViglaInstructionPopUp");
    ASSERT_TRUE(popUp.text_title && popUp.text_content);
    EXPECT_EQ(popUp.text_title->text, "网络连接出错了");
    EXPECT_EQ(popUp.text_content->text, "网络连接出错，游戏即将关闭");
    EXPECT_TRUE(popUp.IsQuitAfterConfirm);
  }
  EXPECT_EQ(log::ErrorCount(), errors);
}

TEST_F(FrontendTemplates, TheDeletionPageHoldsItsParts) {
  Object* page = Instantiate("DeleteAccountPage");
  ASSERT_NE(page, nullptr);
  auto* controller = page->Get<DeleteAccountController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->Button_Delete_Yes && controller->Toggle_IsRead);
  EXPECT_TRUE(controller->Page_Delete && controller->Page_Contract);
  EXPECT_TRUE(controller->Page_DeleteSuccess && controller->Page_DeleteFail);
  EXPECT_TRUE(controller->Text_Alert1 && controller->Text_Alert2);
  EXPECT_EQ(log::ErrorCount(), errors);
}

}  // namespace
}  // namespace sg
