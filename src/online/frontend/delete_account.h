// The options' account-deletion page: two warnings behind a "have read" switch, the terms, and
// then the wipe: the local save, its empty copy uploaded over the cloud save, the device flags
// and the account login. The outcome shows for 5 s and the game quits; the next start is a
// first start.
#pragma once

#include "engine/scene/component.h"
#include "online/skiff/profile_service.h"

namespace sg {

class UIButton;
class UIToggle;

class DeleteAccountController : public Component {
 public:
  static void Describe(Schema<DeleteAccountController>& s);

  Ref<UIButton> Button_Delete_Yes, Button_BackToDelete;
  Ref<UIToggle> Toggle_IsRead;
  Ref<Object> Page_Delete, Page_Contract, Page_DeleteSuccess, Page_DeleteFail;
  Ref<Object> Text_Alert1, Text_Alert2, UI_Option;

  bool isDeleteButtonOn = false, isDeletingData = false;
  bool isOnlineDataCleaned = false, isVoteDataCleaned = false;

  void OnEnable() override;
  void OnDestroy() override;

  void OnToggle_IsRead();
  void OnButton_Delete_Yes();
  void OnButton_Delete_No();
  void OnButton_Contract();
  void OnButton_Delete_BackToDelete();
  void OnGameCloudFlush(const skiff::FlushDataResponseInfo& info);

 private:
  Routine Delete();
  bool subscribed_ = false;
  int64_t flushId_ = -1;  // the emptied save's upload: the only answer that counts
};

}  // namespace sg
