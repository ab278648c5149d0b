#include "main/Application.h"

#include <exception>

#include "platform/Messages.h"

GravokApplication::GravokApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("vantorel-gravok-cup"));
  setApplicationDisplayName(QStringLiteral("Vantorel Gravok Cup"));
  setOrganizationName(QString());
  setDesktopFileName(QStringLiteral("vantorel-gravok-cup"));
}

bool GravokApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    platform::ShowMessage(activeWindow(), QString::fromLocal8Bit(e.what()));
  } catch (...) {
    platform::ShowMessage(activeWindow(), QStringLiteral("Unexpected error."));
  }
  return false;
}
