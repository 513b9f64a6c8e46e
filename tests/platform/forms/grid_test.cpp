// The grid: a whole result under its header row, cells by row and column,
// widths in twips, the row under a click, moving rows for paging.

#include "platform/forms/flex_grid.h"
#include "platform/forms/form.h"
#include "screens.h"

#include <QHeaderView>
#include <QTest>

namespace orvella::forms::testing {
namespace {

// The form is the grid's parent, so the grid goes when the screen does; flex1 is only a plain
// pointer to it.
class GridScreen : public Form {
public:
    GridScreen() : Form(QStringLiteral("gridScreen"), 9000, 6000) {
        flex1 = new FlexGrid(this, "flex1", {0, 0, 6735, 2505});
        // ColumnWidthsAreInTwipsAndZeroHidesAColumn relies on this 400: it compares the rows'
        // default height with twips(400).
        flex1->setRowHeightMin(400);
    }
    FlexGrid* flex1;
};

class GridTest : public ScreensTest {
protected:
    // Each test starts from three data rows and four named columns; changes made by one test are
    // not seen by the next, because the fill runs again.
    void SetUp() override {
        showActive(screen());
        grid().fill({"Codice", "Descrizione", "Qtà", "Prezzo"}, {{"8001", "ACQUA", "2", "0.5"},
                                                                 {"8002", "CAFFE", "1", "1.1"},
                                                                 {"8003", "BRIOCHE", "1", "1.2"}});
    }
    static GridScreen& screen() { return schermo<GridScreen>(); }
    static FlexGrid& grid() { return *screen().flex1; }
    // The middle of a data cell, in the grid's viewport.
    static QPoint cellCentre(int row, int col) {
        // Row and column count the fixed ones, while item() counts data cells only. With one of
        // each fixed, cell (2, 2) is item(1, 1), the one that holds CAFFE.
        FlexGrid& g = grid();
        return g.visualItemRect(g.item(row - g.fixedRows(), col - g.fixedCols())).center();
    }
};

TEST_F(GridTest, FillPutsTheColumnNamesInTheHeaderRowAfterTheFixedColumn) {
    FlexGrid& g = grid();
    // The counts include the fixed parts: 3 data rows and the header make 4, 4 named columns and
    // the fixed one make 5.
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.cols(), 5);
    EXPECT_EQ(g.textMatrix(0, 1), "Codice");
    EXPECT_EQ(g.textMatrix(0, 4), "Prezzo");
    EXPECT_EQ(g.textMatrix(2, 2), "CAFFE");
    EXPECT_EQ(g.textMatrix(2, 0), "") << "the fixed column stays empty";
    EXPECT_EQ(g.textMatrix(9, 9), "") << "outside the grid";
    g.setTextMatrix(2, 4, "1,10");
    g.setTextMatrix(0, 3, "Q.tà");
    EXPECT_EQ(g.textMatrix(2, 4), "1,10");
    EXPECT_EQ(g.textMatrix(0, 3), "Q.tà");
    // The header counts here too, so 2 rows means the header and the first data row.
    g.setRows(2);
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.textMatrix(1, 2), "ACQUA");
}

TEST_F(GridTest, ColumnWidthsAreInTwipsAndZeroHidesAColumn) {
    FlexGrid& g = grid();
    g.setColWidth(0, 0);
    g.setColWidth(1, 0);
    g.setColWidth(2, 4400);
    g.setColWidth(3, 1000);
    EXPECT_EQ(g.colWidth(1), 0);
    // A width is kept in whole pixels: at 15 twips each, 4400 gives 293 pixels, which read back as
    // 293 x 15 = 4395.
    EXPECT_EQ(g.colWidth(2), 4395) << "to the pixel";
    EXPECT_EQ(g.colWidth(0), 0);
    // The fixed column is the table's vertical header, so width 0 hides that header. Grid column 1
    // is therefore column 0 for isColumnHidden.
    EXPECT_FALSE(g.verticalHeader()->isVisible());
    EXPECT_TRUE(g.isColumnHidden(0));
    g.setColWidth(1, 1500);
    EXPECT_FALSE(g.isColumnHidden(0));
    EXPECT_EQ(g.colWidth(1), 1500);
    EXPECT_EQ(g.verticalHeader()->defaultSectionSize(), twips(400));
}

TEST_F(GridTest, AClickGivesTheRowUnderThePointerAndMakesItCurrent) {
    FlexGrid& g = grid();
    QList<int> clicked, doubled;
    g.onClick = [&](int row) {
        clicked.append(row);
    };
    g.onDblClick = [&](int row) {
        doubled.append(row);
    };
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    EXPECT_EQ(g.mouseRow(), 2);
    EXPECT_EQ(g.mouseCol(), 2);
    EXPECT_EQ(g.row(), 2);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    EXPECT_EQ(doubled, QList<int>{3});
    // The header is a widget of its own with its own viewport, so the click has to be sent there
    // and not to the grid's.
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(g.mouseRow(), 0) << "the header row";
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(5, g.viewport()->height() - 2));
    EXPECT_EQ(g.mouseRow(), -1) << "below the last row";
    // Only the two ends of the list are checked, so clicks reported along with the double click do
    // not matter.
    EXPECT_EQ(clicked.first(), 2);
    EXPECT_EQ(clicked.last(), -1);
    EXPECT_EQ(g.row(), 3) << "a click outside the rows leaves the current row";
}

TEST_F(GridTest, MovingRowsRotatesTheListForPaging) {
    FlexGrid& g = grid();
    // The row is taken out and put in at its new place, and those between shift by one: 8001,
    // 8002, 8003 becomes 8003, 8001, 8002.
    g.moveRow(3, 1); // the last row to the top, as the up arrow does
    EXPECT_EQ(g.textMatrix(1, 1), "8003");
    EXPECT_EQ(g.textMatrix(2, 1), "8001");
    g.moveRow(1, 3); // and back, as the down arrow does
    EXPECT_EQ(g.textMatrix(1, 1), "8001");
    EXPECT_EQ(g.textMatrix(3, 1), "8003");
}

TEST_F(GridTest, CellColoursAndColumnAlignment) {
    FlexGrid& g = grid();
    g.setCellBackColor(1, 2, 0x0000FFFF);
    g.setCellForeColor(1, 2, 0x000000FF);
    EXPECT_EQ(g.cellBackColor(1, 2), 0x0000FFFFu);
    // A neighbour that was never coloured still reads as white.
    EXPECT_EQ(g.cellBackColor(2, 2), 0x00FFFFFFu);
    g.setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(g.item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The alignment belongs to the column, so it must outlast a new text in one of its cells.
    g.setTextMatrix(3, 4, "9,99");
    EXPECT_EQ(g.item(2, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
}

} // namespace
} // namespace orvella::forms::testing
