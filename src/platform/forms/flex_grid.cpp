#include "platform/forms/flex_grid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace orvella::forms {

FlexGrid::FlexGrid(QWidget* parent, const QString& name, const Twips& where)
    : QTableWidget(parent), Control(this, name, where, QPalette::Base, QPalette::Text) {
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setScrollBars(false);
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setSectionsClickable(false);
        h->setHighlightSections(false);
        h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        h->viewport()->installEventFilter(this);
    }
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    viewport()->installEventFilter(this);
    viewport()->setMouseTracking(true);
    setColWidth(0, 240);
    applyRowHeight();
}

int FlexGrid::rows() const {
    return fixedRows_ + dataRows_;
}
int FlexGrid::cols() const {
    return fixedCols_ + dataCols_;
}

void FlexGrid::setRows(int rows) {
    dataRows_ = qMax(0, rows - fixedRows_);
    setRowCount(dataRows_);
    // The fixed column shows nothing of its own (no row numbers).
    for (int r = 0; r < dataRows_; ++r)
        if (!verticalHeaderItem(r))
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
}

void FlexGrid::setCols(int cols) {
    dataCols_ = qMax(0, cols - fixedCols_);
    setColumnCount(dataCols_);
    while (alignments_.size() < dataCols_)
        alignments_.append(Qt::AlignLeft | Qt::AlignVCenter);
    for (int c = 0; c < dataCols_; ++c)
        if (!horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

void FlexGrid::setFixedRows(int n) {
    const int total = rows();
    fixedRows_ = qBound(0, n, 1);
    horizontalHeader()->setVisible(fixedRows_ == 1);
    setRows(total);
}

void FlexGrid::setFixedCols(int n) {
    const int total = cols();
    fixedCols_ = qBound(0, n, 1);
    verticalHeader()->setVisible(fixedCols_ == 1 && fixedColWidth_ > 0);
    setCols(total);
}

QTableWidgetItem* FlexGrid::cell(int row, int col, bool make) {
    const int r = row - fixedRows_, c = col - fixedCols_;
    if (r < 0 || c < 0 || r >= dataRows_ || c >= dataCols_)
        return nullptr;
    QTableWidgetItem* it = item(r, c);
    if (!it && make) {
        it = new QTableWidgetItem;
        it->setTextAlignment(alignments_.value(c));
        setItem(r, c, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return {};
    if (row < fixedRows_ && col < fixedCols_)
        return corner_;
    if (row < fixedRows_) {
        const QTableWidgetItem* h = horizontalHeaderItem(col - fixedCols_);
        return h ? h->text() : QString();
    }
    if (col < fixedCols_) {
        const QTableWidgetItem* h = verticalHeaderItem(row - fixedRows_);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* it = item(row - fixedRows_, col - fixedCols_);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row < 0 || col < 0 || row >= rows() || col >= cols())
        return;
    if (row < fixedRows_ && col < fixedCols_)
        corner_ = text;
    else if (row < fixedRows_)
        horizontalHeaderItem(col - fixedCols_)->setText(text);
    else if (col < fixedCols_)
        verticalHeaderItem(row - fixedRows_)->setText(text);
    else
        cell(row, col, true)->setText(text);
}

int FlexGrid::colWidth(int col) const {
    if (col < fixedCols_)
        return inTwips(fixedColWidth_);
    const int c = col - fixedCols_;
    return isColumnHidden(c) ? 0 : inTwips(columnWidth(c));
}

void FlexGrid::setColWidth(int col, int width) {
    const int px = twips(width);
    if (col < fixedCols_) {
        fixedColWidth_ = px;
        verticalHeader()->setFixedWidth(px);
        verticalHeader()->setVisible(px > 0);
        return;
    }
    const int c = col - fixedCols_;
    if (c >= dataCols_)
        return;
    setColumnHidden(c, px == 0);
    if (px > 0)
        setColumnWidth(c, px);
}

void FlexGrid::setRowHeightMin(int twips) {
    rowHeightMin_ = qMax(0, twips);
    applyRowHeight();
}

void FlexGrid::applyRowHeight() {
    const int h = qMax(twips(rowHeightMin_), fontMetrics().height() + 4);
    verticalHeader()->setMinimumSectionSize(h);
    verticalHeader()->setDefaultSectionSize(h);
    horizontalHeader()->setFixedHeight(h);
}

void FlexGrid::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        applyRowHeight();
}

void FlexGrid::setColAlignment(int col, Qt::Alignment alignment) {
    const int c = col - fixedCols_;
    if (c < 0 || c >= dataCols_)
        return;
    alignments_[c] = alignment;
    for (int r = 0; r < dataRows_; ++r)
        if (QTableWidgetItem* it = item(r, c))
            it->setTextAlignment(alignment);
}

int FlexGrid::row() const {
    return currentRow() < 0 ? fixedRows_ : currentRow() + fixedRows_;
}
int FlexGrid::col() const {
    return currentColumn() < 0 ? fixedCols_ : currentColumn() + fixedCols_;
}

void FlexGrid::setRow(int row) {
    if (row >= fixedRows_ && row < rows())
        setCurrentCell(row - fixedRows_, qMax(0, currentColumn()));
}

void FlexGrid::setCol(int col) {
    if (col >= fixedCols_ && col < cols())
        setCurrentCell(qMax(0, currentRow()), col - fixedCols_);
}

void FlexGrid::setCellBackColor(int row, int col, quint32 vbColor) {
    if (QTableWidgetItem* it = cell(row, col, true))
        it->setBackground(forms::vbColor(vbColor));
}

void FlexGrid::setCellForeColor(int row, int col, quint32 vbColor) {
    if (QTableWidgetItem* it = cell(row, col, true))
        it->setForeground(forms::vbColor(vbColor));
}

quint32 FlexGrid::cellBackColor(int row, int col) const {
    const QTableWidgetItem* it = item(row - fixedRows_, col - fixedCols_);
    const QBrush b = it ? it->background() : QBrush();
    return toVbColor(b.style() == Qt::NoBrush ? palette().color(QPalette::Base) : b.color());
}

void FlexGrid::moveRow(int from, int to) {
    const int f = from - fixedRows_, t = to - fixedRows_;
    if (f < 0 || t < 0 || f >= dataRows_ || t >= dataRows_ || f == t)
        return;
    QList<QTableWidgetItem*> taken;
    for (int c = 0; c < dataCols_; ++c)
        taken.append(takeItem(f, c));
    QTableWidgetItem* header = takeVerticalHeaderItem(f);
    removeRow(f);
    insertRow(t);
    for (int c = 0; c < dataCols_; ++c)
        if (taken[c])
            setItem(t, c, taken[c]);
    setVerticalHeaderItem(t, header ? header : new QTableWidgetItem(QString()));
}

void FlexGrid::fill(const QStringList& columns, const QList<QStringList>& records) {
    setUpdatesEnabled(false);
    clearContents();
    setRowCount(0);
    setCols(fixedCols_ + int(columns.size()));
    setRows(fixedRows_ + int(records.size()));
    for (int c = 0; c < dataCols_; ++c)
        horizontalHeaderItem(c)->setText(columns.value(c));
    for (int r = 0; r < dataRows_; ++r) {
        const QStringList& record = records.at(r);
        for (int c = 0; c < dataCols_; ++c) {
            auto* it = new QTableWidgetItem(record.value(c));
            it->setTextAlignment(alignments_.value(c));
            setItem(r, c, it);
        }
    }
    setUpdatesEnabled(true);
}

void FlexGrid::setScrollBars(bool on) {
    const auto policy = on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void FlexGrid::pointerAt(QObject* where, const QPoint& pos) {
    if (where == horizontalHeader()->viewport()) {
        mouseRow_ = 0;
        const int c = horizontalHeader()->logicalIndexAt(pos.x());
        mouseCol_ = c < 0 ? -1 : c + fixedCols_;
    } else if (where == verticalHeader()->viewport()) {
        const int r = verticalHeader()->logicalIndexAt(pos.y());
        mouseRow_ = r < 0 ? -1 : r + fixedRows_;
        mouseCol_ = 0;
    } else {
        const int r = rowAt(pos.y()), c = columnAt(pos.x());
        mouseRow_ = r < 0 ? -1 : r + fixedRows_;
        mouseCol_ = c < 0 ? -1 : c + fixedCols_;
    }
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        pointerAt(watched, static_cast<QMouseEvent*>(e)->position().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        // The press has made the row current already.
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && onClick)
            onClick(mouseRow_);
        break;
    case QEvent::MouseButtonDblClick:
        pointerAt(watched, static_cast<QMouseEvent*>(e)->position().toPoint());
        if (onDblClick)
            onDblClick(mouseRow_);
        break;
    default:
        break;
    }
    return QTableWidget::eventFilter(watched, e);
}

} // namespace orvella::forms
