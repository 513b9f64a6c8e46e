#pragma once
// The discount keys on the real sales screen of the demo installation: sale
// lines rung up through movim, values typed into the code box, the keys
// pressed, lines deleted with a click on the grid, the message boxes and the
// supervisor's dialog answered from inside their loops; the journal read
// back.

#include "closing/discounts.h"
#include "core/format/format.h"
#include "sales/code_entry.h"
#include "sales/control/control_fixture.h"
#include "sales/journal.h"

namespace orvella::test {

// A discount line as stored: kind 4 or 5, quantity 0, price = amount.
inline RigaAttesa sconto(int tipo, const QString& eanrig, const QString& descrizione,
                         std::int64_t importo) {
    return {tipo, eanrig, descrizione, 0, importo, importo};
}
inline RigaAttesa scontoPercArticolo(const char* percentuale, std::int64_t importo) {
    return sconto(records::TipoRecord::rigaScontoPerc, QStringLiteral("SCONTO %"),
                  QStringLiteral("SCONTO %1 % ART.").arg(QLatin1String(percentuale)), importo);
}
inline RigaAttesa scontoValArticolo(std::int64_t importo) {
    return sconto(records::TipoRecord::rigaScontoValore, QStringLiteral("SCONTO €"),
                  QStringLiteral("SCONTO IN VALORE ART."), importo);
}
inline RigaAttesa scontoPercTotale(const char* percentuale, std::int64_t importo) {
    return sconto(records::TipoRecord::rigaScontoPerc, QStringLiteral("SCONTO %"),
                  QStringLiteral("SCONTO %1 %").arg(QLatin1String(percentuale)), importo);
}
inline RigaAttesa scontoValTotale(std::int64_t importo) {
    return sconto(records::TipoRecord::rigaScontoValore, QStringLiteral("SCONTO €"),
                  QStringLiteral("SCONTO IN VALORE"), importo);
}
inline RigaAttesa scontoCliente(std::int64_t importo) {
    return sconto(records::TipoRecord::rigaScontoPerc, QStringLiteral("SCONTO CLIENT"),
                  QStringLiteral("SCONTO CLIENTE"), importo);
}
// A sale line of `quantita` pieces at `prezzo` cents, as movim stores it.
inline RigaAttesa vendita(int n, std::int64_t prezzo, double quantita = 1) {
    return {records::TipoRecord::rigaArticolo,
            QStringLiteral("8001234000011"),
            QStringLiteral("RIGA %1").arg(n),
            quantita,
            prezzo,
            sales::importoRiga(quantita, prezzo)};
}

class Sconti : public Controllo {
protected:
    void SetUp() override {
        Controllo::SetUp();
        db_ = database();
        // The demo cashier may give every discount; the rights' tests take
        // them away again.
        db_->exec("UPDATE commessi SET sconto_articoli = 1, sconto_totale = 1"
                  " WHERE codcommesso = 2");
    }

    // The value typed into the code box, then the key pressed.
    static void premi(forms::MyCommandButton* tasto, ven02c& s, const QString& testo = {}) {
        s.eanw->setText(testo);
        tasto->click();
    }
    // The same, answering the one message it shows with OK; its text.
    static QString premiConMessaggio(forms::MyCommandButton* tasto, ven02c& s,
                                     const QString& testo = {}) {
        s.eanw->setText(testo);
        return messaggio(tasto);
    }
    // Deletes the line of grid row `riga`, answering Yes.
    static void cancellaRiga(ven02c& s, int riga) {
        ModalHelper dialoghi;
        dialoghi.press(QStringLiteral("Yes"));
        clicRiga(s, riga);
        dialoghi.verify();
    }
    // The lines of the open receipt compared with `attese`, in order.
    void controllaRighe(const std::vector<RigaAttesa>& attese) const {
        const auto r = righe();
        ASSERT_EQ(r.size(), attese.size());
        for (std::size_t i = 0; i < attese.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1));
            EXPECT_EQ(r[i].at("bns").intero(), static_cast<int>(i + 1));
            confronta(r[i], attese[i]);
        }
    }
    // The preset of funzioni row `codice` (a missing row is added).
    void preset(int codice, double soglia) const {
        db_->exec("INSERT OR IGNORE INTO funzioni (codice, descrizione) VALUES (?, '')", {codice});
        db_->exec("UPDATE funzioni SET soglia = ? WHERE codice = ?", {soglia, codice});
    }
    // The payment panel open, as ALTRI PAGAMENTI opens it.
    static void pannello(ven02c& s) {
        s.pagam->click();
        ASSERT_TRUE(s.Frame4->isVisible());
    }

    std::shared_ptr<db::Database> db_;
};

} // namespace orvella::test
