// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of the score table: filling it from the current list, the icon
// columns, check marks, the record's description, deleting and sorting.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <cstdint>

#include "desktop/Messages.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreSort.h"
#include "scores/ui/ScoreTable.h"

namespace {

using scores::TSortMode;

constexpr int kColumns = 5;
constexpr int kDesignColumnWidths[kColumns] = {14, 30, 62, 82, 198};
constexpr int kRowHeight = 20;
constexpr int kIconSize = 16;
const QString kChecked = QStringLiteral("1");

// Each sort button's keys, its own first. A second click on the button
// whose key leads rotates the others; directions never change.
const scores::SortKeyList kSortPresets[] = {
    {TSortMode::smScoreTypeDesc, TSortMode::smScoreDesc, TSortMode::smDateDesc, TSortMode::smNameAsc},
    {TSortMode::smScoreDesc, TSortMode::smScoreTypeDesc, TSortMode::smDateDesc, TSortMode::smNameAsc},
    {TSortMode::smDateDesc, TSortMode::smScoreTypeDesc, TSortMode::smScoreDesc, TSortMode::smNameAsc},
    {TSortMode::smNameAsc, TSortMode::smScoreTypeDesc, TSortMode::smScoreDesc, TSortMode::smDateDesc},
};

// The first line of a record's description, by score type 0, 1, 2.
const char* const kScoreTypeTexts[] = {
    "Training game!",
    "Tournament game! The result was published on Internet!",
    "Tournament game! The result wasn't published on Internet!",
};

// The first character that separates two fields of a QLocale date or time
// format (blanks only count when nothing else does), or the fallback.
QString FieldSeparator(const QString& format, const QString& fallback) {
  bool quoted = false;
  bool afterField = false;
  QString between;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      afterField = false;  // literal text is no separator
      between.clear();
      continue;
    }
    if (quoted) continue;
    if (c.isLetter()) {
      if (afterField && !between.isEmpty()) {
        for (const QChar s : between)
          if (!s.isSpace()) return QString(s);
      }
      afterField = true;
      between.clear();
    } else {
      between += c;
    }
  }
  return fallback;
}

// A literal piece of a QDateTime format.
QString Quoted(QString text) {
  return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Hands every cell to the window's LBDrawCell; the text columns keep Qt's
// own drawing.
class CellPainter : public QStyledItemDelegate {
 public:
  explicit CellPainter(TfmScore* form) : QStyledItemDelegate(form), form_(form) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;  // whole rows are selected; no cell frame
    if (!form_->LBDrawCell(*painter, cell, index)) QStyledItemDelegate::paint(painter, cell, index);
  }

 private:
  const TfmScore* form_;
};

}  // namespace

int TfmScore::IconFor(int column, const QString& cellText) {
  switch (column) {
    case 0: return cellText.isEmpty() ? 4 : 3;
    case 1:
      if (cellText == QLatin1String("1")) return 2;  // published
      if (cellText == QLatin1String("2")) return 1;  // not yet published
      return 0;
    default: return -1;
  }
}

bool TfmScore::LBDrawCell(QPainter& painter, const QStyleOptionViewItem& cell,
                          const QModelIndex& index) const {
  const int icon = IconFor(index.column(), index.data().toString());
  if (icon < 0) return false;
  const QPalette::ColorGroup group =
      (cell.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
  const bool selected = cell.state & QStyle::State_Selected;
  painter.fillRect(cell.rect, cell.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
  const QImage& image = Images[static_cast<std::size_t>(icon)];
  if (image.isNull()) return true;
  const QRect& r = cell.rect;
  painter.drawImage(QPoint(r.left() + (r.width() - kIconSize) / 2, r.top() + (r.height() - kIconSize) / 2),
                    image);
  return true;
}

QString TfmScore::DateFormat(const QLocale& locale) {
  const QString date = Quoted(FieldSeparator(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/")));
  const QString time = Quoted(FieldSeparator(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":")));
  // "hh" next to "AP" is the 12-hour clock.
  return QStringLiteral("yyyy") + date + QStringLiteral("MM") + date + QStringLiteral("dd hh") + time +
         QStringLiteral("mm AP");
}

QString TfmScore::FormatDate(double days, const QLocale& locale) {
  const auto when = scores::DaysToDateTime(days);
  if (!when) return QString();
  // The C locale spells the half of the day "AM" and "PM" whatever the
  // system's language.
  return QLocale::c().toString(*when, DateFormat(locale));
}

void TfmScore::CreateGrid() {
  LB = new QTableWidget(0, kColumns, this);
  QPalette colours = LB->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::Button, colours.color(QPalette::ToolTipBase));
  colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
  LB->setPalette(colours);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(9);
  LB->setFont(font);
  LB->setShowGrid(false);
  LB->setWordWrap(false);
  LB->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LB->setSelectionBehavior(QAbstractItemView::SelectRows);
  LB->setSelectionMode(QAbstractItemView::SingleSelection);
  LB->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Whole rows are the grid's items: Tab leaves it for the next control
  // rather than walking its cells, and Space ticks the current row (see
  // eventFilter).
  LB->setTabKeyNavigation(false);
  // Only when the rows overflow the grid; the grid's width keeps room for
  // it (see RefreshTable), so the columns do not move when it comes.
  LB->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  LB->setItemDelegate(new CellPainter(this));

  QHeaderView* rows = LB->verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setDefaultSectionSize(kRowHeight);
  rows->setSectionResizeMode(QHeaderView::Fixed);

  // The header row only carries the sort buttons.
  QHeaderView* header = LB->horizontalHeader();
  LB->setHorizontalHeaderLabels(QStringList(kColumns, QString()));
  header->setMinimumSectionSize(1);
  header->setStretchLastSection(false);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  for (int c = 0; c < kColumns; ++c) header->resizeSection(c, kDesignColumnWidths[c]);

  LB->installEventFilter(this);
  LB->viewport()->installEventFilter(this);
  connect(LB, &QTableWidget::cellClicked, this, [this](int, int) { LBClick(); });
  connect(LB, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) {
    if (!Filling) LBClick();
  });
  connect(LB, &QTableWidget::cellDoubleClicked, this, [this](int, int) { LBDblClick(); });
  connect(LB->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { LBTopLeftChanged(); });
}

bool TfmScore::eventFilter(QObject* watched, QEvent* event) {
  // Space ticks or unticks the current row, as a click on its box does.
  if (watched == LB && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      LBMouseDown(LB->currentRow(), 0);
      return true;
    }
  }
  // A press, and the second press of a double click, reach LBMouseDown
  // before the grid moves its selection.
  if (watched == LB->viewport() &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    const QModelIndex index = LB->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (index.isValid()) LBMouseDown(index.row(), index.column());
  }
  return QDialog::eventFilter(watched, event);
}

void TfmScore::RefreshTable() {
  scores::ScoreList* list = CurrentList();
  if (list && !list->isEmpty()) scores::SortList(*list);
  Memo->clear();

  Filling = true;
  const int count = list ? static_cast<int>(list->size()) : 0;
  LB->setRowCount(count);
  QHeaderView* header = LB->horizontalHeader();
  const QFontMetrics metrics(LB->font());
  // Qt's item views keep a margin on each side of a cell's text.
  const int textMargins = 2 * (LB->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, LB) + 1);
  const QLocale locale = QLocale::system();
  for (int row = 0; row < count; ++row) {
    const scores::ScoreRecord record((*list)[row]);
    const QString texts[kColumns] = {
        QString(),
        QString::number(record.GetScoreType()),
        QString::number(record.GetScore()),
        FormatDate(record.GetDate(), locale),
        record.GetName(),
    };
    for (int column = 0; column < kColumns; ++column) {
      QTableWidgetItem* item = LB->item(row, column);
      if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        LB->setItem(row, column, item);
      }
      item->setText(texts[column]);
      // Text columns widen to their longest text; no column ever shrinks.
      if (column >= 2) {
        const int needed = metrics.horizontalAdvance(texts[column]) + textMargins + scores::kGridLine + 4;
        if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
      }
    }
  }

  FitHeaderToButtons();
  int columns = scores::kGridLine;
  for (int column = 0; column < kColumns; ++column) columns += header->sectionSize(column);
  const int width = columns + 2 * LB->frameWidth() +
                    LB->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, LB->verticalScrollBar());
  if (LB->width() < width) {
    LB->resize(width, LB->height());
    Memo->resize(width, Memo->height());
  }
  ArrangeControls();
  if (count > 0) LB->setCurrentCell(0, std::max(LB->currentColumn(), 0));
  Filling = false;
}

void TfmScore::LBMouseDown(int row, int column) {
  if (column != 0 || row < 0 || row >= LB->rowCount()) return;
  QTableWidgetItem* item = LB->item(row, 0);
  if (!item) return;
  item->setText(item->text().isEmpty() ? kChecked : QString());
}

void TfmScore::LBClick() {
  Memo->clear();
  const int row = LB->currentRow();
  const scores::ScoreList* list = CurrentList();
  if (!list || row < 0 || row >= LB->rowCount() || row >= list->size()) return;
  const scores::ScoreRecord record((*list)[row]);
  // A signed byte in the record: a negative one names no type.
  const std::int8_t stored = record.GetScoreType();
  if (stored >= 0 && static_cast<std::uint8_t>(stored) < std::size(kScoreTypeTexts))
    Memo->appendPlainText(QString::fromLatin1(kScoreTypeTexts[static_cast<std::uint8_t>(stored)]));
  const QString info = record.GetInfo();
  if (!info.isEmpty()) Memo->appendPlainText(QStringLiteral("Info: ") + info);
}

void TfmScore::LBDblClick() {
  const int row = LB->currentRow();
  const scores::ScoreList* list = CurrentList();
  if (!list || row < 0 || LB->currentColumn() < 0 || row >= LB->rowCount() || row >= list->size()) return;
  if (scores::ScoreRecord((*list)[row]).GetScoreType() != scores::PublishedResult) return;
  if (desktop::AskYesNo(this, QStringLiteral("This record was already published! If for any reason the "
                                             "submission was rejected by the server you can now repeat it "
                                             "pressing Yes button.")))
    PublishRecord(row);
}

void TfmScore::cbSelectAllClick() {
  const QString mark = cbSelectAll->isChecked() ? kChecked : QString();
  for (int row = 0; row < LB->rowCount(); ++row)
    if (QTableWidgetItem* item = LB->item(row, 0)) item->setText(mark);
}

void TfmScore::btDelClick() {
  const auto checked = [this](int row) {
    const QTableWidgetItem* item = LB->item(row, 0);
    return item && !item->text().isEmpty();
  };
  bool any = false;
  for (int row = 0; row < LB->rowCount() && !any; ++row) any = checked(row);
  if (!any) {
    desktop::ShowMessage(this, QStringLiteral("No records checked."));
    return;
  }
  if (!desktop::AskYesNo(this, QStringLiteral("You are about to delete checked records. Continue?"))) return;

  scores::ScoreList* list = CurrentList();
  if (!list) return;
  // Deleted by content: the file may hold records this table does not show
  // yet (saved by another program), and those stay.
  QList<QByteArray> doomed;
  for (int row = 0; row < LB->rowCount() && row < list->size(); ++row)
    if (checked(row)) doomed.append((*list)[row]);
  if (doomed.isEmpty()) return;
  book_.Remove(cbGame->currentIndex(), doomed);
  cbSelectAll->setChecked(false);
  RefreshTable();
}

void TfmScore::SortButtonClick(int button) {
  scores::SortKeyList& keys = scores::SortKeys();
  const scores::SortKeyList& preset = kSortPresets[button];
  if (keys.empty() || keys.front() != preset.front())
    keys = preset;
  else if (keys.size() > 2)
    std::rotate(keys.begin() + 1, keys.begin() + 2, keys.end());
  RefreshTable();
}

void TfmScore::btSortGameClick() { SortButtonClick(0); }
void TfmScore::btSortScoreClick() { SortButtonClick(1); }
void TfmScore::btSortDateClick() { SortButtonClick(2); }
void TfmScore::btSortNameClick() { SortButtonClick(3); }
