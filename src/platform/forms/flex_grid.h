#pragma once
// The grid. Rows and columns count from 0 and include the fixed ones: with one
// fixed row and one fixed column (the default), row 0 is the header row and
// column 0 the narrow fixed column before the data, so a record set's column k
// is grid column k + 1. Cells hold text; colours and alignment are the
// screen's. Widths are in twips; a width of 0 hides the column.
//
// fill() loads a whole result (its column names become the header row); the
// screen then formats the cells (its `vedo`). Click and DblClick carry the row
// under the pointer (mouseRow(): 0 for the header, -1 below the last row);
// the clicked data row also becomes the current row.

#include "platform/forms/control.h"
#include "platform/forms/guard.h"

#include <QTableWidget>

namespace orvella::forms {

class FlexGrid : public QTableWidget, public Control {
    Q_OBJECT
public:
    FlexGrid(QWidget* parent, const QString& name, const Twips& where = {});

    int rows() const;
    void setRows(int rows);
    int cols() const;
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n); // 0 or 1
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int n); // 0 or 1

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(int twips);
    void setColAlignment(int col, Qt::Alignment alignment);

    // The current cell (data rows and columns only).
    int row() const;
    void setRow(int row);
    int col() const;
    void setCol(int col);
    // Where the pointer was at the last press or move.
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    // Data cells only.
    void setCellBackColor(int row, int col, quint32 vbColor);
    void setCellForeColor(int row, int col, quint32 vbColor);
    quint32 cellBackColor(int row, int col) const;

    // Moves a data row to another position (the paging of the list screens).
    void moveRow(int from, int to);

    // The whole result: header row from `columns`, one grid row per record.
    void fill(const QStringList& columns, const QList<QStringList>& records);

    void setScrollBars(bool on);

    Evento<int> onClick;
    Evento<int> onDblClick;

protected:
    void changeEvent(QEvent* e) override;

private:
    bool eventFilter(QObject* watched, QEvent* e) override;
    QTableWidgetItem* cell(int row, int col, bool make);
    void pointerAt(QObject* where, const QPoint& pos);
    void applyRowHeight();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int dataRows_ = 0;
    int dataCols_ = 0;
    int fixedColWidth_ = 0;
    int rowHeightMin_ = 0;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    QString corner_;
    QList<Qt::Alignment> alignments_;
};

} // namespace orvella::forms
