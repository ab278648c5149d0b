// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "components/RadioGroupBox.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <algorithm>

RadioGroupBox::RadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent)
    : EtchedGroupBox(caption, parent), Group(new QButtonGroup(this)) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    Group->addButton(button, i);
    Items.push_back(button);
    connect(button, &QRadioButton::toggled, this, [this] { UpdateTabStop(); });
  }
  UpdateTabStop();
}

void RadioGroupBox::UpdateTabStop() {
  const int stop = std::max(ItemIndex(), 0);
  for (int i = 0; i < Count(); ++i) Items[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroupBox::ItemIndex() const { return Group->checkedId(); }

void RadioGroupBox::SetItemIndex(int index) {
  if (QRadioButton* button = Item(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group cannot uncheck its last button directly.
  Group->setExclusive(false);
  for (QRadioButton* button : Items) button->setChecked(false);
  Group->setExclusive(true);
  UpdateTabStop();
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
  EtchedGroupBox::resizeEvent(event);
  ArrangeItems();
}

void RadioGroupBox::ArrangeItems() {
  if (Items.isEmpty()) return;
  // Below a caption line the items share the rest of the height evenly; the
  // odd pixels go half above, half below.
  const int textHeight = fontMetrics().height();
  const int count = static_cast<int>(Items.size());
  const int room = height() - textHeight - 5;
  const int itemHeight = room / count;
  const int top = textHeight + 1 + (room % count) / 2;
  for (int i = 0; i < count; ++i) Items[i]->setGeometry(8, top + i * itemHeight, width() - 10, itemHeight);
}
