#pragma once
// The customer and offer screens on a demo installation, opened over the
// archives menu as the operator does (the catalogue screens' fixture: its
// menu, operators and grid helpers serve every archive list).

#include "screens/catalogue/catalogue_fixture.h"

namespace orvella::test {

class ArchivioTest : public CatalogoTest {
protected:
    // A field of a row as SQLite holds it, as text ("" for Null).
    QString campo(const char* tabella, const char* chiave, int valoreChiave, const char* nome) {
        return db_
            ->valore(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                         .arg(QString::fromUtf8(nome), QString::fromUtf8(tabella),
                              QString::fromUtf8(chiave))
                         .toStdString(),
                     {valoreChiave})
            .testo();
    }
    // Grid rows of a screen that is not a list (the offer editor's articles).
    static QStringList celle(const forms::FlexGrid* griglia, int r) {
        QStringList c;
        for (int k = 1; k < griglia->cols(); ++k)
            c << griglia->textMatrix(r, k);
        return c;
    }
    static QStringList codici(const forms::FlexGrid* griglia) {
        QStringList k;
        for (int r = 1; r < griglia->rows(); ++r)
            k << griglia->textMatrix(r, 1);
        return k;
    }
    // The texts of the dialogs `premi` answered, after a key pressed elsewhere.
    static QStringList testi(testing::ModalHelper& dialoghi) {
        dialoghi.verify();
        QStringList t;
        for (const testing::DialogSeen& d : dialoghi.seen())
            t << d.texts.value(0);
        return t;
    }
};

} // namespace orvella::test
