// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QRadioButton>
#include <vector>

#include "components/RadioGroupBox.h"

namespace {

std::vector<bool> TabStops(const RadioGroupBox& box) {
  std::vector<bool> stops;
  stops.reserve(static_cast<std::size_t>(box.Count()));
  for (int i = 0; i < box.Count(); ++i) stops.push_back(box.Item(i)->focusPolicy() == Qt::StrongFocus);
  return stops;
}

using Stops = std::vector<bool>;

// The box is one stop of the Tab key: its selected item, or its first while
// none is selected, whichever way the selection changed.
TEST(RadioGroupBox, TheTabStopFollowsTheSelection) {
  RadioGroupBox box(QStringLiteral("Keyboard"), {"one", "two", "three"}, nullptr);
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(TabStops(box), (Stops{true, false, false}));

  box.SetItemIndex(2);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_EQ(TabStops(box), (Stops{false, false, true}));

  box.Item(1)->click();
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(TabStops(box), (Stops{false, true, false}));

  box.SetItemIndex(-1);
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_FALSE(box.Item(1)->isChecked());
  EXPECT_EQ(TabStops(box), (Stops{true, false, false}));
}

// However tall the box, the items are equally tall, follow each other without
// gaps below the caption and split the spare pixels above and below them.
TEST(RadioGroupBox, ItemsShareTheHeightBelowTheCaption) {
  RadioGroupBox box(QStringLiteral("Tournament"), {"one", "two", "three"}, nullptr);
  const int caption = box.fontMetrics().height();
  for (int height : {66, 67, 68, 120}) {
    SCOPED_TRACE(height);
    box.setGeometry(0, 0, 318, height);
    box.ArrangeItems();
    const QRect first = box.Item(0)->geometry();
    for (int i = 1; i < box.Count(); ++i) {
      EXPECT_EQ(box.Item(i)->height(), first.height());
      EXPECT_EQ(box.Item(i)->y(), box.Item(i - 1)->geometry().bottom() + 1);
    }
    const int above = first.top() - (caption + 1);
    const int below = (height - 4) - (box.Item(box.Count() - 1)->geometry().bottom() + 1);
    EXPECT_GE(above, 0);
    EXPECT_GE(below, above);
    EXPECT_LE(below - above, 1);
  }
}

}  // namespace
