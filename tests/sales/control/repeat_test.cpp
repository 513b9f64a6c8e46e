// RIPETI ULTIMO on the real screen: the last entry rung up once more through
// the sale engine, at quantity 1, with the price and offer found now; a
// department again at its amount; refused with no receipt open; after a
// resumed receipt there is no entry to repeat.

#include "control_fixture.h"

namespace orvella::test {
namespace {

const QString acqua = QStringLiteral("8001234000011");
const QString birra = QStringLiteral("8001234000127"); // demo offer 2: 3 for 2 at 1,80

class Ripeti : public Controllo {
protected:
    // RIPETI ULTIMO from the functions panel, then back to the sales panel.
    static void ripeti(ven02c& s) {
        s.mostraFunzioni();
        s.ripUlt->click();
        s.mostraHome();
    }
};

TEST_F(Ripeti, TheLastEntryIsRungUpAgainAtQuantityOne) {
    const struct {
        const char* caso;
        QString casella; // typed before the key, "" none
        int reparto;     // a department key, 0 none
        std::vector<RigaAttesa> nuove;
    } casi[] = {
        {"an article of quantity 3", "3X" + acqua, 0, {{3, acqua, "", 1, 0, 0}}},
        {"a department at a typed amount", "3X420", 1, {{2, "1", "BAR", 1, 420, 420}}},
        {"the third beer of an offer is free",
         "2X" + birra,
         0,
         {{3, birra, "BIRRA BIONDA 33CL", 1, 180, 180},
          {3, birra, "BIRRA PRENDI 3 PAGHI 2", 0, -180, -180}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ven02c& s = apri();
        ModalHelper nessunDialogo;
        if (c.reparto) {
            s.eanw->setText(c.casella);
            s.rep[c.reparto].click();
        } else {
            digita(s, c.casella);
        }
        const auto prima = righe();
        ASSERT_EQ(prima.size(), 1u);
        ripeti(s);
        const auto dopo = righe();
        ASSERT_EQ(dopo.size(), 1 + c.nuove.size());
        for (std::size_t i = 0; i < c.nuove.size(); ++i) {
            RigaAttesa attesa = c.nuove[i];
            if (attesa.descrizione.isEmpty()) { // the article as the first line has it
                attesa.descrizione = prima[0].at("descrizione").testo();
                attesa.prezzo = attesa.totrig = prima[0].at("prezzo").centesimi();
            }
            confronta(dopo[1 + i], attesa);
        }
        EXPECT_EQ(records::RigaCorrente.tiporecord, records::TipoRecord::rigaArticolo);
        EXPECT_EQ(s.eanw->text(), "");
        EXPECT_EQ(s.focusWidget(), s.eanw);
        chiudi();
        database()->exec("DELETE FROM movimenti");
        database()->exec("DELETE FROM offerte_scontrino");
    }
}

TEST_F(Ripeti, TwiceInARowRepeatsTheSameEntry) {
    ven02c& s = apri();
    ModalHelper nessunDialogo;
    s.eanw->setText("250");
    s.rep[1].click();
    ripeti(s);
    ripeti(s);
    const auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    for (const Riga& riga : r)
        confronta(riga, {2, "1", "BAR", 1, 250, 250});
    EXPECT_EQ(s.totcow->text(), "7,50");
}

TEST_F(Ripeti, WithNoReceiptOpenNothingIsRungUp) {
    ven02c& s = funzioni();
    records::RigaCorrente.eanPrecedente = acqua;
    EXPECT_EQ(messaggio(s.ripUlt), "ATTENZIONE!!! Articolo o reparto non trovato...");
    EXPECT_TRUE(leggiRighe(*database()).empty());
    EXPECT_EQ(s.focusWidget(), s.eanw);
}

TEST_F(Ripeti, AfterAResumedReceiptThereIsNoEntryToRepeat) {
    inserisci(1, 1); // a receipt left pending by an earlier run
    ven02c& s = funzioni();
    ASSERT_EQ(records::ScontrinoCorrente.statoscontrino, "A");
    EXPECT_EQ(messaggio(s.ripUlt), "ATTENZIONE!!! Articolo inesistente...");
    EXPECT_EQ(leggiRighe(*database()).size(), 1u);
    EXPECT_EQ(s.focusWidget(), s.eanw);
}

} // namespace
} // namespace orvella::test
