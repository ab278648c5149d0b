// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QVector>

#include "components/EtchedGroupBox.h"

class QButtonGroup;
class QRadioButton;

// A captioned box of radio buttons stacked in one column, addressed by the
// position of the selected item (-1: none). The buttons are spread over the
// box's height below the caption, evenly, however tall the box is.
// The group is one stop of the Tab key (its selected item); the arrow keys
// move within it.
class RadioGroupBox : public EtchedGroupBox {
 public:
  RadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent);

  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return Items.value(index); }
  int Count() const { return static_cast<int>(Items.size()); }
  QButtonGroup* Buttons() const { return Group; }
  // Places the items for the current size and font (also on every resize).
  void ArrangeItems();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateTabStop();

  QButtonGroup* Group;
  QVector<QRadioButton*> Items;
};
