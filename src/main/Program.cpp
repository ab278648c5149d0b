// The program entry: one application object, the game window and its
// dialogs, the message loop.

#include "main/Application.h"
#include "main/main.h"
#include "platform/Fonts.h"
#include "platform/Keyboard.h"
#include "scores/Name.h"
#include "settings/Options.h"

int main(int argc, char** argv) {
  GravokApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  platform::KeyboardMonitor keyboard;

  TfmMain fmMain;
  fmMain.FormCreate();
  // The game is on the screen; the dialogs come after it.
  // (owned by the window, as Qt children).
  auto* fmOptions = new TfmOptions(&fmMain);
  auto* fmName = new TfmName(&fmMain);
  fmMain.SetDialogs({fmOptions, fmName, nullptr});
  return app.exec();
}
