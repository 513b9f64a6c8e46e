#pragma once
// The sales screen on the demo installation, driven as the operator drives
// it: codes typed into the code box and entered, keys pressed, the serial
// scanner on a pseudo-terminal. The error tones are recorded, the message
// boxes answered by the modal helper.

#include "sales/sales_fixture.h"
#include "support/modal_helper.h"
#include "support/tone_recorder.h"

#include <QTest>

namespace orvella::test {

// The error sound of a refused code.
inline const QList<ToneRecorder::Tono> toniErrore = {{3000, 200}, {1800, 600}, {3000, 1000}};

struct RigaAttesa;

class Strada : public SalesTest {
protected:
    // Rings `digitato` up and checks the lines it adds to the open receipt.
    void vendi(ven02c& s, const QString& digitato, const QList<RigaAttesa>& nuove);

    // Types `testo` into the code box as a keyboard (or a scanner that types
    // like one) does, then Enter.
    static void digita(ven02c& s, const QString& testo) {
        s.eanw->setFocus();
        QTest::keyClicks(s.eanw, testo);
        invio(s);
    }
    // Enter in the code box.
    static void invio(ven02c& s) { QTest::keyClick(s.eanw, Qt::Key_Return); }

    // The lines of the open receipt, in order.
    std::vector<Riga> righe() const {
        return leggiRighe(*database(), "bnumer = ? AND bannoc = ?",
                          {records::ScontrinoCorrente.bnumer, records::ImpostazioniCassa.bannoc});
    }
    // Line `i` (from 0) of the open receipt. A receipt without it fails the
    // test and gives an empty line, whose fields throw when read.
    Riga rigaScontrino(std::size_t i) const {
        auto r = righe();
        if (i < r.size())
            return std::move(r[i]);
        ADD_FAILURE() << "the receipt has " << r.size() << " lines, not " << i + 1;
        return {};
    }
    // A field of the demo catalogue.
    db::Valore campoArticolo(const QString& eanare, const char* campo) const {
        return database()->valore(std::string("SELECT ") + campo + " FROM codean WHERE eanare = ?",
                                  {eanare});
    }
};

// A journal line as the tests compare it: kind, code, text, quantity and
// price as stored, amount.
struct RigaAttesa {
    int tipo;
    QString eanrig;
    QString descrizione;
    double quantita;
    std::int64_t prezzo; // cents
    std::int64_t totrig; // cents
};

inline void confronta(const Riga& r, const RigaAttesa& a) {
    EXPECT_EQ(r.at("tiporecord").intero(), a.tipo);
    EXPECT_EQ(r.at("eanrig").testo(), a.eanrig.leftJustified(13, u' '));
    EXPECT_EQ(r.at("descrizione").testo(), a.descrizione);
    EXPECT_EQ(r.at("quantita").reale(), a.quantita);
    EXPECT_EQ(r.at("prezzo").centesimi(), a.prezzo);
    EXPECT_EQ(r.at("totrig").centesimi(), a.totrig);
    EXPECT_EQ(r.at("bflag3").testo(), "P");
}

inline void Strada::vendi(ven02c& s, const QString& digitato, const QList<RigaAttesa>& nuove) {
    const auto prima = righe().size();
    digita(s, digitato);
    const auto r = righe();
    ASSERT_EQ(r.size(), prima + nuove.size()) << digitato.toStdString();
    for (qsizetype i = 0; i < nuove.size(); ++i)
        confronta(r[prima + i], nuove[i]);
}

} // namespace orvella::test
