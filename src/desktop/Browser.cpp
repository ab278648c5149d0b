// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Browser.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "desktop/Messages.h"
#include "platform/Seams.h"

namespace desktop {
namespace {

// No browser took the address: let the player copy it.
void ShowAddress(QWidget* parent, const QString& address) {
  // Parents every child below, so returning from exec() destroys the whole box along with this
  // stack object.
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Vantorel Gravok Cup"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(
      QStringLiteral("No web browser could be started. Open this address in your browser:"), &dialog));
  auto* field = new QLineEdit(address, &dialog);
  field->setReadOnly(true);
  field->setMinimumWidth(420);
  // Read-only text can still be selected, so the address can be copied by hand as well as with the
  // button.
  field->selectAll();
  layout->addWidget(field);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // An ActionRole button emits neither accepted nor rejected, so the dialog stays open after
  // copying.
  QPushButton* copy = buttons->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
  QObject::connect(copy, &QPushButton::clicked, &dialog,
                   [address] { QGuiApplication::clipboard()->setText(address); });
  // Close carries the reject role, so clicking it arrives here and ends exec().
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.exec();
}

}  // namespace

bool IsWebAddress(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool OpenWebAddress(QWidget* parent, const QString& address) {
  // A refused address returns false without a dialog; false after a failed start comes only once
  // the player has closed the box.
  if (!IsWebAddress(address)) return false;
  const QUrl url(address, QUrl::StrictMode);
  // With a seam set, its answer is the result, and neither the desktop nor the dialog is reached.
  if (const auto browser = platform::ActiveSeam(&platform::Seams::Browser))
    return browser(url.toString(QUrl::FullyEncoded));
  if (QDesktopServices::openUrl(url)) return true;
  ShowAddress(parent, url.toString(QUrl::FullyEncoded));
  return false;
}

}  // namespace desktop
