/*
 * Follows one overlay through two toasts in real time, with the game clock stopped, to show that a
 * new toast replaces the text and starts the fade afresh.
 */
#include "core/helpers/CustomToast.h"

#include "support/EngineTest.h"

namespace verdantOrb {
namespace {

using CustomToastTest = testing_support::EngineTest;

TEST_F(CustomToastTest, ANewToastRestartsFromTransparentAndRunsWhileTheGameIsStopped) {
  ToastMessage::ShowCustom("nobody sees this");  // No overlay yet.

  Widget& overlay = Scenes().Root().AddChild<Widget>("toast");
  const Label& text = overlay.AddChild<Label>("text");
  overlay.Add<CustomToast>();
  EXPECT_EQ(overlay.alpha, 0);
  Clock().SetTimeScale(0);

  ToastMessage::ShowCustom("first");
  RunSeconds(0.5);
  EXPECT_EQ(overlay.alpha, 1);
  ToastMessage::ShowCustom("second");
  EXPECT_EQ(overlay.alpha, 0);
  EXPECT_EQ(text.Text(), "second");

  // This is 1.4 seconds after the first toast but 0.9 after the second; at 1.25 the second has
  // gone too.
  RunSeconds(0.9);  // The first toast would have faded out by now.
  EXPECT_EQ(overlay.alpha, 1);
  RunSeconds(0.35);
  EXPECT_EQ(overlay.alpha, 0);
}

}  // namespace
}  // namespace verdantOrb
