// Emptying a grid (Clear_Spread) and a whole window with a grid, a date box and a photo.
#include "GridFixture.h"
#include "common/ClearForm.h"
#include "common/ClearSpread.h"
#include "common/WindowLook.h"
#include "platform/grid/ImageBox.h"
#include "platform/grid/MaskedDateEdit.h"
#include <QTableWidget>

class TestClearSpreadAndForm : public QObject {
    Q_OBJECT

private slots:
    void clearSpreadLeavesOneEmptyBoldRow()
    {
        GridWindow w;
        // The font is made plain first, so the bold check after Clear_Spread shows that the clear
        // itself set bold.
        QFont plain = w.grid->font();
        plain.setBold(false);
        w.grid->setFont(plain);
        w.grid->setMaxRows(40);
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 6; ++c)
                w.grid->setText(c, r, QString("R%1C%2").arg(r).arg(c));
        // Column 7 is the fixture's button column, and its caption is changed here to show that
        // captions survive the clear.
        w.grid->setButtonText(7, 1, "Reset");
        QCOMPARE(w.grid->dataRowCnt(), 40);

        Clear_Spread(w.grid);

        // Clear_Spread cuts the grid to one row and empties its text, while the column count,
        // column types, locks and button captions stay.
        QCOMPARE(w.grid->maxRows(), 1);
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(w.grid->text(c, 1), QString());
        QCOMPARE(w.grid->dataRowCnt(), 0);
        QVERIFY(w.grid->font().bold());
        QCOMPARE(w.grid->maxCols(), 7);                   // columns and cell types stay
        QCOMPARE(w.grid->columnType(3).kind, SpreadColumn::Kind::Date);
        QVERIFY(w.grid->isColumnLocked(6));
        QCOMPARE(w.grid->buttonText(7, 1), QString("Reset"));
        // Growing back to 5 rows must give empty cells, so the old row text is gone and not just
        // hidden.
        w.grid->setMaxRows(5);
        QCOMPARE(w.grid->text(1, 5), QString());
    }

    void clearSpreadDropsAnEditInProgress()
    {
        GridWindow w;
        // type leaves the cell editor open with text not yet committed.
        w.type(4, 1, "half typed");
        Clear_Spread(w.grid);
        // Moving the focus away and running events would commit any editor still open, so the
        // empty cell shows the clear discarded the edit.
        w.other->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(w.grid->text(4, 1), QString());
        QCOMPARE(w.grid->dataRowCnt(), 0);
    }

    void clearFormTreatsEachKindInTurn()
    {
        GridWindow w;
        auto *dob = new MaskedDateEdit(&w.window);
        dob->setText("05/06/2025");
        // The second argument is the mask. The time mask is expected to go back to its prompts,
        // while the phone mask keeps its text.
        auto *time = new MaskedDateEdit(&w.window, "##:##");
        time->setText("10:30");
        auto *phone = new MaskedDateEdit(&w.window, "(###) ###");
        phone->setText("(080) 123");
        auto *name = new QLineEdit("RAVI", &w.window);
        // White is set here so the check below shows that Clear_Form puts line edits back on
        // Look::InputYellow.
        Look::setInputBackground(name, Qt::white);
        auto *flex = new QTableWidget(3, 4, &w.window);
        auto *photo = new ImageBox(&w.window);
        QPixmap pic(10, 10);
        pic.fill(Qt::red);
        photo->setPicture(pic);
        w.grid->setMaxRows(5);
        w.grid->setText(2, 5, "123456");
        w.type(4, 2, "typing");             // a cell editor open inside the grid

        // Clear_Form treats each kind of child differently: date and time boxes go to prompts,
        // line edits are emptied, a plain QTableWidget goes to one row and no columns, the photo
        // is dropped, and the SpreadGrid is cut to one row as Clear_Spread does.
        Clear_Form(&w.window);

        QCOMPARE(dob->text(), QString("__/__/____"));
        QCOMPARE(time->text(), QString("__:__"));
        QCOMPARE(phone->text(), QString("(080) 123"));
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->palette().color(QPalette::Base), Look::InputYellow);
        QCOMPARE(flex->rowCount(), 1);
        QCOMPARE(flex->columnCount(), 0);
        QVERIFY(!photo->hasPicture());
        QCOMPARE(w.grid->maxRows(), 1);
        QCOMPARE(w.grid->maxCols(), 7);      // not cleared as a flexible grid
        QVERIFY(w.grid->font().bold());
        // Events are run so the cell editor closed by the clear can finish before the row count is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(w.grid->dataRowCnt(), 0);
        // Buttons are left alone, so the caption text stays.
        QCOMPARE(w.other->text(), QString("&Register"));
    }
};

QTEST_MAIN(TestClearSpreadAndForm)
#include "test_clear_spread_and_form.moc"
