// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The score table window: its controls, their places, showing and closing,
// and following the games saved in the score book.
#include "scores/ui/ScoreTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <algorithm>
#include <iterator>

#include "desktop/DialogLook.h"
#include "pictures/Pictures.h"
#include "scores/ScoreSort.h"

namespace {

// Distance of the grid, memo and check box from the window's sides.
constexpr int kMargin = 4;

// Design places and sizes; ArrangeControls moves and widens from here.
constexpr QPoint kLabelAt{kMargin, 9};
constexpr int kGameTop = 4;
constexpr QRect kGridDesign{kMargin, 32, 383, 170};
constexpr int kMemoGap = 3;
constexpr int kMemoHeight = 46;
constexpr QSize kSortGameSize{41, 21};
constexpr QSize kGlyphButtonSize{112, 28};
constexpr QSize kCloseSize{80, 28};

const char* const kGameNames[] = {"Hex Gravok", "Hex Quinzo", "Classic Gravok", "Classic Quinzo"};

struct SortButtonText {
  const char* caption;
  const char* hint;
};
// In the order btSortGame, btSortScore, btSortDate, btSortName.
constexpr SortButtonText kSortButtons[] = {
    {"Type", "Sort by score type"},
    {"Score", "Sort by score"},
    {"Date", "Sort by date"},
    {"Name", "Sort by name"},
};

QPushButton* GlyphButton(const QString& caption, const QString& picture, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  const QImage glyph = pictures::RenderPicture(picture, parent->devicePixelRatioF());
  if (!glyph.isNull()) {
    button->setIcon(QIcon(QPixmap::fromImage(glyph)));
    button->setIconSize(glyph.deviceIndependentSize().toSize());
  }
  button->resize(std::max(kGlyphButtonSize.width(), button->sizeHint().width()), kGlyphButtonSize.height());
  return button;
}

}  // namespace

TfmScore::TfmScore(scores::ScoreBook& book, QWidget* parent)
    : FormDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      ServerUrl(scores::BuildServerUrl()),
      Scramble(scores::BuildScrambleTable()),
      book_(book) {
  setWindowTitle(QStringLiteral("Score table"));
  setFont(desktop::PixelFont("MS Sans Serif", 10));
  desktop::UseInfoColours(*this);

  CreateGameChoice();
  CreateSortButtons();
  LoadIcons();
  CreateGrid();
  LB->setGeometry(kGridDesign);
  // The sort buttons lie over the grid's header.
  for (QPushButton* button : {btSortGame, btSortScore, btSortDate, btSortName}) button->raise();
  CreateRecordControls();

  // Tab goes through the window from the top down, the sort buttons before
  // the rows they sort.
  QWidget* const tabOrder[] = {cbGame, btSortGame,  btSortScore, btSortDate, btSortName, LB,
                               Memo,   cbSelectAll, btDel,       btInternet, btClose};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  connect(&book_, &scores::ScoreBook::RecordAdded, this,
          [this](int gameType, const QByteArray&, scores::SaveStatus) { RecordAdded(gameType); });
  FormCreate();
}

void TfmScore::CreateGameChoice() {
  Label2 = new QLabel(QStringLiteral("Game"), this);
  Label2->setFont(desktop::PixelFont("Arial", 13, true));
  Label2->move(kLabelAt);
  Label2->adjustSize();

  cbGame = new QComboBox(this);
  cbGame->setFont(desktop::PixelFont("MS Sans Serif", 15));
  for (const char* name : kGameNames) cbGame->addItem(QString::fromLatin1(name));
  cbGame->setGeometry(kGridDesign.left() + 60, kGameTop, kGridDesign.width() - 60,
                      cbGame->sizeHint().height());
  // Only the player's choice counts; a saved game selects its type quietly.
  connect(cbGame, &QComboBox::activated, this, [this](int) { cbGameChange(); });
}

void TfmScore::CreateSortButtons() {
  QPushButton** sortButtons[] = {&btSortGame, &btSortScore, &btSortDate, &btSortName};
  for (int i = 0; i < 4; ++i) {
    auto* button = new QPushButton(QString::fromLatin1(kSortButtons[i].caption), this);
    button->setToolTip(QString::fromLatin1(kSortButtons[i].hint));
    QPalette red = button->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    button->setPalette(red);
    button->resize(kSortGameSize);
    *sortButtons[i] = button;
  }
  connect(btSortGame, &QPushButton::clicked, this, [this] { btSortGameClick(); });
  connect(btSortScore, &QPushButton::clicked, this, [this] { btSortScoreClick(); });
  connect(btSortDate, &QPushButton::clicked, this, [this] { btSortDateClick(); });
  connect(btSortName, &QPushButton::clicked, this, [this] { btSortNameClick(); });
}

// The details box under the grid, the check-all box and the three buttons.
void TfmScore::CreateRecordControls() {
  Memo = new QPlainTextEdit(this);
  Memo->setReadOnly(true);
  Memo->setGeometry(kGridDesign.left(), kGridDesign.bottom() + 1 + kMemoGap, kGridDesign.width(),
                    kMemoHeight);

  cbSelectAll = new QCheckBox(QStringLiteral("Check all records"), this);
  QFont underlined = cbSelectAll->font();
  underlined.setUnderline(true);
  cbSelectAll->setFont(underlined);
  cbSelectAll->setToolTip(QStringLiteral("Click for select/unselect all records"));
  cbSelectAll->adjustSize();
  // Runs for the player's clicks and for changes made in code alike, but
  // only when the state really changes.
  connect(cbSelectAll, &QCheckBox::toggled, this, [this](bool) { cbSelectAllClick(); });

  btDel = GlyphButton(QStringLiteral("Delete checked"), QStringLiteral("btDelGlyph"), this);
  btInternet = GlyphButton(QStringLiteral("Publish best"), QStringLiteral("btInternetGlyph"), this);
  btClose = new QPushButton(QStringLiteral("Close"), this);
  btClose->resize(std::max(kCloseSize.width(), btClose->sizeHint().width()), kCloseSize.height());
  connect(btDel, &QPushButton::clicked, this, [this] { btDelClick(); });
  connect(btInternet, &QPushButton::clicked, this, [this] { btInternetClick(); });
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  // Enter must never delete or publish by surprise: no button is the
  // default one. Escape closes (QDialog's reject).
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

TfmScore::~TfmScore() = default;

void TfmScore::LoadIcons() {
  const QImage strip = pictures::RenderPicture(QStringLiteral("ScoreIcons"), devicePixelRatioF());
  if (strip.isNull()) return;
  const qreal ratio = strip.devicePixelRatio();
  const int side = qRound(16 * ratio);
  for (int i = 0; i < static_cast<int>(Images.size()); ++i) {
    QImage icon = strip.copy(i * side, 0, side, side);
    if (!icon.hasAlphaChannel()) {
      // An opaque strip marks its transparent parts with the colour of each
      // icon's bottom-left pixel.
      const QRgb key = icon.pixel(0, side - 1);
      icon = icon.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
          if (icon.pixel(x, y) == key) icon.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    icon.setDevicePixelRatio(ratio);
    Images[static_cast<std::size_t>(i)] = icon;
  }
}

void TfmScore::FormCreate() {
  scores::SortKeys() = scores::DefaultSortKeys();
  // Made on first use, perhaps after games were saved: it opens as if it had
  // followed them.
  cbGame->setCurrentIndex(book_.LastSavedGameType().value_or(0));
  LoadScores();
  RefreshTable();
}

void TfmScore::LoadScores() {
  // Rows of records that may be gone after the load must not outlive it.
  LB->setRowCount(0);
  book_.Load();
}

scores::ScoreList* TfmScore::CurrentList() {
  const int type = cbGame->currentIndex();
  scores::ScoreLists& lists = book_.Lists();
  if (type < 0 || type >= static_cast<int>(lists.size())) return nullptr;
  return &lists[static_cast<std::size_t>(type)];
}

void TfmScore::RecordAdded(int gameType) {
  cbGame->setCurrentIndex(gameType);
  RefreshTable();
}

void TfmScore::FormShow() {
  // Refreshed first: the window's size follows the columns, and the centre
  // must be found with the size it will be shown with.
  RefreshTable();
  Centre();
}

void TfmScore::Centre() {
  QPoint centre;
  if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
    centre = owner->mapToGlobal(QPoint(owner->width() / 2, owner->height() / 2));
  else if (const QScreen* screen = QGuiApplication::primaryScreen())
    centre = screen->availableGeometry().center();
  const QSize outer = frameGeometry().size();
  move(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
}

void TfmScore::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The frame is known only once the window is on the screen; the first
  // showing was centred without it.
  if (!event->spontaneous()) Centre();
}

void TfmScore::FormClose() { cbSelectAll->setChecked(false); }

void TfmScore::btCloseClick() { reject(); }

void TfmScore::cbGameChange() {
  cbSelectAll->setChecked(false);
  LB->setFocus();
  RefreshTable();
}

void TfmScore::LBTopLeftChanged() { ArrangeControls(); }

void TfmScore::FitHeaderToButtons() {
  QHeaderView* header = LB->horizontalHeader();
  header->setFixedHeight(kSortGameSize.height() + 2 * scores::kGridLine);
  const int half = kSortGameSize.width() / 2 + 2 * scores::kGridLine;
  if (header->sectionSize(0) != half) header->resizeSection(0, half);
  if (header->sectionSize(1) != half + 1) header->resizeSection(1, half + 1);
}

void TfmScore::ArrangeControls() {
  FitHeaderToButtons();
  // Places the header and viewport for the sizes just set, so that the
  // cells below are read where they will be drawn.
  QMetaObject::invokeMethod(LB, "updateGeometries", Qt::DirectConnection);

  const QHeaderView* header = LB->horizontalHeader();
  const QPoint headerAt = header->viewport()->mapTo(this, QPoint(0, 0));
  // A header cell in window coordinates, less the grid line around it.
  const auto cell = [&](int column) {
    return QRect(headerAt.x() + header->sectionViewportPosition(column), headerAt.y(),
                 header->sectionSize(column), header->height())
        .adjusted(scores::kGridLine, scores::kGridLine, -scores::kGridLine, -scores::kGridLine);
  };
  const int visibleLeft = LB->viewport()->mapTo(this, QPoint(0, 0)).x();
  const int visibleRight = visibleLeft + LB->viewport()->width() - 1 - scores::kGridLine;
  // A button over a column scrolled (partly) out of sight is cut to what
  // shows of its cell, and hidden when nothing does.
  const auto place = [&](QPushButton* button, QRect area) {
    area.setLeft(std::max(area.left(), visibleLeft));
    area.setRight(std::min(area.right(), visibleRight));
    button->setGeometry(area);
    button->setHidden(area.width() <= 0);
  };

  const QRect joined = cell(0).united(cell(1));
  place(btSortGame, QRect(QPoint(joined.right() + 1 - kSortGameSize.width(), joined.top()), kSortGameSize));
  place(btSortScore, cell(2));
  place(btSortDate, cell(3));
  place(btSortName, cell(4));

  const int gridRight = LB->geometry().right();
  if (LB->horizontalScrollBar()->value() == 0) {
    const int left = btSortGame->geometry().right() + 1;
    cbGame->setGeometry(left, cbGame->y(), gridRight + 1 - left, cbGame->height());
  }
  Memo->resize(gridRight + 1 - Memo->x(), Memo->height());
  const int width = cbGame->geometry().right() + 1 + kMargin;

  cbSelectAll->move(Memo->x(), Memo->geometry().bottom() + 1 + 5);
  const int gap = (width - btDel->width() - btInternet->width() - btClose->width()) / 4;
  const int buttonsTop = cbSelectAll->geometry().bottom() + 1 + 5;
  btDel->move(gap, buttonsTop);
  btInternet->move(btDel->geometry().right() + 1 + gap, buttonsTop);
  btClose->move(btInternet->geometry().right() + 1 + gap, buttonsTop);

  setFixedSize(width, btInternet->geometry().bottom() + 1 + 6);
}
